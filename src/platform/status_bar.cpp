#include "platform/status_bar.h"

#include "core/language.h"
#include "platform/geometry.h"
#include "platform/panel_widths.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {
// What a screen reader says a panel is; its name is its whole text, also
// where the panel shows it cut.
const BiText kPanelDescription{QStringLiteral("状态栏第 %1 栏"), QStringLiteral("Status bar panel %1")};

// The width a label takes before its text and after it, as QLabel draws a
// left-aligned line: before, its frame and contents margin, its margin and
// the indent (with none set, a framed label indents its text by half an
// "x", less its margin); after, its margin, contents margin and frame.
// QLabel cuts the text where the space after it begins.
struct TextSpace {
    int before = 0;
    int after = 0;
};

TextSpace SpaceAroundText(const QLabel* label)
{
    const QMargins contents = label->contentsMargins();
    const int margin = label->margin();
    int indent = label->indent();
    if (indent < 0)
        indent =
            label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin : 0;
    return {contents.left() + margin + std::max(0, indent), margin + contents.right()};
}

// The width of a line of text in the label's font: its advance rounded up,
// or the box its glyphs are laid out in, whichever is wider.
int TextWidth(const QLabel* label, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text)));
    const int laidOut = QFontMetrics(label->font()).boundingRect(QRect(), Qt::AlignLeft, text).width();
    return std::max(advance, laidOut);
}

// The text cut to end in an ellipsis, as much of it as fits `room` laid out
// as a line (QFontMetrics::elidedText lets its advance run a fraction of a
// pixel over); nothing where not even the ellipsis fits.
QString CutText(const QLabel* label, const QString& text, int room)
{
    const QFontMetrics metrics(label->font());
    QString cut = metrics.elidedText(text, Qt::ElideRight, room);
    for (int less = room - 1; less >= 0 && TextWidth(label, cut) > room; --less)
        cut = metrics.elidedText(text, Qt::ElideRight, less);
    return cut;
}
}  // namespace

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent)
{
    for (int i = 0; i < kStatusPanels; ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(0);
        labels_[i] = label;
    }
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        showPanel(panel, QString());
}

StatusBar::~StatusBar()
{
    unbind();
}

void StatusBar::setPanelWidths(const std::array<double, kStatusPanels>& twips)
{
    widths_ = twips;
    place();
}

void StatusBar::bind(StatusPanels& panels)
{
    unbind();
    bound_ = &panels;
    for (int i = 1; i <= kStatusPanels; ++i)
        showPanel(i, panels.text(i));
    panels.onChanged = [this](int panel, const QString& text) {
        if (panel >= 1 && panel <= kStatusPanels)
            showPanel(panel, text);
    };
}

// A new text may need more or less than the panel has: the widths follow it,
// and until it shows whole, it takes only what the texts that do leave.
void StatusBar::showPanel(int panel, const QString& text)
{
    if (text != texts_[panel - 1])
        whole_[panel - 1] = false;
    texts_[panel - 1] = text;
    QLabel* label = labels_[panel - 1];
    label->setAccessibleName(text);
    label->setAccessibleDescription(kPanelDescription.text().arg(panel));
    place();
}

void StatusBar::unbind()
{
    if (bound_ != nullptr)
        bound_->onChanged = nullptr;
    bound_ = nullptr;
}

QSize StatusBar::sizeHint() const
{
    return {0, labels_[0]->sizeHint().height() + 2};
}

QSize StatusBar::minimumSizeHint() const
{
    return sizeHint();
}

// The texts are measured in the labels' font: a new font measures them again.
void StatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        place();
    QWidget::changeEvent(event);
}

void StatusBar::resizeEvent(QResizeEvent*)
{
    place();
}

// The panels' designed widths are taken from the running sum of their twips,
// so that the rounding of each to whole pixels does not add up along the
// bar; what shows of the bar is then shared out among the texts, the texts
// that show whole first. A text that still does not fit what shows of its
// panel, up to the space after the text or the bar's end, whichever comes
// first, shows cut, with an ellipsis, and whole in the panel's tip and name.
void StatusBar::place()
{
    std::array<int, kStatusPanels> designed{};
    std::array<int, kStatusPanels> needed{};
    std::array<TextSpace, kStatusPanels> spaces{};
    double sum = 0;
    int left = 0;
    for (int i = 0; i < kStatusPanels; ++i) {
        sum += widths_[i];
        const int right = TwipsToPixels(sum);
        designed[i] = right - left;
        spaces[i] = SpaceAroundText(labels_[i]);
        needed[i] = spaces[i].before + TextWidth(labels_[i], texts_[i]) + spaces[i].after;
        left = right;
    }
    const std::vector<int> widths = FitPanelWidths(designed, needed, width(), whole_);
    const std::vector<int> shown = ShownPanelWidths(widths, width());
    left = 0;
    for (int i = 0; i < kStatusPanels; ++i) {
        QLabel* label = labels_[i];
        const auto at = static_cast<std::size_t>(i);
        label->setGeometry(left, 0, widths[at], height());
        left += widths[at];
        const TextSpace& space = spaces[at];
        const int room = std::max(0, std::min(widths[at] - space.after, shown[at]) - space.before);
        const QString& text = texts_[i];
        whole_[at] = TextWidth(label, text) <= room;
        label->setText(whole_[at] ? text : CutText(label, text, room));
        label->setToolTip(whole_[at] ? QString() : text);
    }
}
