// The transfer engine against the radio simulator, in process and on
// virtual time. Most tests use the DTMF editor's parameters: start 0x2900,
// 8 blocks read into image rows 656..687, 32 frames written.

#include "core/band_limits.h"
#include "core/memory_image.h"
#include "core/status_panels.h"
#include "core/tone_list.h"
#include "link/dtmf_transfer.h"
#include "link/link_state.h"
#include "link/password_entry.h"
#include "link/transfer_engine.h"
#include "link/whole_image.h"
#include "support/sim_link_fixture.h"

#include <QtTest>
#include <memory>

namespace {

// setUpRadio attaches the simulator at this port in init, and every write log is read from it.
constexpr int kPort = 3;
// Upper bound in virtual milliseconds for runToEnd and advanceUntil. A transfer that has not ended
// by then fails the QVERIFY around the call.
constexpr qint64 kLongEnough = 120000;

// True only for a write of the single byte 0x06, not for a frame that carries a 0x06 in front.
bool IsLoneAck(const QByteArray& w)
{
    return w == QByteArray(1, '\x06');
}

// Counts writes equal to the whole link-open frame. The transfer engine sends that frame as one
// write, so each count is one attempt.
int LinkOpens(const QList<QByteArray>& writes)
{
    int n = 0;
    for (const QByteArray& w : writes)
        n += w == LinkOpenBytes() ? 1 : 0;
    return n;
}

// The writes after the last link-open frame.
QList<QByteArray> LastAttempt(const QList<QByteArray>& writes)
{
    // When no link-open frame was written, the whole list is returned.
    qsizetype last = writes.lastIndexOf(LinkOpenBytes());
    return last < 0 ? writes : writes.mid(last);
}

int Byte(const QByteArray& bytes, int i)
{
    // QByteArray::at returns a char, which may be signed, so the byte is cast to uint8_t to
    // compare 0x80..0xFF as positive ints.
    return static_cast<std::uint8_t>(bytes.at(i));
}

// A read reply as the radio sends it: not asked for, it is noise that
// looks like an answer.
QByteArray StrayReply(int address, const QByteArray& data)
{
    // Builds 0x06, 0x58, address high, address low and a length byte equal to data.size(),
    // followed by the data: the same layout as a block reply with its leading byte.
    QByteArray reply("\x06\x58", 2);
    reply.append(static_cast<char>(address >> 8));
    reply.append(static_cast<char>(address & 0xFF));
    reply.append(static_cast<char>(data.size()));
    return reply + data;
}

// A block reply with the simulator's bytes.
QByteArray StrayBlock(int address)
{
    // Fills the block with RadioSimulator::patternByte of each address in turn, the bytes the
    // simulator gives those addresses.
    QByteArray data;
    for (int i = 0; i < kBlockBytes; ++i)
        data.append(static_cast<char>(RadioSimulator::patternByte(address + i)));
    return StrayReply(address, data);
}

// A port on the simulator's cable through which a 0x06 arrives while it
// closes, as a serial device delivers what came in while its last queued
// bytes go out.
class AckWhileClosingPort final : public CommPort {
public:
    // Takes ownership of the simulator port and forwards its receive callback to this port's
    // onReceive, so the engine hears what arrives on the cable.
    AckWhileClosingPort(std::unique_ptr<CommPort> cable, SimPortFactory& ports)
        : cable_(std::move(cable)),
          ports_(ports)
    {
        cable_->onReceive = [this] {
            if (onReceive)
                onReceive();
        };
    }
    bool open(int portNo) override { return cable_->open(portNo); }
    // Injects the 0x06 only while the cable is open and before closing it, so a second close adds
    // no byte. Every other member passes straight through to the cable.
    void close() override
    {
        if (cable_->isOpen())
            ports_.inject(kPort, QByteArray(1, '\x06'));
        cable_->close();
    }
    bool isOpen() const override { return cable_->isOpen(); }
    bool write(const QByteArray& bytes) override { return cable_->write(bytes); }
    int bytesWaiting() const override { return cable_->bytesWaiting(); }
    QByteArray read(int count) override { return cable_->read(count); }
    void discardInput() override { cable_->discardInput(); }
    void discardOutput() override { cable_->discardOutput(); }

private:
    std::unique_ptr<CommPort> cable_;
    SimPortFactory& ports_;
};

// Installs itself in place of the simulator's ports while it lives.
class AckWhileClosingPorts final : public CommPortFactory {
public:
    explicit AckWhileClosingPorts(SimPortFactory& ports)
        : ports_(ports),
          previous_(InstallCommPortFactory(this))
    {
    }
    ~AckWhileClosingPorts() override { InstallCommPortFactory(previous_); }
    AckWhileClosingPorts(const AckWhileClosingPorts&) = delete;
    AckWhileClosingPorts& operator=(const AckWhileClosingPorts&) = delete;
    std::unique_ptr<CommPort> createPort() override
    {
        // Each port the engine creates is a simulator port wrapped so that it injects a 0x06 on
        // close.
        return std::make_unique<AckWhileClosingPort>(ports_.createPort(), ports_);
    }

private:
    SimPortFactory& ports_;
    CommPortFactory* previous_;
};

}  // namespace

// Lets these enums serve as QTest data columns and as values in compared lists.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ReplyKind)
Q_DECLARE_METATYPE(TransferEnd)

class TestTransferEngine : public QObject, private SimLinkFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dtmfReadSendsEightLoneAcksAndShowsBlocksThreeToNine();
    void readOnWriteOnlyParamsNoLongerReportsADoneReadOfNothing();
    void dtmfWriteSendsThirtyTwoFramesAndNothingAfterTheLastAck();
    void dtmfTextsInChinese();
    void silentRadioGetsFourLinkOpensThenTheFailure();
    void refusedPasswordEndsWithoutRetry_data();
    void refusedPasswordEndsWithoutRetry();
    void passwordOfTheRadio_data();
    void passwordOfTheRadio();
    void timeoutInMidReadRestartsFromTheLinkOpenFrame();
    void identityIsShownAndStaysAfterAFailure();

    void simulatorFault_data();
    void simulatorFault();
    void passwordReplyWithItsMarkOutOfPlaceIsNotTaken_data();
    void passwordReplyWithItsMarkOutOfPlaceIsNotTaken();
    void straggling_byte_does_not_shift_next_block_data();
    void straggling_byte_does_not_shift_next_block();
    void ack_arriving_with_other_bytes_is_not_waited_for_again();
    void answerArrivingBeforeItsFrameIsOutIsNotTaken_data();
    void answerArrivingBeforeItsFrameIsOutIsNotTaken();
    void writeThatFailsEndsTheAttempt_data();
    void writeThatFailsEndsTheAttempt();
    void failedReadLeavesTheImageAlone();

    void busyWindowRefusesAndTheTransferGoesOn();
    void startDuringTheRetryDelayCancelsThePendingRetry();
    void writeIsBusyThroughItsRetryDelay();
    void lastRetryDelayRefusesStartsOnlyForAWrite_data();
    void lastRetryDelayRefusesStartsOnlyForAWrite();
    void failedWriteToThePortIsALostReply();
    void ack_arriving_as_the_time_out_closed_the_port_sent_the_next_frame();
    void pulledCableEndsWithThePortMessage();
    void portThatDoesNotOpenStartsNothing();
    void labelAfterTheBoxDoesNotOverwriteANewTransfer();
    void destroyingTheEngineEndsTheTransfer();

    void wholeImageReadAsksForAddressZeroTwice();
    void channelTransferAlternatesMainAndNameBlocks();
    void alignmentTransferHasNoPasswordStage();
    void wholeImageWriteFailureHidesTheBar();

private:
    // One entry per write call, so a frame and a lone 0x06 sent separately appear as two entries.
    QList<QByteArray> writes() const { return ports_->writes(kPort); }
};

void TestTransferEngine::initTestCase()
{
    InitToneTables();
    BuildLinkOpenFrame();
}

void TestTransferEngine::init()
{
    // setUpRadio attaches a fresh simulator at kPort, and LangChinese 0 selects the English texts
    // the tests compare. The status panels are cleared because identification and failures write
    // them.
    setUpRadio(kPort);
    LangChinese = 0;
    StatusBar1.clear();
}

void TestTransferEngine::cleanup()
{
    tearDownRadio();
}

// A DTMF read with a good radio. The writes are link-open, lone 0x06, the password block request
// and lone 0x06, then for each of 8 blocks its request and a lone 0x06: 20 writes in one attempt.
void TestTransferEngine::dtmfReadSendsEightLoneAcksAndShowsBlocksThreeToNine()
{
    TransferParams p = DtmfTransferParams();
    int shown = 0;
    TransferEngine* self = nullptr;
    // afterRead runs once after a successful read. Row r, column c holds address 16 × r + c, so
    // row 687, column 15 is 0x2AFF.
    p.afterRead = [&] {
        // The display routine runs with the blocks already in the image, the
        // port closed and the window no longer busy.
        ++shown;
        QCOMPARE(static_cast<int>((*image_)(687, 15)), radio_->memoryByte(0x2AFF));
        QVERIFY(!self->busy());
        QVERIFY(!self->portOpen());
    };
    TransferEngine engine(p, *image_);
    self = &engine;
    QStringList labels;
    QList<int> bars;
    // Records each label and bar value when it changes, skipping repeats and empty labels, so the
    // exact sequence can be compared.
    engine.onDisplayChanged = [&] {
        if (!engine.label().isEmpty() && (labels.isEmpty() || labels.last() != engine.label()))
            labels << engine.label();
        if (bars.isEmpty() || bars.last() != engine.progressValue())
            bars << engine.progressValue();
    };
    // When the done message shows, the done label and a full bar are already in place.
    recorder_->onShow = [&](const ShownMessage&) {
        QCOMPARE(engine.label(), QStringLiteral("Read DTMF Signal parameters in gear. "));
        QCOMPARE(engine.progressValue(), 100);
    };

    engine.startRead();
    QVERIFY(engine.Reading());
    QVERIFY(!engine.Writing());
    QVERIFY(engine.progressVisible());
    QCOMPARE(engine.label(), QStringLiteral("Connecting with transceiver. "));
    QVERIFY(runToEnd(engine, kLongEnough));

    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete reading the data from transceiver.")});
    QCOMPARE(shown, 1);

    const QList<QByteArray> w = writes();
    QCOMPARE(LinkOpens(w), 1);
    // link-open, 06, password request, 06, then request and 06 per block.
    QCOMPARE(w.size(), 4 + 2 * 8);
    // The password block is read at 0x3DF0 with length 0x10, before any data block.
    QCOMPARE(w.at(2), ReadRequest(0x3DF0, 0x10, false));
    QVERIFY(IsLoneAck(w.at(1)));
    QVERIFY(IsLoneAck(w.at(3)));
    int dataAcks = 0;
    for (int k = 0; k < 8; ++k) {
        // Block k is requested at 0x2900 + 0x40 × k, so block 7 is at 0x2AC0.
        QCOMPARE(w.at(4 + 2 * k), ReadRequest(0x2900 + 0x40 * k, 0x40, false));
        dataAcks += IsLoneAck(w.at(5 + 2 * k)) ? 1 : 0;
    }
    QCOMPARE(dataAcks, 8);

    QStringList progress;
    for (int n = 3; n <= 9; ++n)
        progress << QStringLiteral("Reading %1 Data Block").arg(n);
    // The block labels run from 3 to 9 and are followed by the done label. The bar steps from 0 to
    // 33, then up by 11 per block to 88, then to 100.
    QCOMPARE(labels, QStringList{QStringLiteral("Connecting with transceiver. ")} + progress
                         + QStringList{QStringLiteral("Read DTMF Signal parameters in gear. ")});
    QCOMPARE(bars, (QList<int>{0, 33, 44, 55, 66, 77, 88, 100}));

    // Rows 656..687 hold addresses 0x2900..0x2AFF. The rows on either side stay kErased, so the
    // read changes nothing outside its range.
    for (int row = 656; row <= 687; ++row) {
        for (int c = 0; c < 16; ++c)
            QCOMPARE(static_cast<int>((*image_)(row, c)), radio_->memoryByte(16 * row + c));
    }
    QCOMPARE(static_cast<int>((*image_)(655, 15)), kErased);
    QCOMPARE(static_cast<int>((*image_)(688, 0)), kErased);
    QVERIFY(!engine.busy());
    QVERIFY(!ports_->isOpen(kPort));
    QCOMPARE(engine.plan().steps.front().address, 0x2900);
    // RxBlock keeps the received blocks from row 2 on; row 9 holds the last one, at 0x2AC0.
    QCOMPARE(RxBlock.row(2).address, 0x2900);
    QCOMPARE(RxBlock.row(9).address, 0x2AC0);
}

void TestTransferEngine::dtmfWriteSendsThirtyTwoFramesAndNothingAfterTheLastAck()
{
    // Fills the 32 rows with (row × 3 + c) & 0xFF so each frame's data can be traced to its row.
    for (int row = 656; row <= 687; ++row) {
        for (int c = 0; c < 16; ++c)
            (*image_)(row, c) = static_cast<std::int16_t>((row * 3 + c) & 0xFF);
    }
    TransferEngine engine(DtmfTransferParams(), *image_);
    QStringList labels;
    engine.onDisplayChanged = [&] {
        if (!engine.label().isEmpty() && (labels.isEmpty() || labels.last() != engine.label()))
            labels << engine.label();
    };
    // The message box shows while the label still names block 31; the done label comes after it.
    recorder_->onShow = [&](const ShownMessage&) {
        // The message comes before the write-done label.
        QCOMPARE(engine.label(), QStringLiteral("Writing  31  Data Block"));
    };
    engine.startWrite();
    QVERIFY(engine.Writing());
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    QCOMPARE(recorder_->takeTexts(),
             QStringList{QStringLiteral("Complete Written DTMF Signal parameters to the transceiver.")});

    const QList<QByteArray> w = writes();
    // 4 writes come before the data (link-open, 0x06, password request, 0x06), then the 32 frames.
    QCOMPARE(w.size(), 4 + 32);
    const QList<QByteArray> frames = w.mid(4);
    QCOMPARE(frames.first().size(), 20);
    QCOMPARE(Byte(frames.first(), 0), 0x58);
    for (int k = 0; k < 32; ++k) {
        const QByteArray& f = frames.at(k);
        // The first frame follows the lone 0x06 and is 20 bytes. Every later frame carries its own
        // 0x06 in front, which shifts its fields by one: 21 bytes with the address at bytes 2 and
        // 3.
        const int at = k == 0 ? 0 : 1;
        QCOMPARE(f.size(), k == 0 ? 20 : 21);
        if (k > 0)
            QCOMPARE(Byte(f, 0), 0x06);
        QCOMPARE(Byte(f, at), 0x58);
        // Frame k goes to 0x2900 + 16 × k and carries row 656 + k, so frame 31 is at 0x2AF0.
        QCOMPARE(Byte(f, at + 1) << 8 | Byte(f, at + 2), 0x2900 + 16 * k);
        for (int c = 0; c < 16; ++c)
            QCOMPARE(Byte(f, at + 4 + c), static_cast<int>((*image_)(656 + k, c)));
    }
    // The 32nd acknowledgement ends it: nothing is sent after the last frame.
    QCOMPARE(w.last(), frames.last());
    clock_->advance(10000);
    QCOMPARE(writes().size(), w.size());

    // After the write, the radio's memory equals the image across 0x2900..0x2AFF.
    for (int a = 0x2900; a < 0x2B00; ++a)
        QCOMPARE(radio_->memoryByte(a), static_cast<int>((*image_)(a / 16, a % 16)));
    QCOMPARE(labels.first(), QStringLiteral("Connecting with transceiver. "));
    QCOMPARE(labels.at(1), QStringLiteral("Writing  1  Data Block"));
    QCOMPARE(labels.at(31), QStringLiteral("Writing  31  Data Block"));
    QCOMPARE(labels.last(), QStringLiteral("Complete Written DTMF Signal parameters "));
    QCOMPARE(labels.size(), 33);
    // The bar ends at 96, not 100. The labels number blocks 1 to 31 for 32 frames, which gives 33
    // labels with the connecting and done ones.
    QCOMPARE(engine.progressValue(), 96);
    QVERIFY(!engine.busy());
}

void TestTransferEngine::dtmfTextsInChinese()
{
    // The Chinese flag changes labels, message texts and titles; each message still carries its
    // English title as well.
    LangChinese = 1;
    TransferEngine engine(DtmfTransferParams(), *image_);
    // The same engine is used for a read and then a write, and each ends with its own Chinese done
    // label.
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(engine.label(), QStringLiteral("DTMF 信令参数读出正常 ！"));
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(engine.label(), QStringLiteral("DTMF 信令参数写入完毕 ！"));
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).text, QStringLiteral("从对讲机中读取数据完毕 ！"));
    QCOMPARE(shown.at(1).text, QStringLiteral("向对讲机写入 DTMF 信令参数完毕 ！"));
    for (const ShownMessage& m : shown) {
        QCOMPARE(m.title, QStringLiteral("操作提示"));
        QCOMPARE(m.message.title.eng, QStringLiteral("Operate Prompt"));
    }
}

void TestTransferEngine::silentRadioGetsFourLinkOpensThenTheFailure()
{
    // Nothing is ever answered: four attempts, each a single link-open write, then the failure.
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    TransferEngine engine(DtmfTransferParams(), *image_);
    qint64 failedAt = -1;
    recorder_->onShow = [&](const ShownMessage&) { failedAt = clock_->nowMs(); };
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::Failed});
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Fail connect with transceiver."));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));

    const QList<SimPortFactory::Written> log = ports_->writeLog(kPort);
    QCOMPARE(log.size(), 4);
    for (const SimPortFactory::Written& w : log)
        QCOMPARE(w.bytes, LinkOpenBytes());
    // Time-out 1000 ms after the fourth frame, then the 3000 ms delay.
    QCOMPARE(failedAt, log.last().atMs + 1000 + 3000);
    // Consecutive link-opens are 1000 + 3000 + 15 ms apart: the time-out, the retry delay, then 15
    // ms before the frame is sent.
    QCOMPARE(log.at(1).atMs - log.at(0).atMs, 1000 + 3000 + 15);
    // On failure the bar stays visible at 0 and the label reads "Communication fault."
    QVERIFY(engine.progressVisible());
    QCOMPARE(engine.progressValue(), 0);
    QCOMPARE(engine.label(), QStringLiteral("Communication fault."));
    QVERIFY(!engine.busy());
    QVERIFY(!ports_->isOpen(kPort));
}

void TestTransferEngine::refusedPasswordEndsWithoutRetry_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void TestTransferEngine::refusedPasswordEndsWithoutRetry()
{
    QFETCH(bool, write);
    // Neither stored password matches kPresetPassword, so each transfer stops right after the
    // password block is read.
    radio_->setPasswords("111111", "222222");
    TransferEngine engine(DtmfTransferParams(), *image_);
    write ? engine.startWrite(kPresetPassword) : engine.startRead(kPresetPassword);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::PasswordRefused});
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("PassWord Error, Reading Stop"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    QVERIFY(!engine.busy());
    QVERIFY(!ports_->isOpen(kPort));
    clock_->advance(20000);
    // One link-open, the two acknowledgements and the password request; no
    // data frame and no retry.
    QCOMPARE(writes().size(), 4);
    // No data frame reached the radio, in the write row as well.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 0);
    // The bar and label keep what they showed.
    QCOMPARE(engine.label(), QStringLiteral("Connecting with transceiver. "));
    // The password block read from the radio stays in PassBlock; its first byte is '1', from
    // "111111".
    QCOMPARE(static_cast<int>(PassBlock[0]), '1');
}

void TestTransferEngine::passwordOfTheRadio_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Each row runs a whole read through the simulator. An empty first password accepts the empty
    // box, and " abc " is trimmed to match the second password "abc".
    QTest::newRow("no password, empty box") << QByteArray() << QByteArray("654321") << "" << true;
    QTest::newRow("password 1") << QByteArray("583920") << QByteArray() << "583920" << true;
    QTest::newRow("password 2 only") << QByteArray("583920") << QByteArray("abc") << " abc " << true;
    QTest::newRow("neither") << QByteArray("583920") << QByteArray("abc") << "abd" << false;
}

void TestTransferEngine::passwordOfTheRadio()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    radio_->setPasswords(first, second);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead(typed);
    QVERIFY(runToEnd(engine, kLongEnough));
    // Either way exactly one message follows: the done message or the refusal.
    QCOMPARE(ends_.first(), accepted ? TransferEnd::ReadDone : TransferEnd::PasswordRefused);
    QCOMPARE(recorder_->count(), 1);
    recorder_->takeAll();
}

void TestTransferEngine::timeoutInMidReadRestartsFromTheLinkOpenFrame()
{
    // Counting the password block as answer 0, block answer 4 is the fourth data block, at 0x29C0.
    // That attempt times out and the whole read starts over.
    radio_->addFault(Fault::Silent, ReplyKind::Block, 4);  // the password read is block answer 0
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    recorder_->takeAll();
    QCOMPARE(LinkOpens(writes()), 2);
    const QList<QByteArray> second = LastAttempt(writes());
    // The second attempt repeats everything from the start: the password request at index 2, block
    // 0x2900 at index 4, and 20 writes in all.
    QCOMPARE(second.at(2), ReadRequest(0x3DF0, 0x10, false));
    QCOMPARE(second.at(4), ReadRequest(0x2900, 0x40, false));
    QCOMPARE(second.size(), 4 + 2 * 8);
    for (int a = 0x2900; a < 0x2B00; ++a)
        QCOMPARE(static_cast<int>((*image_)(a / 16, a % 16)), radio_->memoryByte(a));
}

void TestTransferEngine::identityIsShownAndStaysAfterAFailure()
{
    // Identification and the password block are answered and no data block is. Every attempt
    // therefore fails after the identity was shown.
    radio_->addFault(Fault::Silent, ReplyKind::Block, 1, RadioSimulator::kForever);
    CheckedBands.vhfMin = 140;
    CheckedBands.uhfMax = 450;
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::Failed});
    recorder_->takeAll();
    // The identity panels and checked bands stay after the failure; 140 and 450 were replaced by
    // the radio's 136 and 470.
    QCOMPARE(StatusBar1.text(8), QStringLiteral(" 136-- 174 MHZ"));
    QCOMPARE(StatusBar1.text(4), QStringLiteral("ABCDEF--GHIJKL--MNOP"));
    QCOMPARE(StatusBar1.text(6), QStringLiteral("12.34.5.6"));
    QCOMPARE(CheckedBands.vhfMin, 136.0);
    QCOMPARE(CheckedBands.uhfMax, 470.0);
}

void TestTransferEngine::simulatorFault_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<ReplyKind>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("write");
    // The last column is the expected number of link-open frames. It is 1 when the attempt copes
    // with the fault, and 2 when that attempt fails and its retry succeeds.
    QTest::addColumn<int>("linkOpens");
    // kForever as the count makes the fault apply to every later answer of that kind.
    const int always = RadioSimulator::kForever;
    // Answers to block reads count the password read as answer 0.
    QTest::newRow("wrong signature: ignored, the retry succeeds")
        << Fault::WrongSignature << ReplyKind::Ident << 0 << 1 << false << 2;
    QTest::newRow("wrong terminator: ignored, the retry succeeds")
        << Fault::WrongTerminator << ReplyKind::Ident << 0 << 1 << false << 2;
    QTest::newRow("identification split with a gap") << Fault::SplitReply << ReplyKind::Ident << 0 << 1 << false << 1;
    QTest::newRow("password reply split with a gap") << Fault::SplitReply << ReplyKind::Block << 0 << 1 << false << 1;
    QTest::newRow("every block split with a gap") << Fault::SplitReply << ReplyKind::Block << 1 << always << false << 1;
    QTest::newRow("no leading byte in any read reply")
        << Fault::NoLeadingByte << ReplyKind::Block << 0 << always << false << 1;
    QTest::newRow("no leading byte in a write") << Fault::NoLeadingByte << ReplyKind::Block << 0 << always << true << 1;
    // The wrong acknowledgement of write answer 5 is not taken as one, so that attempt waits for
    // its time-out.
    QTest::newRow("wrong acknowledgement: time-out, the retry succeeds")
        << Fault::WrongAck << ReplyKind::WriteAck << 5 << 1 << true << 2;
    QTest::newRow("block later than the time-out") << Fault::LateReply << ReplyKind::Block << 3 << 1 << false << 2;
    QTest::newRow("write ack later than the time-out")
        << Fault::LateReply << ReplyKind::WriteAck << 7 << 1 << true << 2;
    QTest::newRow("silent in mid-write") << Fault::Silent << ReplyKind::WriteAck << 10 << 1 << true << 2;
    QTest::newRow("straggler after the identification, gone before the next frame")
        << Fault::StragglingByte << ReplyKind::Ident << 0 << 1 << false << 1;
    QTest::newRow("straggler after a write ack") << Fault::StragglingByte << ReplyKind::WriteAck << 4 << 1 << true << 1;
}

void TestTransferEngine::simulatorFault()
{
    QFETCH(Fault, fault);
    QFETCH(ReplyKind, kind);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(bool, write);
    QFETCH(int, linkOpens);
    // The image rows start as (row + 5 × c) & 0xFF, so a read must overwrite them and a write must
    // send them out.
    for (int row = 656; row <= 687; ++row) {
        for (int c = 0; c < 16; ++c)
            (*image_)(row, c) = static_cast<std::int16_t>((row + 5 * c) & 0xFF);
    }
    radio_->addFault(fault, kind, first, count);
    TransferEngine engine(DtmfTransferParams(), *image_);
    write ? engine.startWrite() : engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{write ? TransferEnd::WriteDone : TransferEnd::ReadDone});
    recorder_->takeAll();
    QCOMPARE(LinkOpens(writes()), linkOpens);
    // The same comparison checks both directions: after a read the image took the radio's bytes,
    // and after a write the radio took the image's.
    for (int a = 0x2900; a < 0x2B00; ++a)
        QCOMPARE(static_cast<int>((*image_)(a / 16, a % 16)), radio_->memoryByte(a));
}

void TestTransferEngine::passwordReplyWithItsMarkOutOfPlaceIsNotTaken_data()
{
    // noise is the number of bytes put in front of the password reply.
    QTest::addColumn<int>("noise");
    // The 0x58 at index 2 (two bytes before it) or at index 10: the reply
    // does not count, no 0x06 follows, the time-out and the retry decide.
    QTest::newRow("0x58 at index 2") << 1;
    QTest::newRow("0x58 at index 10") << 9;
}

void TestTransferEngine::passwordReplyWithItsMarkOutOfPlaceIsNotTaken()
{
    QFETCH(int, noise);
    radio_->setPasswords("111111", "");  // were it taken, this block would refuse the typed password
    // Every password reply, in every attempt, gets the noise bytes in front.
    radio_->addFault(Fault::LeadingNoise, ReplyKind::Block, 0, RadioSimulator::kForever, noise);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead(kPresetPassword);
    QVERIFY(runToEnd(engine, kLongEnough));
    // The end is Failed, not PasswordRefused, so the displaced block was never compared with the
    // password.
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::Failed});
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Fail connect with transceiver.")});
    // All four attempts fail the same way, with one link-open each.
    QCOMPARE(LinkOpens(writes()), 4);
    // Each attempt: link-open, 0x06, the password request, and nothing more.
    QCOMPARE(writes().size(), 4 * 3);
    // The radio heard the password read once per attempt and no data block read.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Read), 4);
}

void TestTransferEngine::straggling_byte_does_not_shift_next_block_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("linkOpens");
    // 30 ms after the reply to block 2 the extra byte arrives after the
    // request for block 3 went out, in front of its reply. Taken wherever
    // its 0x58 stood, that block and every later one would have been a byte
    // off; here the reply does not count and the retry reads the range again.
    QTest::newRow("in front of the next reply: a retry") << 30 << 2;
    // Before the next frame goes out it is thrown away with the input.
    QTest::newRow("before the next frame: discarded") << 5 << 1;
}

void TestTransferEngine::straggling_byte_does_not_shift_next_block()
{
    QFETCH(int, gapMs);
    QFETCH(int, linkOpens);
    // Block answer 3 is the reply for block 2 at 0x2980, counting blocks from 0. The straggling
    // byte follows it after gapMs.
    radio_->addFault(Fault::StragglingByte, ReplyKind::Block, 3, 1, gapMs);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    recorder_->takeAll();
    // One link-open when the byte was discarded, two when it sat in front of the next reply.
    QCOMPARE(LinkOpens(writes()), linkOpens);
    for (int a = 0x2900; a < 0x2B00; ++a)
        QCOMPARE(static_cast<int>((*image_)(a / 16, a % 16)), radio_->memoryByte(a));
}

void TestTransferEngine::ack_arriving_with_other_bytes_is_not_waited_for_again()
{
    // With no wire time, a straggler after the ack of frame 4 and the ack of
    // frame 5 come off the line in one receive event. Read one byte per event,
    // the 0x06 would have waited for an event that never comes.
    ports_->attach(kPort, *radio_, 0);
    // The straggler follows write acknowledgement 4 by 20 ms.
    radio_->addFault(Fault::StragglingByte, ReplyKind::WriteAck, 4, 1, 20);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    recorder_->takeAll();
    QCOMPARE(LinkOpens(writes()), 1);
    // All 32 frames reached the radio in one attempt.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 32);
}

void TestTransferEngine::answerArrivingBeforeItsFrameIsOutIsNotTaken_data()
{
    // The bytes come when the program has made this many writes.
    QTest::addColumn<int>("writesBefore");
    QTest::addColumn<QByteArray>("stray");
    // With 0 writes, the identification reply arrives before the link-open frame.
    QTest::newRow("identification reply before the link-open frame") << 0 << RadioSimulator().identReply();
    // After 2 writes (link-open and 0x06), a password block of blanks arrives before its request.
    QTest::newRow("password block before its request")
        << 2 << StrayReply(PassBlockAddr, QByteArray(kPassBlockBytes, ' '));
    // The reply to block 0 has been acknowledged; the request for block 1
    // goes out 15 ms later.
    QTest::newRow("next block before its request") << 6 << StrayBlock(0x2940);
}

void TestTransferEngine::answerArrivingBeforeItsFrameIsOutIsNotTaken()
{
    QFETCH(int, writesBefore);
    QFETCH(QByteArray, stray);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    // Runs until exactly writesBefore writes exist, then injects the stray bytes in that gap.
    QVERIFY(clock_->advanceUntil([&] { return writes().size() >= writesBefore; }, 10000));
    QCOMPARE(writes().size(), writesBefore);
    ports_->inject(kPort, stray);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    recorder_->takeAll();
    // One attempt, in which every frame went out and was answered.
    QCOMPARE(LinkOpens(writes()), 1);
    // The radio heard the password read and each of the 8 block reads once, in order, so no stray
    // answer made the engine skip a request.
    QList<int> reads;
    for (const RadioSimulator::Heard& h : radio_->heard) {
        if (h.kind == RadioSimulator::Heard::Read)
            reads << h.address;
    }
    QList<int> expected{PassBlockAddr};
    for (int a = 0x2900; a < 0x2B00; a += kBlockBytes)
        expected << a;
    QCOMPARE(reads, expected);
    // The link-open frame was heard first, even in the row where the identification reply came
    // before it.
    QCOMPARE(radio_->heard.first().kind, RadioSimulator::Heard::LinkOpen);
}

void TestTransferEngine::writeThatFailsEndsTheAttempt_data()
{
    // The write that fails is the one after this many.
    QTest::addColumn<int>("writesBefore");
    // Bytes that come after it, looking like its answer.
    QTest::addColumn<QByteArray>("stray");
    // writesBefore 1 fails the lone 0x06 after the identification, 3 the one after the password
    // block and 5 the one after block 0. 6 fails the request for block 1, which a stray block
    // reply then follows.
    QTest::newRow("acknowledgement of the identification") << 1 << QByteArray();
    QTest::newRow("acknowledgement of the password block") << 3 << QByteArray();
    QTest::newRow("acknowledgement of a block") << 5 << QByteArray();
    QTest::newRow("request for the next block, its reply from nowhere") << 6 << StrayBlock(0x2940);
}

void TestTransferEngine::writeThatFailsEndsTheAttempt()
{
    QFETCH(int, writesBefore);
    QFETCH(QByteArray, stray);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    QVERIFY(clock_->advanceUntil([&] { return writes().size() >= writesBefore; }, 10000));
    // Writes fail only until the first one does and then work again, so the next attempt runs
    // normally.
    ports_->failWrites(kPort, true);
    QVERIFY(clock_->advanceUntil([&] { return ports_->failedWrites(kPort) > 0; }, 10000));
    ports_->failWrites(kPort, false);
    // The failed write is not in the write log.
    QCOMPARE(writes().size(), writesBefore);
    if (!stray.isEmpty())
        ports_->inject(kPort, stray);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    recorder_->takeAll();
    // Nothing more went out in that attempt: the time-out ended it and the
    // next one read the range, each request after an acknowledgement.
    QCOMPARE(ports_->opens(kPort), 2);
    // Every read the radio heard directly follows an acknowledgement, so no request went out in
    // place of a failed 0x06.
    for (qsizetype i = 1; i < radio_->heard.size(); ++i) {
        if (radio_->heard.at(i).kind == RadioSimulator::Heard::Read)
            QCOMPARE(radio_->heard.at(i - 1).kind, RadioSimulator::Heard::Ack);
    }
    for (int a = 0x2900; a < 0x2B00; ++a)
        QCOMPARE(static_cast<int>((*image_)(a / 16, a % 16)), radio_->memoryByte(a));
}

void TestTransferEngine::failedReadLeavesTheImageAlone()
{
    // Data block answers from 5 on never come, so every attempt reads four blocks and then times
    // out.
    radio_->addFault(Fault::Silent, ReplyKind::Block, 5, RadioSimulator::kForever);
    const MemoryImage before = *image_;
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::Failed});
    recorder_->takeAll();
    // Blocks read in the failed attempts never reached the image.
    QVERIFY(*image_ == before);
    QCOMPARE(LinkOpens(writes()), 4);
}

void TestTransferEngine::busyWindowRefusesAndTheTransferGoesOn()
{
    // A start while a transfer runs shows the busy message and changes nothing.
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    clock_->advance(200);
    QVERIFY(engine.Reading());
    const QString label = engine.label();
    engine.startWrite();
    engine.startRead();
    // Two refusals, one message each. The read keeps its label and runs to its end with one
    // link-open and no write heard.
    QCOMPARE(recorder_->takeTexts(), QStringList(2, QStringLiteral("Read-write operating with transceiver .")));
    QVERIFY(engine.Reading());
    QCOMPARE(engine.label(), label);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    recorder_->takeAll();
    QCOMPARE(LinkOpens(writes()), 1);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 0);
}

void TestTransferEngine::startDuringTheRetryDelayCancelsThePendingRetry()
{
    // Only the first identification goes unanswered, so the read times out and waits out its 3000
    // ms delay before the retry.
    radio_->addFault(Fault::Silent, ReplyKind::Ident, 0, 1);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    // Past the time-out, inside the 3000 ms delay: the window is not busy.
    clock_->advance(1500);
    QVERIFY(!engine.busy());
    engine.startWrite();
    QVERIFY(engine.Writing());
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    recorder_->takeAll();
    // The pending read retry never ran: one link-open for the read, one for
    // the write, and nothing after the write ended.
    clock_->advance(20000);
    QCOMPARE(LinkOpens(writes()), 2);
    // The one read heard is the write's password block read.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Read), 1);
    QCOMPARE(recorder_->count(), 0);
    QVERIFY(!engine.busy());
}

void TestTransferEngine::writeIsBusyThroughItsRetryDelay()
{
    // A write waiting for its next attempt is not over: the window's buttons
    // (Read, Write, Default, Clear, Open, Close) refuse, so the retry sends
    // what the press sent and the write ends with its own word.
    radio_->addFault(Fault::Silent, ReplyKind::Ident, 0, 1);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startWrite();
    clock_->advance(1500);  // past the time-out, inside the 3000 ms delay
    // During the delay Writing() is false, yet busy() is true.
    QVERIFY(!engine.Writing());
    QVERIFY(engine.busy());
    // refuseIfBusy itself shows the busy message and returns true, so with the two starts three
    // messages are shown.
    QVERIFY(engine.refuseIfBusy());
    engine.startRead();
    engine.startWrite();
    QCOMPARE(recorder_->takeTexts(), QStringList(3, QStringLiteral("Read-write operating with transceiver .")));
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    recorder_->takeAll();
    // The write's retry is its second link-open, and it ends WriteDone.
    QCOMPARE(LinkOpens(writes()), 2);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Read), 1);  // the password block only
    QVERIFY(!engine.busy());
}

void TestTransferEngine::lastRetryDelayRefusesStartsOnlyForAWrite_data()
{
    // Read and Write pressed after the last attempt of a transfer went
    // unanswered, while its failure waits to be reported.
    QTest::addColumn<bool>("write");  // the transfer that failed
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<TransferEnd>("end");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<int>("linkOpens");
    const QString busy = QStringLiteral("Read-write operating with transceiver .");
    // The radio may be half written: the write is busy until its failure
    // has been reported, and it is.
    QTest::newRow("write: refused, its failure reported")
        << true << QStringList(2, busy) << TransferEnd::Failed
        << QStringList{QStringLiteral("Fail connect with transceiver.")} << 4;
    // A read's failure changes nothing: the new write replaces its report
    // (and the Read after it is refused while the write runs).
    QTest::newRow("read: gives way to the new write")
        << false << QStringList{busy} << TransferEnd::WriteDone
        << QStringList{QStringLiteral("Complete Written DTMF Signal parameters to the transceiver.")} << 5;
}

void TestTransferEngine::lastRetryDelayRefusesStartsOnlyForAWrite()
{
    QFETCH(bool, write);
    QFETCH(QStringList, pressed);
    QFETCH(TransferEnd, end);
    QFETCH(QStringList, reported);
    QFETCH(int, linkOpens);
    // Every identification reply is suppressed, 1 + kEditorRetries of them, so the last attempt
    // times out too.
    radio_->addFault(Fault::Silent, ReplyKind::Ident, 0, 1 + kEditorRetries);
    TransferEngine engine(DtmfTransferParams(), *image_);
    if (write)
        engine.startWrite();
    else
        engine.startRead();
    // The last attempt has timed out: the port is closed for the last delay.
    QVERIFY(clock_->advanceUntil(
        [&] { return LinkOpens(writes()) == 1 + kEditorRetries && !ports_->isOpen(kPort); }, kLongEnough));
    QVERIFY(!engine.Writing() && !engine.Reading());
    // In the last delay, busy() is true only for a write.
    QCOMPARE(engine.busy(), write);
    engine.startWrite();
    // After a failed read the Write press starts a new write at once; after a failed write it is
    // refused.
    QCOMPARE(engine.Writing(), !write);
    engine.startRead();
    QCOMPARE(recorder_->takeTexts(), pressed);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(recorder_->takeTexts(), reported);
    // Nothing else follows: one end, one report.
    clock_->advance(20000);
    QCOMPARE(recorder_->count(), 0);
    // Exactly one end: Failed in the write row, WriteDone in the read row, whose own failure is
    // never reported.
    QCOMPARE(ends_, QList<TransferEnd>{end});
    // 4 link-opens in the write row; 5 in the read row, its four attempts plus the write's one.
    QCOMPARE(LinkOpens(writes()), linkOpens);
    QVERIFY(!engine.busy());
}

void TestTransferEngine::failedWriteToThePortIsALostReply()
{
    // Every write fails from the start, so each attempt ends as if unanswered.
    ports_->failWrites(kPort, true);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    QVERIFY(engine.Reading());
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::Failed});
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Fail connect with transceiver.")});
    // The port is opened once per attempt: four attempts, then the failure message.
    QCOMPARE(ports_->opens(kPort), 4);
    QVERIFY(!engine.busy());
}

void TestTransferEngine::ack_arriving_as_the_time_out_closed_the_port_sent_the_next_frame()
{
    // Frame 3 goes unanswered; its 0x06 comes as the time-out closes the
    // port. The attempt is over by then: no frame follows, no label moves,
    // and the retry comes after the delay.
    const AckWhileClosingPorts ports(*ports_);
    // Write answer 3 is suppressed, so the 0x06 the port injects as it closes is the only answer
    // that frame gets.
    radio_->addFault(Fault::Silent, ReplyKind::WriteAck, 3, 1);
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startWrite();
    QVERIFY(clock_->advanceUntil([&] { return !engine.Writing(); }, kLongEnough));
    // The label still names frame 3 after the time-out.
    QCOMPARE(engine.label(), QStringLiteral("Writing  3  Data Block"));
    clock_->advance(100);
    // No write was tried on the closed port after the late 0x06.
    QCOMPARE(ports_->failedWrites(kPort), 0);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    recorder_->takeAll();
    const QList<SimPortFactory::Written> log = ports_->writeLog(kPort);
    // Walks back from the end to the retry's link-open frame; the write just before it is the
    // unanswered frame.
    qsizetype retry = log.size() - 1;
    while (retry > 0 && log.at(retry).bytes != LinkOpenBytes())
        --retry;
    // That frame carries a 0x06 first, so bytes 1..3 are 0x58 and its address 0x2930.
    QCOMPARE(log.at(retry - 1).bytes.mid(1, 3), QByteArray("\x58\x29\x30", 3));  // frame 3
    // The retry came one time-out, one retry delay and 15 ms after that frame.
    QCOMPARE(log.at(retry).atMs - log.at(retry - 1).atMs, 1000 + DtmfTransferParams().retryDelayMs + 15);
}

void TestTransferEngine::pulledCableEndsWithThePortMessage()
{
    TransferEngine engine(DtmfTransferParams(), *image_);
    engine.startRead();
    // Pulls the cable after three block answers: the password block and two data blocks.
    QVERIFY(clock_->advanceUntil([&] { return radio_->answered(ReplyKind::Block) >= 3; }, 10000));
    const QString label = engine.label();
    ports_->pullCable(kPort);
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::PortFailed});
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Communication Port Open Error ！"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    // PortError is -1 after the port fails, and the label keeps what it showed before the pull.
    QCOMPARE(PortError, -1);
    QVERIFY(!engine.busy());
    QCOMPARE(engine.label(), label);
    // Nothing is left running.
    clock_->advance(30000);
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(ends_.size(), 1);
}

void TestTransferEngine::portThatDoesNotOpenStartsNothing()
{
    CommPortNo = 9;  // no such cable
    TransferParams p = DtmfTransferParams();
    // Port 9 has no cable. The Long variant shows the longer port text with the "Operate prompt"
    // title.
    p.portError = PortErrorVariant::Long;
    TransferEngine engine(p, *image_);
    engine.startRead();
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
             QStringLiteral("Communication port is error, please setting right communication port . ！"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    QCOMPARE(PortError, -1);
    // The failed open leaves no bar, no label and nothing pending.
    QVERIFY(!engine.busy());
    QVERIFY(!engine.progressVisible());
    QVERIFY(engine.label().isEmpty());
    clock_->advance(20000);
    QCOMPARE(recorder_->count(), 0);
}

void TestTransferEngine::labelAfterTheBoxDoesNotOverwriteANewTransfer()
{
    // A read whose label follows its message (the dialogs): a new read
    // started while the box is open keeps its own label.
    TransferParams p = DtmfTransferParams();
    // With these two flags off, the done label comes after the message and the bar is not filled
    // at the end.
    p.readDoneLabelFirst = false;
    p.readDoneFillsBar = false;
    TransferEngine engine(p, *image_);
    bool again = true;
    // The first message box starts a second read while it is open; later boxes do not.
    recorder_->onShow = [&](const ShownMessage&) {
        if (again) {
            again = false;
            engine.startRead();
        }
    };
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    // After the first read ends the second one runs, and the first read's late done label did not
    // overwrite its connecting label.
    QVERIFY(engine.Reading());
    QCOMPARE(engine.label(), QStringLiteral("Connecting with transceiver. "));
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(engine.label(), DtmfText::ReadDoneLabel.eng);
    // One message per read.
    QCOMPARE(recorder_->takeTexts().size(), 2);
}

void TestTransferEngine::destroyingTheEngineEndsTheTransfer()
{
    auto engine = std::make_unique<TransferEngine>(DtmfTransferParams(), *image_);
    engine->startRead();
    // 300 ms in, the read has the port open.
    clock_->advance(300);
    QVERIFY(ports_->isOpen(kPort));
    engine.reset();
    // Destroying the engine closes the port, and nothing is written in the 20 s that follow.
    QVERIFY(!ports_->isOpen(kPort));
    const qsizetype sent = writes().size();
    clock_->advance(20000);
    QCOMPARE(writes().size(), sent);
}

void TestTransferEngine::wholeImageReadAsksForAddressZeroTwice()
{
    // The whole-image read requests address 0 twice, first with the 0x06 in front and then again
    // plain, before going on with 0x0040.
    const TransferParams p = WholeReadParams();
    TransferEngine engine(p, *image_);
    QStringList labels;
    engine.onDisplayChanged = [&] {
        if (!engine.label().isEmpty() && (labels.isEmpty() || labels.last() != engine.label()))
            labels << engine.label();
    };
    // The message shows while the label names block 200 and the bar stands at 99.
    recorder_->onShow = [&](const ShownMessage&) {
        QCOMPARE(engine.label(), QStringLiteral("Reading 200 Data Block"));
        QCOMPARE(engine.progressValue(), 99);
    };
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    recorder_->takeAll();

    const QList<QByteArray> w = writes();
    // No lone 0x06 after the password reply: the first request carries it.
    QCOMPARE(w.at(2), ReadRequest(0x3DF0, 0x10, false));
    QCOMPARE(w.at(3), ReadRequest(0x0000, 0x40, true));
    QCOMPARE(w.at(5), ReadRequest(0x0000, 0x40, false));
    QCOMPARE(w.at(7), ReadRequest(0x0040, 0x40, false));
    // Counts writes that contain 0x53, are at least four bytes long and end in 0x40: 200 blocks
    // plus the repeated address 0 make 201.
    int requests = 0;
    for (const QByteArray& frame : w)
        requests += frame.contains('\x53') && frame.size() >= 4 && frame.endsWith('\x40') ? 1 : 0;
    QCOMPARE(requests, 201);
    // The last write is a lone 0x06 after the request for block 199, at 0x31C0.
    QCOMPARE(w.last(), AckByte());
    QCOMPARE(w.at(w.size() - 2), ReadRequest(0x31C0, 0x40, false));
    QCOMPARE(labels.at(1), QStringLiteral("Reading 1 Data Block"));
    QCOMPARE(labels.last(), QStringLiteral("Read Data is Ok ！"));
    QCOMPARE(engine.progressValue(), 99);
    // The image takes addresses 0..0x313F. Row 788, address 0x3140, stays kErased although the
    // radio was asked for blocks up to 0x31C0.
    for (int a = 0; a < 0x3140; ++a)
        QCOMPARE(static_cast<int>((*image_)(a / 16, a % 16)), radio_->memoryByte(a));
    QCOMPARE(static_cast<int>((*image_)(788, 0)), kErased);
}

void TestTransferEngine::channelTransferAlternatesMainAndNameBlocks()
{
    TransferParams p;
    // 51 blocks from 0, each followed by the block 0x1000 higher in the name area; a write sends
    // 201 frames per area.
    p.readBlocks = 51;
    p.writeFrames = 201;
    p.namesOffset = 0x1000;
    p.kept = {Area::Chann, Area::ChannName};
    p.writeRetries = 1;
    p.retryDelayMs = 1500;
    p.writeCount = WriteCount::OneBelow;
    p.readDoneFillsBar = false;
    p.readDoneLabelFirst = false;
    p.failure = FailureReport::MessagePanel;
    p.writeLabel = [](int n) {
        return BiText{QStringLiteral("正在写入  %1  信道").arg(n), QStringLiteral("Writeing  %1  Channel").arg(n)};
    };
    TransferEngine engine(p, *image_);

    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    recorder_->takeAll();
    const QList<RadioSimulator::Heard>& heard = radio_->heard;
    QList<int> blocks;
    for (const RadioSimulator::Heard& h : heard) {
        if (h.kind == RadioSimulator::Heard::Read && h.length == 0x40)
            blocks << h.address;
    }
    // 102 block reads alternate main and name blocks: 0x0000, 0x1000, 0x0040, 0x1040 and so on up
    // to 0x0C80, 0x1C80. The password read is left out by its 0x10 length.
    QCOMPARE(blocks.size(), 102);
    QCOMPARE(blocks.mid(0, 4), (QList<int>{0x0000, 0x1000, 0x0040, 0x1040}));
    QCOMPARE(blocks.mid(100), (QList<int>{0x0C80, 0x1C80}));
    // RxBlock holds main blocks from row 1 on, and RxBlock2 holds name blocks from row 2 up to row
    // 52.
    QCOMPARE(RxBlock.row(1).address, 0x0000);
    QCOMPARE(RxBlock2.row(2).address, 0x1000);
    QCOMPARE(RxBlock2.row(52).address, 0x1C80);
    // The image holds main rows up to 199 and name rows 256 to 455. Rows 200 and 456, addresses
    // 0x0C80 and 0x1C80, stay kErased although those blocks were read.
    QCOMPARE(static_cast<int>((*image_)(199, 15)), radio_->memoryByte(0x0C7F));
    QCOMPARE(static_cast<int>((*image_)(256, 0)), radio_->memoryByte(0x1000));
    QCOMPARE(static_cast<int>((*image_)(455, 15)), radio_->memoryByte(0x1C7F));
    QCOMPARE(static_cast<int>((*image_)(200, 0)), kErased);
    QCOMPARE(static_cast<int>((*image_)(456, 0)), kErased);
    QCOMPARE(engine.label(), QString());  // this test gave no read-done label
    QCOMPARE(engine.progressValue(), 100);
    QVERIFY(engine.plan().steps.back().names);

    // Clears the log so writes() index 4 is the write's first data frame.
    ports_->clearWrites(kPort);
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    recorder_->takeAll();
    const QList<QByteArray> frames = writes().mid(4);
    // 402 frames, main and name alternating, 201 of each.
    QCOMPARE(frames.size(), 402);
    QCOMPARE(frames.first().size(), 20);
    // Frames after the first carry a 0x06, so the address sits at bytes 2 and 3. Frame 1 goes to
    // 0x1000, and frame 401 goes to 0x1C80 with data from row 456.
    QCOMPARE(Byte(frames.at(1), 2) << 8 | Byte(frames.at(1), 3), 0x1000);
    QCOMPARE(Byte(frames.at(400), 2) << 8 | Byte(frames.at(400), 3), 0x0C80);
    QCOMPARE(Byte(frames.at(401), 2) << 8 | Byte(frames.at(401), 3), 0x1C80);
    for (int c = 0; c < 16; ++c)
        QCOMPARE(Byte(frames.at(401), 5 + c), static_cast<int>((*image_)(456, c)));
    QCOMPARE(engine.progressValue(), 100);
}

void TestTransferEngine::alignmentTransferHasNoPasswordStage()
{
    AdjTable adj;
    // Fills the limit row with 1, 2, 3 and on, so the written frame shows where writeData took its
    // bytes.
    for (int c = 0; c < kAdjCols; ++c)
        adj(AdjLimitRow, c) = static_cast<std::int16_t>(c + 1);
    TransferParams p;
    p.readStart = AdjLimitsBlockAddr;
    p.writeStart = AdjLimitsAddr;
    p.readBlocks = 1;
    p.writeFrames = 1;
    // Without the password stage, a read is only the link-open, one request with 0x06 in front,
    // and a lone 0x06.
    p.passwordStage = false;
    p.retryDelayMs = 2000;
    p.writeFillsBarAtFirstFrame = true;
    p.failure = FailureReport::PanelOnly;
    p.writeData = [&](int) {
        FrameData data{};
        for (int c = 0; c < kWriteBytes; ++c)
            data[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(adj(AdjLimitRow, c));
        return data;
    };
    TransferEngine engine(p, *image_);

    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    recorder_->takeAll();
    QCOMPARE(writes().size(), 3);
    QCOMPARE(writes().at(1), ReadRequest(0x3C80, 0x40, true));
    QCOMPARE(writes().at(2), AckByte());
    // Bytes 16..32 of the received block equal the radio's bytes from 0x3C90 on.
    QCOMPARE(RxBlock.row(2).data().mid(16, 17), radio_->memoryRange(0x3C90, 17));

    ports_->clearWrites(kPort);
    int barAtSend = -1;
    // Records how many writes the radio had heard when the bar first reaches 100.
    engine.onDisplayChanged = [&] {
        if (barAtSend < 0 && engine.progressValue() == 100)
            barAtSend = radio_->heardCount(RadioSimulator::Heard::Write);
    };
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    recorder_->takeAll();
    // writeFillsBarAtFirstFrame puts the bar at 100 before the only frame reaches the radio.
    QCOMPARE(barAtSend, 0);  // at 100 before the frame reached the radio
    QCOMPARE(writes().size(), 2);
    QCOMPARE(writes().at(1).size(), 21);
    // The one frame is 0x06, 0x58, address 0x3C90, length 0x10 and the adj data, which the radio
    // then holds.
    QCOMPARE(writes().at(1).left(5), QByteArray("\x06\x58\x3C\x90\x10", 5));
    QCOMPARE(radio_->memoryRange(0x3C90, 16), writes().at(1).mid(5));

    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    engine.startRead();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(ends_.last(), TransferEnd::Failed);
    // FailureReport::PanelOnly reports the failure in status panel 2 without a message box.
    QCOMPARE(recorder_->count(), 0);  // no message box
    QCOMPARE(StatusBar1.text(2), QStringLiteral("Communication fault."));
}

void TestTransferEngine::wholeImageWriteFailureHidesTheBar()
{
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    TransferEngine engine(WholeWriteParams(), *image_);
    // While the box is shown the bar is hidden and the label empty; after it the label shows the
    // fault and the bar stays hidden.
    recorder_->onShow = [&](const ShownMessage&) {
        QVERIFY(!engine.progressVisible());
        QCOMPARE(engine.label(), QString());
    };
    engine.startWrite();
    QVERIFY(runToEnd(engine, kLongEnough));
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Fail connect with transceiver.")});
    // This failure comes after a single attempt.
    QCOMPARE(LinkOpens(writes()), 1);
    QCOMPARE(engine.label(), QStringLiteral("Communication fault."));
    QVERIFY(!engine.progressVisible());
}

void TestTransferEngine::readOnWriteOnlyParamsNoLongerReportsADoneReadOfNothing()
{
    // The whole-image write's parameters name no block to read: a read on
    // them starts nothing, rather than a transfer that reports success
    // having read nothing.
    TransferEngine engine(WholeWriteParams(), *image_);
    engine.startRead();
    QVERIFY(!engine.busy());
    QVERIFY(!engine.portOpen());
    // runToEnd returns false when no end arrives within the given bound.
    QVERIFY(!runToEnd(engine, 10000));  // nothing ends: nothing began
    QVERIFY(ends_.isEmpty());
    QVERIFY(writes().isEmpty());
    QCOMPARE(recorder_->count(), 0);
}

QTEST_GUILESS_MAIN(TestTransferEngine)
#include "tst_transfer_engine.moc"
