// The main window's identification of the radio, in process on virtual time.

#include "core/band_limits.h"
#include "core/status_panels.h"
#include "core/tone_list.h"
#include "link/frames.h"
#include "link/identity.h"
#include "link/link_state.h"
#include "link/startup_identification.h"
#include "support/message_recorder.h"
#include "support/radio_simulator.h"
#include "support/sim_port.h"
#include "support/virtual_clock.h"

#include <QtTest>
#include <memory>

namespace {
// The radio simulator is attached at this port number, and init makes it the selected port.
constexpr int kPort = 5;
}

// Drives StartupIdentification against the simulated radio with all timing on the virtual clock.
// Delays of seconds therefore need no real waiting, and write times can be compared to the
// millisecond.
class TestStartupIdentification : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void identifiesOneBytePerTick();
    void silentRadioFailsAfterThreeAttempts();
    void wrongTerminatorCountsAsASilentAttempt();
    void connectRadioStartsOverWithTwoRetries();
    void noPortShowsThePortMessageOnce();
    void tryOpenPortIsSilent();
    void portThatFailsAtARetryStopsWithoutTheFailureMessage();
    void replyBeforeTheWholeFrameIsOutIdentifiesNothing_data();
    void replyBeforeTheWholeFrameIsOutIdentifiesNothing();

private:
    // Counts the complete link-open frames the simulator heard during the test, one for each
    // attempt that got its frame out.
    int linkOpens() const { return radio_->heardCount(RadioSimulator::Heard::LinkOpen); }

    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<MessageRecorder> recorder_;
    std::unique_ptr<SimPortFactory> ports_;
    std::unique_ptr<RadioSimulator> radio_;
    std::unique_ptr<StartupIdentification> ident_;
    // Incremented by onIdentified; the tests expect exactly one call for each successful
    // identification.
    int identified_ = 0;
};

void TestStartupIdentification::initTestCase()
{
    InitToneTables();
    BuildLinkOpenFrame();
}

void TestStartupIdentification::init()
{
    // Every test gets new objects, so faults, write logs and messages never carry over. The radio
    // is attached to kPort before the identification object is made.
    clock_ = std::make_unique<VirtualClock>();
    recorder_ = std::make_unique<MessageRecorder>();
    ports_ = std::make_unique<SimPortFactory>();
    radio_ = std::make_unique<RadioSimulator>();
    ports_->attach(kPort, *radio_);
    ident_ = std::make_unique<StartupIdentification>();
    identified_ = 0;
    ident_->onIdentified = [this] { ++identified_; };
    // CommPortNo, PortError and the status panels are globals shared with the code under test, so
    // each is reset here.
    CommPortNo = kPort;
    PortError = 0;
    StatusBar1.clear();
}

void TestStartupIdentification::cleanup()
{
    // Fails the test if a message box was shown that the test did not take and check. The objects
    // are then destroyed in the reverse order of their creation.
    QVERIFY(recorder_->verifyAllTaken());
    ident_.reset();
    radio_.reset();
    ports_.reset();
    recorder_.reset();
    clock_.reset();
}

// ConnectRadio writes the link-open frame one byte per write, 15 ms apart, and a correct reply
// identifies the radio once.
void TestStartupIdentification::identifiesOneBytePerTick()
{
    // The channel editor's load set its own limits before the reply comes.
    CheckedBands = {140, 150, 440, 450};
    const qint64 start = clock_->nowMs();
    ident_->ConnectRadio();
    QVERIFY(ident_->running());
    QVERIFY(clock_->advanceUntil([this] { return identified_ > 0; }, 5000));
    QCOMPARE(identified_, 1);

    const QList<SimPortFactory::Written> log = ports_->writeLog(kPort);
    QCOMPARE(log.size(), kLinkOpenBytes);
    QByteArray sent;
    for (int i = 0; i < log.size(); ++i) {
        QCOMPARE(log.at(i).bytes.size(), 1);
        // Byte i leaves at 15 × (i + 1) ms, so the first byte goes out 15 ms after ConnectRadio
        // and not at once.
        QCOMPARE(log.at(i).atMs - start, 15 * (i + 1));
        sent += log.at(i).bytes;
    }
    QCOMPARE(sent, LinkOpenBytes());
    QCOMPARE(StatusBar1.text(2), QStringLiteral("TR-UV1"));
    QCOMPARE(StatusBar1.text(4), QStringLiteral("ABCDEF--GHIJKL--MNOP"));
    QCOMPARE(StatusBar1.text(6), QStringLiteral("12.34.5.6"));
    QCOMPARE(StatusBar1.text(8), QStringLiteral(" 136-- 174 MHZ"));
    QCOMPARE(StatusBar1.text(10), QStringLiteral(" 400-- 470 MHZ"));
    // The radio's bands replace the 140..150 and 440..450 set before the call.
    QCOMPARE(CheckedBands.vhfMin, 136.0);
    QCOMPARE(CheckedBands.vhfMax, 174.0);
    QCOMPARE(CheckedBands.uhfMin, 400.0);
    QCOMPARE(CheckedBands.uhfMax, 470.0);
    QVERIFY(!ident_->portOpen());
    QVERIFY(!ident_->running());
    // Nothing is acknowledged and nothing more happens.
    clock_->advance(10000);
    QCOMPARE(ports_->writeLog(kPort).size(), kLinkOpenBytes);
    QCOMPARE(identified_, 1);
}

void TestStartupIdentification::silentRadioFailsAfterThreeAttempts()
{
    // Every reply is suppressed, so each of the three attempts runs through its time-out and its
    // delay.
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    StatusBar1.setText(2, QStringLiteral("kept"));
    qint64 failedAt = -1;
    recorder_->onShow = [&](const ShownMessage&) {
        failedAt = clock_->nowMs();
        // Checked while the box is open: status panel 3 is set only after the message has been
        // shown.
        QVERIFY(StatusBar1.text(3).isEmpty());
    };
    ident_->ConnectRadio();
    QVERIFY(clock_->advanceUntil([&] { return failedAt >= 0; }, 20000));
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Fail connect with transceiver."));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    QCOMPARE(shown.first().message.text.chn, QStringLiteral("联机失败，请使用旧版软件尝试 ！"));
    QCOMPARE(linkOpens(), 3);
    // Each attempt: 8 bytes 15 ms apart, 1000 ms of time-out, 1500 ms of delay.
    QCOMPARE(failedAt, 3 * (8 * 15 + 1000 + 1500));
    QCOMPARE(StatusBar1.text(3), QStringLiteral("Stat:"));
    QCOMPARE(StatusBar1.text(4), QStringLiteral("Communication fault."));
    // Panel 2 is left as it was; the failure writes panels 3 and 4.
    QCOMPARE(StatusBar1.text(2), QStringLiteral("kept"));
    QCOMPARE(identified_, 0);
    QVERIFY(!ident_->running());
    QVERIFY(!ident_->portOpen());
}

void TestStartupIdentification::wrongTerminatorCountsAsASilentAttempt()
{
    // The first identification reply has a wrong terminator. That attempt ends on its time-out
    // with the port closed and no band panel filled, and the second attempt's good reply
    // identifies the radio.
    radio_->addFault(Fault::WrongTerminator, ReplyKind::Ident, 0, 1);
    ident_->ConnectRadio();
    QVERIFY(clock_->advanceUntil([this] { return radio_->answered(ReplyKind::Ident) == 1 && !ports_->isOpen(kPort); },
                                 5000));
    QVERIFY(StatusBar1.text(8).isEmpty());
    QVERIFY(clock_->advanceUntil([this] { return identified_ > 0; }, 5000));
    QCOMPARE(linkOpens(), 2);
    QCOMPARE(StatusBar1.text(8), QStringLiteral(" 136-- 174 MHZ"));
}

void TestStartupIdentification::connectRadioStartsOverWithTwoRetries()
{
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    ident_->ConnectRadio();
    // 120 + 1000 + 700 = 1820 ms, past the first time-out and 700 ms into the 1500 ms delay.
    clock_->advance(8 * 15 + 1000 + 700);  // inside the first retry delay
    QCOMPARE(linkOpens(), 1);
    ident_->ConnectRadio();  // the port dialog confirmed a port
    QVERIFY(clock_->advanceUntil([this] { return recorder_->count() > 0; }, 20000));
    recorder_->takeAll();
    // The old pending retry did not run: three fresh attempts.
    QCOMPARE(linkOpens(), 1 + 3);
}

// With PortError -1, ConnectRadio shows the port message before it returns and starts no attempt,
// so no other message follows.
void TestStartupIdentification::noPortShowsThePortMessageOnce()
{
    CommPortNo = 1;  // the scan found nothing
    PortError = -1;
    ident_->ConnectRadio();
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Communication Port Open Error ！"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    QCOMPARE(PortError, -1);
    QVERIFY(!ident_->running());
    clock_->advance(20000);
    QCOMPARE(recorder_->count(), 0);
}

// TryOpenPort shows nothing. The loop scans ports 8 down to 1, and only port 7, added here, opens,
// leaving PortError 0 and the port open.
void TestStartupIdentification::tryOpenPortIsSilent()
{
    ports_->addPort(7);
    for (int port = 8; port >= 1; --port) {
        CommPortNo = port;
        ident_->TryOpenPort();
        if (PortError == 0)
            break;
    }
    QCOMPARE(CommPortNo, 7);
    QVERIFY(ident_->portOpen());
    ident_->closePort();
    QVERIFY(!ident_->portOpen());
    CommPortNo = 9;
    // A port with nothing behind it sets PortError to -1, still without a message.
    ident_->TryOpenPort();
    QCOMPARE(PortError, -1);
    QCOMPARE(recorder_->count(), 0);
}

void TestStartupIdentification::portThatFailsAtARetryStopsWithoutTheFailureMessage()
{
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    ident_->ConnectRadio();
    // 120 + 1000 + 100 ms puts the cable pull inside the first retry delay, so the second
    // attempt's port open fails.
    clock_->advance(8 * 15 + 1000 + 100);
    ports_->pullCable(kPort);
    clock_->advance(20000);
    // Only the port message appears; the connection-failure message and its status panel text are
    // not produced.
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Communication Port Open Error ！")});
    QVERIFY(StatusBar1.text(3).isEmpty());
    QVERIFY(!ident_->running());
}

void TestStartupIdentification::replyBeforeTheWholeFrameIsOutIdentifiesNothing_data()
{
    // A reply comes when this many bytes of the frame are out.
    QTest::addColumn<int>("bytesOut");
    // The next byte cannot be written: the frame is lost.
    QTest::addColumn<bool>("byteLost");
    QTest::newRow("while the frame goes out") << 3 << false;
    QTest::newRow("after a byte of the frame was lost") << 2 << true;
}

void TestStartupIdentification::replyBeforeTheWholeFrameIsOutIdentifiesNothing()
{
    QFETCH(int, bytesOut);
    QFETCH(bool, byteLost);
    // The radio itself does not answer the first attempt.
    if (!byteLost)
        radio_->addFault(Fault::Silent, ReplyKind::Ident, 0, 1);
    ident_->ConnectRadio();
    QVERIFY(clock_->advanceUntil([&] { return ports_->writes(kPort).size() >= bytesOut; }, 1000));
    if (byteLost) {
        ports_->failWrites(kPort, true);
        QVERIFY(clock_->advanceUntil([&] { return ports_->failedWrites(kPort) > 0; }, 1000));
        ports_->failWrites(kPort, false);
        clock_->advance(200);  // the whole frame would be out by now
    }
    // A whole, correct identification reply arrives while the attempt's frame is unfinished or
    // broken, and it identifies nothing.
    ports_->inject(kPort, radio_->identReply());
    QCOMPARE(identified_, 0);
    QCOMPARE(StatusBar1.text(IdentPanel::Model), QString());
    // The next attempt's reply identifies the radio.
    QVERIFY(clock_->advanceUntil([this] { return identified_ > 0; }, 10000));
    // The port is opened once per attempt; the second attempt's reply is the one taken.
    QCOMPARE(ports_->opens(kPort), 2);
}

QTEST_GUILESS_MAIN(TestStartupIdentification)
#include "tst_startup_identification.moc"
