// The whole-image read and write dialogs in the application, opened from
// the main window's menus, against the radio simulator in process on
// virtual time.

#include "app/mdimain.h"
#include "channels/ui/frm_chann.h"
#include "core/five_tone_tables.h"
#include "core/freq_codec.h"
#include "core/memory_image.h"
#include "core/model_bands.h"
#include "core/status_panels.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "link/startup_identification.h"
#include "link/ui/form_comm_read.h"
#include "link/ui/form_comm_write.h"
#include "link/ui/form_write_password.h"
#include "platform/geometry.h"
#include "platform/kit_button.h"
#include "platform/kit_text.h"
#include "support/image_rows.h"
#include "support/message_recorder.h"
#include "support/radio_simulator.h"
#include "support/sim_port.h"
#include "support/virtual_clock.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QtTest>
#include <memory>

namespace {

// Drives the read, write and password dialogs through the main window's menus and toolbar against
// a simulated radio on a simulated serial port, with a virtual clock that only moves when a test
// advances it, so time-outs and retries land on exact milliseconds. Before every test function and
// data row, init builds a fresh message recorder, clock, port factory and radio, attaches the
// radio to port 3 and starts the main window, which must identify the radio first. cleanup unloads
// every window before resetting the simulators, and finally requires that every shown message was
// taken. A test triggers a dialog, clicks its button, then runs the clock with advanceUntil or
// runTransfer. It then checks shown messages, the label and bar history collected in Shown, the
// bytes written to the port and what the radio heard.
constexpr int kPort = 3;
// Upper bound, in virtual milliseconds, for advanceUntil waits on a whole transfer; if the
// condition is still false after 600000 ms, the wait returns false and the QVERIFY around it
// fails.
constexpr qint64 kLongEnough = 600000;
// Both the read and the write dialog show this text when the radio never answers.
const QString kFailConnect = QStringLiteral("Fail connect with transceiver.");

// What the dialog's bar and label showed, one entry per change.
struct Shown {
    // Each distinct label text in the order it appeared; consecutive repeats collapse, so 200
    // block reads give 200 entries, not one per clock step.
    QStringList labels;
    // The bar's value at each change, or -1 while the bar is hidden, so a hidden bar is not
    // confused with one shown at 0.
    QList<int> bars;
    // Called on every clock step; appends only when the value differs from the last entry, so both
    // lists record changes rather than samples.
    void take(const WholeImageDialog& dialog)
    {
        const QString label = dialog.Label_tr_count->text();
        if (labels.isEmpty() || labels.last() != label)
            labels << label;
        const int bar = dialog.ProgressBar1->isHidden() ? -1 : dialog.ProgressBar1->value();
        if (bars.isEmpty() || bars.last() != bar)
            bars << bar;
    }
};

// Counts link-open frames the radio heard; startUp clears the log, so 1 means the transfer started
// once and more than 1 means it retried.
int LinkOpens(const RadioSimulator& radio)
{
    return radio.heardCount(RadioSimulator::Heard::LinkOpen);
}

// The three dialogs with a transfer of their own, each opened fresh from its
// menu item.
enum class Dialog { Read, Write, PassWord };

// PassWord is the fall-through of the chained conditional, so any value other than Read or Write
// yields the password menu item.
QAction* MenuItem(const MDImain& main, Dialog dialog)
{
    return dialog == Dialog::Read ? main.Prog_read : dialog == Dialog::Write ? main.Prog_write : main.PC_PassWord;
}

// Returns the loaded instance of the matching dialog class; tests compare it to nullptr after a
// close.
Window* FindDialog(Dialog dialog)
{
    if (dialog == Dialog::Read)
        return Windows::Find<Form_Comm_Read>();
    if (dialog == Dialog::Write)
        return Windows::Find<Form_Comm_Write>();
    return Windows::Find<Form_Write_PassWord>();
}

// Presses Read, Write or Modify.
void StartDialog(Window* window, Dialog dialog)
{
    // The casts assume the window is the class FindDialog returns for the same Dialog value.
    if (dialog == Dialog::Read)
        static_cast<Form_Comm_Read*>(window)->Command_read->click();
    else if (dialog == Dialog::Write)
        static_cast<Form_Comm_Write*>(window)->Command_Write->click();
    else
        static_cast<Form_Write_PassWord*>(window)->Command_Write->click();
}

// The dialog's transfer has not ended (a read waiting to retry included).
bool DialogBusy(const Window* window, Dialog dialog)
{
    // The password dialog reports through its link(), while Read and Write share the
    // WholeImageDialog base and report through transfer().
    if (dialog == Dialog::PassWord)
        return static_cast<const Form_Write_PassWord*>(window)->link().underWay();
    return static_cast<const WholeImageDialog*>(window)->transfer().underWay();
}

}  // namespace

// Registers Dialog with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Dialog)

class TestCommDialogs : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each test function, once per data row for
    // functions that have a _data companion.
    void init();
    void cleanup();

    void readOpensIdleWithItsCaptions();
    void readFillsRowsZeroTo787AndLeavesTheRest();
    void readRefusesReadAndCancelWhileItRuns();
    void readOfASilentRadioFailsAfterFourAttempts();

    void writeSendsRowsZeroTo783WithTheToneTables();
    void writeOfAChannelOutOfBandSendsNothing_data();
    void writeOfAChannelOutOfBandSendsNothing();
    void value_outside_a_byte_that_would_be_sent_stops_the_write_data();
    void value_outside_a_byte_that_would_be_sent_stops_the_write();
    void writeChecksThePasswordItsBoxShows();
    void writeOfASilentRadioHidesTheBarThenShowsTheFault();
    void writeRefusesWriteAndCancelWhileItRuns();
    void writeRefusesCancelUntilItsFailureHasBeenReported();
    void writeToAPortThatDoesNotOpen();

    // Each _data slot fills the rows for the slot of the same name without the suffix; every row
    // runs as its own test with a fresh init.
    void opening_again_mid_transfer_ended_it_without_a_word_data();
    void opening_again_mid_transfer_ended_it_without_a_word();
    void opening_again_a_read_waiting_to_retry_ended_it_without_a_word();
    void closing_by_the_frame_mid_transfer_ended_it_without_a_word_data();
    void closing_by_the_frame_mid_transfer_ended_it_without_a_word();
    void toolbarOpensFreshInstances();

private:
    MDImain* startUp();
    // Runs the clock until the dialog's transfer has ended, noting every
    // change of its bar and label.
    bool runTransfer(const WholeImageDialog& dialog, Shown* display = nullptr);

    // The recorder is reset last in cleanup, because its verifyAllTaken check needs it after
    // everything else has gone.
    std::unique_ptr<MessageRecorder> recorder_;
    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<SimPortFactory> ports_;
    std::unique_ptr<RadioSimulator> radio_;
    // Obtained from Windows::Load and not deleted here; cleanup releases it through
    // Windows::UnloadAll.
    MDImain* main_ = nullptr;
};

void TestCommDialogs::init()
{
    recorder_ = std::make_unique<MessageRecorder>();
    clock_ = std::make_unique<VirtualClock>();
    ports_ = std::make_unique<SimPortFactory>();
    radio_ = std::make_unique<RadioSimulator>();
    // The first password is what the read dialog's box shows when it opens; the write dialog opens
    // with a different one, which this radio refuses.
    radio_->setPasswords("583920", "");
    ports_->attach(kPort, *radio_);
    // A fixed screen size keeps the window geometry that readOpensIdleWithItsCaptions compares
    // stable.
    SetScreenSize(QSize(1280, 800));
    // English captions; every expected text below is English unless a test switches this to 1.
    LangChinese = 0;
    main_ = startUp();
    QVERIFY(main_ != nullptr);
    // The start-up must have found the radio on the simulated port, not some other port number.
    QCOMPARE(CommPortNo, kPort);
}

void TestCommDialogs::cleanup()
{
    // Windows go first, while the port factory and radio they talk through still exist.
    Windows::UnloadAll();
    // Delivers pending deleteLater events now, so unloaded windows are destroyed before the
    // simulators below are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetScreenSize(QSize());
    StatusBar1.clear();
    ports_.reset();
    radio_.reset();
    clock_.reset();
    // Fails the test if any message shown during it was not consumed with takeAll, takeTexts or
    // similar.
    QVERIFY(recorder_->verifyAllTaken());
    recorder_.reset();
}

MDImain* TestCommDialogs::startUp()
{
    MDImain* main = Windows::Load<MDImain>();
    if (main == nullptr)
        return nullptr;
    // The radio on the found port is identified after the start-up.
    if (!clock_->advanceUntil([main] { return !main->Identification().running(); }, 10000))
        return nullptr;
    // The status bar's third panel must show the identified model.
    if (StatusBar1.text(2) != QLatin1String("TR-UV1"))
        return nullptr;
    // Clearing the write log and the heard list here means counts in each test cover only what
    // that test caused; for example, a LinkOpens of 1 is the dialog's own open, not start-up's.
    ports_->clearWrites(kPort);
    radio_->heard.clear();
    return main;
}

bool TestCommDialogs::runTransfer(const WholeImageDialog& dialog, Shown* display)
{
    // The password dialog can close and be deleted while the clock runs; the QPointer turns null
    // instead of dangling.
    const QPointer<const WholeImageDialog> alive(&dialog);
    if (display != nullptr)
        display->take(dialog);
    return clock_->advanceUntil(
        [&] {
            // A dialog that is gone or unloaded counts as ended, so the wait returns true.
            if (alive.isNull() || !alive->isLoaded())
                return true;
            if (display != nullptr)
                display->take(*alive);
            // Ended means the transfer is not busy and the port is closed as well, so the wait
            // covers the close that follows the last block.
            return !alive->transfer().busy() && !ports_->isOpen(kPort);
        },
        kLongEnough);
}

// Fresh read dialog: checks captions, the masked password (six characters shown as six asterisks),
// the empty label and the bar at 0.
void TestCommDialogs::readOpensIdleWithItsCaptions()
{
    main_->Prog_read->trigger();
    auto* dialog = Windows::Find<Form_Comm_Read>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Read Data From Radio"));
    QCOMPARE(dialog->Command_read->caption(), QStringLiteral("Read"));
    QCOMPARE(dialog->Command_Cancel->caption(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->Command_Help->caption(), QStringLiteral("Help"));
    QCOMPARE(dialog->Label_PassWord->text(), QStringLiteral("PassWord"));
    QCOMPARE(dialog->Label_PassWord->buddy(), dialog->Text_PassWord);
    QCOMPARE(dialog->Text_PassWord->text(), QStringLiteral("583920"));
    QCOMPARE(dialog->Text_PassWord->displayText(), QStringLiteral("******"));
    QVERIFY(!dialog->ProgressBar1->isHidden());
    QCOMPARE(dialog->ProgressBar1->value(), 0);
    QCOMPARE(dialog->Label_tr_count->text(), QString());
    QCOMPARE(dialog->CloseReq, 0);
    // Twips, to the pixel.
    QVERIFY(qAbs(dialog->Width() - main_->Width() / 3) <= 15);
    QVERIFY(qAbs(dialog->Height() - main_->Height() / 3) <= 15);
    // Centred horizontally; vertically placed a third of the free height down, not half.
    QVERIFY(qAbs(dialog->Left() - (main_->Width() - dialog->Width()) / 2) <= 15);
    QVERIFY(qAbs(dialog->Top() - (main_->Height() - dialog->Height()) / 3) <= 15);

    // Help does nothing; the close poller leaves the dialog alone.
    const int opens = ports_->opens(kPort);
    // Help, plus 5 virtual seconds of the dialog's polling, must neither close it nor open the
    // port.
    dialog->Command_Help->click();
    clock_->advance(5000);
    QCOMPARE(Windows::Find<Form_Comm_Read>(), dialog);
    QCOMPARE(ports_->opens(kPort), opens);

    // Triggering the menu again on an idle dialog gives a new instance, which picks up the
    // switched language.
    LangChinese = 1;
    main_->Prog_read->trigger();
    dialog = Windows::Find<Form_Comm_Read>();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("从对讲机读取数据"));
    QCOMPARE(dialog->Command_read->caption(), QStringLiteral("读取"));
    QCOMPARE(dialog->Label_PassWord->text(), QStringLiteral("读写密码"));

    // An idle dialog closes on Cancel.
    dialog->Command_Cancel->click();
    QCOMPARE(Windows::Find<Form_Comm_Read>(), nullptr);
}

void TestCommDialogs::readFillsRowsZeroTo787AndLeavesTheRest()
{
    // Radio memory and Edata get different patterns, so each cell shows whether it came from the
    // radio or was left alone.
    radio_->fillRowPattern(1);
    const MemoryImage before = Edata;
    main_->Prog_read->trigger();
    auto* dialog = Windows::Find<Form_Comm_Read>();
    // Runs when the completion message appears: by then the transfer is no longer busy and the bar
    // has stopped at 99, but the label still shows block 200 because the final label comes after
    // the message.
    recorder_->onShow = [&](const ShownMessage&) {
        // The message comes before the label, with the bar where it stopped.
        QCOMPARE(dialog->Label_tr_count->text(), QStringLiteral("Reading 200 Data Block"));
        QCOMPARE(dialog->ProgressBar1->value(), 99);
        QVERIFY(!dialog->transfer().busy());
    };
    dialog->Command_read->click();
    Shown display;
    QVERIFY(runTransfer(*dialog, &display));
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Complete reading data from the transceiver."));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));

    // 202 labels in all: the connect text, one per block from 1 to 200, then the final text.
    QStringList expected{QStringLiteral("Connecting with transceiver. ")};
    for (int n = 1; n <= 200; ++n)
        expected << QStringLiteral("Reading %1 Data Block").arg(n);
    expected << QStringLiteral("Read Data is Ok ！");
    QCOMPARE(display.labels, expected);
    QCOMPARE(display.bars.first(), 0);
    QCOMPARE(display.bars.last(), 99);
    // The bar never goes backwards between its first value 0 and its last value 99.
    QVERIFY(std::is_sorted(display.bars.begin(), display.bars.end()));

    for (int row = 0; row < kImageRows; ++row) {
        for (int c = 0; c < kRowBytes; ++c) {
            // Row 787 maps to radio address 787*16 = 0x3130; rows after WholeRead.lastRow() must
            // keep their earlier value even though later blocks are read.
            const int want = row <= Area::WholeRead.lastRow() ? radio_->memoryByte(row * 16 + c) : before(row, c);
            QCOMPARE(static_cast<int>(Edata(row, c)), want);
        }
    }
    // 201 requests: address 0x0000 twice, the password block, nothing written.
    QList<int> reads;
    for (const RadioSimulator::Heard& h : radio_->heard) {
        // Only requests of kBlockBytes length are counted, so any other read the radio hears is
        // left out.
        if (h.kind == RadioSimulator::Heard::Read && h.length == kBlockBytes)
            reads << h.address;
    }
    QCOMPARE(reads.size(), 201);
    QCOMPARE(reads.mid(0, 3), (QList<int>{0x0000, 0x0000, 0x0040}));
    // 0x31C0 is the highest block address requested; a read sends no write frames.
    QCOMPARE(reads.last(), 0x31C0);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 0);
    QVERIFY(!ports_->isOpen(kPort));
    QCOMPARE(Windows::Find<Form_Comm_Read>(), dialog);  // stays open
}

void TestCommDialogs::readRefusesReadAndCancelWhileItRuns()
{
    main_->Prog_read->trigger();
    auto* dialog = Windows::Find<Form_Comm_Read>();
    dialog->Command_read->click();
    QVERIFY(clock_->advanceUntil(
        [&] { return dialog->Label_tr_count->text() == QLatin1String("Reading 20 Data Block"); }, 60000));
    dialog->Command_read->click();
    // A second Read mid-transfer is refused with a message and does not restart anything;
    // LinkOpens later stays 1.
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating with transceiver .")});
    dialog->Command_Cancel->click();
    // Cancel mid-transfer is refused too, and the dialog stays loaded.
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating，don't close the window. ,")});
    QCOMPARE(Windows::Find<Form_Comm_Read>(), dialog);
    QVERIFY(runTransfer(*dialog));
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete reading data from the transceiver.")});
    QCOMPARE(LinkOpens(*radio_), 1);
    // Idle again: Cancel closes it.
    dialog->Command_Cancel->click();
    QCOMPARE(Windows::Find<Form_Comm_Read>(), nullptr);
}

void TestCommDialogs::readOfASilentRadioFailsAfterFourAttempts()
{
    // From the first frame on, the radio never replies.
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    const MemoryImage before = Edata;
    main_->Prog_read->trigger();
    auto* dialog = Windows::Find<Form_Comm_Read>();
    qint64 failedAt = -1;
    recorder_->onShow = [&](const ShownMessage&) { failedAt = clock_->nowMs(); };
    dialog->Command_read->click();
    QVERIFY(clock_->advanceUntil([&] { return recorder_->count() > 0; }, 60000));
    QCOMPARE(recorder_->takeTexts(), QStringList{kFailConnect});
    const QList<SimPortFactory::Written> log = ports_->writeLog(kPort);
    // Four attempts, each sending only the link-open frame and nothing after it.
    QCOMPARE(log.size(), 4);
    for (const SimPortFactory::Written& w : log)
        QCOMPARE(w.bytes, LinkOpenBytes());
    // The gap between the first two attempts' frames is the sum the test pins.
    QCOMPARE(log.at(1).atMs - log.at(0).atMs, 1000 + 3000 + 15);
    // After the fourth frame, the failure shows after 1000 + 3000 ms without the extra 15, so no
    // fifth attempt is started.
    QCOMPARE(failedAt, log.last().atMs + 1000 + 3000);
    QCOMPARE(dialog->ProgressBar1->value(), 0);
    QCOMPARE(dialog->Label_tr_count->text(), QStringLiteral("Communication fault."));
    // A failed read leaves Edata untouched and the port closed.
    QVERIFY(Edata == before);
    QVERIFY(!ports_->isOpen(kPort));
    QVERIFY(!dialog->transfer().busy());
}

void TestCommDialogs::writeSendsRowsZeroTo783WithTheToneTables()
{
    radio_->fillRowPattern(1);
    const QByteArray radioBefore = radio_->memory;
    Edata = RowPatternImage(2);
    MemoryImage expected = Edata;
    // The write puts the five-tone tables into Edata before sending, so the expected image has
    // them too.
    InitFiveToneTables(expected);
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Write Data to Radio"));
    QCOMPARE(dialog->Command_Write->caption(), QStringLiteral("Write"));
    // The box opens with a password this radio refuses, so it is replaced by the radio's.
    QCOMPARE(dialog->Text_PassWord->text(), QStringLiteral("263958"));
    dialog->Text_PassWord->setText(QStringLiteral("583920"));
    recorder_->onShow = [&](const ShownMessage&) {
        // At the completion message, the label still shows the last block number and the bar
        // stands at 99.
        QCOMPARE(dialog->Label_tr_count->text(), QStringLiteral("Writing  783  Data Block"));
        QCOMPARE(dialog->ProgressBar1->value(), 99);
    };
    dialog->Command_Write->click();
    Shown display;
    QVERIFY(runTransfer(*dialog, &display));
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Complete Written the data to transceiver."));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));

    QCOMPARE(display.labels.at(0), QStringLiteral("Connecting with transceiver. "));
    QCOMPARE(display.labels.at(1), QStringLiteral("Writing  1  Data Block"));
    QCOMPARE(display.labels.at(display.labels.size() - 2), QStringLiteral("Writing  783  Data Block"));
    QCOMPARE(display.labels.last(), QStringLiteral("Data Writed ！"));
    // The connect text, 783 block labels, then the final text.
    QCOMPARE(display.labels.size(), 1 + 783 + 1);
    QCOMPARE(display.bars.last(), 99);

    QVERIFY(Edata == expected);  // the tone tables were written into the image
    for (int a = 0; a < RadioSimulator::kMemoryBytes; ++a) {
        // Address 0x30FF is row 783, column 15, the last byte sent; from 0x3100 upward the radio
        // keeps its earlier pattern.
        const int want = a <= 0x30FF ? expected(a / 16, a % 16) : static_cast<std::uint8_t>(radioBefore.at(a));
        QCOMPARE(radio_->memoryByte(a), want);
    }
    QList<int> written;
    for (const RadioSimulator::Heard& h : radio_->heard) {
        if (h.kind == RadioSimulator::Heard::Write)
            written << h.address;
    }
    // 784 writes at addresses 0, 16, 32 and so on up to 783*16, in order.
    QCOMPARE(written.size(), 784);
    for (int k = 0; k < written.size(); ++k)
        QCOMPARE(written.at(k), 16 * k);
    QVERIFY(!ports_->isOpen(kPort));
}

void TestCommDialogs::writeOfAChannelOutOfBandSendsNothing_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("message");
    // Column 0 carries the receive frequency and column 4 the transmit frequency; the message text
    // is pinned exactly as the dialog builds it.
    QTest::newRow("channel 0 receive below VHF")
        << 0 << 0 << "135.99000"
        << "Channel 0that Receiving or transmitting frequency  out of frequency limitation range ";
    QTest::newRow("channel 57 transmit between the bands")
        << 57 << 4 << "300.00000"
        << "Channel 57that Receiving or transmitting frequency  out of frequency limitation range ";
    QTest::newRow("channel 199 above UHF")
        << 199 << 4 << "471.00000"
        << "Channel 199that Receiving or transmitting frequency  out of frequency limitation range ";
}

void TestCommDialogs::writeOfAChannelOutOfBandSendsNothing()
{
    QFETCH(int, channel);
    QFETCH(int, column);
    QFETCH(QString, freq);
    QFETCH(QString, message);
    Edata = RowPatternImage(2);
    // Puts the frequency text into the given channel and column of the image.
    PutFreq(freq, channel, column, Edata);
    const MemoryImage before = Edata;
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    const int opens = ports_->opens(kPort);
    dialog->Command_Write->click();
    // The refusal is synchronous: the message is already recorded when the click returns.
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    clock_->advance(20000);
    QCOMPARE(ports_->opens(kPort), opens);
    QVERIFY(ports_->writes(kPort).isEmpty());
    // Edata is unchanged, so the band check runs before the tone tables are written into the
    // image.
    QVERIFY(Edata == before);  // not even the tone tables
    QCOMPARE(dialog->Label_tr_count->text(), QString());
    QVERIFY(!dialog->transfer().busy());
}

void TestCommDialogs::value_outside_a_byte_that_would_be_sent_stops_the_write_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("refused");
    // Cells are 16-bit, so values outside 0..255 can be stored; the flag says whether the write
    // must refuse before opening the port.
    QTest::newRow("-1 in a tone of channel 0") << 0 << 9 << -1 << true;
    QTest::newRow("256 in the last row sent") << 783 << 15 << 256 << true;
    QTest::newRow("300 in the 16th row of a tone page") << 527 << 0 << 300 << true;
    // Row 520 is overwritten by the tone tables before the range check, so its 999 never reaches
    // the check.
    QTest::newRow("999 in a tone table row, written over") << 520 << 3 << 999 << false;
    // Row 784 is past the last row sent, so it is not checked.
    QTest::newRow("256 in a row not sent") << 784 << 0 << 256 << false;
}

void TestCommDialogs::value_outside_a_byte_that_would_be_sent_stops_the_write()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, value);
    QFETCH(bool, refused);
    Edata = RowPatternImage(2);
    Edata(row, col) = static_cast<std::int16_t>(value);
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    dialog->Text_PassWord->setText(QStringLiteral("583920"));
    const int opens = ports_->opens(kPort);
    dialog->Command_Write->click();
    // A refused write names the row, opens no port and sends nothing for 20 virtual seconds.
    if (refused) {
        const QList<ShownMessage> shown = recorder_->takeAll();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(
            shown.first().text,
            QStringLiteral("Row %1 of the data holds a value out of 0..255, nothing is written to the transceiver.")
                .arg(row));
        clock_->advance(20000);
        QCOMPARE(ports_->opens(kPort), opens);
        QVERIFY(ports_->writes(kPort).isEmpty());
        QVERIFY(!dialog->transfer().busy());
        return;
    }
    // Otherwise, the full write of 784 blocks completes normally.
    QVERIFY(runTransfer(*dialog));
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete Written the data to transceiver.")});
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 784);
}

void TestCommDialogs::writeChecksThePasswordItsBoxShows()
{
    // The box opens with 263958, and that is what is checked.
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    dialog->Command_Write->click();
    QVERIFY(runTransfer(*dialog));
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    // The refusal shows this text and title exactly as pinned; no block is written, and the label
    // stays at the connect text.
    QCOMPARE(shown.first().text, QStringLiteral("PassWord Error, Reading Stop"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 0);
    QCOMPARE(dialog->Label_tr_count->text(), QStringLiteral("Connecting with transceiver. "));

    // A radio without password takes any.
    radio_->setPasswords("", "");
    // The same dialog can run again after a refused write, and this time it completes.
    dialog->Command_Write->click();
    QVERIFY(runTransfer(*dialog));
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete Written the data to transceiver.")});
}

void TestCommDialogs::writeOfASilentRadioHidesTheBarThenShowsTheFault()
{
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    qint64 failedAt = -1;
    // At the failure message, the bar is hidden at 0 and the label is empty; the fault text
    // appears in the label only afterwards.
    recorder_->onShow = [&](const ShownMessage&) {
        failedAt = clock_->nowMs();
        QVERIFY(dialog->ProgressBar1->isHidden());
        QCOMPARE(dialog->ProgressBar1->value(), 0);
        QCOMPARE(dialog->Label_tr_count->text(), QString());
    };
    dialog->Command_Write->click();
    QVERIFY(clock_->advanceUntil([&] { return recorder_->count() > 0; }, 60000));
    QCOMPARE(recorder_->takeTexts(), QStringList{kFailConnect});
    const QList<SimPortFactory::Written> log = ports_->writeLog(kPort);
    // Unlike a read, a write does not retry after a silent attempt, and nothing more is sent even
    // 30 s later.
    QCOMPARE(log.size(), 1);  // no retry
    QCOMPARE(failedAt, log.last().atMs + 1000 + 5000);
    QCOMPARE(dialog->Label_tr_count->text(), QStringLiteral("Communication fault."));
    clock_->advance(30000);
    QCOMPARE(ports_->writeLog(kPort).size(), 1);
    QVERIFY(!ports_->isOpen(kPort));
}

void TestCommDialogs::writeRefusesWriteAndCancelWhileItRuns()
{
    // No password on the radio, so the write runs to block 100.
    radio_->setPasswords("", "");
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    dialog->Command_Write->click();
    QVERIFY(clock_->advanceUntil(
        [&] { return dialog->Label_tr_count->text() == QLatin1String("Writing  100  Data Block"); }, 60000));
    dialog->Command_Write->click();
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating with transceiver .")});
    dialog->Command_Cancel->click();
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating，don't close the window. ,")});
    QVERIFY(runTransfer(*dialog));
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete Written the data to transceiver.")});
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 784);
}

// The run lasts from the start through the reply time-out and the 5 s wait until the failure
// message; every Cancel pressed in that span is refused.
void TestCommDialogs::writeRefusesCancelUntilItsFailureHasBeenReported()
{
    // Cancel pressed every half second, through the reply time-out and the
    // wait before the failure message: every press is refused, so a write
    // that may have left the radio half written is always reported.
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    dialog->Command_Write->click();
    int presses = 0;
    for (;;) {
        // Half a virtual second per step; the loop ends as soon as the failure message is shown.
        clock_->advance(500);
        if (recorder_->count() > 0)
            break;
        dialog->Command_Cancel->click();
        QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating，don't close the window. ,")});
        QCOMPARE(Windows::Find<Form_Comm_Write>(), dialog);
        // Caps the loop at 200 presses (100 virtual seconds), so a message that never comes fails
        // the test instead of hanging it.
        QVERIFY(++presses < 200);
    }
    // At least 10 presses at 500 ms apart means the refusals lasted at least 5 s.
    QVERIFY(presses >= 10);  // the last ones inside the 5 s wait
    QCOMPARE(recorder_->takeTexts(), QStringList{kFailConnect});
    // Once the failure has been reported, Cancel closes the dialog.
    dialog->Command_Cancel->click();
    QCOMPARE(Windows::Find<Form_Comm_Write>(), nullptr);
}

void TestCommDialogs::writeToAPortThatDoesNotOpen()
{
    // The simulated port now fails to open.
    ports_->pullCable(kPort);
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    dialog->Command_Write->click();
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
             QStringLiteral("Communication port is error, please setting right communication port . ！"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    // The open failure is reported synchronously and leaves PortError at -1, with nothing busy and
    // the dialog's label and bar untouched.
    QCOMPARE(PortError, -1);
    QVERIFY(!dialog->transfer().busy());
    QCOMPARE(dialog->Label_tr_count->text(), QString());
    QCOMPARE(dialog->ProgressBar1->value(), 0);
}

void TestCommDialogs::opening_again_mid_transfer_ended_it_without_a_word_data()
{
    QTest::addColumn<Dialog>("dialog");
    // The password dialog has only a menu row.
    QTest::addColumn<QString>("toolbarKey");  // empty: the menu item
    QTest::newRow("Read, menu") << Dialog::Read << QString();
    QTest::newRow("Read, toolbar") << Dialog::Read << QStringLiteral("read");
    QTest::newRow("Write, menu") << Dialog::Write << QString();
    QTest::newRow("Write, toolbar") << Dialog::Write << QStringLiteral("write");
    QTest::newRow("PassWord, menu") << Dialog::PassWord << QString();
}

void TestCommDialogs::opening_again_mid_transfer_ended_it_without_a_word()
{
    QFETCH(Dialog, dialog);
    QFETCH(QString, toolbarKey);
    radio_->setPasswords("", "");
    // Opens the dialog the way the row selects: its menu item, or the toolbar button with that
    // key.
    auto open = [&] {
        if (toolbarKey.isEmpty())
            MenuItem(*main_, dialog)->trigger();
        else
            main_->Toolbar1_ButtonClick(toolbarKey);
    };

    open();
    QPointer<Window> running = FindDialog(dialog);
    StartDialog(running, dialog);
    // Midway, between two frames (the password dialog sends a byte per write:
    // the link-open frame and its block request), the port held.
    QVERIFY(clock_->advanceUntil([&] { return ports_->writes(kPort).size() >= (dialog == Dialog::PassWord ? 13 : 6); },
                                 60000));
    // Loading another window and bringing it forward makes the running dialog inactive, so the
    // next step can show it being brought back.
    Windows::BringForward(Windows::Load<frm_chann>());  // another window is the active one
    QVERIFY(main_->activeChild() != running.data());

    // Chosen twice: the running dialog comes forward, its transfer goes on.
    open();
    open();
    QCOMPARE(FindDialog(dialog), running.data());
    QCOMPARE(main_->activeChild(), running.data());
    QVERIFY(DialogBusy(running, dialog));
    QCOMPARE(recorder_->count(), 0);
    QVERIFY(clock_->advanceUntil([&] { return recorder_->count() > 0; }, kLongEnough));
    const QStringList done{QStringLiteral("Complete reading data from the transceiver."),
                           QStringLiteral("Complete Written the data to transceiver."),
                           QStringLiteral("PassWord Modify Success ! ")};
    // Indexing by the enum value relies on Read, Write and PassWord being 0, 1 and 2, matching the
    // order of this list.
    QCOMPARE(recorder_->takeTexts(), QStringList{done.at(static_cast<int>(dialog))});
    // The transfer opened the link only once, so reopening the dialog did not restart it.
    QCOMPARE(LinkOpens(*radio_), 1);
    if (dialog == Dialog::Write)
        QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), Area::WholeWrite.rows);
    if (dialog == Dialog::PassWord) {
        // The changed dialog closes itself.
        clock_->advance(1000);
        QVERIFY(running.isNull() || !running->isLoaded());
        return;
    }
    // Idle, it opens fresh again.
    open();
    QVERIFY(FindDialog(dialog) != nullptr);
    QVERIFY(FindDialog(dialog) != running.data());
}

void TestCommDialogs::opening_again_a_read_waiting_to_retry_ended_it_without_a_word()
{
    // A read whose attempt went unanswered waits to start again: chosen
    // again, its dialog comes forward and the read goes on to its end.
    radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    MenuItem(*main_, Dialog::Read)->trigger();
    QPointer<Window> running = FindDialog(Dialog::Read);
    StartDialog(running, Dialog::Read);
    // 2500 ms in, the first attempt has gone unanswered: the port is closed and transfer() is not
    // busy, yet the read still waits to retry.
    clock_->advance(2500);
    QVERIFY(!ports_->isOpen(kPort));
    QVERIFY(!static_cast<WholeImageDialog*>(running.data())->transfer().busy());
    // Choosing Read again returns the waiting dialog instead of a new one.
    MenuItem(*main_, Dialog::Read)->trigger();
    QCOMPARE(FindDialog(Dialog::Read), running.data());
    QVERIFY(clock_->advanceUntil([&] { return recorder_->count() > 0; }, kLongEnough));
    // The retries continue after the reopen, ending in one message.
    QVERIFY(LinkOpens(*radio_) > 1);
    QCOMPARE(recorder_->takeAll().size(), 1);
}

void TestCommDialogs::closing_by_the_frame_mid_transfer_ended_it_without_a_word_data()
{
    QTest::addColumn<Dialog>("dialog");
    // A true value makes the radio silent, so the close falls in a wait with the port closed
    // rather than during traffic.
    QTest::addColumn<bool>("silentRadio");  // closed in a wait before a retry or the failure message
    QTest::newRow("Read") << Dialog::Read << false;
    QTest::newRow("Read, waiting to retry") << Dialog::Read << true;
    QTest::newRow("Write") << Dialog::Write << false;
    QTest::newRow("Write, before its failure message") << Dialog::Write << true;
    QTest::newRow("PassWord") << Dialog::PassWord << false;
    QTest::newRow("PassWord, before its failure message") << Dialog::PassWord << true;
}

void TestCommDialogs::closing_by_the_frame_mid_transfer_ended_it_without_a_word()
{
    QFETCH(Dialog, dialog);
    QFETCH(bool, silentRadio);
    radio_->setPasswords("", "");
    if (silentRadio)
        radio_->addFault(Fault::Silent, ReplyKind::Any, 0, RadioSimulator::kForever);
    MenuItem(*main_, dialog)->trigger();
    QPointer<Window> running = FindDialog(dialog);
    StartDialog(running, dialog);
    // Silent: the close lands after the reply time-out, in the wait; otherwise it lands
    // mid-transfer with the port open.
    if (silentRadio) {
        // Past the reply time-out, inside the wait before the next attempt
        // (a read) or the message.
        clock_->advance(2500);
        QVERIFY(!ports_->isOpen(kPort));
    } else {
        QVERIFY(clock_->advanceUntil(
            [&] { return ports_->writes(kPort).size() >= (dialog == Dialog::PassWord ? 13 : 6); }, 60000));
        QVERIFY(ports_->isOpen(kPort));
    }
    // Busy in both cases, including the wait, so the close below happens while the transfer has
    // not ended.
    QVERIFY(DialogBusy(running, dialog));

    // Closing through the frame, unlike Cancel, is allowed while busy: the dialog unloads and
    // shows this warning once.
    running->frameWidget()->close();
    QCOMPARE(FindDialog(dialog), nullptr);
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating，don't close the window.,")});
    QVERIFY(!ports_->isOpen(kPort));
    // Nothing of it runs on: no frame, no message.
    const int sent = static_cast<int>(ports_->writes(kPort).size());
    // Thirty more virtual seconds pass without a frame or a message, so no timer of the closed
    // dialog fires.
    clock_->advance(30000);
    QCOMPARE(static_cast<int>(ports_->writes(kPort).size()), sent);
    QCOMPARE(recorder_->count(), 0);
}

void TestCommDialogs::toolbarOpensFreshInstances()
{
    main_->Toolbar1_ButtonClick(QStringLiteral("read"));
    QPointer<Form_Comm_Read> read = Windows::Find<Form_Comm_Read>();
    QVERIFY(read);
    // Each toolbar click on an idle dialog replaces it with a new instance.
    main_->Toolbar1_ButtonClick(QStringLiteral("read"));
    QVERIFY(Windows::Find<Form_Comm_Read>() != nullptr);
    QVERIFY(Windows::Find<Form_Comm_Read>() != read.data());
    main_->Toolbar1_ButtonClick(QStringLiteral("write"));
    QPointer<Form_Comm_Write> write = Windows::Find<Form_Comm_Write>();
    QVERIFY(write);
    main_->Toolbar1_ButtonClick(QStringLiteral("write"));
    QVERIFY(Windows::Find<Form_Comm_Write>() != write.data());
    // Opening the write dialog leaves the read dialog loaded.
    QVERIFY(Windows::Find<Form_Comm_Read>() != nullptr);  // the read dialog stays
}

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCommDialogs)
#include "tst_comm_dialogs.moc"
