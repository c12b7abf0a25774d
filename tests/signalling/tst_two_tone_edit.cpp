// The two-tone window's typed frequencies without a window: the key filters
// and what an encode cell and a tone box store for a text.

#include "core/language.h"
#include "core/two_tone_defaults.h"
#include "signalling/two_tone_area.h"
#include "signalling/two_tone_edit.h"
#include "support/image_bytes.h"

#include <QtTest>

namespace {
// Fill for every byte, so any write outside the bytes a test expects shows up when the image is
// compared with a fresh fill.
constexpr int kSentinel = 0xA5;
}

// Drives the commit routines of encode cells and tone boxes on a MemoryImage, together with the
// key filters and the period word, without a window.
class TestTwoToneEdit : public QObject {
    Q_OBJECT
private slots:
    void encode_commit_data();
    void encode_commit();
    void tone_commit_data();
    void tone_commit();
    void tone_box_left_as_it_shows_stores_nothing_data();
    void tone_box_left_as_it_shows_stores_nothing();
    void range_message_in_both_languages();
    void period_word_is_rounded_half_up_not_the_five_tone_count();
    void key_filters();
    void tone_box_takes_no_key_once_it_holds_seven_characters();
};

void TestTwoToneEdit::encode_commit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("message");
    // Encode texts are checked against the range first and then rounded half up: 1124.5 stores
    // 1125 (0x0465) and 2500.5 stores 2501 (0x09C5), while 3000.2 is refused although it would
    // round to 3000.
    QTest::newRow("2999.5 rounds up to 3000") << "2999.5"
                                              << "B8 0B" << false;
    QTest::newRow("300") << "300"
                         << "2C 01" << false;
    QTest::newRow("1124.5 rounds up") << "1124.5"
                                      << "65 04" << false;
    QTest::newRow("2500.5 rounds up") << "2500.5"
                                      << "C5 09" << false;
    QTest::newRow("3000") << "3000"
                          << "B8 0B" << false;
    QTest::newRow("3000.2 is tested before rounding") << "3000.2"
                                                      << "00 00" << true;
    QTest::newRow("3000.4 too") << "3000.4"
                                << "00 00" << true;
    // A refused text stores 00 00 and returns a message; an empty or blank text also stores 00 00,
    // but without a message.
    QTest::newRow("299.99") << "299.99"
                            << "00 00" << true;
    QTest::newRow("a lone point") << "."
                                  << "00 00" << true;
    QTest::newRow("empty") << ""
                           << "00 00" << false;
    QTest::newRow("blanks") << "   "
                            << "00 00" << false;
    QTest::newRow("a long pasted number is no wrapped word") << "99999999999999999999"
                                                             << "00 00" << true;
    QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << "00 00" << true;
    // Reading stops at the second point, so 1500.5 rounds to 1501, which is 0x05DD.
    QTest::newRow("1500.5.3 reads 1500.5") << "1500.5.3"
                                           << "DD 05" << false;
    // Only a leading run of digits counts: a pasted sign or blank is no
    // number, and a blank ends one.
    QTest::newRow("+1500 is no number") << "+1500"
                                        << "00 00" << true;
    QTest::newRow("a leading blank is no number") << " 1600"
                                                  << "00 00" << true;
    QTest::newRow("1 7 00 reads 1") << "1 7 00"
                                    << "00 00" << true;
}

void TestTwoToneEdit::encode_commit()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(bool, message);
    MemoryImage image = FilledImage(kSentinel);
    // Encode entry 7 (row 726), second tone: bytes 8, 9.
    const std::optional<Message> shown = TwoTone_EncodeCommit(7, 2, text, image);
    // A message comes back only for a refused text, never for a stored or cleared one.
    QCOMPARE(shown.has_value(), message);
    // RowBytes takes two bytes starting at byte 8, compared with the expected word low byte first.
    QCOMPARE(RowBytes(image, 726, 8, 2), HexBytes(stored));
    // Restoring the two written bytes and comparing proves the commit touched nothing else.
    image(726, 8) = kSentinel;
    image(726, 9) = kSentinel;
    QVERIFY(image == FilledImage(kSentinel));
}

void TestTwoToneEdit::tone_commit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // bytes 0, 1 then 8, 9 of row 752
    QTest::addColumn<bool>("message");
    // Each tone stores its word and then its period word from TwoTonePeriod: 1124 Hz stores 0x0464
    // with period 0x0802, that is 2050.
    QTest::newRow("1124") << "1124"
                          << "64 04 02 08" << false;
    // Tone texts are rounded half to even before the range check: 299.5 becomes 300 and is kept,
    // 3000.4 and 3000.5 become 3000, but 3001.5 becomes 3002 and is refused.
    QTest::newRow("299.5 rounds to even 300") << "299.5"
                                              << "2C 01 00 1E" << false;
    QTest::newRow("3000.5 rounds to even 3000") << "3000.5"
                                                << "B8 0B 00 03" << false;
    QTest::newRow("3000.4") << "3000.4"
                            << "B8 0B 00 03" << false;
    QTest::newRow("1124.5 rounds to even 1124") << "1124.5"
                                                << "64 04 02 08" << false;
    QTest::newRow("2500.5 rounds to even 2500") << "2500.5"
                                                << "C4 09 9A 03" << false;
    QTest::newRow("2000") << "2000"
                          << "D0 07 80 04" << false;
    QTest::newRow("2400") << "2400"
                          << "60 09 C0 03" << false;
    // A refusal erases both words to FF FF and returns a message; an empty text erases them
    // without one.
    QTest::newRow("3001.5 rounds to 3002") << "3001.5"
                                           << "FF FF FF FF" << true;
    QTest::newRow("0") << "0"
                       << "FF FF FF FF" << true;
    QTest::newRow("empty") << ""
                           << "FF FF FF FF" << false;
    QTest::newRow("a long pasted number") << "99999999999999999999"
                                          << "FF FF FF FF" << true;
    QTest::newRow("+1500 is no number") << "+1500"
                                        << "FF FF FF FF" << true;
    QTest::newRow("a leading blank is no number") << " 1600"
                                                  << "FF FF FF FF" << true;
    QTest::newRow("1 7 00 reads 1") << "1 7 00"
                                    << "FF FF FF FF" << true;
}

void TestTwoToneEdit::tone_commit()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(bool, message);
    MemoryImage image = FilledImage(kSentinel);
    // Set 0 is row 752 and tone 0 is A, so its word is bytes 0, 1 and its period word bytes 8, 9.
    const std::optional<Message> shown = TwoTone_ToneCommit(0, 0, text, image);
    QCOMPARE(shown.has_value(), message);
    QCOMPARE(RowBytes(image, 752, 0, 2) + RowBytes(image, 752, 8, 2), HexBytes(stored));
    for (int c : {0, 1, 8, 9})
        image(752, c) = kSentinel;
    QVERIFY(image == FilledImage(kSentinel));
}

void TestTwoToneEdit::tone_box_left_as_it_shows_stores_nothing_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("bytes");  // the tone's word, then its period word
    // Words a read or a file may bring: out of range or shown blank.
    QTest::newRow("A of 8000 Hz") << 0 << "40 1F 20 01";
    QTest::newRow("B of 00 00 with a period word, shown blank") << 1 << "00 00 12 34";
    QTest::newRow("C erased with a zero period word, shown blank") << 2 << "FF FF 00 00";
    // 0x0100 is 256 Hz, also below the range.
    QTest::newRow("D of 256 Hz") << 3 << "00 01 00 24";
    QTest::newRow("A of 65535 Hz") << 0 << "FF 00 FF FF";
}

void TestTwoToneEdit::tone_box_left_as_it_shows_stores_nothing()
{
    QFETCH(int, t);
    QFETCH(QString, bytes);
    // Decode entry 9: row 760, tone t in bytes 2t, 2t + 1, 8 + 2t, 9 + 2t.
    MemoryImage image = FilledImage(kSentinel);
    const Bytes tone = HexBytes(bytes);
    // The four bytes of tone t: its word at 2t, 2t + 1 and its period word at 8 + 2t, 9 + 2t.
    const std::array<int, 4> at{2 * t, 2 * t + 1, 8 + 2 * t, 9 + 2 * t};
    for (std::size_t i = 0; i < at.size(); ++i)
        image(760, at[i]) = static_cast<std::int16_t>(tone[static_cast<qsizetype>(i)]);
    const MemoryImage held = image;
    // The box's own text, whether blank or ending in ".0", is what the user sees before leaving
    // the box.
    const QString shown = TwoToneSetText(8, t, image);
    for (const QString& text : {shown, QStringLiteral(" ") + shown + QStringLiteral(" ")}) {
        // Leaving the text as shown, with or without blanks around it, returns no message and
        // changes no byte, even when the word is out of range or shows blank.
        QVERIFY(!TwoTone_ToneCommit(8, t, text, image));
        QVERIFY(image == held);
    }
    // The same value written otherwise ("8000" for "8000.0") is the user's:
    // it is checked, refused and erased.
    if (!shown.isEmpty()) {
        // chopped(2) drops the ".0", turning "8000.0" into "8000".
        QVERIFY(TwoTone_ToneCommit(8, t, shown.chopped(2), image));
        QCOMPARE(RowBytes(image, 760, 2 * t, 2) + RowBytes(image, 760, 8 + 2 * t, 2), HexBytes("FF FF FF FF"));
    }
}

void TestTwoToneEdit::range_message_in_both_languages()
{
    MemoryImage image;
    // Set 14, tone D, gets "5", far below 300, so the commit must refuse it.
    const std::optional<Message> shown = TwoTone_ToneCommit(14, 3, QStringLiteral("5"), image);
    QVERIFY(shown.has_value());
    QCOMPARE(shown->text.eng, QStringLiteral("Frequency range 300Hz to 3000Hz"));
    // This English title ends in a double quote and is 15 characters long, unlike the "Operate
    // Prompt" of the transfer messages.
    QCOMPARE(shown->title.eng, QStringLiteral("Operate Prompt\""));
    QCOMPARE(shown->title.eng.size(), 15);
    QCOMPARE(shown->text.chn, QStringLiteral("频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"));
    QCOMPARE(shown->title.chn, QStringLiteral("操作提示"));
    QCOMPARE(shown->icon, MessageIcon::Exclamation);
    // Tone D of decode entry 15: row 766 bytes 6, 7, 14, 15.
    QCOMPARE(RowBytes(image, 766, 6, 2) + RowBytes(image, 766, 14, 2), HexBytes("FF FF FF FF"));
    // The encode commit refuses "5" with the same text, so both editors share one range message.
    QCOMPARE(TwoTone_EncodeCommit(1, 1, QStringLiteral("5"), image)->text, shown->text);
}

void TestTwoToneEdit::period_word_is_rounded_half_up_not_the_five_tone_count()
{
    // Int(1000 / f / TickUnit + 0.5): neither ceil(2304000 / f) - 1 nor a
    // truncation, which give 1151 for 2000 Hz and 959 for 2400 Hz.
    QCOMPARE(TwoTonePeriod(2000), 1152);
    QCOMPARE(TwoTonePeriod(2400), 960);
    // The range ends give 7680 for 300 Hz and 768 for 3000 Hz, so the period word of every
    // accepted tone lies between them.
    QCOMPARE(TwoTonePeriod(300), 7680);
    QCOMPARE(TwoTonePeriod(3000), 768);
}

void TestTwoToneEdit::key_filters()
{
    // For every key 1..127 both filters pass digits, '.' and 13 (Enter) unchanged and turn every
    // other key into 0; the tone box text "12" is short enough to take keys.
    for (int key = 1; key < 128; ++key) {
        const bool passes = (key >= '0' && key <= '9') || key == '.' || key == 13;
        QCOMPARE(TwoToneEncodeKey(key), passes ? key : 0);
        QCOMPARE(TwoToneToneKey(key, QStringLiteral("12")), passes ? key : 0);
    }
    // Backspace is already covered by the loop; it is checked again on its own because both
    // editors rely on it returning 0 like any other refused key.
    QCOMPARE(TwoToneEncodeKey(8), 0);  // Backspace
    // The encode editor has no length limit.
    QCOMPARE(TwoToneEncodeKey('5'), int('5'));
}

void TestTwoToneEdit::tone_box_takes_no_key_once_it_holds_seven_characters()
{
    // Six characters still take a key.
    QCOMPARE(TwoToneToneKey('5', QStringLiteral("123456")), int('5'));
    // At seven characters every key becomes 0, even Enter (13) and Backspace (8).
    for (int key : {int('5'), 13, 8})
        QCOMPARE(TwoToneToneKey(key, QStringLiteral("1234.56")), 0);
    // Blanks around the text do not count.
    QCOMPARE(TwoToneToneKey('5', QStringLiteral("  123456  ")), int('5'));
}

// Runs without a QApplication; no window is involved.
QTEST_APPLESS_MAIN(TestTwoToneEdit)
#include "tst_two_tone_edit.moc"
