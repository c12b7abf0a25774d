// The options window's own transfer against the radio simulator in
// process, on virtual time: what a read keeps and shows, the progress of a
// read and a write, the failures, and the window's buttons and closing
// while a transfer runs.

#include "core/status_panels.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_state.h"
#include "link/transfer_engine.h"
#include "options/opt_codes.h"
#include "options/ui/vfo_frame.h"
#include "platform/kit_focus.h"
#include "support/image_bytes.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/link_display_log.h"
#include "support/opt_window_fixture.h"
#include "support/options_area.h"
#include "support/radio_simulator.h"
#include "support/sim_port.h"
#include "support/virtual_clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

// Runs the options window's own read and write against a RadioSimulator attached to a simulated
// port, with a VirtualClock driving time so waits take no real time. init creates the link frame,
// clock, port factory and radio before setUpOptions and loadWindow. It also puts an options area
// into the radio and hooks link().onFinished to collect each TransferEnd into ends_. Tests press
// the Command_* buttons and advance the clock with runUntil or runToEnd. They then compare the
// messages recorder_ took, the progress label and bar, and the rows of Edata against the radio's
// memory.
constexpr int kPort = 5;
// Upper bound of virtual time for advanceUntil. A transfer that has not ended by then makes
// runUntil return false, and the QVERIFY around it fails.
constexpr qint64 kLongEnough = 600000;
constexpr int kFirstRow = 224;
// A read keeps rows from kFirstRow up to here. Rows after it up to kLastRow are sent by a write
// but not taken from a read.
constexpr int kLastKeptRow = 243;
constexpr int kLastRow = 255;

// Messages are compared verbatim, including their trailing spaces and punctuation.
const QString kBusy = QStringLiteral("Read-write operating with transceiver .");
const QString kCloseWarning = QStringLiteral("Read-write operating，don't close the window.,");
const QString kFail = QStringLiteral("Fail connect with transceiver.");
const QString kReadDone = QStringLiteral("Complete reading the data from transceiver.");
const QString kWriteDone = QStringLiteral("Complete Written optional parameters to the transceiver.");

// The radio's bytes of image row r.
Bytes RadioRow(const RadioSimulator& radio, int row)
{
    // Bytes are read at row * kRowBytes + column, the same layout as the image rows, so the result
    // compares directly with RowBytes.
    Bytes bytes;
    for (int c = 0; c < kRowBytes; ++c)
        bytes << radio.memoryByte(row * kRowBytes + c);
    return bytes;
}

}  // namespace

// The clock, ports and radio are created fresh in init and reset in cleanup, so no simulator state
// passes between tests.
class TestFrmOptionLink : public QObject, private OptWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void read_keeps_rows_224_to_243_and_shows_them_before_its_message();
    void write_sends_rows_224_to_255_with_its_progress();
    void port_held_by_another_window_starts_nothing();
    void failures_leave_the_area_and_the_next_read_works_data();
    void failures_leave_the_area_and_the_next_read_works();
    void buttons_while_a_read_runs_data();
    void buttons_while_a_read_runs();
    void close_during_a_read_warns_and_the_read_refreshes_the_window();
    void close_box_during_a_write_warns_closes_and_stops_it();
    void read_completed_under_the_range_message_is_not_overwritten_by_the_replacement();
    void band_bytes_that_are_no_digits_are_no_limits_data();
    void band_bytes_that_are_no_digits_are_no_limits();
    void refused_ani_is_refused_again_by_a_write_from_code_and_sent_once_typed_again();
    void ani_closed_with_its_window_unchecked_went_out_refused_data();
    void ani_closed_with_its_window_unchecked_went_out_refused();

private:
    // Advances virtual time until done returns true or kLongEnough passes, and returns whether
    // done was met.
    bool runUntil(const std::function<bool()>& done) { return clock_->advanceUntil(done, kLongEnough); }
    bool runToEnd()
    {
        // ends_ is cleared first, so only an end reported after this call counts. A test that runs
        // two transfers gets a fresh list for each.
        ends_.clear();
        return runUntil([this] { return !ends_.isEmpty(); });
    }
    // Starts a read and lets a few blocks arrive.
    void readUnderWay();

    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<SimPortFactory> ports_;
    std::unique_ptr<RadioSimulator> radio_;
    QList<TransferEnd> ends_;
};

void TestFrmOptionLink::init()
{
    BuildLinkOpenFrame();
    clock_ = std::make_unique<VirtualClock>();
    ports_ = std::make_unique<SimPortFactory>();
    radio_ = std::make_unique<RadioSimulator>();
    // The radio answers on kPort, and CommPortNo makes the window open that same port.
    ports_->attach(kPort, *radio_);
    CommPortNo = kPort;
    // Cleared here because a test expects a failed open to set it to -1.
    PortError = 0;
    setUpOptions();
    // The options area is put into the radio's memory before the window loads.
    OptionsArea::PutInto(*radio_, Edata);
    loadWindow();
    ends_.clear();
    // The hook is set after loadWindow because it belongs to that window's link.
    window_->link().onFinished = [this](TransferEnd end) { ends_ << end; };
}

void TestFrmOptionLink::cleanup()
{
    // The options are torn down before the simulator objects are reset, in reverse order of their
    // creation in init.
    tearDownOptions();
    ports_.reset();
    radio_.reset();
    clock_.reset();
}

void TestFrmOptionLink::readUnderWay()
{
    window_->Command_read->click();
    // Three answered blocks put the read past its connection, and the next check confirms it has
    // not ended yet.
    QVERIFY(runUntil([this] { return radio_->answered(ReplyKind::Block) >= 3; }));
    QVERIFY(window_->Reading());
}

void TestFrmOptionLink::read_keeps_rows_224_to_243_and_shows_them_before_its_message()
{
    const MemoryImage before = Edata;
    // LinkDisplayLog records each pair of bar value and label text as one entry, such as "33
    // Reading 3 Data Block".
    LinkDisplayLog progress(window_->link(), window_->ProgressBar1, window_->Label_tr_count);
    QStringList shownAtMessage;
    // Captures the controls at the moment the completion message is shown, to prove the window
    // refreshed before the message.
    recorder_->onShow = [&](const ShownMessage&) {
        shownAtMessage = {window_->Text_ANI->text(),
                          window_->Text_PON_MSG_D->text(),
                          window_->Frame_A->Text_Freq->text(),
                          window_->Frame_B->Text_Freq->text(),
                          window_->Frame_A->Combo_r_ctdcs->text(),
                          window_->settingList(OptIdx_Tdr)->text()};
    };
    window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kReadDone);
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    QCOMPARE(shownAtMessage, (QStringList{"13579", "AB-789", "145.50000", "435.12500", "88.5", "OFF"}));

    // The bar starts at 33 for block 3 and rises by 11 per block to 88 for block 8, then shows 100
    // for block 9.
    QCOMPARE(
        progress.entries(),
        (QStringList{"0 Connecting with transceiver. ", "33 Reading 3 Data Block", "44 Reading 4 Data Block",
                     "55 Reading 5 Data Block", "66 Reading 6 Data Block", "77 Reading 7 Data Block",
                     "88 Reading 8 Data Block", "100 Reading 9 Data Block", "100 Read optional parameters in gear. "}));
    // The radio's area as it stands, the refresh changed none of it; rows
    // 244..255 stay although the radio sent them.
    for (int r = kFirstRow; r <= kLastKeptRow; ++r)
        QCOMPARE(RowBytes(Edata, r), RadioRow(*radio_, r));
    // Rows past the kept range stay as they were before the read.
    for (int r = kLastKeptRow + 1; r <= kLastRow; ++r)
        QCOMPARE(RowBytes(Edata, r), RowBytes(before, r));
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Read), 9);  // the password block and eight blocks
    QVERIFY(!window_->Reading());
}

void TestFrmOptionLink::write_sends_rows_224_to_255_with_its_progress()
{
    LinkDisplayLog progress(window_->link(), window_->ProgressBar1, window_->Label_tr_count);
    QString labelAtMessage;
    int barAtMessage = -1;
    recorder_->onShow = [&](const ShownMessage&) {
        labelAtMessage = window_->Label_tr_count->text();
        barAtMessage = window_->ProgressBar1->value();
    };
    window_->Command_Write->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kWriteDone);
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    // The message appears while the label still shows the last block, 31, and the bar stands at
    // 96.
    QCOMPARE(labelAtMessage, QStringLiteral("Writing  31  Data Block"));
    QCOMPARE(barAtMessage, 96);

    QStringList expected{"0 Connecting with transceiver. "};
    // Block n shows n*100/32 in integer division: block 1 gives 3, block 16 gives 50, block 31
    // gives 96.
    for (int n = 1; n <= 31; ++n)
        expected << QStringLiteral("%1 Writing  %2  Data Block").arg(n * 100 / 32).arg(n);
    expected << QStringLiteral("96 Complete Written optional parameters ");
    QCOMPARE(progress.entries(), expected);
    for (int r = kFirstRow; r <= kLastRow; ++r)
        QCOMPARE(RadioRow(*radio_, r), RowBytes(Edata, r));
    // The radio hears 32 writes for the 32 rows, while the label counts blocks only up to 31.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 32);
}

void TestFrmOptionLink::port_held_by_another_window_starts_nothing()
{
    // A second port opened on kPort first, so the window's own open of that port fails.
    std::unique_ptr<CommPort> other = CreateCommPort();
    QVERIFY(other->open(kPort));
    window_->Command_read->click();
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Communication Port Open Error ！"));
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt"));
    QCOMPARE(PortError, -1);
    QVERIFY(!window_->Reading());
    QVERIFY(window_->ProgressBar1->isHidden());
    QCOMPARE(window_->Label_tr_count->text(), QString());
    // Advancing the clock shows that no frame reaches the radio later either.
    clock_->advance(10000);
    QCOMPARE(radio_->heard.size(), 0);
}

void TestFrmOptionLink::failures_leave_the_area_and_the_next_read_works_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("kind");
    // kind names the reply the fault hits; param is passed through to addFault, here the count of
    // noise bytes.
    QTest::addColumn<int>("param");
    QTest::newRow("silent radio") << false << int(Fault::Silent) << int(ReplyKind::Ident) << 0;
    QTest::newRow("block header behind two bytes of noise")
        << false << int(Fault::LeadingNoise) << int(ReplyKind::Block) << 2;
    QTest::newRow("write answered with 0x15") << true << int(Fault::WrongAck) << int(ReplyKind::WriteAck) << 0;
}

void TestFrmOptionLink::failures_leave_the_area_and_the_next_read_works()
{
    QFETCH(bool, write);
    QFETCH(int, fault);
    QFETCH(int, kind);
    QFETCH(int, param);
    // Every one of the four attempts meets the fault.
    radio_->addFault(static_cast<Fault>(fault), static_cast<ReplyKind>(kind), 0, 4, param);
    const MemoryImage before = Edata;
    write ? window_->Command_Write->click() : window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::Failed});
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kFail);
    QCOMPARE(shown.first().title, QStringLiteral("Operate prompt"));
    // Four link openings, one for each attempt.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::LinkOpen), 4);
    QCOMPARE(window_->ProgressBar1->value(), 0);
    // After the failure the bar is at 0, the label reads Communication fault, and the port is
    // closed.
    QCOMPARE(window_->Label_tr_count->text(), QStringLiteral("Communication fault."));
    QVERIFY(!window_->Reading() && !window_->Writing());
    QVERIFY(!ports_->isOpen(kPort));
    for (int r = kFirstRow; r <= kLastRow; ++r)
        QCOMPARE(RowBytes(Edata, r), RowBytes(before, r));

    // A read right after the failure proves the port and the window's state are usable again.
    window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    QCOMPARE(recorder_->takeTexts(), QStringList{kReadDone});
    QCOMPARE(RowBytes(Edata, kFirstRow), RadioRow(*radio_, kFirstRow));
}

void TestFrmOptionLink::buttons_while_a_read_runs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("chinese");
    QTest::addColumn<QString>("message");
    // Close gives its own warning; every other button shows the busy message.
    QTest::newRow("Default") << "Default" << 0 << kBusy;
    QTest::newRow("Default in Chinese") << "Default" << -1 << "正在与对讲机进行读写操作 ！";
    QTest::newRow("Open") << "Open" << 0 << kBusy;
    QTest::newRow("Save") << "Save" << 0 << kBusy;
    QTest::newRow("Read") << "Read" << 0 << kBusy;
    QTest::newRow("Write") << "Write" << 0 << kBusy;
    QTest::newRow("Close") << "Close" << 0 << kCloseWarning;
    QTest::newRow("Close in Chinese") << "Close" << -1 << "正在进行读写操作,请勿关窗口 ！,";
}

void TestFrmOptionLink::buttons_while_a_read_runs()
{
    QFETCH(QString, button);
    QFETCH(int, chinese);
    QFETCH(QString, message);
    readUnderWay();
    Edata(kFirstRow, OptIdx_Sql_le) = 9;  // Default would put 5 back
    const MemoryImage before = Edata;
    const std::map<QString, KitButton*> buttons{
        {"Default", window_->Command_def}, {"Open", window_->Command_open},   {"Save", window_->Command_save},
        {"Read", window_->Command_read},   {"Write", window_->Command_Write}, {"Close", window_->Command_close},
    };
    // The language is set only around the press, so only that message changes language.
    LangChinese = chinese;
    buttons.at(button)->click();
    LangChinese = 0;
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(shown.first().message.title, Titles::OperatePromptLower);
    // No button changed the image, opened a dialog or unloaded the window while the read was
    // running.
    QVERIFY(Edata == before);
    QCOMPARE(Windows::Find<Form_open_chann>(), nullptr);
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
    QCOMPARE(Windows::Find<frm_option>(), window_);
    // The read still runs to its normal end.
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    // Takes the read-done message, which this test does not check.
    recorder_->takeAll();
}

void TestFrmOptionLink::close_during_a_read_warns_and_the_read_refreshes_the_window()
{
    readUnderWay();
    // Close during a read warns and leaves the window loaded.
    window_->Command_close->click();
    QCOMPARE(recorder_->takeTexts(), QStringList{kCloseWarning});
    QCOMPARE(Windows::Find<frm_option>(), window_);
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    QCOMPARE(recorder_->takeTexts(), QStringList{kReadDone});
    // The read's refresh then shows the radio's values in the still-open window.
    QCOMPARE(window_->Text_PttId_Begin->text(), QStringLiteral("2468"));
    QCOMPARE(window_->Frame_B->Text_Freq->text(), QStringLiteral("435.12500"));
}

void TestFrmOptionLink::close_box_during_a_write_warns_closes_and_stops_it()
{
    window_->Command_Write->click();
    // Five writes heard means the write is under way.
    QVERIFY(runUntil([this] { return radio_->heardCount(RadioSimulator::Heard::Write) >= 5; }));
    QVERIFY(window_->Writing());
    // Closing the frame widget, unlike the Close button, warns and still closes the window.
    window_->frameWidget()->close();
    QCOMPARE(recorder_->takeTexts(), QStringList{kCloseWarning});
    QCOMPARE(Windows::Find<frm_option>(), nullptr);
    QVERIFY(!ports_->isOpen(kPort));
    // The count of heard frames stays the same after the clock advances, so the write stopped
    // together with the window.
    const int heard = static_cast<int>(radio_->heard.size());
    clock_->advance(20000);
    QCOMPARE(radio_->heard.size(), heard);
    QCOMPARE(recorder_->count(), 0);

    // Opened again, the window is idle and its transfer works.
    loadWindow();
    QVERIFY(!window_->Reading() && !window_->Writing());
    QVERIFY(window_->ProgressBar1->isHidden());
    // The hook is set again because loadWindow made a new window with its own link.
    window_->link().onFinished = [this](TransferEnd end) { ends_ << end; };
    window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::ReadDone});
    QCOMPARE(recorder_->takeTexts(), QStringList{kReadDone});
}

void TestFrmOptionLink::read_completed_under_the_range_message_is_not_overwritten_by_the_replacement()
{
    QVERIFY(KitDriver::ShowActive(frame_));
    VfoFrame* a = window_->Frame_A;
    // Clicking into the frequency box gives it focus, so leaving it later runs its range check.
    QTest::mouseClick(KitDriver::InputOf(a->Text_Freq), Qt::LeftButton);
    readUnderWay();
    // The user types a frequency below the band and leaves the box; the read
    // completes while the range message is open.
    a->Text_Freq->setText(QStringLiteral("1"));
    // When the range message shows, the read is run to its end from inside the message, as if it
    // completed while the message was open.
    recorder_->onShow = [this](const ShownMessage& shown) {
        if (shown.text == QStringLiteral("当前工作频率超出范围 ！"))
            QVERIFY(runToEnd());
    };
    // Clicking the offset box moves focus out of the frequency box, which runs the check on the
    // typed 1.
    QTest::mouseClick(KitDriver::InputOf(a->Combo_Offset), Qt::LeftButton);
    QCOMPARE(recorder_->takeTexts(), (QStringList{QStringLiteral("当前工作频率超出范围 ！"), kReadDone}));
    // What the radio holds stands, in the image and in the box.
    QCOMPARE(RowBytes(Edata, kVfoFreqRowA), RadioRow(*radio_, kVfoFreqRowA));
    // The box shows the radio's frequency, neither the typed 1 nor a value put in its place.
    QCOMPARE(a->Text_Freq->text(), QStringLiteral("145.50000"));
}

void TestFrmOptionLink::band_bytes_that_are_no_digits_are_no_limits_data()
{
    QTest::addColumn<int>("at");  // the reply's byte, 1..12
    QTest::addColumn<int>("value");
    const char* limits[] = {"VHF low", "VHF high", "UHF low", "UHF high"};
    // None of these values is a digit 0..9.
    const int values[] = {0xFF, 0x0A, 0x3A};
    for (int limit = 0; limit < 4; ++limit) {
        for (int digit = 0; digit < 3; ++digit) {
            const int value = values[digit];
            // The reply byte is 1 + 3*limit + digit, so each limit owns three bytes: VHF low uses
            // bytes 1..3, and UHF high uses bytes 10..12.
            QTest::addRow("%s, digit %d is 0x%02X", limits[limit], digit + 1, value) << 1 + 3 * limit + digit << value;
        }
    }
}

// A reply whose band bytes are not all digits 0..9 is still the radio's, but
// its limits are none: the working limits stay, and the status bar shows
// them. The limits it gave (28305 MHz for 0xFF) once let the next load of
// the window show nine messages and store both VFOs as 200.00250 MHz.
void TestFrmOptionLink::band_bytes_that_are_no_digits_are_no_limits()
{
    QFETCH(int, at);
    QFETCH(int, value);
    QByteArray reply = radio_->identReply();
    reply[at] = static_cast<char>(value);
    // identOverride makes the radio answer with the altered reply.
    radio_->identOverride = reply;
    const MemoryImage before = Edata;
    // Both sets of limits are kept to compare after the write.
    const QList<double> limits{CheckedBands.vhfMin, CheckedBands.vhfMax, CheckedBands.uhfMin, CheckedBands.uhfMax,
                               RadioBands.vhfMin,   RadioBands.vhfMax,   RadioBands.uhfMin,   RadioBands.uhfMax};

    window_->Command_Write->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_, QList<TransferEnd>{TransferEnd::WriteDone});
    QCOMPARE(recorder_->takeTexts(), QStringList{kWriteDone});
    QCOMPARE((QList<double>{CheckedBands.vhfMin, CheckedBands.vhfMax, CheckedBands.uhfMin, CheckedBands.uhfMax,
                            RadioBands.vhfMin, RadioBands.vhfMax, RadioBands.uhfMin, RadioBands.uhfMax}),
             limits);
    // Panels 8 and 10 show the limits that were kept.
    QCOMPARE(StatusBar1.text(8), QStringLiteral(" 140-- 150 MHZ"));
    QCOMPARE(StatusBar1.text(10), QStringLiteral(" 440-- 450 MHZ"));
    QCOMPARE(StatusBar1.text(2), QStringLiteral("TR-UV1"));  // the reply was taken

    // Reloading the window must show no message and leave the VFO rows as they were.
    reloadWindow();
    QCOMPARE(recorder_->count(), 0);
    for (int r = kVfoFreqRowA; r <= kVfoParamRowB; ++r)
        QCOMPARE(RowBytes(Edata, r), RowBytes(before, r));
}

void TestFrmOptionLink::refused_ani_is_refused_again_by_a_write_from_code_and_sent_once_typed_again()
{
    // Write pressed from code (a screen reader's press) takes no focus from
    // the ANI box, refused as it was left: that press checks it again, says
    // why and sends nothing. Typed into again, the ANI is checked by the next
    // press and sent.
    QVERIFY(KitDriver::ShowActive(frame_));
    KitText* ani = window_->Text_ANI;
    // Clicking the ANI box gives it focus, so leaving it runs its check.
    QTest::mouseClick(ani->findChild<QLineEdit*>(), Qt::LeftButton);
    ani->findChild<QLineEdit*>()->clear();
    KitDriver::TypeText(ani, QStringLiteral("12"));
    // Moving focus to the password box runs the ANI check. It refuses the two digits and keeps
    // focus on the ANI box.
    QTest::mouseClick(window_->Text_PassWord->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(recorder_->takeTexts(), QStringList{"ANI ID code length is 3 to 5 digit."});
    QCOMPARE(KitFocus::Current(), static_cast<KitControl*>(ani));
    window_->Command_Write->click();
    // The clock advances and still no write reaches the radio.
    clock_->advance(10000);
    QCOMPARE(recorder_->takeTexts(), QStringList{"ANI ID code length is 3 to 5 digit."});
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), 0);

    // One more digit makes 123, three digits, which passes the check.
    KitDriver::TypeText(ani, QStringLiteral("3"));
    window_->Command_Write->click();
    QVERIFY(runToEnd());
    QCOMPARE(recorder_->takeTexts(), QStringList{kWriteDone});
    // The radio's ANI row starts with 1 2 3, one digit per byte, followed by 0xFF.
    QCOMPARE(RadioRow(*radio_, kAniRow).first(4), (Bytes{1, 2, 3, 0xFF}));
}

void TestFrmOptionLink::ani_closed_with_its_window_unchecked_went_out_refused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("kept");
    QTest::newRow("refused: put back") << "12" << false;
    QTest::newRow("passing: kept") << "123" << true;
}

// The ANI box stores every change; closed by its frame before the ANI was
// checked, the window can no longer stop a Write for it: a refused ANI goes
// with the window (it used to stay in the image and go out with the
// whole-image write), a passing one stays.
void TestFrmOptionLink::ani_closed_with_its_window_unchecked_went_out_refused()
{
    QFETCH(QString, typed);
    QFETCH(bool, kept);
    QVERIFY(KitDriver::ShowActive(frame_));
    // A copy of the ANI row before typing, to compare after the close.
    const MemoryImage::Row before = Edata.row(kAniRow);
    KitText* ani = window_->Text_ANI;
    QTest::mouseClick(ani->findChild<QLineEdit*>(), Qt::LeftButton);
    ani->findChild<QLineEdit*>()->clear();
    KitDriver::TypeText(ani, typed);
    // Each typed change is stored in the image at once, before any check runs.
    QVERIFY(Edata.row(kAniRow) != before);
    window_->frameWidget()->close();
    QCOMPARE(Windows::Find<frm_option>(), nullptr);
    QCOMPARE(recorder_->count(), 0);
    // A passing ANI stays as typed; a refused one leaves the row as it was before typing.
    if (kept)
        QCOMPARE(RowBytes(Edata, kAniRow).first(4), (Bytes{1, 2, 3, 0xFF}));
    else
        QVERIFY(Edata.row(kAniRow) == before);
    // The window is gone, so the pointer is cleared and nothing later uses it.
    window_ = nullptr;
}

// QTEST_MAIN creates the application and runs the slots. The moc include supplies the Q_OBJECT
// code for this class.
QTEST_MAIN(TestFrmOptionLink)
#include "tst_frm_option_link.moc"
