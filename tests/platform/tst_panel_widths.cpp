// Panels side by side share their width among their texts: a panel keeps
// its designed width while every text fits its own; one whose text needs
// more takes it from the panels with room to spare, the bar as wide as
// before; where there is not room enough, the texts that show whole take
// first and stay whole, the others (a text that changed, a panel come into
// view) take what is left, and the status bar shows their texts cut, whole
// in the tip and the name a screen reader reads. Where the bar shows less than its panels take (its window
// narrowed), only what shows counts, room and need alike.

#include "core/status_panels.h"
#include "platform/geometry.h"
#include "platform/panel_widths.h"
#include "platform/status_bar.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>
#include <numeric>
#include <random>

namespace {

std::span<const int> Span(const QList<int>& values)
{
    return {values.constData(), static_cast<std::size_t>(values.size())};
}

QList<int> Fit(const QList<int>& designed, const QList<int>& needed, int shown, const QList<bool>& keep = {})
{
    const std::span<const bool> kept(keep.constData(), static_cast<std::size_t>(keep.size()));
    const std::vector<int> widths = FitPanelWidths(Span(designed), Span(needed), shown, kept);
    return QList<int>(widths.begin(), widths.end());
}

QList<int> Shown(const QList<int>& widths, int shown)
{
    const std::vector<int> parts = ShownPanelWidths(Span(widths), shown);
    return QList<int>(parts.begin(), parts.end());
}

QString Joined(const QList<int>& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

int Sum(const QList<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// The designed widths and the needs of 11 panels, drawn from `length`,
// the needs a half, a third or a quarter as long in three rounds of four.
std::pair<QList<int>, QList<int>> RandomPanels(std::minstd_rand& random, std::uniform_int_distribution<int>& length,
                                               int round)
{
    QList<int> designed;
    QList<int> needed;
    for (int i = 0; i < 11; ++i) {
        designed << length(random);
        needed << length(random) / (1 + round % 4);
    }
    return {designed, needed};
}

// Which panels of the given widths show what their texts need.
QList<bool> Whole(const QList<int>& widths, const QList<int>& needed, int shown)
{
    const QList<int> parts = Shown(widths, shown);
    QList<bool> whole;
    for (int i = 0; i < widths.size(); ++i)
        whole << (needed[i] <= parts[i]);
    return whole;
}

// The room a panel's label leaves its text: inside its frame and margins,
// after the indent a framed label gives its text.
int TextRoom(const QLabel* label)
{
    const int m = label->margin();
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - m : 0;
    return label->contentsRect().width() - 2 * m - std::max(0, indent);
}

// The part of that room inside a bar `barWidth` wide.
int TextRoomInBar(const QLabel* label, int barWidth)
{
    const int textRight = label->x() + label->contentsRect().right() + 1 - label->margin();
    return TextRoom(label) - std::max(0, textRight - barWidth);
}

int TextWidth(const QLabel* label, const QString& text)
{
    return QFontMetrics(label->font()).boundingRect(QRect(), Qt::AlignLeft, text).width();
}

// The panel shows its whole text inside the bar.
bool ShowsWhole(const StatusBar& bar, int panel)
{
    const QLabel* label = bar.panel(panel);
    return label->text() == bar.panelText(panel)
           && TextWidth(label, label->text()) <= TextRoomInBar(label, bar.width());
}

// A bar of panels `pixels` wide each, as wide as they are, showing `panels`.
void SetUpBar(StatusBar& bar, StatusPanels& panels, int pixels)
{
    std::array<double, kStatusPanels> widths{};
    widths.fill(PixelsToTwips(pixels));
    bar.setPanelWidths(widths);
    bar.resize(kStatusPanels * pixels, 20);
    bar.bind(panels);
}

}  // namespace

class TestPanelWidths : public QObject {
    Q_OBJECT
private slots:
    void widths_for_texts_data();
    void widths_for_texts();
    void what_shows_of_each_panel_data();
    void what_shows_of_each_panel();
    void any_texts_keep_the_bar_and_serve_every_need_there_is_room_for();
    void short_room_cuts_the_new_text_not_the_whole_ones_data();
    void short_room_cuts_the_new_text_not_the_whole_ones();
    void no_whole_text_is_cut_for_another_that_grows_or_comes_into_view();

    void a_text_that_needs_more_takes_room_and_gives_it_back();
    void without_room_anywhere_a_text_shows_cut_and_whole_in_its_tip_and_name();
    void a_narrower_bar_shares_only_what_shows_of_it();
    void a_whole_text_stays_whole_as_another_grows_and_the_bar_widens();
    void a_panel_cut_by_the_bar_end_shows_an_ellipsis_where_one_fits();
};

void TestPanelWidths::widths_for_texts_data()
{
    QTest::addColumn<QList<int>>("designed");
    QTest::addColumn<QList<int>>("needed");
    QTest::addColumn<int>("shown");  // what shows of the row, from its left end
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("every text fits") << QList<int>{50, 80, 100} << QList<int>{40, 80, 10} << 230
                                     << QList<int>{50, 80, 100};
    QTest::newRow("one short, taking from the one with room")
        << QList<int>{50, 75, 320} << QList<int>{40, 137, 5} << 445 << QList<int>{50, 137, 258};
    QTest::newRow("one short, taking from the most room first, the later of equals")
        << QList<int>{60, 60, 60, 60} << QList<int>{100, 20, 20, 50} << 240 << QList<int>{100, 40, 40, 60};
    QTest::newRow("several short, one with room")
        << QList<int>{50, 50, 50, 150} << QList<int>{70, 50, 80, 10} << 300 << QList<int>{70, 50, 80, 100};
    QTest::newRow("several short, several with room")
        << QList<int>{40, 40, 40, 40, 40} << QList<int>{60, 10, 70, 30, 20} << 200 << QList<int>{60, 14, 70, 33, 23};
    QTest::newRow("room exactly enough") << QList<int>{40, 40, 40} << QList<int>{50, 30, 40} << 120
                                         << QList<int>{50, 30, 40};
    QTest::newRow("not room enough: the short ones share it, the one that lacks most first")
        << QList<int>{40, 40, 40} << QList<int>{70, 20, 60} << 120 << QList<int>{55, 20, 45};
    QTest::newRow("no room at all") << QList<int>{30, 30} << QList<int>{50, 40} << 60 << QList<int>{30, 30};
    QTest::newRow("no panels") << QList<int>{} << QList<int>{} << 0 << QList<int>{};

    // A row that shows more or less than its panels take.
    QTest::newRow("a wider row") << QList<int>{50, 50} << QList<int>{80, 10} << 500 << QList<int>{80, 20};
    QTest::newRow("a narrower row, every text fits what shows of its panel")
        << QList<int>{50, 50, 50} << QList<int>{20, 20, 20} << 120 << QList<int>{50, 50, 50};
    QTest::newRow("a panel the row's end cuts takes room from those before it")
        << QList<int>{50, 50, 50} << QList<int>{20, 30, 40} << 120 << QList<int>{35, 45, 70};
    QTest::newRow("what lies past the row's end is no room")
        << QList<int>{60, 60, 60} << QList<int>{100, 20, 5} << 150 << QList<int>{100, 33, 47};
    QTest::newRow("a panel past the row's end neither gives nor takes")
        << QList<int>{50, 50, 50, 50} << QList<int>{80, 10, 200, 1} << 100 << QList<int>{80, 20, 50, 50};
    QTest::newRow("not room enough in view: the panels with room keep in view what they need")
        << QList<int>{50, 50, 50} << QList<int>{90, 10, 30} << 120 << QList<int>{85, 10, 55};
    QTest::newRow("a row that shows nothing") << QList<int>{50, 50} << QList<int>{80, 10} << 0 << QList<int>{50, 50};
    QTest::newRow("a panel of no width that starts in the row takes room")
        << QList<int>{0, 50, 50} << QList<int>{20, 10, 10} << 100 << QList<int>{20, 40, 40};
}

void TestPanelWidths::widths_for_texts()
{
    QFETCH(QList<int>, designed);
    QFETCH(QList<int>, needed);
    QFETCH(int, shown);
    QFETCH(QList<int>, widths);
    const QList<int> fitted = Fit(designed, needed, shown);
    QVERIFY2(fitted == widths, qPrintable(QStringLiteral("%1, wanted %2").arg(Joined(fitted), Joined(widths))));
}

void TestPanelWidths::what_shows_of_each_panel_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("parts");

    QTest::newRow("all of them") << QList<int>{10, 20, 30} << 70 << QList<int>{10, 20, 30};
    QTest::newRow("just all of them") << QList<int>{10, 20, 30} << 60 << QList<int>{10, 20, 30};
    QTest::newRow("one cut, one past the end") << QList<int>{10, 20, 30} << 25 << QList<int>{10, 15, 0};
    QTest::newRow("none") << QList<int>{10, 20} << 0 << QList<int>{0, 0};
}

void TestPanelWidths::what_shows_of_each_panel()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, shown);
    QFETCH(QList<int>, parts);
    QCOMPARE(Shown(widths, shown), parts);
}

// Whatever the texts and what shows of the row: the row keeps its width; a
// panel with room keeps at least what its text needs and a short one at
// least its designed width; what showed of a panel's text still shows, and
// a panel that started past the row's end keeps its width there; where the
// room in view covers the needs of the panels that start in the row, each
// of them shows what its text needs, and where it does not, none shows
// more than its text needs.
void TestPanelWidths::any_texts_keep_the_bar_and_serve_every_need_there_is_room_for()
{
    std::minstd_rand random(20240611);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 6000; ++round) {
        auto [designed, needed] = RandomPanels(random, length, round);
        // A third of the rounds show the whole row, the others a part of it.
        const int shown = round % 3 == 0 ? Sum(designed) : length(random) * 11;
        const QList<int> widths = Fit(designed, needed, shown);
        const QString where = QStringLiteral("designed %1, needed %2, %3 shown: %4")
                                  .arg(Joined(designed), Joined(needed))
                                  .arg(shown)
                                  .arg(Joined(widths));
        QVERIFY2(Sum(widths) == Sum(designed), qPrintable(where));
        const QList<int> before = Shown(designed, shown);
        const QList<int> after = Shown(widths, shown);
        // The panels that start before the row's end.
        QList<bool> inRow;
        int neededInRow = 0;
        for (int i = 0, left = 0; i < designed.size(); left += designed[i++]) {
            inRow << (left < shown);
            QVERIFY2(widths[i] >= std::min(designed[i], needed[i]), qPrintable(where));
            QVERIFY2(after[i] >= std::min(before[i], needed[i]), qPrintable(where));
            if (inRow[i])
                neededInRow += needed[i];
            else
                QVERIFY2(after[i] == 0 && widths[i] == designed[i], qPrintable(where));
        }
        const bool everyNeed = neededInRow <= Sum(before);
        for (int i = 0; i < designed.size(); ++i) {
            if (inRow[i] && everyNeed)
                QVERIFY2(after[i] >= needed[i], qPrintable(where));
            else if (inRow[i])
                QVERIFY2(after[i] <= needed[i], qPrintable(where));
        }
    }
}

// The room is short: the panels whose texts show whole (kept) take first,
// from the left, each all it lacks, where the room does not cover them also
// from what shows of the other panels; the others share the rest. Before,
// all that lacked shared the room alike, and texts that showed whole were
// cut with the new one.
void TestPanelWidths::short_room_cuts_the_new_text_not_the_whole_ones_data()
{
    QTest::addColumn<QList<int>>("designed");
    QTest::addColumn<QList<int>>("needed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<bool>>("keep");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("a text grown after a whole one is cut alone (both were cut)")
        << QList<int>{40, 40, 40, 40} << QList<int>{60, 30, 80, 10} << 160 << QList<bool>{true, true, false, true}
        << QList<int>{60, 30, 60, 10};
    QTest::newRow("a text grown before a whole one is cut alone (both were cut)")
        << QList<int>{40, 40, 40} << QList<int>{70, 10, 60} << 120 << QList<bool>{false, true, true}
        << QList<int>{50, 10, 60};
    QTest::newRow("a panel come into view takes what the whole texts leave (it took the room first)")
        << QList<int>{50, 50, 50, 50} << QList<int>{40, 80, 20, 100} << 151 << QList<bool>{true, true, true, false}
        << QList<int>{40, 80, 20, 60};
    QTest::newRow("a grown text too wide for its share leaves a whole text the room it lent (it took it back)")
        << QList<int>{50, 50, 50} << QList<int>{90, 120, 20} << 150 << QList<bool>{true, false, true}
        << QList<int>{90, 40, 20};
    QTest::newRow("a grown text that fits its share leaves a whole text the room it lent (it took it back)")
        << QList<int>{50, 50} << QList<int>{80, 40} << 100 << QList<bool>{true, false} << QList<int>{80, 20};
    QTest::newRow("too little for the whole texts: the earlier stay whole (each was cut)")
        << QList<int>{50, 50, 50} << QList<int>{70, 10, 80} << 150 << QList<bool>{true, true, true}
        << QList<int>{70, 10, 70};
}

void TestPanelWidths::short_room_cuts_the_new_text_not_the_whole_ones()
{
    QFETCH(QList<int>, designed);
    QFETCH(QList<int>, needed);
    QFETCH(int, shown);
    QFETCH(QList<bool>, keep);
    QFETCH(QList<int>, widths);
    const QList<int> fitted = Fit(designed, needed, shown, keep);
    QVERIFY2(fitted == widths, qPrintable(QStringLiteral("%1, wanted %2").arg(Joined(fitted), Joined(widths))));
}

// Whatever the texts and what shows of the row, step after step: one
// panel's text changes, or the row widens. The texts that showed whole are
// kept, and every one of them but the one that changed still shows whole;
// the row keeps its width, and a text is cut only where no panel shows
// more than its text needs. Before, the panels that lacked shared the room
// alike, and a text grown elsewhere or a panel come into view cut texts
// that showed whole.
void TestPanelWidths::no_whole_text_is_cut_for_another_that_grows_or_comes_into_view()
{
    std::minstd_rand random(20240618);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 2000; ++round) {
        auto [designed, needed] = RandomPanels(random, length, round);
        int shown = length(random) * 11;
        QList<bool> whole = Whole(Fit(designed, needed, shown), needed, shown);
        for (int step = 0; step < 6; ++step) {
            QList<bool> keep = whole;
            QString what;
            if (step % 2 == 0) {
                const int changed = length(random) % 11;
                needed[changed] = length(random);
                keep[changed] = false;
                what = QStringLiteral("panel %1 needs %2").arg(changed + 1).arg(needed[changed]);
            } else {
                shown += 1 + length(random) / 5;
                what = QStringLiteral("%1 shown").arg(shown);
            }
            const QList<int> widths = Fit(designed, needed, shown, keep);
            const QList<bool> after = Whole(widths, needed, shown);
            const QString where = QStringLiteral("designed %1, needed %2, %3: %4")
                                      .arg(Joined(designed), Joined(needed), what, Joined(widths));
            QVERIFY2(Sum(widths) == Sum(designed), qPrintable(where));
            bool cutInRow = false;
            for (int i = 0, left = 0; i < designed.size(); left += designed[i++]) {
                QVERIFY2(after[i] || !keep[i], qPrintable(QStringLiteral("panel %1 cut; %2").arg(i + 1).arg(where)));
                cutInRow = cutInRow || (left < shown && !after[i]);
            }
            const QList<int> parts = Shown(widths, shown);
            for (int i = 0; i < designed.size() && cutInRow; ++i)
                QVERIFY2(parts[i] <= needed[i], qPrintable(QStringLiteral("panel %1 spare; %2").arg(i + 1).arg(where)));
            whole = after;
        }
    }
}

void TestPanelWidths::a_text_that_needs_more_takes_room_and_gives_it_back()
{
    StatusPanels panels;
    StatusBar bar;
    SetUpBar(bar, panels, 100);
    panels.setText(1, QStringLiteral("Model:"));
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        QCOMPARE(bar.panel(panel)->geometry(), QRect(100 * (panel - 1), 0, 100, 20));

    const QString longText = QStringLiteral("A text a good deal wider than one hundred pixels");
    QVERIFY(TextWidth(bar.panel(2), longText) > 100);
    panels.setText(2, longText);
    QCOMPARE(bar.panel(2)->text(), longText);
    QVERIFY(TextWidth(bar.panel(2), longText) <= TextRoom(bar.panel(2)));
    QCOMPARE(bar.panel(2)->toolTip(), QString());
    QCOMPARE(bar.panelWidth(2), PixelsToTwips(100));  // as set
    // In order, side by side, the bar as wide as before.
    int left = 0;
    for (int panel = 1; panel <= kStatusPanels; ++panel) {
        QCOMPARE(bar.panel(panel)->x(), left);
        left += bar.panel(panel)->width();
    }
    QCOMPARE(left, 1100);
    QCOMPARE(bar.panel(1)->width(), 100);  // its own text fits: it has room, but less than the empty ones

    panels.setText(2, QStringLiteral("TR-UV1"));
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        QCOMPARE(bar.panel(panel)->geometry(), QRect(100 * (panel - 1), 0, 100, 20));
}

void TestPanelWidths::without_room_anywhere_a_text_shows_cut_and_whole_in_its_tip_and_name()
{
    StatusPanels panels;
    StatusBar bar;
    SetUpBar(bar, panels, 12);
    const QString fault = QStringLiteral("Communication fault.");
    panels.setText(2, fault);
    QLabel* label = bar.panel(2);
    QVERIFY(label->width() > 12);
    QVERIFY(label->text().size() < fault.size());
    QVERIFY(TextWidth(label, label->text()) <= TextRoom(label));
    QCOMPARE(label->toolTip(), fault);
    QCOMPARE(bar.panelText(2), fault);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), fault);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Status bar panel 2"));
    int right = 0;
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        right = std::max(right, bar.panel(panel)->geometry().right() + 1);
    QCOMPARE(right, 132);

    // Two cut texts share the room there is.
    panels.setText(4, fault);
    QVERIFY(bar.panel(4)->text() != fault);
    QCOMPARE(bar.panel(4)->toolTip(), fault);
    QVERIFY(std::abs(bar.panel(4)->width() - bar.panel(2)->width()) <= 1);

    // A text that fits again shows whole, with no tip.
    panels.setText(4, QString());
    panels.setText(2, QStringLiteral("V"));
    QCOMPARE(label->text(), QStringLiteral("V"));
    QCOMPARE(label->toolTip(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), QStringLiteral("V"));
}

// The bar narrower than its panels (its window narrowed): a panel its end
// cuts takes room from the panels before it, and shows its text whole
// inside the bar, also as the texts before it grow; a text of its own
// with no room to take shows cut with an ellipsis, whole in its tip; a
// panel past the end keeps its width there. The bar as wide as its panels
// again, they have their shares.
void TestPanelWidths::a_narrower_bar_shares_only_what_shows_of_it()
{
    StatusPanels panels;
    StatusBar bar;
    SetUpBar(bar, panels, 100);
    bar.show();
    const QString band = QStringLiteral(" 400-- 470 MHZ");
    panels.setText(10, band);
    panels.setText(11, QStringLiteral("Company"));
    QLabel* tenth = bar.panel(10);
    QVERIFY(TextWidth(tenth, band) > 60);
    QVERIFY(TextWidth(tenth, band) <= TextRoom(tenth));

    bar.resize(950, 20);
    QCOMPARE(tenth->text(), band);
    QCOMPARE(tenth->toolTip(), QString());
    QVERIFY(TextWidth(tenth, band) <= TextRoomInBar(tenth, 950));
    int left = 0;
    for (int panel = 1; panel <= kStatusPanels; ++panel) {
        QCOMPARE(bar.panel(panel)->x(), left);
        QVERIFY(bar.panel(panel)->width() >= 5);
        left += bar.panel(panel)->width();
    }
    QCOMPARE(bar.panel(11)->geometry(), QRect(1000, 0, 100, 20));
    QVERIFY(bar.panel(11)->text().isEmpty());
    QCOMPARE(bar.panel(11)->toolTip(), QStringLiteral("Company"));

    // The texts before it grow: it stays whole. No room before it for its
    // own text grown: cut inside the bar.
    for (int panel = 1; panel <= 9; ++panel)
        panels.setText(panel, QStringLiteral("A text a good deal wider than one hundred pixels"));
    QCOMPARE(tenth->text(), band);
    const QString bands = band + band;
    panels.setText(10, bands);
    QVERIFY(tenth->text().endsWith(QChar(0x2026)));
    QVERIFY(TextWidth(tenth, tenth->text()) <= TextRoomInBar(tenth, 950));
    QCOMPARE(tenth->toolTip(), bands);
    QCOMPARE(QAccessible::queryAccessibleInterface(tenth)->text(QAccessible::Name), bands);

    panels.setText(10, band);
    for (int panel = 1; panel <= 9; ++panel)
        panels.setText(panel, QString());
    bar.resize(1100, 20);
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        QCOMPARE(bar.panel(panel)->geometry(), QRect(100 * (panel - 1), 0, 100, 20));
    QCOMPARE(tenth->text(), band);
    QCOMPARE(bar.panel(11)->text(), QStringLiteral("Company"));
    QCOMPARE(bar.panel(11)->toolTip(), QString());
}

// A bar that shows its first two panels and some of the third, the first
// holding a text wider than its share: a fault text in panel 2 is cut, and
// the first stays whole; the bar widened a pixel at a time to all its
// panels, no text that shows whole is cut, as panel 4 with another fault
// text comes into view. Before, the fault cut the first text too, and
// panel 4 took the room of the whole texts as it came into view.
void TestPanelWidths::a_whole_text_stays_whole_as_another_grows_and_the_bar_widens()
{
    StatusPanels panels;
    StatusBar bar;
    SetUpBar(bar, panels, 90);
    bar.show();
    bar.resize(200, 20);
    const QString first = QStringLiteral("Model number:");
    const QString fault = QStringLiteral("Communication fault.");
    panels.setText(1, first);
    QVERIFY(bar.panel(1)->width() > 90);
    QVERIFY(ShowsWhole(bar, 1));

    panels.setText(2, fault);
    QVERIFY(ShowsWhole(bar, 1));
    QVERIFY(!ShowsWhole(bar, 2));
    QVERIFY(bar.panel(2)->text().endsWith(QChar(0x2026)));

    panels.setText(4, fault);
    QList<bool> whole;
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        whole << ShowsWhole(bar, panel);
    for (int width = 201; width <= kStatusPanels * 90; ++width) {
        bar.resize(width, 20);
        for (int panel = 1; panel <= kStatusPanels; ++panel) {
            const bool now = ShowsWhole(bar, panel);
            QVERIFY2(now || !whole[panel - 1], qPrintable(QStringLiteral("panel %1 cut at %2 px: \"%3\"")
                                                              .arg(panel)
                                                              .arg(width)
                                                              .arg(bar.panel(panel)->text())));
            whole[panel - 1] = now;
        }
    }
    QVERIFY2(
        !whole.contains(false),
        qPrintable(
            QStringLiteral("panels 2 and 4 show \"%1\" and \"%2\"").arg(bar.panel(2)->text(), bar.panel(4)->text())));
}

// Every panel holds a text wider than the whole bar, so that none has room
// to give nor shows its text whole: the panel the bar's end cuts shows its
// text cut, ending in "…" wherever that fits between the text's indent and
// the bar's end. Before, the panel's right frame, past the end, was
// counted, and it showed nothing.
void TestPanelWidths::a_panel_cut_by_the_bar_end_shows_an_ellipsis_where_one_fits()
{
    StatusPanels panels;
    StatusBar bar;
    SetUpBar(bar, panels, 100);
    bar.show();
    const QString text = QStringLiteral("A text a good deal wider than one hundred pixels ").repeated(5);
    QVERIFY(TextWidth(bar.panel(1), text) > kStatusPanels * 100);
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        panels.setText(panel, text);
    const QString ellipsis(QChar(0x2026));
    QLabel* tenth = bar.panel(10);
    for (int width = 900; width <= 1000; ++width) {
        bar.resize(width, 20);
        QCOMPARE(tenth->geometry(), QRect(900, 0, 100, 20));
        const int room = std::max(0, TextRoomInBar(tenth, width));
        const QString where =
            QStringLiteral("%1 px shown, \"%2\" in %3 px").arg(width - 900).arg(tenth->text()).arg(room);
        QVERIFY2(TextWidth(tenth, tenth->text()) <= room, qPrintable(where));
        QVERIFY2(tenth->text().endsWith(ellipsis) || TextWidth(tenth, ellipsis) > room, qPrintable(where));
        QCOMPARE(tenth->toolTip(), text);
    }
}

QTEST_MAIN(TestPanelWidths)
#include "tst_panel_widths.moc"
