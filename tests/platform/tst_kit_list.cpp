/*
 * Tests a list widget in its two styles, editable and choose-only, and pins down which handler
 * runs for which cause. A choice by the user, or by index in code, runs onClick. A text change by
 * typing, by setText or by other input runs onChange. Filling, clearing or showing text runs
 * neither. Each test gets a fresh window from init, holding one list of each style and a line edit
 * that can take the focus away, and cleanup deletes it. ListEvents is attached after each test's
 * setup steps, so only the calls made by the step under test are counted.
 */
#include "platform/kit_focus.h"
#include "platform/kit_list.h"
#include "support/kit_driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtTest>

// Counts the handlers of a list and what the list showed while each ran.
struct ListEvents {
    // Counters of handler calls, compared after the action; a handler that ran during setup,
    // before attach, is never counted.
    int clicks = 0;
    int changes = 0;
    // Index the list reports while onClick runs, one entry per click, so a test can see that the
    // selection is already in place when the handler runs.
    QList<int> indexAtClick;
    // Text the list reports inside each onChange call; typing "88.5" gives four entries, one per
    // key.
    QStringList textAtChange;
    // Every key code given to onKeyPress, in order.
    QList<int> keys;

    // Assigning the three handlers replaces any the test set before; the lambdas capture this and
    // the list by reference, so the ListEvents must outlive every action on the list.
    void attach(KitList& list)
    {
        list.onClick = [this, &list] {
            ++clicks;
            indexAtClick << list.listIndex();
        };
        list.onChange = [this, &list] {
            ++changes;
            textAtChange << list.text();
        };
        // Takes the key by reference but leaves it as it is, so recording never alters what is
        // typed.
        list.onKeyPress = [this](int& key) { keys << key; };
    }
};

// Qt Test object: each private slot is one test, and a slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestKitList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fill_a_list_nothing_is_stored_data();
    void fill_a_list_nothing_is_stored();
    void clear_runs_nothing_and_empties_the_text();
    void set_index_by_code_runs_click_inside_the_setter();
    void setting_the_shown_index_runs_nothing();
    void index_outside_the_list_changes_nothing();
    void no_selection_runs_nothing();
    void set_text_runs_change_not_click();
    void choose_only_set_text_selects_the_item();
    void choose_only_show_text_selects_nothing_and_runs_nothing();
    void user_choice_runs_click_not_change();
    void choosing_the_selected_item_again_is_a_choice();
    void typing_runs_change_not_click_and_drops_the_selection();
    void change_not_typed_on_the_keyboard_is_a_change_data();
    void change_not_typed_on_the_keyboard_is_a_change();
    void leaving_with_an_item_text_typed_is_no_choice();
    void choose_only_list_ignores_typed_letters();
    void key_filter_drops_and_replaces_characters();
    void backspace_is_a_character_delete_is_not();
    void enter_reaches_the_filter_and_nothing_else();
    void change_handler_may_undo_typing();
    void arrow_key_choice_is_a_click();
    void wheel_does_not_choose();
    void list_is_never_narrower_than_its_items_and_its_text();

private:
    // Owns every widget below through its layout, so deleting it frees the lists and the line edit
    // too.
    QWidget* window_ = nullptr;
    KitList* editable_ = nullptr;
    KitList* chooseOnly_ = nullptr;
    // A plain line edit that gives the lists somewhere to lose the focus to.
    QLineEdit* other_ = nullptr;
};

void TestKitList::init()
{
    // A new window per test keeps the handlers and items of one test out of the next.
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    editable_ = new KitList(KitList::Style::Editable);
    chooseOnly_ = new KitList(KitList::Style::ChooseOnly);
    other_ = new QLineEdit;
    layout->addWidget(editable_);
    layout->addWidget(chooseOnly_);
    layout->addWidget(other_);
    // Shown and active so that focus and key events reach the widgets; the test stops here if that
    // fails.
    QVERIFY(KitDriver::ShowActive(window_));
}

void TestKitList::cleanup()
{
    // Deleting the window also deletes the children added through its layout, so the member
    // pointers dangle until init sets them again.
    delete window_;
    window_ = nullptr;
}

void TestKitList::fill_a_list_nothing_is_stored_data()
{
    // Runs the fill test once for each style.
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("choose only") << false;
}

void TestKitList::fill_a_list_nothing_is_stored()
{
    QFETCH(bool, editable);
    KitList& list = editable ? *editable_ : *chooseOnly_;
    // Only the editable list gets a text first, to show that adding items leaves it alone; the
    // choose-only list starts empty.
    if (editable)
        list.setText(QStringLiteral("HIGH"));
    ListEvents events;
    // Attached after setText so that its onChange call is not counted.
    events.attach(list);

    list.addItem(QStringLiteral("HIGH"));
    list.addItems({QStringLiteral("LOW"), QStringLiteral("MID")});

    QCOMPARE(events.clicks, 0);
    QCOMPARE(events.changes, 0);
    // Adding selects nothing, even though the text equals the first item, "HIGH".
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.listCount(), 3);
    QCOMPARE(list.items(), QStringList({"HIGH", "LOW", "MID"}));
    QCOMPARE(list.text(), editable ? QStringLiteral("HIGH") : QString());
}

void TestKitList::clear_runs_nothing_and_empties_the_text()
{
    editable_->addItems({QStringLiteral("A"), QStringLiteral("B")});
    // Selecting by code runs onClick, which is why events are attached only afterwards.
    editable_->setListIndex(1);
    ListEvents events;
    events.attach(*editable_);

    editable_->clear();

    QCOMPARE(events.clicks, 0);
    QCOMPARE(events.changes, 0);
    QCOMPARE(editable_->listCount(), 0);
    QCOMPARE(editable_->listIndex(), -1);
    // clear empties the text as well as the items, without running onChange.
    QCOMPARE(editable_->text(), QString());
}

void TestKitList::set_index_by_code_runs_click_inside_the_setter()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    editable_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    // The same check for both styles; each pass sets its own onClick.
    for (KitList* list : {chooseOnly_, editable_}) {
        QString textInHandler;
        bool returned = false;
        bool ranBeforeReturn = false;
        list->onClick = [&] {
            textInHandler = list->text();
            // returned is still false while setListIndex runs, so this is true only if the handler
            // runs before the setter returns.
            ranBeforeReturn = !returned;
        };
        list->setListIndex(1);
        returned = true;
        QVERIFY(ranBeforeReturn);
        // Inside the handler the text already shows the new item.
        QCOMPARE(textInHandler, QStringLiteral("ON"));
        QCOMPARE(list->listIndex(), 1);
    }
}

void TestKitList::setting_the_shown_index_runs_nothing()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    chooseOnly_->setListIndex(0);
    ListEvents events;
    events.attach(*chooseOnly_);
    // Both calls name the item that is already selected, so no click runs.
    chooseOnly_->setListIndex(0);
    chooseOnly_->setText(QStringLiteral("OFF"));
    QCOMPARE(events.clicks, 0);
}

void TestKitList::index_outside_the_list_changes_nothing()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    chooseOnly_->setListIndex(1);
    ListEvents events;
    events.attach(*chooseOnly_);
    // 2 is one past the last item and -2 is below -1; both are ignored and the selection stays at
    // 1.
    chooseOnly_->setListIndex(2);
    chooseOnly_->setListIndex(-2);
    QCOMPARE(events.clicks, 0);
    QCOMPARE(chooseOnly_->listIndex(), 1);
}

void TestKitList::no_selection_runs_nothing()
{
    editable_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    editable_->setListIndex(1);
    ListEvents events;
    events.attach(*editable_);
    // -1 clears the selection and the text, but it counts as neither a click nor a change.
    editable_->setListIndex(-1);
    QCOMPARE(events.clicks, 0);
    QCOMPARE(events.changes, 0);
    QCOMPARE(editable_->text(), QString());
}

void TestKitList::set_text_runs_change_not_click()
{
    editable_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    editable_->setListIndex(0);
    ListEvents events;
    events.attach(*editable_);

    // Setting a text in code is a change even when it equals an item's text, and it drops the
    // selection from 0 to -1.
    editable_->setText(QStringLiteral("ON"));
    QCOMPARE(events.changes, 1);
    QCOMPARE(events.textAtChange, QStringList{QStringLiteral("ON")});
    QCOMPARE(events.clicks, 0);
    QCOMPARE(editable_->listIndex(), -1);
    // The Qt box marks no item either: its drop-down does not offer "OFF"
    // as the value shown.
    auto* box = editable_->findChild<QComboBox*>();
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QStringLiteral("ON"));

    // The same text again runs no onChange, so the count stays at 1.
    editable_->setText(QStringLiteral("ON"));
    QCOMPARE(events.changes, 1);

    // The text of the item chosen, set again: the item goes, nothing runs.
    editable_->setListIndex(1);
    // The click comes from setListIndex(1).
    QCOMPARE(events.clicks, 1);
    editable_->setText(QStringLiteral("ON"));
    QCOMPARE(events.changes, 1);
    QCOMPARE(editable_->listIndex(), -1);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QStringLiteral("ON"));
}

void TestKitList::choose_only_set_text_selects_the_item()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    ListEvents events;
    events.attach(*chooseOnly_);
    // In the choose-only style a text that matches an item selects it, and that counts as a click
    // at index 1.
    chooseOnly_->setText(QStringLiteral("ON"));
    QCOMPARE(events.indexAtClick, QList<int>{1});
    chooseOnly_->setText(QStringLiteral("on"));  // no item has this text
    // The match is case-sensitive: "on" selects nothing, the selection goes to -1, and no further
    // click runs.
    QCOMPARE(chooseOnly_->listIndex(), -1);
    QCOMPARE(events.clicks, 1);
}

void TestKitList::choose_only_show_text_selects_nothing_and_runs_nothing()
{
    chooseOnly_->addItems({QStringLiteral("*"), QStringLiteral("#")});
    chooseOnly_->setListIndex(1);
    ListEvents events;
    events.attach(*chooseOnly_);
    auto* box = chooseOnly_->findChild<QComboBox*>();

    // A text that is no item, none after it, and one that is an item: none
    // selects, on the screen either, and none runs.
    for (const QString& shown : {QStringLiteral("0"), QString(), QStringLiteral("*")}) {
        // showText puts the text in the box's placeholder, so text() returns it while the Qt box
        // holds no current item and no text.
        chooseOnly_->showText(shown);
        QCOMPARE(chooseOnly_->listIndex(), -1);
        QCOMPARE(chooseOnly_->text(), shown);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(box->placeholderText(), shown);
    }
    // Drawn as a value, not greyed as a hint.
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::PlaceholderText),
             box->palette().color(QPalette::Active, QPalette::ButtonText));
    QCOMPARE(events.clicks, 0);
    QCOMPARE(events.changes, 0);

    // Typing changes nothing; choosing any item is a choice again.
    KitDriver::TypeText(chooseOnly_, QStringLiteral("#"));
    // Typing into a choose-only list changes nothing; the text stays "*" from the last showText.
    QCOMPARE(chooseOnly_->text(), QStringLiteral("*"));
    // Item 0's text equals the shown "*", yet choosing it still runs onClick.
    KitDriver::ChooseItem(chooseOnly_, 0);
    QCOMPARE(events.indexAtClick, QList<int>{0});
    QCOMPARE(chooseOnly_->text(), QStringLiteral("*"));

    // No selection by code drops the shown text.
    chooseOnly_->showText(QStringLiteral("0"));
    chooseOnly_->setListIndex(-1);
    QCOMPARE(chooseOnly_->text(), QString());
    QCOMPARE(box->placeholderText(), QString());
    QCOMPARE(box->currentIndex(), -1);
    // Still only the one click from ChooseItem; clearing the selection runs none.
    QCOMPARE(events.clicks, 1);
}

void TestKitList::user_choice_runs_click_not_change()
{
    editable_->addItems({QStringLiteral("HIGH"), QStringLiteral("LOW")});
    editable_->setText(QStringLiteral("HIGH"));
    ListEvents events;
    events.attach(*editable_);

    // ChooseItem acts as the user does: onClick runs at index 1 and the text becomes "LOW" without
    // onChange.
    KitDriver::ChooseItem(editable_, 1);

    QCOMPARE(events.indexAtClick, QList<int>{1});
    QCOMPARE(events.changes, 0);
    QCOMPARE(editable_->text(), QStringLiteral("LOW"));
}

void TestKitList::choosing_the_selected_item_again_is_a_choice()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    chooseOnly_->setListIndex(1);
    ListEvents events;
    events.attach(*chooseOnly_);
    // Choosing the item that is already selected still runs onClick, whereas setListIndex with the
    // same index runs nothing.
    KitDriver::ChooseItem(chooseOnly_, 1);
    QCOMPARE(events.indexAtClick, QList<int>{1});
}

void TestKitList::typing_runs_change_not_click_and_drops_the_selection()
{
    editable_->addItems({QStringLiteral("88.5"), QStringLiteral("D023N")});
    editable_->setListIndex(0);
    // Empties the field so that the typed characters make up the whole text.
    editable_->setText(QString());
    KitFocus::Give(editable_);
    ListEvents events;
    events.attach(*editable_);

    KitDriver::TypeText(editable_, QStringLiteral("88.5"));

    QCOMPARE(events.clicks, 0);
    // One onChange per key, each seeing the text so far; the final text equals item 0, yet no item
    // is selected.
    QCOMPARE(events.textAtChange, QStringList({"8", "88", "88.", "88.5"}));
    QCOMPARE(editable_->listIndex(), -1);
}

using KitDriver::ChangedBy;

void TestKitList::change_not_typed_on_the_keyboard_is_a_change_data()
{
    // Each row names a way the text changes without key presses, and the text that change leaves.
    QTest::addColumn<ChangedBy>("by");
    QTest::addColumn<QString>("text");
    // The field holds the chosen item "88.5" and a typed "0" before each change.
    QTest::newRow("screen reader sets the value") << ChangedBy::AccessibleValue << "D023N";
    QTest::newRow("screen reader replaces the text") << ChangedBy::AccessibleReplace << "67.0";
    QTest::newRow("input method commits") << ChangedBy::InputMethod << "88.50x";
    // Undoing the typed "0" brings back "88.5".
    QTest::newRow("undo") << ChangedBy::Undo << "88.5";
}

void TestKitList::change_not_typed_on_the_keyboard_is_a_change()
{
    QFETCH(ChangedBy, by);
    QFETCH(QString, text);
    editable_->addItems({QStringLiteral("67.0"), QStringLiteral("88.5"), QStringLiteral("D023N")});
    KitFocus::Give(editable_);
    // Choosing item 1 puts "88.5" in the field, and the typed "0" then gives the undo row
    // something to take back.
    KitDriver::ChooseItem(editable_, 1);
    KitDriver::TypeText(editable_, QStringLiteral("0"));  // something to undo
    ListEvents events;
    events.attach(*editable_);
    // Each of these ways of changing the text runs onChange once and never onClick.
    KitDriver::ChangeText(editable_, by, text);
    QCOMPARE(editable_->text(), text);
    QCOMPARE(events.textAtChange, QStringList{text});
    QCOMPARE(events.clicks, 0);
    // A text equal to an item's is still no choice.
    QCOMPARE(editable_->listIndex(), -1);

    // Choosing afterwards is a choice again, and typing a change again.
    KitDriver::ChooseItem(editable_, 0);
    // After choosing "67.0", typing "1" gives "67.01" as an ordinary change.
    KitDriver::TypeText(editable_, QStringLiteral("1"));
    QCOMPARE(events.indexAtClick, QList<int>{0});
    QCOMPARE(events.textAtChange, QStringList({text, QStringLiteral("67.01")}));
}

void TestKitList::leaving_with_an_item_text_typed_is_no_choice()
{
    // Qt turns a typed text that matches an item into a choice when the
    // field loses the focus; the kit must not.
    editable_->addItems({QStringLiteral("67.0"), QStringLiteral("88.5")});
    KitFocus::Give(editable_);
    KitDriver::TypeText(editable_, QStringLiteral("88.5"));
    ListEvents events;
    events.attach(*editable_);

    // Clicking the line edit moves the focus out of the list.
    QTest::mouseClick(other_, Qt::LeftButton);
    QVERIFY(other_->hasFocus());

    QCOMPARE(events.clicks, 0);
    QCOMPARE(editable_->listIndex(), -1);
    // The typed text stays as it was, and no item is chosen.
    QCOMPARE(editable_->text(), QStringLiteral("88.5"));
}

void TestKitList::choose_only_list_ignores_typed_letters()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON"), QStringLiteral("OR")});
    chooseOnly_->setListIndex(0);
    KitFocus::Give(chooseOnly_);
    ListEvents events;
    events.attach(*chooseOnly_);

    // Each typed key reaches onKeyPress, but no letter moves the selection from "OFF" to an item
    // that starts with it.
    KitDriver::TypeText(chooseOnly_, QStringLiteral("OR "));

    QCOMPARE(events.keys, QList<int>({'O', 'R', ' '}));
    QCOMPARE(events.clicks, 0);
    QCOMPARE(chooseOnly_->listIndex(), 0);
    QCOMPARE(chooseOnly_->text(), QStringLiteral("OFF"));
}

void TestKitList::key_filter_drops_and_replaces_characters()
{
    KitFocus::Give(editable_);
    // Upper-cases lowercase letters and drops 'O' by setting the key to 0, so "dO7n" becomes
    // "D7N".
    editable_->onKeyPress = [](int& key) {
        if (key >= 'a' && key <= 'z')
            key = key - 'a' + 'A';
        else if (key == 'O')
            key = 0;
    };
    KitDriver::TypeText(editable_, QStringLiteral("dO7n"));
    QCOMPARE(editable_->text(), QStringLiteral("D7N"));
}

void TestKitList::backspace_is_a_character_delete_is_not()
{
    editable_->setText(QStringLiteral("123"));
    KitFocus::Give(editable_);
    QList<int> keys;
    // Records every key it is given and drops it by setting it to 0.
    editable_->onKeyPress = [&keys](int& key) {
        keys << key;
        key = 0;
    };
    // End never reaches the filter: keys holds only Backspace after the next press.
    KitDriver::PressKey(editable_, Qt::Key_End);
    KitDriver::PressKey(editable_, Qt::Key_Backspace);
    QCOMPARE(keys, QList<int>{kKeyBackspace});
    QCOMPARE(editable_->text(), QStringLiteral("123"));  // dropped

    KitDriver::PressKey(editable_, Qt::Key_Home);
    // Delete and the arrow keys bypass the filter, so Delete at the start removes "1" even though
    // the filter drops every key it sees.
    KitDriver::PressKey(editable_, Qt::Key_Delete);
    KitDriver::PressKey(editable_, Qt::Key_Right);
    QCOMPARE(keys, QList<int>{kKeyBackspace});
    QCOMPARE(editable_->text(), QStringLiteral("23"));
}

void TestKitList::enter_reaches_the_filter_and_nothing_else()
{
    editable_->addItems({QStringLiteral("67.0"), QStringLiteral("88.5")});
    KitFocus::Give(editable_);
    KitDriver::TypeText(editable_, QStringLiteral("88.5"));
    ListEvents events;
    events.attach(*editable_);

    KitDriver::PressKey(editable_, Qt::Key_Return);

    QCOMPARE(events.keys, QList<int>{kKeyEnter});
    QCOMPARE(events.clicks, 0);
    QCOMPARE(events.changes, 0);
    QCOMPARE(editable_->listIndex(), -1);
    QCOMPARE(editable_->listCount(), 2);
}

void TestKitList::change_handler_may_undo_typing()
{
    // An attribute list of the channel editor: typing is undone at once.
    editable_->addItems({QStringLiteral("HIGH"), QStringLiteral("LOW")});
    editable_->setText(QStringLiteral("HIGH"));
    KitFocus::Give(editable_);
    int changes = 0;
    // Calling setText inside onChange is allowed; the nested setText restores the text, and that
    // restore runs onChange itself.
    editable_->onChange = [this, &changes] {
        ++changes;
        editable_->setText(QStringLiteral("HIGH"));
    };
    KitDriver::TypeText(editable_, QStringLiteral("xy"));
    QCOMPARE(editable_->text(), QStringLiteral("HIGH"));
    QCOMPARE(changes, 4);  // each key, then its undoing
}

void TestKitList::arrow_key_choice_is_a_click()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    chooseOnly_->setListIndex(0);
    KitFocus::Give(chooseOnly_);
    ListEvents events;
    events.attach(*chooseOnly_);
    // Down moves the selection to item 1, which counts as a click, and arrow keys are not given to
    // onKeyPress.
    KitDriver::PressKey(chooseOnly_, Qt::Key_Down);
    QCOMPARE(events.indexAtClick, QList<int>{1});
    QCOMPARE(events.keys, QList<int>{});
}

void TestKitList::wheel_does_not_choose()
{
    chooseOnly_->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    chooseOnly_->setListIndex(0);
    ListEvents events;
    events.attach(*chooseOnly_);
    // The wheel event is sent to the focus proxy, the inner widget that takes the input.
    QWidget* box = chooseOnly_->focusProxy();
    const QPointF centre = QPointF(box->rect().center());
    // One notch down, -120, at the centre of the box.
    QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QCOMPARE(events.clicks, 0);
    // The wheel neither changes the selection nor runs onClick.
    QCOMPARE(chooseOnly_->listIndex(), 0);
}

void TestKitList::list_is_never_narrower_than_its_items_and_its_text()
{
    // Placed in a window far too narrow, each list still shows its widest
    // item and the text it shows whole in its field; an editor laid over a
    // grid's cell takes the cell's width instead.
    const auto fieldWidth = [](KitList* list) {
        auto* box = list->findChild<QComboBox*>();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    };
    const QString item = QStringLiteral("KB DTMFST + Send ANI DTMFST");
    const QString shown = QStringLiteral("a text that is no item, wider than every item");
    chooseOnly_->addItems({QStringLiteral("OFF"), item});
    editable_->addItems({QStringLiteral("OFF"), item});
    // 40 pixels is far narrower than the item; activating the layout sets the widths before they
    // are measured.
    window_->resize(40, window_->height());
    window_->layout()->activate();
    for (KitList* list : {chooseOnly_, editable_})
        QVERIFY(fieldWidth(list) > list->fontMetrics().horizontalAdvance(item));
    // A shown text wider than every item widens the choose-only field as well.
    chooseOnly_->showText(shown);
    window_->layout()->activate();
    QVERIFY(fieldWidth(chooseOnly_) > chooseOnly_->fontMetrics().horizontalAdvance(shown));
    // As a cell editor the list takes the width it is given, 30, whatever its items.
    editable_->setCellEditor();
    editable_->setGeometry(0, 0, 30, 20);
    QCOMPARE(editable_->width(), 30);
}

QTEST_MAIN(TestKitList)
#include "tst_kit_list.moc"
