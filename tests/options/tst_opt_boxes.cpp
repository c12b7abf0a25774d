// The options window's text boxes and VFO frames through the kit's event
// paths: typing, key filters, the stores on change, the checks when the
// focus leaves a box, and what the refresh shows (it stores nothing).

#include "options/ui/vfo_frame.h"
#include "platform/kit_focus.h"
#include "support/image_bytes.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/opt_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Message texts are compared exactly, spaces included, with what the recorder captured. This one
// comes when a frequency box is left holding a value outside the working limits, and the box is
// then reset to a band end.
const QString kRange = QStringLiteral("当前工作频率超出范围 ！");
// Comes when a point is typed into a frequency box that already holds nine characters; the box is
// emptied and keeps the focus.
const QString kLength = QStringLiteral("Over the range of  frequency .");
// Comes when the ANI box is left with fewer than three or more than five characters, including
// when it is empty.
const QString kAniLength = QStringLiteral("ANI ID code length is 3 to 5 digit.");

// VFO A's default record: 136.02500 MHz, outside the channel editor's VHF
// band (140..150), shown and kept as it is.
const QString kDefaultA = QStringLiteral("1 3 6 0 2 5 0 0");

// Splits on single spaces and turns each piece into an int, so "1 4 5 0" gives the four bytes 1,
// 4, 5, 0: one byte per decimal digit, as the VFO frequency and offset records are compared below.
Bytes Digits(const QString& digits)
{
    Bytes bytes;
    for (const QString& d : digits.split(QLatin1Char(' ')))
        bytes << d.toInt();
    return bytes;
}

}  // namespace

// The fixture is inherited privately and provides window_, frame_, Edata, recorder_ and the set-up
// calls. Each slot runs between init and cleanup, so every case starts from a freshly set-up store
// and a newly loaded, shown and active window.
class TestOptBoxes : public QObject, private OptWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Each _data slot fills a table that QTest runs through the slot of the same name, once per
    // row.
    void message_line_typed_and_left_data();
    void message_line_typed_and_left();
    void message_box_refuses_keys_past_seven_characters();
    void code_box_refuses_every_key_at_sixteen_characters();
    void ani_typed_is_stored_and_closed_up_when_left();
    void ani_check_when_the_focus_leaves_data();
    void ani_check_when_the_focus_leaves();
    void refused_ani_is_checked_again_after_a_refresh();
    void defaults_show_their_codes_and_message();
    void code_row_with_holes_shows_closed_up_and_stays_until_typed();
    void pasted_code_keeps_its_text_and_stores_16();

    // These slots cover VFO frames: the frequency box, the band, offset and tone lists, and the
    // parameter lists.
    void frequency_key_filter_and_length_check();
    void frequency_checked_when_the_focus_leaves_data();
    void frequency_checked_when_the_focus_leaves();
    void frequency_at_the_top_stays_until_a_band_is_chosen();
    void low_limits_below_100_and_below_10();
    void default_records_show_as_they_are();
    void offset_of_ff_or_off_the_steps_and_offset_choice();
    void tone_choices_and_displays();
    void tone_list_edited_without_a_typed_character_keeps_the_stored_tone_data();
    void tone_list_edited_without_a_typed_character_keeps_the_stored_tone();
    void parameter_of_ff_shows_no_item_and_stays();
    void erased_record_shows_a_point_and_stays();
    void uhf_frequency_after_an_identification_stays_until_typed_over();

    // These slots cover how the two leave checks interact with each other, with deactivating the
    // application and with closing the window.
    void opening_the_ani_message_runs_no_vfo_check();
    void opening_the_range_message_runs_no_ani_check();
    void leaving_the_application_runs_no_check();
    void closing_the_window_checks_no_box_that_held_the_focus();

private:
    // Types into a box that holds the focus after emptying it, as a user who
    // selected its text would.
    void retype(KitText* box, const QString& text);
    // Moves the focus to a control with a click on it; a list the click
    // drops down is closed again with Escape.
    void focusOn(QWidget* control);
    // Message boxes that really open and take the focus while shown.
    void openRealBoxes();
};

void TestOptBoxes::init()
{
    // The window is loaded only after the options are set up, because it reads what the set-up
    // prepared.
    setUpOptions();
    loadWindow();
    // The case fails here unless the window can be shown and made active, because the focus moves
    // driven later need an active window.
    QVERIFY(KitDriver::ShowActive(frame_));
}

void TestOptBoxes::cleanup()
{
    // Runs after every case, including one that failed part way.
    tearDownOptions();
}

void TestOptBoxes::retype(KitText* box, const QString& text)
{
    focusOn(box);
    // The box is emptied only after the focus arrives, so the typing then goes through the key
    // filters from an empty box. The frequency box, for one, refuses a point typed into an empty
    // box.
    box->setText(QString());
    KitDriver::TypeText(box, text);
}

void TestOptBoxes::focusOn(QWidget* control)
{
    KitDriver::PassThrough(control);
}

void TestOptBoxes::openRealBoxes()
{
    // Replaces the recorder's show hook. Each recorded message now also shows and activates a real
    // warning box over the window, which takes activation from frame_. The box is then closed and
    // frame_ is activated again before the hook returns, so the case goes on in an active window.
    recorder_->onShow = [this](const ShownMessage& shown) {
        QMessageBox box(QMessageBox::Warning, shown.title, shown.text, QMessageBox::Ok, frame_);
        QVERIFY(KitDriver::ShowActive(&box));
        box.close();
        KitDriver::Activate(frame_);
    };
}

void TestOptBoxes::message_line_typed_and_left_data()
{
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("storedAfter");
    // Columns: which line is used, the text typed, the six bytes stored at once, the text shown
    // after the focus leaves, and the six bytes stored then. For "AB" the two characters sit in
    // the middle of the six-byte field with two 0x20 on each side. For "ABC" the odd space goes
    // after: one 0x20 before and two after.
    QTest::newRow("AB") << false << "AB"
                        << "20 20 41 42 20 20"
                        << "AB "
                        << "20 20 41 42 20 20";
    QTest::newRow("ABC") << false << "ABC"
                         << "20 41 42 43 20 20"
                         << "ABC "
                         << "20 41 42 43 20 20";
    QTest::newRow("HELLO") << false << "HELLO"
                           << "48 45 4C 4C 4F 20"
                           << "HELLO "
                           << "48 45 4C 4C 4F 20";
    // The box takes seven characters (see the next case), but the field holds only six bytes, so
    // the seventh appears neither in the store nor in the text shown after the leave.
    QTest::newRow("seven keep six") << false << "ABCDEFG"
                                    << "41 42 43 44 45 46"
                                    << "ABCDEF"
                                    << "41 42 43 44 45 46";
    // The lower line is used. Lower-case letters are stored and shown in upper case.
    QTest::newRow("a+b on line 2") << true << "a+b"
                                   << "20 41 2B 42 20 20"
                                   << "A+B"
                                   << "20 41 2B 42 20 20";
    // A space inside the text is first stored with its own byte. The leave then closes the text
    // up, so it shows as "AB " and stores the same bytes as the "AB" row.
    QTest::newRow("A B") << false << "A B"
                         << "20 41 0B 42 20 20"
                         << "AB "
                         << "20 20 41 42 20 20";
    // An empty line stores six 0x20 and shows an empty text.
    QTest::newRow("empty") << true << ""
                           << "20 20 20 20 20 20"
                           << ""
                           << "20 20 20 20 20 20";
}

void TestOptBoxes::message_line_typed_and_left()
{
    QFETCH(bool, lower);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, storedAfter);
    KitText* box = lower ? window_->Text_PON_MSG_D : window_->Text_PON_MSG_U;
    // The upper line owns bytes 0..5 of row 236 and the lower line owns bytes 6..11.
    const int first = lower ? 6 : 0;
    retype(box, typed);
    QCOMPARE(RowBytes(Edata, 236, first, 6), HexBytes(stored));
    focusOn(window_->Text_PttId_End);  // closes up and centres, then paints
    QCOMPARE(box->text(), shown);
    QCOMPARE(RowBytes(Edata, 236, first, 6), HexBytes(storedAfter));
    // Bytes 12..15 of the row lie past both lines and stay 0xFF whatever is typed into either
    // line.
    QCOMPARE(RowBytes(Edata, 236, 12, 4), Repeated(0xFF, 4));
}

void TestOptBoxes::message_box_refuses_keys_past_seven_characters()
{
    // Eight keys are typed; the eighth is refused.
    retype(window_->Text_PON_MSG_U, QStringLiteral("ABCDEFGH"));
    QCOMPARE(window_->Text_PON_MSG_U->text(), QStringLiteral("ABCDEFG"));
    // At seven characters even Backspace is refused, so the text is unchanged.
    KitDriver::PressKey(window_->Text_PON_MSG_U, Qt::Key_Backspace);
    QCOMPARE(window_->Text_PON_MSG_U->text(), QStringLiteral("ABCDEFG"));
    // The cursor is placed through the QLineEdit inside the kit box.
    window_->Text_PON_MSG_U->findChild<QLineEdit*>()->setCursorPosition(0);
    // Delete with the cursor at the start does go through, leaving six characters that exactly
    // fill the field.
    KitDriver::PressKey(window_->Text_PON_MSG_U, Qt::Key_Delete);
    QCOMPARE(window_->Text_PON_MSG_U->text(), QStringLiteral("BCDEFG"));
    QCOMPARE(RowBytes(Edata, 236, 0, 6), HexBytes("42 43 44 45 46 47"));
}

void TestOptBoxes::code_box_refuses_every_key_at_sixteen_characters()
{
    KitText* box = window_->Text_PttId_Begin;
    // Nineteen digits are typed; only the first sixteen are kept.
    retype(box, QStringLiteral("1234567890123456789"));
    QCOMPARE(box->text(), QStringLiteral("1234567890123456"));
    // At sixteen characters Backspace is refused too.
    KitDriver::PressKey(box, Qt::Key_Backspace);
    QCOMPARE(box->text().size(), 16);
    box->findChild<QLineEdit*>()->setCursorPosition(0);
    KitDriver::PressKey(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("234567890123456"));
    // Each digit is stored as its value, except 0, which is stored as 0x0A. The fifteen characters
    // left fill fifteen bytes and leave the last one 0xFF. Trace: "234567890123456" gives 02..09,
    // 0A, 01..06, FF.
    QCOMPARE(RowBytes(Edata, 238), HexBytes("02 03 04 05 06 07 08 09 0A 01 02 03 04 05 06 FF"));
    // An empty code box is sixteen 0xFF.
    box->setText(QString());
    QCOMPARE(RowBytes(Edata, 238), Repeated(0xFF, 16));
}

void TestOptBoxes::ani_typed_is_stored_and_closed_up_when_left()
{
    retype(window_->Text_ANI, QStringLiteral("12A34"));
    // The letter A is stored as 0x0D, and the unused eleven bytes stay 0xFF.
    QCOMPARE(RowBytes(Edata, 237), HexBytes("01 02 0D 03 04") + Repeated(0xFF, 11));
    retype(window_->Text_ANI, QStringLiteral("1 2"));
    // The space is stored as a 0xFF hole between the two digits.
    QCOMPARE(RowBytes(Edata, 237), HexBytes("01 FF 02") + Repeated(0xFF, 13));
    focusOn(window_->Text_PttId_Begin);  // passes the check: three characters
    QCOMPARE(recorder_->count(), 0);
    // Leaving the box closes up the hole in both the text and the store.
    QCOMPARE(window_->Text_ANI->text(), QStringLiteral("12"));
    QCOMPARE(RowBytes(Edata, 237), HexBytes("01 02") + Repeated(0xFF, 14));
    // The refresh shows the closed-up code from the store and runs no check. The two-character
    // code raised no message, because the check ran on the three typed characters.
    window_->Opt_Show();
    QCOMPARE(window_->Text_ANI->text(), QStringLiteral("12"));
    QCOMPARE(RowBytes(Edata, 237), HexBytes("01 02") + Repeated(0xFF, 14));
}

void TestOptBoxes::ani_check_when_the_focus_leaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // A length of three to five can still be refused with this message, as "*23" and "000" are.
    // "12A" passes, so a letter is not refused the way the star is. An empty message column means
    // that no message is expected.
    const QString range = QStringLiteral(" Available ANI ID code from 00000 to 99999. ");
    QTest::newRow("two digits") << "12" << kAniLength;
    QTest::newRow("six digits") << "123456" << kAniLength;
    QTest::newRow("empty") << "" << kAniLength;
    QTest::newRow("star") << "*23" << range;
    QTest::newRow("000") << "000" << range;
    QTest::newRow("00001") << "00001"
                           << "";
    QTest::newRow("9999") << "9999"
                          << "";
    QTest::newRow("12A") << "12A"
                         << "";
}

void TestOptBoxes::ani_check_when_the_focus_leaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    retype(window_->Text_ANI, typed);
    // A copy of the image taken after typing, so that the leave can be shown to store nothing and
    // undo nothing.
    const MemoryImage typedImage = Edata;
    focusOn(window_->Text_PttId_Begin);
    const QStringList shown = recorder_->takeTexts();
    // The messages are compared as a list, so the case fails if a message comes twice or comes
    // where none is expected.
    QCOMPARE(shown, message.isEmpty() ? QStringList{} : QStringList{message});
    // After a message the focus is back in the box; nothing is stored or undone.
    QCOMPARE(KitFocus::Current(), message.isEmpty() ? static_cast<KitControl*>(window_->Text_PttId_Begin)
                                                    : static_cast<KitControl*>(window_->Text_ANI));
    QCOMPARE(window_->Text_ANI->text(), typed);
    QVERIFY(Edata == typedImage);
}

void TestOptBoxes::refused_ani_is_checked_again_after_a_refresh()
{
    // A refresh of the window (its activation, a message box left) shows
    // the typed ANI again, which is still an edit: it is checked at every
    // leave until it passes.
    retype(window_->Text_ANI, QStringLiteral("12"));
    // The first leave is refused with the length message.
    focusOn(window_->Text_PttId_Begin);
    QCOMPARE(recorder_->takeTexts(), QStringList{kAniLength});
    // The refresh shows the refused text again and leaves the box open to a new check.
    window_->Opt_Show();
    QCOMPARE(window_->Text_ANI->text(), QStringLiteral("12"));
    focusOn(window_->Text_PttId_Begin);
    // The same message comes again at the second leave, and the focus goes back to the ANI box.
    QCOMPARE(recorder_->takeTexts(), QStringList{kAniLength});
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(window_->Text_ANI));
}

void TestOptBoxes::defaults_show_their_codes_and_message()
{
    // Only the shown texts of the fixture's defaults are checked here, not the bytes behind them.
    QCOMPARE(window_->Text_ANI->text(), QStringLiteral("8D8D8"));
    QCOMPARE(window_->Text_PttId_Begin->text(), QStringLiteral("12345"));
    QCOMPARE(window_->Text_PttId_End->text(), QStringLiteral("98765"));
    QCOMPARE(window_->Text_PON_MSG_U->text(), QStringLiteral("WELCOM"));
    QCOMPARE(window_->Text_PON_MSG_D->text(), QStringLiteral("QV6417"));
}

void TestOptBoxes::code_row_with_holes_shows_closed_up_and_stays_until_typed()
{
    SetRow(Edata, 239, "01 FF 02 20 03");  // as a file could hold it
    window_->Opt_Show();
    KitText* box = window_->Text_PttId_End;
    // Both 0xFF and 0x20 count as holes: the row 01 FF 02 20 03 shows as "123", while the stored
    // row stays untouched. The comparison below shows the rest of the row as 0xFF.
    QCOMPARE(box->text(), QStringLiteral("123"));
    QCOMPARE(RowBytes(Edata, 239), HexBytes("01 FF 02 20 03") + Repeated(0xFF, 11));
    // Passed through, the box stores nothing.
    focusOn(box);
    focusOn(window_->Text_ANI);
    QCOMPARE(RowBytes(Edata, 239), HexBytes("01 FF 02 20 03") + Repeated(0xFF, 11));
    // Typed with a hole, it is closed up as it is left.
    retype(box, QStringLiteral("4 5"));
    // While the box is typed into, the space is stored as a 0xFF hole, as in the ANI box.
    QCOMPARE(RowBytes(Edata, 239), HexBytes("04 FF 05") + Repeated(0xFF, 13));
    focusOn(window_->Text_ANI);
    QCOMPARE(box->text(), QStringLiteral("45"));
    QCOMPARE(RowBytes(Edata, 239), HexBytes("04 05") + Repeated(0xFF, 14));
    QCOMPARE(recorder_->count(), 0);
}

void TestOptBoxes::pasted_code_keeps_its_text_and_stores_16()
{
    // Row 238 is saved so the check can show that the long code does not spill into the next row.
    const QByteArray next = RowHex(Edata, 238);
    // setText skips the key filter that stops typing at sixteen characters, so all twenty
    // characters stay in the box.
    window_->Text_ANI->setText(QStringLiteral("12345678901234567890"));  // as a paste
    QCOMPARE(window_->Text_ANI->text(), QStringLiteral("12345678901234567890"));
    // Only the first sixteen characters are stored, with each 0 stored as 0x0A.
    QCOMPARE(RowBytes(Edata, 237), HexBytes("01 02 03 04 05 06 07 08 09 0A 01 02 03 04 05 06"));
    QCOMPARE(RowHex(Edata, 238), next);
}

void TestOptBoxes::frequency_key_filter_and_length_check()
{
    KitText* box = window_->Frame_A->Text_Freq;
    retype(box, QStringLiteral(".145"));
    QCOMPARE(box->text(), QStringLiteral("145"));  // no point on an empty box
    // Ten characters are typed; the digit that would be the tenth is refused.
    retype(box, QStringLiteral("145.012501"));
    QCOMPARE(box->text(), QStringLiteral("145.01250"));  // no digit at nine characters
    QCOMPARE(recorder_->count(), 0);
    // A point at nine characters is not simply dropped like a digit. It raises the length message,
    // empties the box and keeps the focus there.
    KitDriver::TypeText(box, QStringLiteral("."));
    QCOMPARE(recorder_->takeTexts(), QStringList{kLength});
    QCOMPARE(box->text(), QString());
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(box));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits(kDefaultA));  // nothing stored
}

void TestOptBoxes::frequency_checked_when_the_focus_leaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("range");
    // Columns: the typed text, what the box shows after the leave, the eight digit bytes stored,
    // and whether the range message comes. A passing value is padded to five decimals: "145.0125"
    // shows as 145.01250 and is stored as 1 4 5 0 1 2 5 0.
    QTest::newRow("145.0125") << "145.0125"
                              << "145.01250"
                              << "1 4 5 0 1 2 5 0" << false;
    QTest::newRow("145.00625") << "145.00625"
                               << "145.00625"
                               << "1 4 5 0 0 6 2 5" << false;
    // 145.0137 is neither shown nor stored as typed; it becomes 145.01350.
    QTest::newRow("145.0137") << "145.0137"
                              << "145.01350"
                              << "1 4 5 0 1 3 5 0" << false;
    QTest::newRow("145") << "145"
                         << "145.00000"
                         << "1 4 5 0 0 0 0 0" << false;
    // The top of the VHF band, 150, passes.
    QTest::newRow("150 passes") << "150"
                                << "150.00000"
                                << "1 5 0 0 0 0 0 0" << false;
    // Just above the top, the box is reset to 149.62500. Below the bottom, or when empty, it is
    // reset to 140.02500. The reset value is stored in either case.
    QTest::newRow("150.00001") << "150.00001"
                               << "149.62500"
                               << "1 4 9 6 2 5 0 0" << true;
    QTest::newRow("139.9") << "139.9"
                           << "140.02500"
                           << "1 4 0 0 2 5 0 0" << true;
    QTest::newRow("empty") << ""
                           << "140.02500"
                           << "1 4 0 0 2 5 0 0" << true;
}

void TestOptBoxes::frequency_checked_when_the_focus_leaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, digits);
    QFETCH(bool, range);
    VfoFrame* a = window_->Frame_A;
    retype(a->Text_Freq, typed);
    focusOn(a->Combo_Offset);
    QCOMPARE(recorder_->takeTexts(), range ? QStringList{kRange} : QStringList{});
    QCOMPARE(a->Text_Freq->text(), shown);
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits(digits));
    // The band list stays on VHF in every row, whether the value passed or was reset.
    QCOMPARE(a->Combo_Band->listIndex(), kVfoBandVhf);
    // The focus stays in the frequency box only when the range message came.
    QCOMPARE(KitFocus::Current(), range ? static_cast<KitControl*>(a->Text_Freq) : a->Combo_Offset);
}

void TestOptBoxes::frequency_at_the_top_stays_until_a_band_is_chosen()
{
    retype(window_->Frame_A->Text_Freq, QStringLiteral("150"));
    focusOn(window_->Frame_A->Combo_Offset);
    // 150 passes the leave and is stored, although the range text shown for the band ends at
    // 150.9950.
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits("1 5 0 0 0 0 0 0"));
    QCOMPARE(window_->Frame_A->Text_Range->text(), QStringLiteral("140 - 150.9950"));
    // The next load shows the band of the record and keeps its frequency.
    reloadWindow();
    QVERIFY(KitDriver::ShowActive(frame_));
    QCOMPARE(window_->Frame_A->Text_Freq->text(), QStringLiteral("150.00000"));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits("1 5 0 0 0 0 0 0"));
    // The user's band choice puts it at the band's low end.
    KitDriver::ChooseItem(window_->Frame_A->Combo_Band, kVfoBandVhf);
    // Choosing the VHF item resets the frequency to 140.02500 and stores it, with no message.
    QCOMPARE(window_->Frame_A->Text_Freq->text(), QStringLiteral("140.02500"));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits("1 4 0 0 2 5 0 0"));
    QCOMPARE(recorder_->count(), 0);
}

void TestOptBoxes::low_limits_below_100_and_below_10()
{
    // VFO B keeps its UHF band for a frequency without a VHF byte 0.
    CheckedBands.uhfMin = 50;
    // The limits are changed before a new load, so they reach the window only through
    // reloadWindow.
    reloadWindow();
    QVERIFY(KitDriver::ShowActive(frame_));
    VfoFrame* b = window_->Frame_B;
    retype(b->Text_Freq, QStringLiteral("99.5"));
    focusOn(b->Combo_Offset);
    QCOMPARE(RowBytes(Edata, kVfoFreqRowB, 0, 8), Digits("0 9 9 5 0 0 0 0"));
    // The integer part is padded to three digits, both in the store (0 9 9 5 0 0 0 0) and in the
    // text.
    QCOMPARE(b->Text_Freq->text(), QStringLiteral("099.50000"));

    CheckedBands.uhfMin = 1;
    reloadWindow();
    QVERIFY(KitDriver::ShowActive(frame_));
    b = window_->Frame_B;
    retype(b->Text_Freq, QStringLiteral("5.025"));
    focusOn(b->Combo_Offset);
    QCOMPARE(RowBytes(Edata, kVfoFreqRowB, 0, 8), Digits("0 0 5 0 2 5 0 0"));
    // 5.025 becomes 0 0 5 0 2 5 0 0 and is shown as 005.02500.
    QCOMPARE(b->Text_Freq->text(), QStringLiteral("005.02500"));
    QCOMPARE(recorder_->count(), 0);
}

void TestOptBoxes::default_records_show_as_they_are()
{
    // Outside the channel editor's bands (140..150, 440..450), with offsets
    // off the 50 kHz steps of the list.
    QCOMPARE(window_->Frame_A->Text_Freq->text(), QStringLiteral("136.02500"));
    QCOMPARE(window_->Frame_B->Text_Freq->text(), QStringLiteral("470.62500"));
    // Eight frequency digits are followed by six offset digits. The offset 0 1 0 6 5 5 shows as
    // 10.655MHZ: the first digit is dropped, then two integer digits and three decimals follow.
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 14), Digits("1 3 6 0 2 5 0 0 0 1 0 6 5 5"));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowB, 0, 14), Digits("4 7 0 6 2 5 0 0 0 0 1 6 2 5"));
    QCOMPARE(window_->Frame_A->Combo_Offset->text(), QStringLiteral("10.655MHZ"));
    // The offset is no item of the list, so the index is -1, yet its text is shown.
    QCOMPARE(window_->Frame_A->Combo_Offset->listIndex(), -1);
    QCOMPARE(window_->Frame_B->Combo_Offset->text(), QStringLiteral("01.625MHZ"));
    QCOMPARE(window_->Frame_A->Text_Range->text(), QStringLiteral("140 - 150.9950"));
    QCOMPARE(window_->Frame_B->Text_Range->text(), QStringLiteral("440 - 450.9950"));
    QCOMPARE(window_->Frame_B->paramList(kVfoSignalCodeByte)->text(), QStringLiteral("15"));
    QCOMPARE(recorder_->count(), 0);
}

void TestOptBoxes::offset_of_ff_or_off_the_steps_and_offset_choice()
{
    VfoFrame* a = window_->Frame_A;
    // A record at 145.50000 with the offset digits 0 0 0 1 3 7, which show as 00.137MHZ and match
    // no item.
    SetRow(Edata, kVfoFreqRowA, "01 04 05 05 00 00 00 00 00 00 00 01 03 07");
    window_->Opt_Show();
    QCOMPARE(a->Combo_Offset->text(), QStringLiteral("00.137MHZ"));
    QCOMPARE(a->Combo_Offset->listIndex(), -1);
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 8, 6), Digits("0 0 0 1 3 7"));
    for (int c = 8; c < 14; ++c)
        Edata(kVfoFreqRowA, c) = kErased;
    window_->Opt_Show();
    // An erased offset shows an empty text, and the bytes are left erased.
    QCOMPARE(a->Combo_Offset->text(), QString());
    QCOMPARE(a->Combo_Offset->listIndex(), -1);
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 8, 6), Repeated(kErased, 6));
    KitDriver::ChooseItem(a->Combo_Offset, 1);
    // Choosing item 1 shows 00.050MHZ and stores it as the digits 0 0 0 0 5 0.
    QCOMPARE(a->Combo_Offset->text(), QStringLiteral("00.050MHZ"));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 8, 6), Digits("0 0 0 0 5 0"));
}

void TestOptBoxes::tone_choices_and_displays()
{
    VfoFrame* b = window_->Frame_B;
    KitList* rx = b->Combo_r_ctdcs;
    const auto choose = [rx](const QString& item) {
        KitDriver::ChooseItem(rx, static_cast<int>(rx->items().indexOf(item)));
    };
    choose(QStringLiteral("88.5"));
    // 88.5 is stored low byte first: 0x0375 is 885, ten times the tone.
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 2), HexBytes("75 03"));
    choose(QStringLiteral("D023N"));
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 2), HexBytes("01 00"));
    choose(QStringLiteral("OFF"));
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 2), HexBytes("00 00"));
    // Typing into a tone list changes nothing.
    KitDriver::TypeText(rx, QStringLiteral("88.5"));
    QCOMPARE(rx->text(), QStringLiteral("OFF"));

    // A tone that is no item shows its text and stays.
    SetRow(Edata, kVfoParamRowB, "2A 03 D3 00 0E");
    window_->Opt_Show();
    QCOMPARE(rx->text(), QStringLiteral("81.0"));
    QCOMPARE(rx->listIndex(), -1);
    QCOMPARE(b->Combo_t_ctdcs->text(), QString());  // a DCS number past the list
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 4), HexBytes("2A 03 D3 00"));
    // A 0xFF byte is off, shown as the text and kept: the item would
    // store 00 00.
    SetRow(Edata, kVfoParamRowB, "FF 00 FF FF 0E");
    window_->Opt_Show();
    QCOMPARE(rx->text(), QStringLiteral("OFF"));
    QCOMPARE(rx->listIndex(), -1);
    // Neither the kit list nor the QComboBox inside it reports a current item.
    QCOMPARE(rx->findChild<QComboBox*>()->currentIndex(), -1);
    QCOMPARE(b->Combo_t_ctdcs->text(), QStringLiteral("OFF"));
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 4), HexBytes("FF 00 FF FF"));
    choose(QStringLiteral("OFF"));
    // Choosing the item rewrites only the receive bytes, and the transmit bytes keep their 0xFF.
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 4), HexBytes("00 00 FF FF"));
}

void TestOptBoxes::tone_list_edited_without_a_typed_character_keeps_the_stored_tone_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Keys and modifiers are carried as int columns and cast back in the case.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Delete over a DCS item") << "01 00" << "D023N" << int(Qt::Key_Delete) << none;
    QTest::newRow("Delete over a CTCSS tone") << "75 03" << "88.5" << int(Qt::Key_Delete) << none;
    QTest::newRow("Delete over a tone that is no item") << "2A 03" << "81.0" << int(Qt::Key_Delete) << none;
    QTest::newRow("cut over OFF") << "00 00" << "OFF" << int(Qt::Key_X) << ctrl;
    QTest::newRow("undo over a CTCSS tone") << "75 03" << "88.5" << int(Qt::Key_Z) << ctrl;
}

// Keys that are no characters pass the key filter and edit the list's field;
// the field then shows the stored tone again, never one the image does not
// hold, and the bytes stay.
void TestOptBoxes::tone_list_edited_without_a_typed_character_keeps_the_stored_tone()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    KitList* rx = window_->Frame_B->Combo_r_ctdcs;
    SetRow(Edata, kVfoParamRowB, stored.toLatin1().constData());
    window_->Opt_Show();
    QCOMPARE(rx->text(), shown);
    focusOn(rx);
    auto* field = rx->findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    // Everything in the field is selected, so the first key acts on the whole field.
    field->selectAll();
    QTest::keyClick(field, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    // A second edit, Delete at the start of the field, follows each row's key.
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);

    QCOMPARE(rx->text(), shown);
    QCOMPARE(RowBytes(Edata, kVfoParamRowB, 0, 2), HexBytes(stored));
}

void TestOptBoxes::parameter_of_ff_shows_no_item_and_stays()
{
    Edata(kVfoParamRowA, kVfoStepByte) = kErased;
    window_->Opt_Show();
    // An erased parameter byte shows an empty text with no item chosen, and it stays erased.
    QCOMPARE(window_->Frame_A->paramList(kVfoStepByte)->text(), QString());
    QCOMPARE(window_->Frame_A->paramList(kVfoStepByte)->listIndex(), -1);
    QCOMPARE(int(Edata(kVfoParamRowA, kVfoStepByte)), kErased);
    // For these two lists the stored byte equals the index of the chosen item: 4 for the step and
    // 1 for the power.
    KitDriver::ChooseItem(window_->Frame_A->paramList(kVfoStepByte), 4);
    QCOMPARE(int(Edata(kVfoParamRowA, kVfoStepByte)), 4);
    KitDriver::ChooseItem(window_->Frame_A->paramList(kVfoPowerByte), 1);
    QCOMPARE(int(Edata(kVfoParamRowA, kVfoPowerByte)), 1);
}

void TestOptBoxes::erased_record_shows_a_point_and_stays()
{
    // Passing the same row as first and last erases just that one record.
    Edata.fillRows(kVfoFreqRowB, kVfoFreqRowB, kErased);
    window_->Opt_Show();
    // An all-0xFF record shows only a point, while the band list shows UHF.
    QCOMPARE(window_->Frame_B->Text_Freq->text(), QStringLiteral("."));
    QCOMPARE(window_->Frame_B->Combo_Band->text(), QStringLiteral("UHF"));
    // The first refresh of a load moves the band list: the band's limits and
    // range, and the record as it is.
    reloadWindow();
    QCOMPARE(window_->Frame_B->Text_Freq->text(), QStringLiteral("."));
    QCOMPARE(window_->Frame_B->Text_Range->text(), QStringLiteral("440 - 450.9950"));
    // The reload stores nothing, so all sixteen bytes stay erased.
    QCOMPARE(RowBytes(Edata, kVfoFreqRowB, 0, 16), Repeated(kErased, 16));
    QCOMPARE(recorder_->count(), 0);
}

void TestOptBoxes::uhf_frequency_after_an_identification_stays_until_typed_over()
{
    VfoFrame* a = window_->Frame_A;
    KitDriver::ChooseItem(a->Combo_Band, kVfoBandUhf);
    // Choosing UHF puts VFO A at the low end of the band, 440.02500.
    QCOMPARE(a->Text_Freq->text(), QStringLiteral("440.02500"));
    // What an identification leaves: the radio's limits, whatever the bands show.
    RadioBands.vhfMin = CheckedBands.vhfMin = 136;
    RadioBands.vhfMax = CheckedBands.vhfMax = 174;
    RadioBands.uhfMin = CheckedBands.uhfMin = 400;
    RadioBands.uhfMax = CheckedBands.uhfMax = 470;
    // Only passed through, the box shows what the record holds: nothing to
    // check, nothing stored.
    focusOn(a->Text_Freq);
    focusOn(a->Combo_Offset);
    QCOMPARE(recorder_->takeTexts(), QStringList());
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits("4 4 0 0 2 5 0 0"));
    QCOMPARE(a->Combo_Band->listIndex(), kVfoBandUhf);
    // Typed, the UHF frequency is outside VFO A's working limits.
    retype(a->Text_Freq, QStringLiteral("440.025"));
    focusOn(a->Combo_Offset);
    QCOMPARE(recorder_->takeTexts(), QStringList{kRange});
    // The reset goes to the top of the new VHF limits: 174 less 0.375 gives 173.62500, as 150 gave
    // 149.62500 in the table above. The band list and the range text follow the new limits.
    QCOMPARE(a->Text_Freq->text(), QStringLiteral("173.62500"));
    QCOMPARE(a->Combo_Band->listIndex(), kVfoBandVhf);
    QCOMPARE(a->Text_Range->text(), QStringLiteral("136 - 174.9950"));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits("1 7 3 6 2 5 0 0"));
}

void TestOptBoxes::opening_the_ani_message_runs_no_vfo_check()
{
    openRealBoxes();
    VfoFrame* a = window_->Frame_A;
    retype(window_->Text_ANI, QStringLiteral("12"));
    // The text is set directly, without a click into the box.
    a->Text_Freq->setText(QStringLiteral("1"));  // would give the range message
    // The click into the frequency box is the ANI box's leave. Its message opens a real box and
    // the focus goes back to the ANI box. The frequency box is therefore never left, and its "1"
    // is neither checked nor stored.
    focusOn(a->Text_Freq);
    QCOMPARE(recorder_->takeTexts(), QStringList{kAniLength});
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(window_->Text_ANI));
    QCOMPARE(a->Text_Freq->text(), QStringLiteral("1"));
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA, 0, 8), Digits(kDefaultA));
}

void TestOptBoxes::opening_the_range_message_runs_no_ani_check()
{
    openRealBoxes();
    // The ANI text is set directly, without a click into the box.
    window_->Text_ANI->setText(QStringLiteral("12"));  // would give the length message
    VfoFrame* a = window_->Frame_A;
    retype(a->Text_Freq, QStringLiteral("1"));
    focusOn(window_->Text_ANI);
    // Only the range message comes, although the ANI box holds two characters.
    QCOMPARE(recorder_->takeTexts(), QStringList{kRange});
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(a->Text_Freq));
    // The frequency box is reset to the VHF low end and keeps the focus.
    QCOMPARE(a->Text_Freq->text(), QStringLiteral("140.02500"));
}

void TestOptBoxes::leaving_the_application_runs_no_check()
{
    retype(window_->Text_ANI, QStringLiteral("12"));
    // Deactivating and then reactivating the window raises no check while the ANI box holds "12".
    KitDriver::Activate(nullptr);
    KitDriver::Activate(frame_);
    QCOMPARE(recorder_->count(), 0);
    // A valid code, so that moving into the frequency box raises no ANI message.
    window_->Text_ANI->setText(QStringLiteral("123"));
    retype(window_->Frame_A->Text_Freq, QStringLiteral("1"));
    KitDriver::Activate(nullptr);
    KitDriver::Activate(frame_);
    QCOMPARE(recorder_->count(), 0);
    // After reactivation the frequency box still holds the unchecked "1" and has the focus.
    QCOMPARE(window_->Frame_A->Text_Freq->text(), QStringLiteral("1"));
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(window_->Frame_A->Text_Freq));
}

void TestOptBoxes::closing_the_window_checks_no_box_that_held_the_focus()
{
    // The focus leaves the ANI and frequency boxes as the window goes: the
    // window that is closing checks nothing and shows no message.
    retype(window_->Text_ANI, QStringLiteral("12"));
    window_->frameWidget()->close();
    // Runs the deferred deletions, so the closed window is really gone before the lookup below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Windows::Find<frm_option>(), nullptr);
    // A second window is loaded to repeat the close with the frequency box holding "1".
    loadWindow();
    QVERIFY(KitDriver::ShowActive(frame_));
    retype(window_->Frame_B->Text_Freq, QStringLiteral("1"));
    window_->frameWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(recorder_->count(), 0);
    // Cleared, because the window it pointed to was deleted above.
    window_ = nullptr;
}

// Creates the application object and runs every private slot in order.
QTEST_MAIN(TestOptBoxes)
#include "tst_opt_boxes.moc"
