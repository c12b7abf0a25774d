// The channel editor's transfer through the one engine, against the radio
// simulator in process and on virtual time: the alternation of main and
// name blocks, progress and texts, retries, the refusals before a write, and
// the names shown from the received name blocks.

#include "channels/chann_link.h"
#include "core/band_limits.h"
#include "core/channel_defaults.h"
#include "core/status_panels.h"
#include "core/tone_list.h"
#include "link/link_state.h"
#include "support/cell_table.h"
#include "support/channel_table.h"
#include "support/image_bytes.h"
#include "support/image_rows.h"
#include "support/sim_link_fixture.h"

#include <QtTest>

namespace {

// Port the simulated radio is set up on; writes() reads back what was sent through it.
constexpr int kPort = 2;
// Upper bound on virtual time handed to runToEnd; a transfer that has not ended by then fails the
// QVERIFY around it.
constexpr qint64 kLongEnough = 600000;

// Reads a byte as 0 to 255, so 0xFF compares as 255 and not as -1 from a signed char.
int Byte(const QByteArray& bytes, int i)
{
    return static_cast<std::uint8_t>(bytes.at(i));
}

// A frame may start with a 0x06 byte; the address follows the command byte, big-endian. For 06 58
// 10 40 … at is 1 and the result is 0x10 << 8 | 0x40 = 0x1040; the frame 58 10 40 … gives the
// same.
int AddressOf(const QByteArray& frame)
{
    const int at = frame.startsWith('\x06') ? 1 : 0;
    return Byte(frame, at + 1) << 8 | Byte(frame, at + 2);
}

// A stored name reply: a leading byte, 0x58, the address, 0x40 and 64 bytes.
StoredReply NameReply(int address, const QByteArray& data, bool leadingByte = true)
{
    StoredReply reply;
    if (leadingByte)
        reply.raw.append('\x06');
    reply.raw.append('\x58');
    reply.raw.append(static_cast<char>(address >> 8));
    reply.raw.append(static_cast<char>(address & 0xFF));
    reply.raw.append('\x40');
    // dataStart is 5 with the leading byte and 4 without, so a reader finds the 64 data bytes
    // either way. Data shorter than 64 bytes is padded with FF.
    reply.dataStart = static_cast<int>(reply.raw.size());
    reply.raw.append(data.leftJustified(64, '\xFF'));
    reply.address = address;
    return reply;
}

// Turns a list of codes into raw bytes; values above 127 wrap into char and read back unchanged
// through Byte.
QByteArray Codes(std::initializer_list<int> codes)
{
    QByteArray bytes;
    for (int c : codes)
        bytes.append(static_cast<char>(c));
    return bytes;
}

}  // namespace

// SimLinkFixture supplies the radio_, image_, ports_, recorder_ and ends_ used below.
class TestChannLink : public QObject, private SimLinkFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void read_alternates_main_and_name_blocks_and_keeps_fifty_of_each();
    void write_sends_four_hundred_and_two_frames_main_and_name_in_turn();
    void one_timeout_restarts_the_write_from_line_zero_a_second_ends_it();
    void port_error_is_the_long_text();

    void received_name_data();
    void received_name();
    void names_are_shown_from_the_replies_not_from_the_image();
    void name_display_stops_at_a_reply_without_its_leading_byte();

    void write_refusal_data();
    void write_refusal();
    void samples_of_default_lie_outside_the_editor_limits();
    void out_of_band_channel_is_reported_before_a_bad_byte_further_on();

private:
    QList<QByteArray> writes() const { return ports_->writes(kPort); }
};

// Builds the link-open frame once; the timeout test finds each connect attempt by comparing writes
// with LinkOpenBytes.
void TestChannLink::initTestCase()
{
    InitToneTables();
    BuildLinkOpenFrame();
}

// Before each test: a fresh simulated radio on kPort loaded with ChannelTable, the editor limits,
// all channels counted, and cleared panel texts so the failure test sees only its own.
void TestChannLink::init()
{
    setUpRadio(kPort);
    ChannelTable::PutInto(*radio_);
    LangChinese = 0;
    ChannCount = kChannels;
    CheckedBands = {140, 150, 440, 450};
    StatusBar1.clear();
}

void TestChannLink::cleanup()
{
    tearDownRadio();
}

void TestChannLink::read_alternates_main_and_name_blocks_and_keeps_fifty_of_each()
{
    // Markers in rows 200 and 456. The 51st 64-byte block starts at byte 0x40 × 50 = 3200, which
    // is row 200 of 16-byte rows, or row 456 in the name range, so these rows show whether that
    // block lands in the image.
    SetRow(*image_, 200, "01 02 03");
    SetRow(*image_, 456, "04 05 06");
    const MemoryImage before = *image_;
    int redraws = 0;
    // Counts calls of the redraw callback; the read runs it once, at the end.
    TransferEngine engine(ChannTransferParams([&] { ++redraws; }), *image_);
    QStringList labels;
    QList<int> bars;
    // Records each label once per change and every bar value, to follow the block count and the
    // progress.
    engine.onDisplayChanged = [&] {
        if (labels.isEmpty() || labels.last() != engine.label())
            labels << engine.label();
        bars << engine.progressValue();
    };
    // Checks the engine's state at the moment the completion message appears.
    recorder_->onShow = [&](const ShownMessage&) {
        // The message comes before the read-done label; the bar stays as the
        // last block left it.
        QCOMPARE(engine.label(), QStringLiteral("Reading 52 Data Block"));
        QCOMPARE(engine.progressValue(), 100);
    };

    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_.last(), TransferEnd::ReadDone);
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Complete reading data from the transceiver."));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    QCOMPARE(engine.label(), QStringLiteral("Read Channel Data is Ok ！"));
    QCOMPARE(redraws, 1);

    QList<int> requested;
    for (const RadioSimulator::Heard& h : radio_->heard) {
        // Keeps only the 64-byte reads, leaving out the link's other traffic.
        if (h.kind == RadioSimulator::Heard::Read && h.length == 0x40)
            requested << h.address;
    }
    // 51 blocks from each of the two ranges, k = 0..50 at 0x40 × k and 0x1000 + 0x40 × k, read in
    // turn: main, name, main and so on.
    QCOMPARE(requested.size(), 102);
    for (int k = 0; k <= 50; ++k) {
        QCOMPARE(requested.at(2 * k), 0x40 * k);
        QCOMPARE(requested.at(2 * k + 1), 0x1000 + 0x40 * k);
    }
    // Labels 2, 2, 3, 3, ..., 51, 51, 52; bars 3, 3, 5, 5, ..., 98, 98, 100.
    const int first = static_cast<int>(labels.indexOf(QStringLiteral("Reading 2 Data Block")));
    QCOMPARE(labels.mid(first, 3),
             (QStringList{"Reading 2 Data Block", "Reading 3 Data Block", "Reading 4 Data Block"}));
    QVERIFY(labels.contains(QStringLiteral("Reading 51 Data Block")));
    QVERIFY(bars.contains(3) && bars.contains(98));
    QCOMPARE(engine.progressValue(), 100);

    // Image row i holds radio bytes 16i to 16i + 15, and row 256 + i holds the name bytes from
    // 0x1000 + 16i.
    for (int i = 0; i < kChannels; ++i) {
        for (int c = 0; c < 16; ++c) {
            QCOMPARE(int((*image_)(i, c)), radio_->memoryByte(16 * i + c));
            QCOMPARE(int((*image_)(256 + i, c)), radio_->memoryByte(0x1000 + 16 * i + c));
        }
    }
    // The 51st block of each range is read, not kept.
    for (int row : {200, 255, 456, 511})
        QCOMPARE(RowHex(*image_, row), RowHex(before, row));
    // The plan ends on a name step, the second half of the 51st pair.
    QVERIFY(engine.plan().steps.back().names);
}

void TestChannLink::write_sends_four_hundred_and_two_frames_main_and_name_in_turn()
{
    // Fills 1025 rows with (r × 5 + c) & 0xFF. Every value stays within 0 to 255, so nothing is
    // refused, and the pattern shifts by 5 from one row to the next.
    for (int r = 0; r < 1025; ++r) {
        for (int c = 0; c < 16; ++c)
            (*image_)(r, c) = static_cast<std::int16_t>((r * 5 + c) & 0xFF);
    }
    // A write needs no redraw callback.
    TransferEngine engine(ChannTransferParams({}), *image_);
    QStringList labels;
    engine.onDisplayChanged = [&] {
        if (labels.isEmpty() || labels.last() != engine.label())
            labels << engine.label();
    };
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_.last(), TransferEnd::WriteDone);
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Complete Written the data to transceiver."));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    QCOMPARE(engine.label(), QStringLiteral("Channel Data Writed ！"));
    QCOMPARE(engine.progressValue(), 100);

    QList<QByteArray> frames;
    for (const QByteArray& w : writes()) {
        // Frames of 20 bytes or more carry a 16-byte line; shorter writes are other link traffic.
        if (w.size() >= 20)
            frames << w;
    }
    // 402 = 201 lines, 0 to 200, each sent as a main frame followed by a name frame.
    QCOMPARE(frames.size(), 402);
    // Only the first main frame is 20 bytes; every later frame is one byte longer.
    QCOMPARE(frames.first().size(), 20);
    for (int n = 0; n <= 200; ++n) {
        const QByteArray& main = frames.at(2 * n);
        const QByteArray& name = frames.at(2 * n + 1);
        if (n > 0)
            QCOMPARE(main.size(), 21);
        QCOMPARE(name.size(), 21);
        QCOMPARE(AddressOf(main), 16 * n);
        QCOMPARE(AddressOf(name), 0x1000 + 16 * n);
        for (int c = 0; c < 16; ++c) {
            // Main data is taken from the end of the frame because the first frame is shorter;
            // name data always starts at byte 5.
            QCOMPARE(Byte(main, main.size() - 16 + c), int((*image_)(n, c)));
            QCOMPARE(Byte(name, 5 + c), int((*image_)(256 + n, c)));
        }
    }
    const int first = static_cast<int>(labels.indexOf(QStringLiteral("Connecting with transceiver. ")));
    QCOMPARE(labels.at(first + 1), QStringLiteral("Writeing  0  Channel"));
    QVERIFY(labels.contains(QStringLiteral("Writeing  199  Channel")));
    QVERIFY(!labels.contains(QStringLiteral("Writeing  200  Channel")));
}

void TestChannLink::one_timeout_restarts_the_write_from_line_zero_a_second_ends_it()
{
    // One WriteAck goes unanswered, which forces a single retry of the whole write.
    radio_->addFault(Fault::Silent, ReplyKind::WriteAck, 10, 1);
    TransferEngine engine(ChannTransferParams({}), *image_);
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    recorder_->takeAll();
    QCOMPARE(ends_.last(), TransferEnd::WriteDone);
    const QList<SimPortFactory::Written> log = ports_->writeLog(kPort);
    // Each write of the link-open bytes is one connect attempt.
    QList<qint64> opens;
    for (const SimPortFactory::Written& w : log) {
        if (w.bytes == LinkOpenBytes())
            opens << w.atMs;
    }
    QCOMPARE(opens.size(), 2);
    // After the 1000 ms reply time-out, 1500 ms of retry delay.
    qint64 lastBefore = 0;
    // Finds the last write before the second connect, so the pause can be measured.
    for (const SimPortFactory::Written& w : log) {
        if (w.atMs < opens.at(1))
            lastBefore = w.atMs;
    }
    QVERIFY(opens.at(1) - lastBefore >= 2500);
    // The second attempt starts again with line 0.
    QList<QByteArray> second;
    for (const SimPortFactory::Written& w : log) {
        // The line frames sent after the second connect.
        if (w.atMs > opens.at(1) && w.bytes.size() >= 20)
            second << w.bytes;
    }
    QCOMPARE(AddressOf(second.first()), 0);
    // The retry resends all 402 frames, not only those after the lost acknowledgement.
    QCOMPARE(second.size(), 402);

    // Silent for good: the retry runs out, then the message and panel 2.
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_.last(), TransferEnd::Failed);
    const QList<ShownMessage> failed = recorder_->takeAll();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().text, QStringLiteral("Fail connect with transceiver."));
    QCOMPARE(failed.first().title, QStringLiteral("Operate prompt"));
    // The failure also fills status panel 2.
    QCOMPARE(StatusBar1.text(2), QStringLiteral("Communication fault."));
    LangChinese = 1;
    QCOMPARE(StatusBar1.text(2), QStringLiteral("Communication fault."));  // written in English
}

void TestChannLink::port_error_is_the_long_text()
{
    CommPortNo = 9;  // nothing there
    TransferEngine engine(ChannTransferParams({}), *image_);
    // The port fails to open at once, so the message is shown inside startRead without running any
    // virtual time. The engine is left idle with its bar hidden.
    engine.startRead();
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
             QStringLiteral("Communication port is error, please setting right communication port . ！"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    QVERIFY(!engine.busy());
    QVERIFY(!engine.progressVisible());
}

void TestChannLink::received_name_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // Codes from 17 on are the radio's letters, so 17, 18 and 19 give A, B and C. 1 and 2 give
    // digits, and 251 and 253 give plus and minus.
    QTest::newRow("the radio's letter codes") << Codes({17, 18, 19, 0xFF, 0xFF, 0xFF}) << "ABC";
    QTest::newRow("digits, plus and minus") << Codes({'A', 'B', 1, 2, 251, 253}) << "AB12+-";
    // Each of these codes adds nothing, so six of them give an empty name.
    QTest::newRow("codes that show nothing") << Codes({38, 39, 40, 41, 42, 16}) << "";
    // A name whose first byte is FF is empty, whatever follows.
    QTest::newRow("no name") << Codes({0xFF, 'A', 'B'}) << "";
    // 0xE9 and 250 are kept as the characters é and ú, and the blank, code 32, shows as P; 10 and
    // 252 add nothing, which gives aPéú.
    QTest::newRow("characters as they are") << Codes({'a', ' ', 0xE9, 250, 10, 252}) << "aPéú";
    // Only the first six characters are taken.
    QTest::newRow("only six") << QByteArray("ABCDEFGH") << "ABCDEF";
}

void TestChannLink::received_name()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    // The name sits 32 bytes into the block data, after 32 bytes of 0x11, the letter code for A,
    // so reading from the wrong offset would show A's.
    const StoredReply reply = NameReply(0x1040, QByteArray(32, '\x11') + bytes);
    QCOMPARE(ChannReceivedName(reply, 32), name);
}

void TestChannLink::names_are_shown_from_the_replies_not_from_the_image()
{
    // Channel 13 is empty in the radio but its name record holds a name;
    // channel 1 is named with the radio's letter codes.
    QVERIFY(ChannelTable::Empty(13));
    // 0x10D0 = 0x1000 + 16 × 13 is channel 13's name record, and 0x1010 is channel 1's.
    radio_->memory.replace(0x10D0, 6, QByteArray("GHOST\xFF"));
    radio_->memory.replace(0x1010, 6, Codes({17, 18, 19, 0xFF, 0xFF, 0xFF}));
    CellTable cells;
    // When the read ends, the redraw callback fills the cells through Chann_ShowReadRows with
    // RxBlock2.
    TransferEngine engine(ChannTransferParams([&] { Chann_ShowReadRows(cells, RxBlock2, *image_); }), *image_);
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    recorder_->takeAll();
    for (int i = 0; i < kChannels; ++i) {
        if (i == 1 || i == 13)
            continue;
        // Grid row i + 1 shows channel i.
        QCOMPARE(cells.cell(i + 1, ChannCol::Name), ChannelTable::Name(i));
    }
    // Channel 1's letter codes show as ABC, decoded from the received reply.
    QCOMPARE(cells.cell(2, ChannCol::Name), QStringLiteral("ABC"));
    // The image shows another name for it at the row's next redraw.
    QCOMPARE(ChannNameText(*image_, ChannNameRow(2)), QString());
    // An empty channel: blank cells, no name whatever its name record
    // holds (the received one used to show), and its records as the radio
    // sent them.
    QCOMPARE(cells.cell(14, ChannCol::Name), QString());
    // Row 13 and name row 269 = 256 + 13 keep the bytes as received; left(17) is the hex of the
    // first six name bytes.
    QCOMPARE(RowHex(*image_, 13), QByteArray(ChannelTable::MainRecord(13).toHex(' ').toUpper()));
    QCOMPARE(RowHex(*image_, 269).left(17), QByteArray("47 48 4F 53 54 FF"));
    QCOMPARE(cells.cell(14, ChannCol::Band), QString());
    QCOMPARE(cells.cell(14, ChannCol::RxFreq), QString());
}

void TestChannLink::name_display_stops_at_a_reply_without_its_leading_byte()
{
    ReplyStore names;
    for (int k = 0; k <= 50; ++k) {
        QByteArray data;
        for (int j = 0; j < 4; ++j)
            data += QByteArray("N") + QByteArray::number(4 * k + j).leftJustified(15, '\xFF');
        // Each of the 51 replies holds four 16-byte names, N0 to N203 in all, stored under key k +
        // 2; only block 3 lacks the leading byte.
        names.set(k + 2, NameReply(0x1000 + 0x40 * k, data, k != 3));
    }
    CellTable cells;
    for (int r = 1; r <= kChannels; ++r)
        cells.setCell(r, ChannCol::Name, QStringLiteral("KEEP"));
    MemoryImage everyChannelSet;
    // Filled with 0x00, the image the test names everyChannelSet.
    everyChannelSet.fill(0x00);
    Comm_ShowNames(cells, names, everyChannelSet);
    // Blocks 0 to 2 fill rows 1 to 12 with N0 to N11. The display stops at block 3, so rows 13
    // onward keep KEEP.
    for (int r = 1; r <= 12; ++r)
        QCOMPARE(cells.cell(r, ChannCol::Name), QStringLiteral("N%1").arg(r - 1));
    for (int r = 13; r <= kChannels; ++r)
        QCOMPARE(cells.cell(r, ChannCol::Name), QStringLiteral("KEEP"));
    // Nothing beyond the last channel.
    QCOMPARE(cells.cell(kChannels + 1, ChannCol::Name), QString());
}

void TestChannLink::write_refusal_data()
{
    // row and col pick one image cell to overwrite, or none when row is -1. Row 256 + 5 is channel
    // 5's name record, and row 456 is the line the message reports as channel 200. Row 201 is not
    // sent, so the 999 there is not refused.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    const QString outOfBand =
        QStringLiteral("Channel %1that Receiving or transmitting frequency  out of frequency limitation range ");
    const QString notBytes = QStringLiteral("Channel %1 data out of the range 0-255, nothing written .");
    QTest::newRow("nothing wrong") << -1 << 0 << 0 << "";
    QTest::newRow("TX outside the limits") << 7 << 7 << 0x16 << outOfBand.arg(7);  // TX 160 MHz
    QTest::newRow("a main record value above 255") << 12 << 14 << 300 << notBytes.arg(12);
    QTest::newRow("a name record value below 0") << 256 + 5 << 3 << -1 << notBytes.arg(5);
    QTest::newRow("the line after the last channel") << 456 << 15 << 256 << notBytes.arg(200);
    QTest::newRow("rows that are not sent") << 201 << 0 << 999 << "";
}

void TestChannLink::write_refusal()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, value);
    QFETCH(QString, message);
    ChannelTable::PutInto(*image_);
    // Cells hold int16, so 300, -1 and 999 fit.
    if (row >= 0)
        (*image_)(row, col) = static_cast<std::int16_t>(value);
    const std::optional<Message> refusal = ChannWriteRefusal(CheckedBands, *image_);
    QCOMPARE(refusal ? refusal->text.eng : QString(), message);
    if (refusal)
        QCOMPARE(refusal->title.eng, QStringLiteral("Operate prompt"));
}

void TestChannLink::samples_of_default_lie_outside_the_editor_limits()
{
    // Under the editor limits the default channels are refused, naming channel 0. They pass once
    // CheckedBands is widened to 136–174 and 400–480, and init sets the limits back for the next
    // test.
    Channel_Defaults(*image_);
    const std::optional<Message> refusal = ChannWriteRefusal(CheckedBands, *image_);
    QVERIFY(refusal);
    QCOMPARE(refusal->text.chn, QStringLiteral("信道 0 中的接收或发射频率超出频率限制范围"));
    // With a radio's wider limits they go.
    CheckedBands = {136, 174, 400, 480};
    QVERIFY(!ChannWriteRefusal(CheckedBands, *image_));
}

void TestChannLink::out_of_band_channel_is_reported_before_a_bad_byte_further_on()
{
    // The band check comes first, as in the whole-image write: channel 7's TX
    // lies outside the limits, a name row further on holds a value above 255.
    ChannelTable::PutInto(*image_);
    (*image_)(7, 7) = 0x16;  // TX 160 MHz
    (*image_)(ChannNameRow(41), 9) = 0x1FF;
    // Refused for channel 7's band, not for the 0x1FF in channel 41's name row.
    const std::optional<Message> refusal = ChannWriteRefusal(CheckedBands, *image_);
    QVERIFY(refusal);
    QCOMPARE(refusal->text.eng,
             QStringLiteral("Channel 7that Receiving or transmitting frequency  out of frequency limitation range "));
}

QTEST_GUILESS_MAIN(TestChannLink)
#include "tst_chann_link.moc"
