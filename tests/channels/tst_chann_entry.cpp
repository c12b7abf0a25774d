// The typed columns of the channel grid on a table of cells and an image of
// their own, with the channel editor's band limits 140, 150, 440, 450 MHz.

#include "channels/chann_entry.h"
#include "core/band_limits.h"
#include "core/freq_codec.h"
#include "core/numbers.h"
#include "core/tone_list.h"
#include "support/cell_table.h"
#include "support/image_bytes.h"
#include "support/image_rows.h"

#include <QtTest>

namespace {

// Channel 2 (grid row 3): RX 145, TX 145.6, 88.5 Hz both ways, low power,
// narrow, busy lock; named "AB1".
constexpr const char* kDuplex = "00 00 50 14 00 00 56 14 75 03 75 03 02 11 01 4C";
constexpr const char* kDuplexName = "41 42 31 FF FF FF 00 11 22 33 44 55 66 77 88 99";
// Grid row of the channel every commit test edits; ChannRecRow and ChannNameRow turn it into the
// image rows of its main and name records.
constexpr int kRow = 3;

// Gives an empty text when no message came back, so an accepted entry compares equal to an empty
// expected text and a refusal to its English wording, whatever LangChinese holds.
QString EnglishOf(const std::optional<Message>& message)
{
    return message ? message->text.eng : QString();
}

}  // namespace

// Lets Message travel through QTest data columns and QFETCH in messages_and_titles.
Q_DECLARE_METATYPE(Message)

class TestChannEntry : public QObject {
    Q_OBJECT
private slots:
    // Builds the tone tables once, before any commit fills the tone cells, such as the 88.5
    // checked in the blank-TX test.
    void initTestCase() { InitToneTables(); }
    void init();

    void band_test_data();
    void band_test();
    void vhf_low_limit_text_data();
    void vhf_low_limit_text();
    void completed_freq_data();
    void completed_freq();

    void rx_in_a_blank_row_starts_a_channel();
    void rx_is_stored_on_the_raster();
    void rx_change_makes_the_channel_simplex_again();
    void rejected_rx_replaces_only_the_rx_frequency();
    void rejected_rx_in_an_empty_row_starts_a_channel_at_the_low_limit();
    void blank_rx_deletes_the_channel();
    void blank_tx_makes_the_channel_receive_only();
    void tx_before_rx_is_refused_and_stores_nothing();
    void blank_cell_of_a_row_with_only_a_band_blanks_the_band_data();
    void blank_cell_of_a_row_with_only_a_band_blanks_the_band();
    void rejected_tx_takes_the_low_limit_with_the_tone_off();
    void value_stored_past_the_band_edge_was_accepted_data();
    void value_stored_past_the_band_edge_was_accepted();
    void messages_and_titles_data();
    void messages_and_titles();

    void name_data();
    void name();
    void name_of_a_row_without_a_channel_is_not_stored();

private:
    // Puts a channel into the image as if it had been loaded. The main record is always written
    // and the name record only when given, otherwise that row stays erased. Grid row r is then
    // redrawn from the image, so the cells match what the commit under test starts from.
    void putChannel(int r, const char* main, const char* name = nullptr);

    MemoryImage image_;
    CellTable cells_;
};

// Runs before every test function and every data row, so no state carries from one case to the
// next. The commits read CheckedBands, and an image filled with kErased holds no channel at all.
void TestChannEntry::init()
{
    CheckedBands = {140, 150, 440, 450};
    LangChinese = 0;
    image_.fill(kErased);
    cells_ = CellTable();
}

void TestChannEntry::putChannel(int r, const char* main, const char* name)
{
    SetRow(image_, ChannRecRow(r), main);
    if (name != nullptr)
        SetRow(image_, ChannNameRow(r), name);
    Chann_Refresh(cells_, r, image_);
}

// Each band accepts values from its low limit up to, but not including, its high limit plus 1 MHz.
// With 140–150 a typed 150.99 passes and 151 does not, and with 440–450 451 fails. Anything
// between the bands, and text that is no number, is refused.
void TestChannEntry::band_test_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("VHF low limit") << "140" << true;
    QTest::newRow("just below it") << "139.99" << false;
    QTest::newRow("up to the high limit + 1 MHz") << "150.99" << true;
    QTest::newRow("high limit + 1 MHz") << "151" << false;
    QTest::newRow("between the bands") << "300" << false;
    QTest::newRow("just below UHF") << "439.99" << false;
    QTest::newRow("UHF") << "450.5" << true;
    QTest::newRow("UHF high limit + 1 MHz") << "451" << false;
    QTest::newRow("near UHF") << "455" << false;
    QTest::newRow("no number") << "abc" << false;
}

void TestChannEntry::band_test()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // Checked against kChannEditorBands, not against the CheckedBands global that the commits
    // take.
    QCOMPARE(ChannFreqAccepted(NumericValue(typed), kChannEditorBands), accepted);
}

// A whole limit is written with five decimals, two-digit ones included (88 gives 88.00000). A
// limit with a fraction is written as it is, so 136.5 gets no padding.
void TestChannEntry::vhf_low_limit_text_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("text");
    QTest::newRow("140") << 140.0 << "140.00000";
    QTest::newRow("136") << 136.0 << "136.00000";
    QTest::newRow("a fraction stays as it is") << 136.5 << "136.5";
    QTest::newRow("two digits") << 88.0 << "88.00000";
}

void TestChannEntry::vhf_low_limit_text()
{
    QFETCH(double, limit);
    QFETCH(QString, text);
    // Only vhfMin changes on a copy of the editor constants, so the text depends on nothing else
    // in the limits.
    BandLimits bands = kChannEditorBands;
    bands.vhfMin = limit;
    QCOMPARE(VhfLowLimitText(bands), text);
}

// Blanks are dropped anywhere in the typed text, the decimals are padded to five and the result is
// cut to nine characters. So 145.0025001 becomes 145.00250, and 0145, padded to the ten characters
// 0145.00000, loses its last zero and reads 0145.0000. Shorter results such as 88.00000 are left
// as they are.
void TestChannEntry::completed_freq_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<double>("mhz");
    QTest::newRow("whole") << "145"
                           << "145.00000" << 145.0;
    QTest::newRow("decimals") << "145.125"
                              << "145.12500" << 145.125;
    QTest::newRow("one decimal") << "438.5"
                                 << "438.50000" << 438.5;
    QTest::newRow("a point only") << "145."
                                  << "145.00000" << 145.0;
    QTest::newRow("cut to nine") << "145.0025001"
                                 << "145.00250" << 145.0025;
    QTest::newRow("below 100 MHz") << "88"
                                   << "88.00000" << 88.0;
    // The blank puts no zeros in front of the point (14,500,000 MHz).
    QTest::newRow("a stray blank stays 145 MHz") << "145 "
                                                 << "145.00000" << 145.0;
    QTest::newRow("blanks before and inside") << " 14 5.5"
                                              << "145.50000" << 145.5;
    QTest::newRow("a leading zero keeps its point") << "0145"
                                                    << "0145.0000" << 145.0;
}

void TestChannEntry::completed_freq()
{
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    QFETCH(double, mhz);
    // The completion gets both the typed text and the number already read from it.
    QCOMPARE(ChannCompletedFreq(typed, NumericValue(typed)), completed);
    // Whatever the padding or cutting, the completed text still reads back as the typed frequency;
    // for example 0145.0000 reads as 145.
    QCOMPARE(NumericValue(completed), mhz);
}

// A valid RX in a row with no channel creates the whole channel: TX equals RX, every other field
// takes its default, the name row stays erased and the cells are filled from that record. The band
// text carries a trailing blank, VHF/UHF followed by a space.
void TestChannEntry::rx_in_a_blank_row_starts_a_channel()
{
    const EntryOutcome out = Chann_RxCommit(cells_, kRow, QStringLiteral("145"), CheckedBands, image_);
    QVERIFY(!out.message);
    // In a blank row the commit hands focus back to the grid; in the duplex case below, where the
    // TX cell held a text, it does not.
    QVERIFY(out.gridFocus);
    // The four TX bytes repeat the four RX bytes, the same bytes kDuplex holds for its 145 MHz RX.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray("00 00 50 14 00 00 50 14 00 00 00 00 00 00 00 04"));
    QVERIFY(RowsHold(image_, ChannNameRow(kRow), ChannNameRow(kRow), kErased));
    QCOMPARE(cells_.row(kRow), (QStringList{"", "VHF/UHF ", "145.00000", "145.00000", "OFF", "OFF", "HIGH", "W", "OFF",
                                            "OFF", "ON", "1", "OFF", "QT", "OFF", ""}));
}

void TestChannEntry::rx_is_stored_on_the_raster()
{
    // 145.0043 is stored as 145.00250, the step just below it, and both the RX and TX cells show
    // the stored value rather than the typed one. The same downward step later turns 150.999 into
    // 150.99750.
    Chann_RxCommit(cells_, kRow, QStringLiteral("145.0043"), CheckedBands, image_);
    // left(23) is the hex text of the first eight bytes (8 × 2 digits plus 7 blanks), so only the
    // RX and TX frequencies are compared.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)).left(23), QByteArray("50 02 50 14 50 02 50 14"));
    QCOMPARE(cells_.cell(kRow, ChannCol::RxFreq), QStringLiteral("145.00250"));
    QCOMPARE(cells_.cell(kRow, ChannCol::TxFreq), QStringLiteral("145.00250"));
}

void TestChannEntry::rx_change_makes_the_channel_simplex_again()
{
    // Starts from a duplex channel so the reset of TX can be seen: RX 146 is copied into TX, while
    // bytes 8 to 15 stay as in kDuplex.
    putChannel(kRow, kDuplex, kDuplexName);
    const EntryOutcome out = Chann_RxCommit(cells_, kRow, QStringLiteral("146"), CheckedBands, image_);
    QVERIFY(!out.gridFocus);  // the TX cell had a text
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray("00 00 60 14 00 00 60 14 75 03 75 03 02 11 01 4C"));
    QCOMPARE(cells_.cell(kRow, ChannCol::TxFreq), QStringLiteral("146.00000"));
    // An RX change leaves the name record untouched.
    QCOMPARE(RowHex(image_, ChannNameRow(kRow)), QByteArray(kDuplexName));
}

void TestChannEntry::rejected_rx_replaces_only_the_rx_frequency()
{
    putChannel(kRow, kDuplex, kDuplexName);
    // 151 is the VHF high limit plus 1 MHz, the first value refused.
    const EntryOutcome out = Chann_RxCommit(cells_, kRow, QStringLiteral("151"), CheckedBands, image_);
    QCOMPARE(EnglishOf(out.message), QStringLiteral("Over the range of receive frequency ."));
    // The editor gets back the VHF low limit text, the same value that is written into RX.
    QCOMPARE(out.editorText, QStringLiteral("140.00000"));
    // Only the RX bytes change, to the low limit; TX 145.6 and bytes 8 to 15 of kDuplex stay.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray("00 00 00 14 00 00 56 14 75 03 75 03 02 11 01 4C"));
    QCOMPARE(RowHex(image_, ChannNameRow(kRow)), QByteArray(kDuplexName));
    QCOMPARE(cells_.cell(kRow, ChannCol::RxFreq), QStringLiteral("140.00000"));
    QCOMPARE(cells_.cell(kRow, ChannCol::TxFreq), QStringLiteral("145.60000"));
    QCOMPARE(cells_.cell(kRow, ChannCol::Name), QStringLiteral("AB1"));
}

void TestChannEntry::rejected_rx_in_an_empty_row_starts_a_channel_at_the_low_limit()
{
    // A leftover name record with no main record behind it.
    SetRow(image_, ChannNameRow(kRow), "41 42");
    const EntryOutcome out = Chann_RxCommit(cells_, kRow, QStringLiteral("455"), CheckedBands, image_);
    QCOMPARE(EnglishOf(out.message), QStringLiteral("Over the range of receive frequency ."));
    // Even when refused in an empty row, the commit creates a channel with RX and TX both at the
    // low limit and everything else at its default. It also erases the leftover name.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray("00 00 00 14 00 00 00 14 00 00 00 00 00 00 00 04"));
    QVERIFY(RowsHold(image_, ChannNameRow(kRow), ChannNameRow(kRow), kErased));
    QCOMPARE(cells_.cell(kRow, ChannCol::Band), QStringLiteral("VHF/UHF "));
}

void TestChannEntry::blank_rx_deletes_the_channel()
{
    putChannel(kRow, kDuplex, kDuplexName);
    // Text made only of blanks counts as empty, and it deletes the channel with no message.
    const EntryOutcome out = Chann_RxCommit(cells_, kRow, QStringLiteral("  "), CheckedBands, image_);
    QVERIFY(!out.message);
    QVERIFY(RowsHold(image_, ChannRecRow(kRow), ChannRecRow(kRow), kErased));
    QVERIFY(RowsHold(image_, ChannNameRow(kRow), ChannNameRow(kRow), kErased));
    // With both records erased, the cell row equals QStringList(kChannCols), as for a row that was
    // never filled.
    QCOMPARE(cells_.row(kRow), QStringList(kChannCols));
}

void TestChannEntry::blank_tx_makes_the_channel_receive_only()
{
    putChannel(kRow, kDuplex, kDuplexName);
    Chann_TxCommit(cells_, kRow, QString(), CheckedBands, image_);
    // An empty TX turns the four TX bytes and the two TX tone bytes (bytes 4–7 and 10–11) to FF;
    // the RX bytes and the RX tone stay.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray("00 00 50 14 FF FF FF FF 75 03 FF FF 02 11 01 4C"));
    QCOMPARE(cells_.cell(kRow, ChannCol::TxFreq), QString());
    // With no TX at all, the TX tone cell is blanked; after a refused TX it reads OFF instead.
    QCOMPARE(cells_.cell(kRow, ChannCol::TxTone), QString());
    QCOMPARE(cells_.cell(kRow, ChannCol::RxTone), QStringLiteral("88.5"));
    QCOMPARE(RowHex(image_, ChannNameRow(kRow)), QByteArray(kDuplexName));
}

void TestChannEntry::tx_before_rx_is_refused_and_stores_nothing()
{
    // Only the band cell has text; no RX was entered and the image row is still erased.
    cells_.setCell(kRow, ChannCol::Band, QStringLiteral("VHF/UHF"));
    // Snapshots taken so the test can show the refusal changes neither the image nor any cell.
    const MemoryImage before = image_;
    const QStringList cellsBefore = cells_.row(kRow);
    const EntryOutcome out = Chann_TxCommit(cells_, kRow, QStringLiteral("145"), CheckedBands, image_);
    QCOMPARE(EnglishOf(out.message), QStringLiteral("Please input the receive frequency in advance."));
    // No replacement text goes back to the editor, unlike the out-of-range refusals.
    QCOMPARE(out.editorText, QString());
    QVERIFY(image_ == before);
    QCOMPARE(cells_.row(kRow), cellsBefore);
}

// Both frequency columns, passed as int so the test can pick which commit to call.
void TestChannEntry::blank_cell_of_a_row_with_only_a_band_blanks_the_band_data()
{
    QTest::addColumn<int>("col");
    QTest::newRow("RX") << int(ChannCol::RxFreq);
    QTest::newRow("TX") << int(ChannCol::TxFreq);
}

void TestChannEntry::blank_cell_of_a_row_with_only_a_band_blanks_the_band()
{
    QFETCH(int, col);
    // The band cell is set, but the image holds nothing for this row.
    cells_.setCell(kRow, ChannCol::Band, QStringLiteral("VHF/UHF"));
    const EntryOutcome out = col == ChannCol::RxFreq
                                 ? Chann_RxCommit(cells_, kRow, QString(), CheckedBands, image_)
                                 : Chann_TxCommit(cells_, kRow, QString(), CheckedBands, image_);
    QVERIFY(!out.message);
    // Blanking either frequency also clears the lone band text, and the record stays erased.
    QCOMPARE(cells_.cell(kRow, ChannCol::Band), QString());
    QVERIFY(RowsHold(image_, ChannRecRow(kRow), ChannRecRow(kRow), kErased));
}

void TestChannEntry::rejected_tx_takes_the_low_limit_with_the_tone_off()
{
    putChannel(kRow, kDuplex, kDuplexName);
    // 500 lies above both bands.
    const EntryOutcome out = Chann_TxCommit(cells_, kRow, QStringLiteral("500"), CheckedBands, image_);
    QCOMPARE(EnglishOf(out.message), QStringLiteral("Over the range of transmit frequency ."));
    // The TX bytes become the low-limit bytes, as RX did in the refused-RX case, and the TX tone
    // bytes 10–11 become FF. RX and its tone stay.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray("00 00 50 14 00 00 00 14 75 03 FF FF 02 11 01 4C"));
    QCOMPARE(cells_.cell(kRow, ChannCol::TxFreq), QStringLiteral("140.00000"));
    QCOMPARE(cells_.cell(kRow, ChannCol::TxTone), QStringLiteral("OFF"));
}

void TestChannEntry::value_stored_past_the_band_edge_was_accepted_data()
{
    // The band test passes what the commit stores: a value within 1 Hz
    // below the band's edge plus 1 MHz is stored on that edge, outside the
    // band, and the next Write refused it.
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("shown");    // the cell after the commit
    const QString rx = QStringLiteral("Over the range of receive frequency .");
    const QString tx = QStringLiteral("Over the range of transmit frequency .");
    // Values typed within 1 Hz under 451 or 151 are refused like 451 itself, and the cell shows
    // the VHF low limit. 450.99999 and 150.999 pass and are stored one step lower, at 450.99750
    // and 150.99750.
    QTest::newRow("RX 450.9999999, stored as 451") << int(ChannCol::RxFreq) << "450.9999999" << rx << "140.00000";
    QTest::newRow("TX 450.9999999, stored as 451") << int(ChannCol::TxFreq) << "450.9999999" << tx << "140.00000";
    QTest::newRow("RX 150.9999999, stored as 151") << int(ChannCol::RxFreq) << "150.9999999" << rx << "140.00000";
    QTest::newRow("RX 450.99999, stored within the band")
        << int(ChannCol::RxFreq) << "450.99999" << QString() << "450.99750";
    QTest::newRow("TX 150.999, stored within the band")
        << int(ChannCol::TxFreq) << "150.999" << QString() << "150.99750";
    // A value just under the low limit is refused as well, with the same low-limit text.
    QTest::newRow("RX 139.9999999 below the low limit stays refused")
        << int(ChannCol::RxFreq) << "139.9999999" << rx << "140.00000";
}

void TestChannEntry::value_stored_past_the_band_edge_was_accepted()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Each case starts from the duplex channel, so a refusal has an existing record to change.
    putChannel(kRow, kDuplex, kDuplexName);
    const EntryOutcome out = col == ChannCol::RxFreq ? Chann_RxCommit(cells_, kRow, typed, CheckedBands, image_)
                                                     : Chann_TxCommit(cells_, kRow, typed, CheckedBands, image_);
    QCOMPARE(EnglishOf(out.message), message);
    QCOMPARE(cells_.cell(kRow, col), shown);
    // Whatever the commit did, accepted or refused, afterwards no channel in the whole image lies
    // outside CheckedBands.
    QCOMPARE(FindOutOfBandChannel(image_, CheckedBands), kNoChannel);
}

// Only the name message's title is written Operate Prompt with a capital P; the other three read
// Operate prompt. The Chinese title is the same for all four.
void TestChannEntry::messages_and_titles_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("englishTitle");
    QTest::newRow("RX") << ChannEntryText::RxOutOfRange() << "接收频率超出范围 ！"
                        << "Operate prompt";
    QTest::newRow("TX before RX") << ChannEntryText::TxBeforeRx() << "请先输入接收频率 ！"
                                  << "Operate prompt";
    QTest::newRow("TX") << ChannEntryText::TxOutOfRange() << "发射频率超出范围 ！"
                        << "Operate prompt";
    QTest::newRow("name") << ChannEntryText::NameTooLong() << "信道名称的字符个数最大为 6 位 ！"
                          << "Operate Prompt";
}

void TestChannEntry::messages_and_titles()
{
    QFETCH(Message, message);
    QFETCH(QString, chinese);
    QFETCH(QString, englishTitle);
    // Reads the Chinese text directly; LangChinese is 0 and does not decide what the message
    // holds.
    QCOMPARE(message.text.chn, chinese);
    QCOMPARE(message.title.eng, englishTitle);
    QCOMPARE(message.title.chn, QStringLiteral("操作提示"));
    QCOMPARE(message.icon, MessageIcon::Exclamation);
}

// Typed names are trimmed at both ends and upper-cased for the cell. More than six characters,
// including a blank after the sixth, gives the too-long message and keeps only the first six. In
// the record, letters A to Z and digits are stored as their ASCII codes and anything else (a
// blank, a sign, É) as FF, with FF filling up to six bytes. The cell still shows those characters.
void TestChannEntry::name_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("seven letters") << "abcdefg" << true << "ABCDEF" << QByteArray("41 42 43 44 45 46");
    QTest::newRow("blank inside") << "A B" << false << "A B" << QByteArray("41 FF 42 FF FF FF");
    QTest::newRow("sign inside") << "ab-c1" << false << "AB-C1" << QByteArray("41 42 FF 43 31 FF");
    QTest::newRow("blanks around") << "  x9  " << false << "X9" << QByteArray("58 39 FF FF FF FF");
    QTest::newRow("six and a blank after the sixth")
        << "abcdef g" << true << "ABCDEF" << QByteArray("41 42 43 44 45 46");
    QTest::newRow("letters outside A to Z") << "éa" << false << "ÉA" << QByteArray("FF 41 FF FF FF FF");
    QTest::newRow("empty") << "" << false << "" << QByteArray("FF FF FF FF FF FF");
}

void TestChannEntry::name()
{
    QFETCH(QString, typed);
    QFETCH(bool, tooLong);
    QFETCH(QString, cell);
    // stored holds the six name bytes as 17 characters of hex (12 digits, 5 blanks). The check
    // below appends kDuplexName from its 17th character on, starting with the blank before 00, so
    // the rest of the name row must stay unchanged.
    QFETCH(QByteArray, stored);
    // A channel has to exist for a name to be stored; the last test shows the case without one.
    putChannel(kRow, kDuplex, kDuplexName);
    const EntryOutcome out = Chann_NameCommit(cells_, kRow, typed, image_);
    // The too-long text keeps its trailing blank.
    QCOMPARE(EnglishOf(out.message), tooLong ? QStringLiteral("The letter of channel name max 6 bit . ") : QString());
    QCOMPARE(cells_.cell(kRow, ChannCol::Name), cell);
    // Bytes 6 to 15 of the record are not the name's.
    QCOMPARE(RowHex(image_, ChannNameRow(kRow)), stored + QByteArray(kDuplexName).mid(17));
    // A name commit writes only the name row, so the main record still equals kDuplex.
    QCOMPARE(RowHex(image_, ChannRecRow(kRow)), QByteArray(kDuplex));
}

void TestChannEntry::name_of_a_row_without_a_channel_is_not_stored()
{
    // A name record left behind in a row with no channel.
    SetRow(image_, ChannNameRow(kRow), "41 42 43");
    const EntryOutcome out = Chann_NameCommit(cells_, kRow, QStringLiteral("abc"), image_);
    QVERIFY(!out.message);
    QCOMPARE(cells_.cell(kRow, ChannCol::Name), QString());
    // The commit clears the leftover name record, and the cell stays empty with no message.
    QVERIFY(RowsHold(image_, ChannNameRow(kRow), ChannNameRow(kRow), kErased));
}

// Runs the tests under a QCoreApplication; no GUI is needed.
QTEST_GUILESS_MAIN(TestChannEntry)
#include "tst_chann_entry.moc"
