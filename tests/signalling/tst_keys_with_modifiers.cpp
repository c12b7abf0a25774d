// Keys held with Alt, Ctrl or AltGr in the DTMF code boxes and the two-tone
// entries: every key that would type or delete goes through the box's key
// filter, so the box and the image change only as the filter allows; a paste
// from the box's own menu reaches the commit's rules.

#include "core/char_codes.h"
#include "core/dtmf_defaults.h"
#include "core/language_texts.h"
#include "core/two_tone_defaults.h"
#include "signalling/ui/frm_2tone.h"
#include "signalling/ui/frm_dtmf.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"
#include "support/test_frame.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

constexpr int kCodeRow = 659;  // Text_tx_Encode(3)
const QString kRange = QStringLiteral("Frequency range 300Hz to 3000Hz");

// Selects the edit box under test: a DTMF code box, the two-tone tone box Text_A, or the two-tone
// grid editor Text_Encode.
enum class Box { DtmfCode, TwoToneTone, TwoToneEncode };
// Where the key goes: after the text, before it, over all of it selected.
enum class Cursor { End, Start, All };

// The row a DTMF code box's text is stored as.
QByteArray CodeRowHex(const QString& text)
{
    // Each character is converted with DtmfCharToCode into row 0 of a scratch image and the rest
    // of the row is kErased; "123" gives three codes followed by 13 erased bytes.
    MemoryImage image;
    for (int c = 0; c < kRowBytes; ++c)
        image(0, c) = c < text.size() ? DtmfCharToCode(QString(text.at(c))) : kErased;
    return RowHex(image, 0);
}

}  // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Cursor)

class TestKeysWithModifiers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keys_change_the_box_only_as_its_filter_allows_data();
    void keys_change_the_box_only_as_its_filter_allows();
    void tone_pasted_from_the_menu_without_a_leading_digit_gives_the_range_message_data();
    void tone_pasted_from_the_menu_without_a_leading_digit_gives_the_range_message();

private:
    // The box, loaded and holding `text` with the focus and the cursor at
    // its end; its last character typed (something to undo).
    KitText* prepare(Box box, const QString& text);

    std::unique_ptr<MessageRecorder> recorder_;
};

void TestKeysWithModifiers::init()
{
    recorder_ = std::make_unique<MessageRecorder>();
    LangChinese = 0;
    SetLanguageTexts();
    Edata.fill(kErased);
    Dtmf_Defaults();
    TwoTone_Defaults();
    QVERIFY(KitDriver::ShowActive(Windows::Load<TestFrame>()));
}

void TestKeysWithModifiers::cleanup()
{
    Windows::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(recorder_->verifyAllTaken());
    recorder_.reset();
}

KitText* TestKeysWithModifiers::prepare(Box box, const QString& text)
{
    KitText* edit = nullptr;
    if (box == Box::DtmfCode) {
        edit = Windows::Load<frm_dtmf>()->Text_tx_Encode[3];
        // The click gives the code box the keyboard focus, so the keys typed below reach its
        // filter.
        QTest::mouseClick(edit->findChild<QLineEdit*>(), Qt::LeftButton);
    } else {
        frm_2tone* window = Windows::Load<frm_2tone>();
        if (box == Box::TwoToneEncode) {
            // Clicking cell (6, 1) of the encode grid opens Text_Encode over that cell; the tone
            // box is reached on tab 2 instead.
            KitDriver::ClickCell(window->MSF_Encode, 6, 1);
            edit = window->Text_Encode;
        } else {
            KitDriver::ClickTab(window->TabStrip1, 2);
            edit = window->Text_A;
            QTest::mouseClick(edit->findChild<QLineEdit*>(), Qt::LeftButton);
        }
    }
    // All but the last character is set directly and the last one is typed at the end, leaving one
    // typed edit on the undo stack and the cursor after the text.
    edit->setText(text.chopped(1));
    KitDriver::PressKey(edit, Qt::Key_End);
    KitDriver::TypeText(edit, text.right(1));
    return edit;
}

void TestKeysWithModifiers::keys_change_the_box_only_as_its_filter_allows_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Cursor>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    const int alt = Qt::AltModifier;
    const int ctrl = Qt::ControlModifier;
    // AltGr is sent as Ctrl together with Alt; a separate row sends it as the group-switch
    // modifier.
    const int altGr = Qt::ControlModifier | Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    // Sixteen characters fill the code box, one per byte of its row.
    const QString full = QStringLiteral("1234567890123456");
    // The clipboard holds "+1500".
    // A character typed into a full box pushed its last digit out.
    QTest::newRow("DTMF: Alt+9 in a full box")
        << Box::DtmfCode << full << Cursor::Start << int(Qt::Key_9) << alt << full;
    QTest::newRow("DTMF: AltGr+# in a full box")
        << Box::DtmfCode << full << Cursor::Start << int(Qt::Key_NumberSign) << altGr << full;
    QTest::newRow("DTMF: AltGr+# as a group switch in a full box")
        << Box::DtmfCode << full << Cursor::Start << int(Qt::Key_NumberSign) << int(Qt::GroupSwitchModifier) << full;
    QTest::newRow("DTMF: Ctrl+Backspace")
        << Box::DtmfCode << full << Cursor::End << int(Qt::Key_Backspace) << ctrl << full;
    QTest::newRow("DTMF: Ctrl+X") << Box::DtmfCode << full << Cursor::All << int(Qt::Key_X) << ctrl << full;
    // The paste and undo rows expect the text unchanged, so neither the clipboard's "+1500" nor an
    // undo of the typed last character gets past the filter.
    QTest::newRow("DTMF: Ctrl+V") << Box::DtmfCode << "123" << Cursor::End << int(Qt::Key_V) << ctrl << "123";
    QTest::newRow("DTMF: Shift+Insert") << Box::DtmfCode << "123" << Cursor::End << int(Qt::Key_Insert) << shift
                                        << "123";
    QTest::newRow("DTMF: Ctrl+Z") << Box::DtmfCode << "123" << Cursor::End << int(Qt::Key_Z) << ctrl << "123";
    QTest::newRow("DTMF: Alt+9 with room") << Box::DtmfCode << "123" << Cursor::End << int(Qt::Key_9) << alt << "1239";
    QTest::newRow("DTMF: AltGr+# with room")
        << Box::DtmfCode << "123" << Cursor::End << int(Qt::Key_NumberSign) << altGr << "123#";
    QTest::newRow("DTMF: Alt+x") << Box::DtmfCode << "123" << Cursor::End << int(Qt::Key_X) << alt << "123";
    QTest::newRow("tone box: Alt+7 in a full box")
        << Box::TwoToneTone << "1234.56" << Cursor::End << int(Qt::Key_7) << alt << "1234.56";
    QTest::newRow("tone box: Alt+5 with room")
        << Box::TwoToneTone << "12" << Cursor::End << int(Qt::Key_5) << alt << "125";
    QTest::newRow("tone box: AltGr++") << Box::TwoToneTone << "12" << Cursor::End << int(Qt::Key_Plus) << altGr << "12";
    QTest::newRow("tone box: Ctrl+Backspace")
        << Box::TwoToneTone << "1234" << Cursor::End << int(Qt::Key_Backspace) << ctrl << "1234";
    QTest::newRow("tone box: Ctrl+V") << Box::TwoToneTone << "12" << Cursor::End << int(Qt::Key_V) << ctrl << "12";
    QTest::newRow("tone box: Ctrl+Z") << Box::TwoToneTone << "12" << Cursor::End << int(Qt::Key_Z) << ctrl << "12";
    QTest::newRow("encode: Alt+5") << Box::TwoToneEncode << "1500" << Cursor::End << int(Qt::Key_5) << alt << "15005";
    QTest::newRow("encode: Alt+-") << Box::TwoToneEncode << "1500" << Cursor::End << int(Qt::Key_Minus) << alt
                                   << "1500";
    QTest::newRow("encode: Ctrl+Backspace")
        << Box::TwoToneEncode << "1500" << Cursor::End << int(Qt::Key_Backspace) << ctrl << "1500";
    QTest::newRow("encode: Ctrl+X") << Box::TwoToneEncode << "1500" << Cursor::All << int(Qt::Key_X) << ctrl << "1500";
    QTest::newRow("encode: Shift+Insert")
        << Box::TwoToneEncode << "1500" << Cursor::End << int(Qt::Key_Insert) << shift << "1500";
}

void TestKeysWithModifiers::keys_change_the_box_only_as_its_filter_allows()
{
    QFETCH(Box, box);
    QFETCH(QString, before);
    QFETCH(Cursor, cursor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    // The clipboard is filled before the box is prepared, so the paste rows have text to try.
    QGuiApplication::clipboard()->setText(QStringLiteral("+1500"));
    KitText* edit = prepare(box, before);
    QCOMPARE(edit->text(), before);
    // Home puts the cursor before the text, and selectAll puts the key over the whole text.
    if (cursor == Cursor::Start)
        KitDriver::PressKey(edit, Qt::Key_Home);
    else if (cursor == Cursor::All)
        edit->findChild<QLineEdit*>()->selectAll();
    // The snapshot is taken after prepare, so the typing done in prepare is not counted as a
    // change.
    const MemoryImage image = Edata;
    KitDriver::PressKey(edit, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), after);
    if (box == Box::DtmfCode) {
        // The code row follows the box.
        QCOMPARE(RowHex(Edata, kCodeRow), CodeRowHex(after));
        // The code row is put back from the snapshot so that the whole-image comparison below
        // checks that nothing else changed.
        Edata.row(kCodeRow) = image.row(kCodeRow);
    }
    // The two-tone entries store when they are left.
    QVERIFY(Edata == image);
}

void TestKeysWithModifiers::tone_pasted_from_the_menu_without_a_leading_digit_gives_the_range_message_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("a sign") << "+1500";
    QTest::newRow("a leading blank") << " 1600";
    QTest::newRow("blanks between the digits") << "1 7 00";
}

void TestKeysWithModifiers::tone_pasted_from_the_menu_without_a_leading_digit_gives_the_range_message()
{
    QFETCH(QString, pasted);
    frm_2tone* window = Windows::Load<frm_2tone>();
    KitDriver::ClickTab(window->TabStrip1, 2);
    QTest::mouseClick(window->Text_A->findChild<QLineEdit*>(), Qt::LeftButton);
    // The box starts empty, so the pasted text alone is what gets committed.
    window->Text_A->setText(QString());
    // A paste from the context menu is not filtered, so the box takes the text exactly as pasted.
    KitDriver::PasteFromMenu(window->Text_A, pasted);
    QCOMPARE(window->Text_A->text(), pasted);
    KitDriver::ClickHeader(window->MSF_Decode, 0);  // leaves the box
    // Leaving the box commits the text; one with no leading digit gives the range message and
    // empties the box.
    QCOMPARE(recorder_->takeTexts(), QStringList{kRange});
    QCOMPARE(window->Text_A->text(), QString());
    // RowHex has three characters per byte: left(5) covers bytes 0 and 1 of row 752 and mid(24, 5)
    // bytes 8 and 9, which must stay erased.
    QCOMPARE(RowHex(Edata, 752).left(5), QByteArray("FF FF"));
    QCOMPARE(RowHex(Edata, 752).mid(24, 5), QByteArray("FF FF"));
}

QTEST_MAIN(TestKeysWithModifiers)
#include "tst_keys_with_modifiers.moc"
