// Panels side by side share their width among their texts: a panel keeps
// its designed width while every text fits its own; one whose text needs
// more takes it from the panels with room to spare, the bar as wide as
// before; where there is not room enough, the short ones share what there
// is and the status bar shows their texts cut, whole in the tip and the
// name a screen reader reads.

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

QList<int> Fit(const QList<int>& designed, const QList<int>& needed)
{
    const std::vector<int> widths =
        FitPanelWidths(std::span<const int>(designed.constData(), static_cast<std::size_t>(designed.size())),
                       std::span<const int>(needed.constData(), static_cast<std::size_t>(needed.size())));
    return QList<int>(widths.begin(), widths.end());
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

int TextWidth(const QLabel* label, const QString& text)
{
    return QFontMetrics(label->font()).boundingRect(QRect(), Qt::AlignLeft, text).width();
}

}  // namespace

class TestPanelWidths : public QObject {
    Q_OBJECT
private slots:
    void widths_for_texts_data();
    void widths_for_texts();
    void any_texts_keep_the_bar_and_serve_every_need_there_is_room_for();

    void a_text_that_needs_more_takes_room_and_gives_it_back();
    void without_room_anywhere_a_text_shows_cut_and_whole_in_its_tip_and_name();
};

void TestPanelWidths::widths_for_texts_data()
{
    QTest::addColumn<QList<int>>("designed");
    QTest::addColumn<QList<int>>("needed");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("every text fits") << QList<int>{50, 80, 100} << QList<int>{40, 80, 10} << QList<int>{50, 80, 100};
    QTest::newRow("one short, taking from the one with room")
        << QList<int>{50, 75, 320} << QList<int>{40, 137, 5} << QList<int>{50, 137, 258};
    QTest::newRow("one short, taking from the most room first, the later of equals")
        << QList<int>{60, 60, 60, 60} << QList<int>{100, 20, 20, 50} << QList<int>{100, 40, 40, 60};
    QTest::newRow("several short, one with room")
        << QList<int>{50, 50, 50, 150} << QList<int>{70, 50, 80, 10} << QList<int>{70, 50, 80, 100};
    QTest::newRow("several short, several with room")
        << QList<int>{40, 40, 40, 40, 40} << QList<int>{60, 10, 70, 30, 20} << QList<int>{60, 14, 70, 33, 23};
    QTest::newRow("room exactly enough") << QList<int>{40, 40, 40} << QList<int>{50, 30, 40} << QList<int>{50, 30, 40};
    QTest::newRow("not room enough: the short ones share it, the one that lacks most first")
        << QList<int>{40, 40, 40} << QList<int>{70, 20, 60} << QList<int>{55, 20, 45};
    QTest::newRow("no room at all") << QList<int>{30, 30} << QList<int>{50, 40} << QList<int>{30, 30};
    QTest::newRow("no panels") << QList<int>{} << QList<int>{} << QList<int>{};
}

void TestPanelWidths::widths_for_texts()
{
    QFETCH(QList<int>, designed);
    QFETCH(QList<int>, needed);
    QFETCH(QList<int>, widths);
    const QList<int> fitted = Fit(designed, needed);
    QVERIFY2(fitted == widths, qPrintable(QStringLiteral("%1, wanted %2").arg(Joined(fitted), Joined(widths))));
}

// Whatever the texts: the bar keeps its width; a panel with room keeps at
// least what its text needs and a short one at least its designed width;
// where the room covers every need, every text has what it needs, and
// where it does not, no panel keeps more than its text needs.
void TestPanelWidths::any_texts_keep_the_bar_and_serve_every_need_there_is_room_for()
{
    std::minstd_rand random(20240611);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 2000; ++round) {
        QList<int> designed;
        QList<int> needed;
        for (int i = 0; i < 11; ++i) {
            designed << length(random);
            needed << length(random) / (1 + round % 4);
        }
        const QList<int> widths = Fit(designed, needed);
        const QString where =
            QStringLiteral("designed %1, needed %2: %3").arg(Joined(designed), Joined(needed), Joined(widths));
        QVERIFY2(Sum(widths) == Sum(designed), qPrintable(where));
        bool everyNeed = true;
        int overNeed = 0;
        for (int i = 0; i < designed.size(); ++i) {
            QVERIFY2(widths[i] >= std::min(designed[i], needed[i]), qPrintable(where));
            everyNeed = everyNeed && widths[i] >= needed[i];
            overNeed += std::max(0, widths[i] - needed[i]);
        }
        if (Sum(needed) <= Sum(designed))
            QVERIFY2(everyNeed, qPrintable(where));
        else
            QVERIFY2(overNeed == 0, qPrintable(where));
    }
}

void TestPanelWidths::a_text_that_needs_more_takes_room_and_gives_it_back()
{
    StatusPanels panels;
    StatusBar bar;
    std::array<double, kStatusPanels> widths{};
    widths.fill(PixelsToTwips(100));
    bar.setPanelWidths(widths);
    bar.resize(1100, 20);
    bar.bind(panels);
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
    std::array<double, kStatusPanels> widths{};
    widths.fill(PixelsToTwips(12));
    bar.setPanelWidths(widths);
    bar.resize(132, 20);
    bar.bind(panels);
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

QTEST_MAIN(TestPanelWidths)
#include "tst_panel_widths.moc"
