/*
 * Tests a tab strip: adding, clearing and selecting tabs, when onClick runs for mouse, key and
 * code, and the client area it reports below its tabs. Tab indexes start at 1, and 0 means no tab.
 * init builds a window with a text box above the strip and three tabs, each with a caption and a
 * key. It logs the box's focus loss and each click into events_, so tests can check their order.
 * The last test swaps in a style that records whether any tab was drawn pressed.
 */
#include "platform/geometry.h"
#include "platform/kit_tab_strip.h"
#include "platform/kit_text.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

class TestKitTabStrip : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void adding_tabs_runs_nothing_and_selects_the_first();
    void click_takes_the_focus_before_the_click_runs();
    void click_on_the_selected_tab_is_a_click();
    void selection_by_code_runs_click_only_when_it_changes();
    void arrow_key_choice_is_a_click();
    void tabs_by_key();
    void client_area_lies_under_the_tabs();
    void switch_refused_with_a_message_leaves_no_tab_drawn_down_data();
    void switch_refused_with_a_message_leaves_no_tab_drawn_down();

private:
    // Log of handler calls in order, such as "box lost" followed by "click 2"; init clears it.
    QStringList events_;
    QWidget* window_ = nullptr;
    KitText* box_ = nullptr;
    KitTabStrip* strip_ = nullptr;
};

namespace {

// The style of the bar, which notes whether it drew a tab pressed.
class PressedTabs final : public QProxyStyle {
public:
    // Sets drawnDown when a tab is painted in the sunken state, then paints as the base style
    // does.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTab && (option->state & State_Sunken) != 0)
            drawnDown = true;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const; the test resets it before a repaint.
    mutable bool drawnDown = false;
};

}  // namespace

// Lets ReleaseAt serve as the column type of QTest data rows.
Q_DECLARE_METATYPE(KitDriver::ReleaseAt)

void TestKitTabStrip::init()
{
    window_ = new QWidget;
    window_->resize(400, 300);
    auto* layout = new QVBoxLayout(window_);
    box_ = new KitText;
    strip_ = new KitTabStrip;
    layout->addWidget(box_);
    layout->addWidget(strip_, 1);
    events_.clear();
    // Records which index is selected at the moment onClick runs.
    strip_->onClick = [this] { events_ << QStringLiteral("click %1").arg(strip_->selectedIndex()); };
    box_->onLostFocus = [this] { events_ << QStringLiteral("box lost"); };
    // Tabs are added before the window is shown, and adding runs no click.
    strip_->addTab(QStringLiteral("Encode"), QStringLiteral("enc"));
    strip_->addTab(QStringLiteral("Decode"), QStringLiteral("dec"));
    strip_->addTab(QStringLiteral("Other"), QStringLiteral("other"));
    QVERIFY(KitDriver::ShowActive(window_));
}

void TestKitTabStrip::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void TestKitTabStrip::adding_tabs_runs_nothing_and_selects_the_first()
{
    QCOMPARE(events_, QStringList{});
    QCOMPARE(strip_->tabCount(), 3);
    // The first tab is index 1, so caption 2 is "Decode".
    QCOMPARE(strip_->selectedIndex(), 1);
    QCOMPARE(strip_->tabCaption(2), QStringLiteral("Decode"));
    strip_->setTabCaption(2, QStringLiteral("解码"));
    QCOMPARE(strip_->tabCaption(2), QStringLiteral("解码"));

    strip_->clearTabs();
    QCOMPARE(strip_->tabCount(), 0);
    // With no tabs the selection is 0; adding a tab then selects it as 1 without a click.
    QCOMPARE(strip_->selectedIndex(), 0);
    strip_->addTab(QStringLiteral("Encode"));
    QCOMPARE(strip_->selectedIndex(), 1);
    QCOMPARE(events_, QStringList{});
}

void TestKitTabStrip::click_takes_the_focus_before_the_click_runs()
{
    QTest::mouseClick(KitDriver::InputOf(box_), Qt::LeftButton);
    QTRY_VERIFY(box_->hasFocus());
    KitDriver::ClickTab(strip_, 2);
    // The box loses the focus before onClick runs.
    QCOMPARE(events_, QStringList({"box lost", "click 2"}));
    QVERIFY(strip_->hasFocus() || strip_->findChild<QTabBar*>()->hasFocus());
}

void TestKitTabStrip::click_on_the_selected_tab_is_a_click()
{
    KitDriver::ClickTab(strip_, 1);
    // Clicking the tab that is already selected runs onClick again.
    KitDriver::ClickTab(strip_, 1);
    QCOMPARE(events_.filter(QStringLiteral("click")), QStringList({"click 1", "click 1"}));
}

void TestKitTabStrip::selection_by_code_runs_click_only_when_it_changes()
{
    bool returned = false;
    bool ranInside = false;
    strip_->onClick = [&] {
        // True only if onClick runs before setSelectedIndex returns.
        ranInside = !returned;
        events_ << QStringLiteral("click");
    };
    strip_->setSelectedIndex(3);
    returned = true;
    QVERIFY(ranInside);
    strip_->setSelectedIndex(3);
    // 0 and 4 name no tab among 1 to 3; they, and 3 again, run nothing.
    strip_->setSelectedIndex(0);  // no such tab
    strip_->setSelectedIndex(4);
    QCOMPARE(events_, QStringList{"click"});
    QCOMPARE(strip_->selectedIndex(), 3);
}

void TestKitTabStrip::arrow_key_choice_is_a_click()
{
    KitDriver::ClickTab(strip_, 1);
    events_.clear();
    // Right from tab 1 selects tab 2, and that counts as a click.
    QTest::keyClick(strip_->findChild<QTabBar*>(), Qt::Key_Right);
    QCOMPARE(events_, QStringList{"click 2"});
}

void TestKitTabStrip::tabs_by_key()
{
    QCOMPARE(strip_->tabKey(3), QStringLiteral("other"));
    // A key that names a tab selects it with a click; an unknown key changes nothing.
    strip_->setSelectedKey(QStringLiteral("dec"));
    QCOMPARE(strip_->selectedIndex(), 2);
    QCOMPARE(strip_->selectedKey(), QStringLiteral("dec"));
    strip_->setSelectedKey(QStringLiteral("none"));
    QCOMPARE(strip_->selectedIndex(), 2);
    QCOMPARE(events_, QStringList{"click 2"});
}

void TestKitTabStrip::client_area_lies_under_the_tabs()
{
    const QRect bar = strip_->findChild<QTabBar*>()->geometry();
    const QPoint stripAt = strip_->pos();
    // Client values are in twips converted from pixels; the area starts no higher than the bottom
    // of the bar and ends within the strip.
    QVERIFY(strip_->ClientTop() >= PixelsToTwips(stripAt.y() + bar.bottom()));
    QCOMPARE(strip_->ClientLeft(), PixelsToTwips(stripAt.x()));
    QCOMPARE(strip_->ClientWidth(), PixelsToTwips(strip_->width()));
    QVERIFY(strip_->ClientHeight() > 0);
    QVERIFY(strip_->ClientTop() + strip_->ClientHeight() <= PixelsToTwips(stripAt.y() + strip_->height()));

    // A new size is seen at once, before any event has run.
    strip_->setGeometry(strip_->x(), strip_->y(), 300, 200);
    QCOMPARE(strip_->ClientWidth(), PixelsToTwips(300));
}

void TestKitTabStrip::switch_refused_with_a_message_leaves_no_tab_drawn_down_data()
{
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    QTest::newRow("released under the box, drawn down before") << KitDriver::ReleaseAt::UnderTheBox;
    QTest::newRow("released after the box") << KitDriver::ReleaseAt::AfterTheBox;
}

void TestKitTabStrip::switch_refused_with_a_message_leaves_no_tab_drawn_down()
{
    // The strip has the focus (a click on the tab of the page shown put it
    // there), so the press moves none: the click's handler runs as the
    // button goes down and refuses the switch in a modal box.
    QFETCH(KitDriver::ReleaseAt, release);
    // Captures the modal message box so the test can read its text.
    MessageRecorder recorder;
    auto* bar = strip_->findChild<QTabBar*>();
    PressedTabs style;
    // The style is a local, so the bar is given back its default style at the end.
    bar->setStyle(&style);
    // Tab 1 is already selected, so this click only gives the bar the focus.
    KitDriver::ClickTab(strip_, 1);
    QVERIFY(bar->hasFocus());
    events_.clear();
    // The handler refuses the switch with keepPage and shows a modal box.
    strip_->onClick = [this] {
        events_ << QStringLiteral("click %1").arg(strip_->selectedIndex());
        strip_->keepPage();
        ShowMessage({SameText(QStringLiteral("refused")), Titles::OperatePromptLower, MessageIcon::Exclamation});
    };
    // QTabBar counts from 0, so tabRect(1) is the strip's tab 2; the row decides where the release
    // lands relative to the box.
    KitDriver::ClickThroughWindow(bar, bar->tabRect(1).center(), recorder, release);
    QCOMPARE(recorder.takeTexts(), QStringList{QStringLiteral("refused")});
    QCOMPARE(events_, QStringList{"click 2"});
    // keepPage leaves tab 1 selected, though onClick saw 2.
    QCOMPARE(strip_->selectedIndex(), 1);
    // Reset, then repaint off-screen with grab, which must draw no tab pressed once the box has
    // closed.
    style.drawnDown = false;
    bar->grab();
    QVERIFY(!style.drawnDown);
    bar->setStyle(nullptr);
}

QTEST_MAIN(TestKitTabStrip)
#include "tst_kit_tab_strip.moc"
