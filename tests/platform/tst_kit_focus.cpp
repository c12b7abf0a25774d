#include "platform/kit_button.h"
#include "platform/kit_focus.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_tab_strip.h"
#include "platform/kit_text.h"
#include "platform/window.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>
#include <map>
#include <memory>

class TestKitFocus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void move_between_controls_runs_lost_then_got();
    void every_kind_of_control_hears_its_focus();
    void message_box_opening_and_closing_runs_nothing();
    void another_application_taking_the_focus_runs_nothing();
    void coming_back_to_another_control_is_a_move();
    void dropping_a_list_down_runs_nothing();
    void wheel_rolled_over_a_list_no_longer_leaves_the_box();
    void moving_to_another_window_of_the_application_is_a_move();
    void hidden_control_hands_the_focus_past_controls_without_tab_stop();
    void control_the_focus_passed_through_hears_nothing();
    void refusal_takes_the_focus_back_only_within_its_window_data();
    void refusal_takes_the_focus_back_only_within_its_window();
    void lost_focus_handler_never_runs_inside_itself();
    void press_whose_focus_move_a_refusal_sent_back_does_nothing_more_data();
    void press_whose_focus_move_a_refusal_sent_back_does_nothing_more();
    void press_in_another_window_whose_leave_said_why_does_nothing_more_data();
    void press_in_another_window_whose_leave_said_why_does_nothing_more();
    void press_on_a_child_windows_frame_leaves_no_control_data();
    void press_on_a_child_windows_frame_leaves_no_control();
    void tab_order_moves_a_control_whole_not_leaving_its_stop_behind();
    void every_control_a_move_leaves_hears_it_once_whatever_the_others_say_data();
    void every_control_a_move_leaves_hears_it_once_whatever_the_others_say();
    void only_the_users_moves_run_leaves_and_qts_own_put_none_off_for_good_data();
    void only_the_users_moves_run_leaves_and_qts_own_put_none_off_for_good();

private:
    // Two child windows side by side in an MDI area, shown and active: the
    // first and second boxes in one (the second named by the label
    // "&Second", whose access key takes the focus to it), the third and
    // fourth in the other; what each box hears is watched.
    struct TwoChildWindows {
        QMdiArea area;
        std::map<QString, KitText*> boxes;
        QMdiSubWindow* own = nullptr;
        QMdiSubWindow* other = nullptr;
    };
    void showTwoChildWindows(TwoChildWindows& windows);

    void watch(KitControl* control, const QString& name);
    // A click on the control's Qt widget, as the user's.
    static void clickInto(QWidget* control);
    // A click through the window into the middle of a control, released
    // after any message box it brings up.
    static void clickThrough(QWidget* control, MessageRecorder& recorder);

    QStringList events_;
    QWidget* window_ = nullptr;
    KitText* first_ = nullptr;
    KitText* second_ = nullptr;
    KitList* list_ = nullptr;
    KitGrid* grid_ = nullptr;
};

void TestKitFocus::watch(KitControl* control, const QString& name)
{
    control->onGotFocus = [this, name] { events_ << QStringLiteral("got ") + name; };
    control->onLostFocus = [this, name] { events_ << QStringLiteral("lost ") + name; };
}

void TestKitFocus::init()
{
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    first_ = new KitText;
    second_ = new KitText;
    list_ = new KitList(KitList::Style::Editable);
    list_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    grid_ = new KitGrid;
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(second_), static_cast<QWidget*>(list_),
                       static_cast<QWidget*>(grid_)})
        layout->addWidget(w);
    watch(first_, QStringLiteral("first"));
    watch(second_, QStringLiteral("second"));
    watch(list_, QStringLiteral("list"));
    watch(grid_, QStringLiteral("grid"));
    QVERIFY(KitDriver::ShowActive(window_));
    first_->setFocus();
    events_.clear();
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(first_));
}

void TestKitFocus::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void TestKitFocus::clickInto(QWidget* control)
{
    QTest::mouseClick(KitDriver::InputOf(control), Qt::LeftButton);
}

void TestKitFocus::clickThrough(QWidget* control, MessageRecorder& recorder)
{
    QWidget* input = KitDriver::InputOf(control);
    KitDriver::ClickThroughWindow(input, input->rect().center(), recorder, KitDriver::ReleaseAt::AfterTheBox);
}

void TestKitFocus::showTwoChildWindows(TwoChildWindows& windows)
{
    windows.area.resize(900, 500);
    const auto childWith = [&windows, this](const QString& a, const QString& b) {
        auto* window = new Window(WindowKind::Child);
        auto* layout = new QVBoxLayout(window);
        for (const QString& name : {a, b}) {
            auto* box = new KitText;
            if (name == QLatin1String("second")) {
                // The access key takes the focus to the Qt widget inside.
                auto* label = new QLabel(QStringLiteral("&Second"));
                label->setBuddy(KitDriver::InputOf(box));
                layout->addWidget(label);
            }
            layout->addWidget(box);
            windows.boxes[name] = box;
            watch(box, name);
        }
        return windows.area.addSubWindow(window);
    };
    windows.own = childWith(QStringLiteral("first"), QStringLiteral("second"));
    windows.other = childWith(QStringLiteral("third"), QStringLiteral("fourth"));
    QVERIFY(KitDriver::ShowActive(&windows.area));
    windows.area.tileSubWindows();
}

void TestKitFocus::move_between_controls_runs_lost_then_got()
{
    clickInto(second_);
    QCOMPARE(events_, QStringList({"lost first", "got second"}));
}

void TestKitFocus::every_kind_of_control_hears_its_focus()
{
    clickInto(list_);
    KitDriver::ClickCell(grid_, 1, 1);
    KitDriver::ClickCell(grid_, 2, 1);  // the grid has the focus already
    QCOMPARE(events_, QStringList({"lost first", "got list", "lost list", "got grid"}));
}

void TestKitFocus::message_box_opening_and_closing_runs_nothing()
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Operate prompt"), QStringLiteral("text"),
                                QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(KitDriver::ShowActive(box));
    QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
    box->close();
    KitDriver::Activate(window_);
    QCOMPARE(QApplication::focusWidget(), first_->focusProxy());
    QCOMPARE(events_, QStringList{});

    clickInto(second_);
    QCOMPARE(events_, QStringList({"lost first", "got second"}));
}

void TestKitFocus::another_application_taking_the_focus_runs_nothing()
{
    KitDriver::Activate(nullptr);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    KitDriver::Activate(window_);
    QCOMPARE(QApplication::focusWidget(), first_->focusProxy());
    QCOMPARE(events_, QStringList{});
}

void TestKitFocus::coming_back_to_another_control_is_a_move()
{
    // The user comes back by a click into another control: the window is
    // activated, the focus back in the box, then the click moves it.
    KitDriver::Activate(nullptr);
    KitDriver::Activate(window_);
    clickInto(second_);
    QCOMPARE(events_, QStringList({"lost first", "got second"}));
}

void TestKitFocus::dropping_a_list_down_runs_nothing()
{
    clickInto(list_);
    events_.clear();
    auto* box = list_->findChild<QComboBox*>();
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    box->hidePopup();
    QCOMPARE(events_, QStringList{});
}

void TestKitFocus::wheel_rolled_over_a_list_no_longer_leaves_the_box()
{
    // The wheel gave a list to choose from the focus, as the user's press
    // does.
    auto* list = new KitList(KitList::Style::ChooseOnly);
    list->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    watch(list, QStringLiteral("list"));
    window_->layout()->addWidget(list);
    QApplication::processEvents();
    auto* combo = list->findChild<QComboBox*>();
    const QPointF at(combo->rect().center());
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(combo, &wheel);  // as the window hands it on, with the focus its policy gives
    QCOMPARE(events_, QStringList{});
    QCOMPARE(QApplication::focusWidget(), first_->focusProxy());
}

void TestKitFocus::moving_to_another_window_of_the_application_is_a_move()
{
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* text = new KitText;
    layout->addWidget(text);
    watch(text, QStringLiteral("other"));
    QVERIFY(KitDriver::ShowActive(&other));
    QCOMPARE(events_, QStringList{});  // the window activated: no move yet
    clickInto(text);
    QCOMPARE(events_, QStringList({"lost first", "got other"}));
}

void TestKitFocus::hidden_control_hands_the_focus_past_controls_without_tab_stop()
{
    // An editor laid over a grid must not catch the focus when the one that
    // had it is hidden. Hiding it is no move of the user's: the box is left
    // at the user's next move, with the grid Qt gave the focus to.
    second_->setTabStop(false);
    list_->setTabStop(false);
    first_->hide();
    QCOMPARE(QApplication::focusWidget(), KitDriver::InputOf(grid_));
    QCOMPARE(events_, QStringList{});

    clickInto(second_);  // a click still gives it the focus
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(second_));
    QCOMPARE(events_, QStringList({"lost first", "lost grid", "got second"}));
}

void TestKitFocus::control_the_focus_passed_through_hears_nothing()
{
    // A box whose check sends the focus back to it after a message: the box
    // the user went to never had the focus, so its own check must not run
    // (two such boxes would hand the focus to and fro for ever).
    first_->onLostFocus = [this] {
        events_ << QStringLiteral("lost first");
        first_->returnFocusAfterRefusal();
    };
    clickInto(second_);
    QCOMPARE(events_, QStringList({"lost first"}));
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(first_));
    // Nor does it owe a leave: a click back into the box leaves nothing.
    first_->onLostFocus = [this] { events_ << QStringLiteral("lost first"); };
    QCoreApplication::processEvents();
    clickInto(first_);
    QCOMPARE(events_, QStringList({"lost first"}));

    // Sent on to a third control, the focus leaves nothing behind either.
    events_.clear();
    first_->onLostFocus = [this] {
        events_ << QStringLiteral("lost first");
        KitFocus::Give(list_);
    };
    clickInto(second_);
    QCOMPARE(events_, QStringList({"lost first"}));
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(list_));
    clickInto(second_);
    QCOMPARE(events_, QStringList({"lost first", "lost list", "got second"}));
}

namespace {
// Where the focus goes from a box that refuses what it holds.
enum class Away { OtherControl, BoxHidden, OtherWindow };
}  // namespace
Q_DECLARE_METATYPE(Away)

void TestKitFocus::refusal_takes_the_focus_back_only_within_its_window_data()
{
    QTest::addColumn<Away>("away");
    QTest::addColumn<bool>("back");
    QTest::newRow("another control of its window: back in the box") << Away::OtherControl << true;
    QTest::newRow("the box is hidden: the focus goes on") << Away::BoxHidden << false;
    QTest::newRow("another window: the focus stays there") << Away::OtherWindow << false;
}

void TestKitFocus::refusal_takes_the_focus_back_only_within_its_window()
{
    QFETCH(Away, away);
    QFETCH(bool, back);
    int refusals = 0;
    first_->onLostFocus = [&] {
        ++refusals;
        first_->returnFocusAfterRefusal();
    };
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* text = new KitText;
    layout->addWidget(text);
    switch (away) {
    case Away::OtherControl:
        clickInto(second_);
        break;
    case Away::BoxHidden:
        // Hidden, the box is left at the user's next move.
        first_->hide();
        QCOMPARE(refusals, 0);
        clickInto(second_);
        break;
    case Away::OtherWindow:
        QVERIFY(KitDriver::ShowActive(&other));
        clickInto(text);
        break;
    }
    QCOMPARE(refusals, 1);
    QCOMPARE(first_->focusProxy()->hasFocus(), back);
    QCOMPARE(KitFocus::Current() == first_, back);
    if (away == Away::OtherWindow)
        QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(text));
    if (away == Away::BoxHidden)
        QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(second_));
}

void TestKitFocus::lost_focus_handler_never_runs_inside_itself()
{
    // A handler that takes the focus back and sends it elsewhere again would
    // hear its own loss inside itself, without end.
    int runs = 0;
    first_->onLostFocus = [&] {
        ++runs;
        first_->returnFocusAfterRefusal();
        KitFocus::Give(list_);
    };
    clickInto(second_);
    QCOMPARE(runs, 1);
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(list_));
}

namespace {
// A control a mouse press gives the focus to.
enum class Pressed {
    Button,
    Tab,
    Cell,
    List,
    ButtonActingAfterRefusal,
    ButtonOpeningAWindow,
    // The right button, which clicks no button.
    ButtonActingAfterRefusalRightButton,
    // The right button on another box: its own menu.
    BoxMenu,
};

// A button of another window a mouse press gives the focus to.
enum class OtherButton { Kit, KitActingAfterRefusal, Plain };

const Message kRefusal{SameText(QStringLiteral("refused")), Titles::OperatePromptLower, MessageIcon::Exclamation};
}  // namespace
// A press on a child window's frame, and what the user does after it.
enum class OnFrame {
    OwnTitleBar,            // the box's own window's title bar
    OwnCloseBox,            // the box's own window's close box
    OtherTitleBarThenTab,   // the other window's title bar, then Tab there
    OtherTitleBarThenBack,  // the other window's title bar, then a click back into the box
    OtherCloseBoxThenMove,  // the other window's close box, then a click into the box's neighbour
};

Q_DECLARE_METATYPE(Pressed)
Q_DECLARE_METATYPE(OtherButton)
Q_DECLARE_METATYPE(OnFrame)

// What the user does once a press on another window's title bar left the
// first box behind: Tab in that window, or a click back into the box's own
// window (its second box).
enum class ThenMove { Tab, ClickBackIntoOwnWindow };
Q_DECLARE_METATYPE(ThenMove)
Q_DECLARE_METATYPE(KitDriver::ReleaseAt)

void TestKitFocus::press_whose_focus_move_a_refusal_sent_back_does_nothing_more_data()
{
    QTest::addColumn<Pressed>("pressed");
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    const std::pair<const char*, Pressed> rows[] = {
        {"a button: no click", Pressed::Button},
        {"a tab: no page", Pressed::Tab},
        {"a grid's cell: it stays current, no click", Pressed::Cell},
        {"a list: it does not drop down", Pressed::List},
        {"a button that acts after a refusal (Close): it clicks once", Pressed::ButtonActingAfterRefusal},
        {"a button that acts after a refusal and opens a window (Open): the box refuses once",
         Pressed::ButtonOpeningAWindow},
        {"the right button on a button that acts after a refusal: no click",
         Pressed::ButtonActingAfterRefusalRightButton},
        {"the right button on another box: no menu", Pressed::BoxMenu}};
    for (const auto& [name, pressed] : rows) {
        QTest::addRow("%s, released under the box", name) << pressed << KitDriver::ReleaseAt::UnderTheBox;
        QTest::addRow("%s, released after the box", name) << pressed << KitDriver::ReleaseAt::AfterTheBox;
    }
}

void TestKitFocus::press_whose_focus_move_a_refusal_sent_back_does_nothing_more()
{
    // The box the focus leaves refuses what it holds, takes the focus back
    // and says why in a modal box; the press came through the window, and
    // its release comes while the box is up (the window drops it) or after
    // it (the window forgot the press). The press is answered by the refusal and does nothing more,
    // unless its control acts after a refusal: then it does what its click
    // does, once. No button is left drawn down. Once the box lets the focus
    // go, the same press acts.
    QFETCH(Pressed, pressed);
    QFETCH(KitDriver::ReleaseAt, release);
    MessageRecorder recorder;
    auto* button = new KitButton;
    auto* strip = new KitTabStrip;
    strip->addTab(QStringLiteral("1"));
    strip->addTab(QStringLiteral("2"));
    window_->layout()->addWidget(button);
    window_->layout()->addWidget(strip);
    grid_->setRows(3);
    grid_->setCols(2);
    QStringList acted;
    Window* opened = nullptr;
    KitText* openedBox = nullptr;
    button->onClick = [&] {
        acted << QStringLiteral("click");
        if (pressed != Pressed::ButtonOpeningAWindow || opened != nullptr)
            return;
        // A child window beside the box's own, whose box takes the focus;
        // it gets it once the window system has made the main window
        // active again after the message box.
        opened = new Window(WindowKind::Child);
        openedBox = new KitText;
        (new QVBoxLayout(opened))->addWidget(openedBox);
        window_->layout()->addWidget(opened);
        opened->show();
        openedBox->setFocus();
    };
    strip->onClick = [&] { acted << QStringLiteral("tab %1").arg(strip->selectedIndex()); };
    grid_->onClick = [&] { acted << QStringLiteral("cell %1").arg(grid_->row()); };
    bool refusing = true;
    int leaves = 0;
    first_->onLostFocus = [&] {
        ++leaves;
        if (!refusing)
            return;
        first_->returnFocusAfterRefusal();
        ShowMessage(kRefusal);
    };
    const bool onButton = pressed == Pressed::ButtonActingAfterRefusal || pressed == Pressed::ButtonOpeningAWindow
                          || pressed == Pressed::ButtonActingAfterRefusalRightButton;
    if (onButton)
        button->setActsAfterRefusal();
    QApplication::processEvents();  // the window's new controls laid out

    auto* combo = list_->findChild<QComboBox*>();
    auto* bar = strip->findChild<QTabBar*>();
    auto* table = grid_->findChild<QTableWidget*>();
    const std::map<Pressed, std::pair<QWidget*, QPoint>> where{
        {Pressed::Button, {KitDriver::InputOf(button), KitDriver::InputOf(button)->rect().center()}},
        {Pressed::Tab, {bar, bar->tabRect(1).center()}},
        {Pressed::Cell, {table->viewport(), table->visualRect(table->model()->index(1, 1)).center()}},
        // A list drops down as the button goes down on its arrow.
        {Pressed::List, {combo, QPoint(combo->width() - 4, combo->height() / 2)}},
        {Pressed::BoxMenu, {KitDriver::InputOf(second_), KitDriver::InputOf(second_)->rect().center()}}};
    const auto [widget, at] = where.at(onButton ? Pressed::Button : pressed);
    const Qt::MouseButton mouseButton =
        pressed == Pressed::ButtonActingAfterRefusalRightButton || pressed == Pressed::BoxMenu ? Qt::RightButton
                                                                                               : Qt::LeftButton;
    const auto press = [&] {
        KitDriver::ClickThroughWindow(widget, at, recorder, release, mouseButton);
        if (combo->view()->isVisible()) {
            acted << QStringLiteral("dropped");
            combo->hidePopup();
        }
        if (QWidget* menu = QApplication::activePopupWidget()) {
            acted << QStringLiteral("menu");
            menu->close();
        }
    };
    // What the press does when nothing refuses.
    const QMap<Pressed, QStringList> acts{{Pressed::Button, {QStringLiteral("click")}},
                                          {Pressed::Tab, {QStringLiteral("tab 2")}},
                                          {Pressed::Cell, {QStringLiteral("cell 2")}},
                                          {Pressed::List, {QStringLiteral("dropped")}},
                                          {Pressed::ButtonActingAfterRefusal, {QStringLiteral("click")}},
                                          {Pressed::ButtonOpeningAWindow, {QStringLiteral("click")}},
                                          {Pressed::ButtonActingAfterRefusalRightButton, {}},
                                          {Pressed::BoxMenu, {QStringLiteral("menu")}}};
    const bool actsAfterRefusal = button->actsAfterRefusal();

    press();
    QCOMPARE(leaves, 1);
    QCOMPARE(recorder.takeTexts(), QStringList{QStringLiteral("refused")});
    QCOMPARE(acted, actsAfterRefusal ? acts.value(pressed) : QStringList{});
    QVERIFY(!KitDriver::InputOf(button)->property("down").toBool());
    QCOMPARE(strip->selectedIndex(), 1);
    QCOMPARE(grid_->row(), 1);
    if (pressed == Pressed::ButtonOpeningAWindow) {
        // The window took the focus from the box, which had its say.
        QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(openedBox));
        // Back in the box, its next loss is a leave of its own again, also
        // to that window, and however the user moves the focus.
        clickInto(first_);
        clickInto(openedBox);
        QCOMPARE(leaves, 2);
        QCOMPARE(recorder.takeTexts(), QStringList{QStringLiteral("refused")});
        clickInto(first_);
        refusing = false;
        KitDriver::PressThroughWindow(KitDriver::InputOf(second_));
        KitDriver::ReleaseThroughWindow(KitDriver::InputOf(second_));
        QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(second_));
        QCOMPARE(leaves, 3);
        return;
    }
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(first_));
    // The refusal answered that press alone: the user's next move has the
    // box check again.
    KitDriver::PressKey(first_, Qt::Key_Tab);
    QCOMPARE(leaves, 2);
    QCOMPARE(recorder.takeTexts(), QStringList{QStringLiteral("refused")});
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(first_));
    acted.clear();

    refusing = false;
    press();
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(acted, acts.value(pressed));
}

void TestKitFocus::press_in_another_window_whose_leave_said_why_does_nothing_more_data()
{
    QTest::addColumn<OtherButton>("kind");
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    const std::pair<const char*, OtherButton> rows[] = {
        {"a button: no click", OtherButton::Kit},
        {"a button that acts after a refusal: it clicks once", OtherButton::KitActingAfterRefusal},
        {"a plain Qt button, no kit control: no click", OtherButton::Plain}};
    for (const auto& [name, kind] : rows) {
        QTest::addRow("%s, released under the box", name) << kind << KitDriver::ReleaseAt::UnderTheBox;
        QTest::addRow("%s, released after the box", name) << kind << KitDriver::ReleaseAt::AfterTheBox;
    }
}

void TestKitFocus::press_in_another_window_whose_leave_said_why_does_nothing_more()
{
    // The box the focus leaves for another window (a child window beside
    // its own) refuses what it holds and says why; the focus stays where the
    // press sent it, and the press is answered as one sent back is, whatever
    // it pressed: the window drops its release, so it never clicks on its
    // own, and nothing is left drawn down.
    QFETCH(OtherButton, kind);
    QFETCH(KitDriver::ReleaseAt, release);
    MessageRecorder recorder;
    auto* other = new Window(WindowKind::Child);
    auto* layout = new QVBoxLayout(other);
    window_->layout()->addWidget(other);
    int clicks = 0;
    QWidget* input = nullptr;
    KitControl* control = nullptr;
    if (kind == OtherButton::Plain) {
        auto* plain = new QPushButton(QStringLiteral("OK"));
        layout->addWidget(plain);
        connect(plain, &QPushButton::clicked, this, [&] { ++clicks; });
        input = plain;
    } else {
        auto* button = new KitButton;
        layout->addWidget(button);
        button->onClick = [&] { ++clicks; };
        if (kind == OtherButton::KitActingAfterRefusal)
            button->setActsAfterRefusal();
        input = KitDriver::InputOf(button);
        control = button;
    }
    first_->onLostFocus = [&] {
        first_->returnFocusAfterRefusal();
        ShowMessage(kRefusal);
    };
    QApplication::processEvents();

    const int acting = kind == OtherButton::KitActingAfterRefusal ? 1 : 0;
    KitDriver::ClickThroughWindow(input, input->rect().center(), recorder, release);
    QCOMPARE(recorder.takeTexts(), QStringList{QStringLiteral("refused")});
    QCOMPARE(clicks, acting);
    QVERIFY(!input->property("down").toBool());
    QCOMPARE(QApplication::focusWidget(), input);
    QCOMPARE(KitFocus::Current(), control);

    // The focus is there now: the next press clicks.
    KitDriver::ClickThroughWindow(input, input->rect().center(), recorder, release);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(clicks, acting + 1);
}

void TestKitFocus::press_on_a_child_windows_frame_leaves_no_control_data()
{
    QTest::addColumn<OnFrame>("onFrame");
    QTest::addColumn<QStringList>("events");  // what the controls hear, after the press and after what follows
    QTest::newRow("its own title bar: the focus stays in the box the window forgot")
        << OnFrame::OwnTitleBar << QStringList{"|"};
    QTest::newRow("its own close box: the window closes, no box hears of it")
        << OnFrame::OwnCloseBox << QStringList{"|"};
    QTest::newRow("another's title bar: the box hears of it at the next move, then what the focus went to")
        << OnFrame::OtherTitleBarThenTab << QStringList{"|", "lost first", "lost third", "got fourth"};
    QTest::newRow("another's title bar, then back into the box: only what the focus went to hears it, the box "
                  "never having been left")
        << OnFrame::OtherTitleBarThenBack << QStringList{"|", "lost third"};
    QTest::newRow("another's close box: it closes; the box hears of its next leave")
        << OnFrame::OtherCloseBoxThenMove << QStringList{"|", "lost first", "got second"};
}

void TestKitFocus::press_on_a_child_windows_frame_leaves_no_control()
{
    // Two child windows in an MDI area: the first and second boxes in one,
    // the third and fourth in the other. The box's window remembers the
    // second box: the focus was there as the other window was activated,
    // and the user came back by a click into the first. A press on a frame
    // is no leave of a control, however Qt moves the focus for it (to the
    // frame, on to the control the window remembers, to the next window as
    // one closes): no control hears of it then.
    QFETCH(OnFrame, onFrame);
    QFETCH(QStringList, events);
    MessageRecorder recorder;
    TwoChildWindows windows;
    showTwoChildWindows(windows);
    QMdiSubWindow* const own = windows.own;
    QMdiSubWindow* const other = windows.other;
    own->setAttribute(Qt::WA_DeleteOnClose);
    other->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QMdiSubWindow> ownFrame(own);
    const QPointer<QMdiSubWindow> otherFrame(other);
    const std::array<KitText*, 2> ownBoxes{windows.boxes["first"], windows.boxes["second"]};
    const std::array<KitText*, 2> otherBoxes{windows.boxes["third"], windows.boxes["fourth"]};
    const auto click = [&recorder](QWidget* control) { clickThrough(control, recorder); };
    const auto focusIn = [](QWidget* control) { return KitDriver::InputOf(control) == QApplication::focusWidget(); };
    click(otherBoxes[0]);
    click(ownBoxes[1]);
    windows.area.setActiveSubWindow(other);
    click(ownBoxes[0]);
    QVERIFY(focusIn(ownBoxes[0]));
    events_.clear();

    const bool ownFrameDone = onFrame == OnFrame::OwnTitleBar || onFrame == OnFrame::OwnCloseBox;
    QMdiSubWindow* const pressed = ownFrameDone ? own : other;
    const bool closing = onFrame == OnFrame::OwnCloseBox || onFrame == OnFrame::OtherCloseBoxThenMove;
    KitDriver::ClickThroughWindow(
        pressed,
        KitDriver::PointOfFrame(pressed, closing ? KitDriver::FramePart::CloseBox : KitDriver::FramePart::TitleBar),
        recorder, KitDriver::ReleaseAt::AfterTheBox);
    events_ << QStringLiteral("|");
    if (closing)
        QTRY_VERIFY((ownFrameDone ? ownFrame : otherFrame).isNull());
    switch (onFrame) {
    case OnFrame::OwnTitleBar:
        QVERIFY(focusIn(ownBoxes[0]));
        break;
    case OnFrame::OwnCloseBox:
        QVERIFY(focusIn(otherBoxes[0]));
        break;
    case OnFrame::OtherTitleBarThenTab:
        QVERIFY(focusIn(otherBoxes[0]));
        KitDriver::PressKey(otherBoxes[0], Qt::Key_Tab);
        QVERIFY(focusIn(otherBoxes[1]));
        break;
    case OnFrame::OtherTitleBarThenBack:
        click(ownBoxes[0]);
        break;
    case OnFrame::OtherCloseBoxThenMove:
        QVERIFY(focusIn(ownBoxes[0]));
        click(ownBoxes[1]);
        break;
    }
    QCOMPARE(events_, events);
    QCOMPARE(recorder.count(), 0);
}

void TestKitFocus::tab_order_moves_a_control_whole_not_leaving_its_stop_behind()
{
    // The first box and the list go behind the grid. Moved by their Qt
    // widgets alone, the first box would still be a stop at the window's
    // start (Tab from the list would go there); moved without the grid's
    // widgets that hand the focus on to it, the grid would still be a stop
    // for Shift+Tab after the list (Shift+Tab from the second box would go
    // there).
    QHash<QWidget*, Qt::FocusPolicy> policies;
    for (QWidget* w : window_->findChildren<QWidget*>())
        policies.insert(w, w->focusPolicy());
    KitFocus::SetTabOrder(grid_, first_);
    KitFocus::SetTabOrder(first_, list_);
    for (QWidget* w : window_->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy(), policies.value(w));

    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(events_, QStringList({"lost first", "got list", "lost list", "got second", "lost second", "got grid",
                                   "lost grid", "got first"}));
    events_.clear();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(events_, QStringList({"lost first", "got grid", "lost grid", "got second", "lost second", "got list",
                                   "lost list", "got first"}));
}

void TestKitFocus::every_control_a_move_leaves_hears_it_once_whatever_the_others_say_data()
{
    QTest::addColumn<bool>("firstRefuses");
    QTest::addColumn<bool>("thirdRefuses");
    QTest::addColumn<ThenMove>("then");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");  // the box that has the focus in the end
    QTest::newRow("both refuse, Tab: the box the user is in takes the focus back")
        << true << true << ThenMove::Tab << QStringList{"lost first", "lost third"}
        << QStringList{"first refused", "third refused"} << "third";
    QTest::newRow("the box left behind refuses, Tab: the focus goes on")
        << true << false << ThenMove::Tab << QStringList{"lost first", "lost third", "got fourth"}
        << QStringList{"first refused"} << "fourth";
    QTest::newRow("the box left now refuses, Tab")
        << false << true << ThenMove::Tab << QStringList{"lost first", "lost third"} << QStringList{"third refused"}
        << "third";
    QTest::newRow("both refuse, a click back into the first window: only its own box takes the focus back")
        << true << true << ThenMove::ClickBackIntoOwnWindow << QStringList{"lost first", "lost third"}
        << QStringList{"first refused", "third refused"} << "first";
}

void TestKitFocus::every_control_a_move_leaves_hears_it_once_whatever_the_others_say()
{
    // Two child windows: the first and second boxes in one, the third and
    // fourth in the other. The first box has the focus, and a press on the
    // other window's title bar brings it forward, the focus in the third
    // box: no box hears of it yet. The next move leaves both: each hears it
    // once, whatever the other said, each refusal shows once, and a refusal
    // takes the focus back only within the window the user is in, never from
    // a box another refusal took it back into. A box the focus comes back to
    // hears no onGotFocus: the user did not move there.
    QFETCH(bool, firstRefuses);
    QFETCH(bool, thirdRefuses);
    QFETCH(ThenMove, then);
    QFETCH(QStringList, events);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    MessageRecorder recorder;
    TwoChildWindows windows;
    showTwoChildWindows(windows);
    std::map<QString, KitText*>& boxes = windows.boxes;
    QMdiSubWindow* const other = windows.other;
    bool refusing = false;  // the boxes refuse once the scene is set
    for (const auto& [name, refuses] :
         {std::pair{QStringLiteral("first"), firstRefuses}, std::pair{QStringLiteral("third"), thirdRefuses}}) {
        if (!refuses)
            continue;
        KitText* box = boxes[name];
        box->onLostFocus = [this, box, name, &refusing] {
            events_ << QStringLiteral("lost ") + name;
            if (!refusing)
                return;
            box->returnFocusAfterRefusal();
            ShowMessage({{name + QStringLiteral(" refused"), name + QStringLiteral(" refused")}, {}});
        };
    }
    const auto click = [&recorder](QWidget* control) { clickThrough(control, recorder); };
    click(boxes["third"]);
    click(boxes["first"]);
    KitDriver::ClickThroughWindow(other, KitDriver::PointOfFrame(other, KitDriver::FramePart::TitleBar), recorder,
                                  KitDriver::ReleaseAt::AfterTheBox);
    QCOMPARE(QApplication::focusWidget(), KitDriver::InputOf(boxes["third"]));
    events_.clear();
    QCOMPARE(recorder.count(), 0);
    refusing = true;

    if (then == ThenMove::Tab) {
        recorder.showModal(true);
        QTest::keyClick(other->window()->windowHandle(), Qt::Key_Tab);
        recorder.showModal(false);
        QCoreApplication::processEvents();
    } else {
        click(boxes["second"]);
    }
    QCOMPARE(events_, events);
    QCOMPARE(recorder.takeTexts(), messages);
    QCOMPARE(QApplication::focusWidget(), KitDriver::InputOf(boxes[focus]));
}

namespace {
// A move from the first box of one child window (beside it the second box,
// named by the label "&Second"; the other window holds the third and
// fourth boxes, and remembers the third).
enum class AnyMove {
    // The user's.
    Tab,
    AccessKey,
    ClickIntoTheSecond,
    ClickIntoTheFourth,
    // Code's, or a screen reader's: a choice, but no move of the user's.
    SetFocusOnTheSecond,
    ScreenReaderFocusOnTheSecond,
    // Qt's own.
    OwnTitleBar,
    OtherTitleBar,
    CtrlTab,
    OtherActivatedByCode,
    MinimizeThenRestoreButtons,
    MenuMaximizeThenRestore,
};
}  // namespace
Q_DECLARE_METATYPE(AnyMove)

void TestKitFocus::only_the_users_moves_run_leaves_and_qts_own_put_none_off_for_good_data()
{
    QTest::addColumn<AnyMove>("move");
    QTest::addColumn<QStringList>("now");   // what the controls hear at the move
    QTest::addColumn<QString>("focus");     // where the focus is then
    QTest::addColumn<QStringList>("next");  // what they hear at the user's next move, a click into the fourth box
    QTest::newRow("Tab") << AnyMove::Tab << QStringList{"lost first", "got second"} << "second"
                         << QStringList{"lost second", "got fourth"};
    QTest::newRow("an access key") << AnyMove::AccessKey << QStringList{"lost first", "got second"} << "second"
                                   << QStringList{"lost second", "got fourth"};
    QTest::newRow("a click into another box") << AnyMove::ClickIntoTheSecond << QStringList{"lost first", "got second"}
                                              << "second" << QStringList{"lost second", "got fourth"};
    QTest::newRow("a click into a box of another window")
        << AnyMove::ClickIntoTheFourth << QStringList{"lost first", "got fourth"} << "fourth" << QStringList{};
    QTest::newRow("code's setFocus: the first box is left at the next move")
        << AnyMove::SetFocusOnTheSecond << QStringList{} << "second"
        << QStringList{"lost first", "lost second", "got fourth"};
    QTest::newRow("a screen reader's focus: the first box is left at the next move")
        << AnyMove::ScreenReaderFocusOnTheSecond << QStringList{} << "second"
        << QStringList{"lost first", "lost second", "got fourth"};
    QTest::newRow("its own title bar") << AnyMove::OwnTitleBar << QStringList{} << "first"
                                       << QStringList{"lost first", "got fourth"};
    QTest::newRow("the other window's title bar")
        << AnyMove::OtherTitleBar << QStringList{} << "third" << QStringList{"lost first", "lost third", "got fourth"};
    QTest::newRow("Ctrl+Tab") << AnyMove::CtrlTab << QStringList{} << "third"
                              << QStringList{"lost first", "lost third", "got fourth"};
    QTest::newRow("the other window activated by code") << AnyMove::OtherActivatedByCode << QStringList{} << "third"
                                                        << QStringList{"lost first", "lost third", "got fourth"};
    QTest::newRow("its minimize button, then its restore button")
        << AnyMove::MinimizeThenRestoreButtons << QStringList{} << "first" << QStringList{"lost first", "got fourth"};
    QTest::newRow("its window menu's Maximize, then Restore")
        << AnyMove::MenuMaximizeThenRestore << QStringList{} << "first" << QStringList{"lost first", "got fourth"};
}

void TestKitFocus::only_the_users_moves_run_leaves_and_qts_own_put_none_off_for_good()
{
    // A leave runs at the user's move from the control, whatever Qt, code
    // or a screen reader did with the focus before: a move the user did not
    // make runs nothing, and the control the focus left still owes its
    // leave, at the user's next move. After a window action the focus is
    // where the user left it.
    QFETCH(AnyMove, move);
    QFETCH(QStringList, now);
    QFETCH(QString, focus);
    QFETCH(QStringList, next);
    MessageRecorder recorder;
    TwoChildWindows windows;
    showTwoChildWindows(windows);
    std::map<QString, KitText*>& boxes = windows.boxes;
    QMdiSubWindow* const own = windows.own;
    QMdiSubWindow* const other = windows.other;
    const auto click = [&recorder](QWidget* control) { clickThrough(control, recorder); };
    const auto pressFrame = [&recorder](QMdiSubWindow* frame, KitDriver::FramePart part) {
        KitDriver::ClickFramePart(frame, part, recorder);
    };
    const auto chooseInWindowMenu = [&recorder](QMdiSubWindow* frame, const QString& item) {
        KitDriver::ChooseInWindowMenu(frame, item, recorder);
    };
    click(boxes["third"]);
    click(boxes["first"]);
    events_.clear();

    switch (move) {
    case AnyMove::Tab:
        QTest::keyClick(windows.area.windowHandle(), Qt::Key_Tab);
        break;
    case AnyMove::AccessKey:
        QTest::keyClick(windows.area.windowHandle(), Qt::Key_S, Qt::AltModifier);
        break;
    case AnyMove::ClickIntoTheSecond:
        click(boxes["second"]);
        break;
    case AnyMove::ClickIntoTheFourth:
        click(boxes["fourth"]);
        break;
    case AnyMove::SetFocusOnTheSecond:
        boxes["second"]->setFocus();
        break;
    case AnyMove::ScreenReaderFocusOnTheSecond: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(KitDriver::InputOf(boxes["second"]));
        QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        break;
    }
    case AnyMove::OwnTitleBar:
        pressFrame(own, KitDriver::FramePart::TitleBar);
        break;
    case AnyMove::OtherTitleBar:
        pressFrame(other, KitDriver::FramePart::TitleBar);
        break;
    case AnyMove::CtrlTab:
        QTest::keyClick(windows.area.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        break;
    case AnyMove::OtherActivatedByCode:
        windows.area.setActiveSubWindow(other);
        break;
    case AnyMove::MinimizeThenRestoreButtons:
        pressFrame(own, KitDriver::FramePart::MinimizeButton);
        QVERIFY(own->isMinimized());
        pressFrame(own, KitDriver::FramePart::RestoreButton);
        QVERIFY(!own->isMinimized());
        break;
    case AnyMove::MenuMaximizeThenRestore:
        chooseInWindowMenu(own, QStringLiteral("Maximize"));
        QVERIFY(own->isMaximized());
        chooseInWindowMenu(own, QStringLiteral("Restore"));
        QVERIFY(!own->isMaximized());
        break;
    }
    QCoreApplication::processEvents();
    QCOMPARE(events_, now);
    QCOMPARE(QApplication::focusWidget(), KitDriver::InputOf(boxes[focus]));

    events_.clear();
    click(boxes["fourth"]);
    QCOMPARE(events_, next);
    QCOMPARE(recorder.count(), 0);
}

QTEST_MAIN(TestKitFocus)
#include "tst_kit_focus.moc"
