// The DTMF window as a child of the main window: its captions and
// placement, activation, Default, the buttons that refuse while its
// transfer runs, its closing, and its transfer against the radio simulator
// in process, on virtual time, when the radio fails.

#include "core/dtmf_defaults.h"
#include "core/memory_image.h"
#include "core/tone_list.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_state.h"
#include "link/transfer_engine.h"
#include "signalling/ui/frm_dtmf.h"
#include "support/dtmf_shown.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"
#include "support/radio_simulator.h"
#include "support/sim_port.h"
#include "support/test_frame.h"
#include "support/virtual_clock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QtTest>

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ReplyKind)

namespace {

constexpr int kPort = 3;
constexpr qint64 kLongEnough = 600000;
constexpr int kFirstRow = 656;
constexpr int kLastRow = 687;

const QString kBusy = QStringLiteral("Read-write operating with transceiver .");

// The area in the radio: valid settings other than the defaults.
void PutRadioArea(RadioSimulator& radio)
{
    // Starts from the defaults and changes three rows, so that values read back from the radio can
    // be told apart from what Default writes.
    MemoryImage area;
    Dtmf_Defaults(area);
    SetRow(area, 656, "01 02 03");
    SetRow(area, 671, "09 0C");
    SetRow(area, 687, "00 15 0A 01 0D 0E 09 13");
    // Copies rows 656 to 687 inclusive, 32 rows, into the simulator's memory at row * kRowBytes +
    // column, the same layout a read is expected to fill Edata from.
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        for (int c = 0; c < kRowBytes; ++c)
            radio.memory[row * kRowBytes + c] = static_cast<char>(area(row, c));
    }
}

// A line of rights headings, column by column.
QString HeadingLine(const std::array<QLabel*, Dtmf::kRights>& labels)
{
    // The labels are joined with '|' even when empty, so the heading line shows which columns a
    // row leaves blank: the English upper row "Inspection||Stun||Revive" holds columns 0, 2 and 4,
    // and its lower row "|Monitor||Kill|" holds columns 1 and 3.
    QStringList words;
    for (const QLabel* label : labels)
        words << label->text();
    return words.join(QLatin1Char('|'));
}

// The horizontal centre of a widget in the coordinates of another.
int CentreX(const QWidget* widget, const QWidget* in)
{
    // QWidget::mapTo needs `in` to be an ancestor of widget; the result lets the centres of
    // widgets in different sub-layouts be compared in one coordinate system.
    return widget->mapTo(in, widget->rect().center()).x();
}

}  // namespace

class TestFrmDtmfWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void each_rights_heading_stands_over_its_column_data();
    void each_rights_heading_stands_over_its_column();
    void placement_follows_the_main_window();
    void password_box_holds_the_preset_password();
    void activation_shows_what_a_whole_image_read_or_a_file_left();

    void default_when_idle_rewrites_the_area();
    void digit_lists_over_ff_bytes_show_no_item_after_a_read();
    void open_save_and_close_when_idle();
    void buttons_while_a_transfer_runs_data();
    void buttons_while_a_transfer_runs();
    void close_box_during_a_read_ends_it_then_warns();

    void failed_transfers_leave_the_area_and_the_window_data();
    void failed_transfers_leave_the_area_and_the_window();
    void refused_password_stops_without_retry();

private:
    // Advances virtual time until done returns true, giving up after kLongEnough; callers wrap the
    // result in QVERIFY, so a false result fails the test instead of hanging it.
    bool runUntil(const std::function<bool()>& done) { return clock_->advanceUntil(done, kLongEnough); }
    bool runToEnd()
    {
        // Stops at the first end recorded since the last clear of ends_; init clears the list, so
        // in each test it waits for the first transfer to end.
        return runUntil([this] { return !ends_.isEmpty(); });
    }
    void load();
    // Starts a read or a write and lets a few blocks or frames go by.
    void underWay(bool write);

    // The fixtures are built anew in init and released in cleanup for each test function, so no
    // radio state, port or message carries over between tests.
    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<MessageRecorder> recorder_;
    std::unique_ptr<SimPortFactory> ports_;
    std::unique_ptr<RadioSimulator> radio_;
    TestFrame* frame_ = nullptr;
    frm_dtmf* window_ = nullptr;
    // Filled by the link's onFinished callback, which load installs, in the order the transfers
    // end.
    QList<TransferEnd> ends_;
};

void TestFrmDtmfWindow::initTestCase()
{
    InitToneTables();  // the model signature the identification checks
    BuildLinkOpenFrame();
}

void TestFrmDtmfWindow::init()
{
    // The clock is created first so the simulator, the ports and the window all run on virtual
    // time from the start.
    clock_ = std::make_unique<VirtualClock>();
    recorder_ = std::make_unique<MessageRecorder>();
    ports_ = std::make_unique<SimPortFactory>();
    radio_ = std::make_unique<RadioSimulator>();
    PutRadioArea(*radio_);
    // The simulator is reached through port kPort, and CommPortNo points the window's link at that
    // same port.
    ports_->attach(kPort, *radio_);
    // These globals persist across tests, so each test resets them to English, no port error and
    // an erased image carrying the DTMF defaults.
    CommPortNo = kPort;
    PortError = 0;
    LangChinese = 0;
    Edata.fill(kErased);
    Dtmf_Defaults();
    ends_.clear();
    // The main frame is loaded and shown before the DTMF window, so the window is created as its
    // child and is placed from its size.
    frame_ = Windows::Load<TestFrame>();
    frame_->Show();
    load();
}

void TestFrmDtmfWindow::cleanup()
{
    Windows::UnloadAll();
    // Windows removed with deleteLater are only destroyed once the deferred-delete events are
    // delivered; flushing them here stops a closed window from lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is gone by now, so the pointer is cleared rather than left dangling.
    window_ = nullptr;
    // Every message box shown during the test must have been taken and checked by it, or cleanup
    // fails.
    QVERIFY(recorder_->verifyAllTaken());
    recorder_.reset();
    // The ports are released before the radio that was attached to them.
    ports_.reset();
    radio_.reset();
    clock_.reset();
}

void TestFrmDtmfWindow::load()
{
    window_ = Windows::Load<frm_dtmf>();
    QVERIFY(window_ != nullptr);
    // Each transfer end the link reports is appended to ends_, so runToEnd can wait for it and the
    // tests can read the latest outcome with ends_.last().
    window_->link().onFinished = [this](TransferEnd end) { ends_ << end; };
}

void TestFrmDtmfWindow::underWay(bool write)
{
    // Both buttons start a transfer that runs only as virtual time advances, so the clicks return
    // at once.
    write ? window_->Command_Write->click() : window_->Command_read->click();
    const ReplyKind kind = write ? ReplyKind::WriteAck : ReplyKind::Block;
    QVERIFY(runUntil([&] { return radio_->answered(kind) >= 4; }));
    QVERIFY(write ? window_->Writing() : window_->Reading());
}

void TestFrmDtmfWindow::captions_data()
{
    // Any non-zero chinese value selects the Chinese texts; the Chinese row passes -1 and the
    // heading test passes 1.
    QTest::addColumn<int>("chinese");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("English") << 0
                             << QStringList{"DTMF Encode/Decode ",
                                            "DTMF Encode",
                                            "Number",
                                            " Code ",
                                            "DTMF Speed (On Time)",
                                            "DTMF Speed (Off Time)",
                                            "State",
                                            "RX Disable",
                                            "TX Disable",
                                            "DTMF Decode",
                                            "Inspection",
                                            "Monitor",
                                            "Alarm",
                                            "Stun",
                                            "Kill",
                                            "Revive",
                                            "Control ID code and control right",
                                            "Inspection||Stun||Revive",
                                            "|Monitor||Kill|",
                                            "Function Control by master and vice ID code",
                                            "Master Control ID",
                                            "Vice Control ID",
                                            "Group Code",
                                            "Space Code",
                                            "Reset Time(ms)",
                                            "Delay processing time (ms)",
                                            "Read",
                                            "Write",
                                            "Default",
                                            "Save",
                                            "Open",
                                            "Close",
                                            "PassWord"};
    QTest::newRow("Chinese") << -1
                             << QStringList{"DTMF 编解码参数编辑",
                                            "DTMF 编码",
                                            "编码码组",
                                            "发送编码",
                                            "发码持续时间（MS）",
                                            "发码间断时间（MS）",
                                            "本机状态",
                                            "接收禁止",
                                            "发射禁止",
                                            "DTMF 解码",
                                            "巡 查 码",
                                            "监 听 码",
                                            "报 警 码",
                                            "遥 晕 码",
                                            "遥 毙 码",
                                            "开 机 码",
                                            "控制ID码及控制权限",
                                            "||||",
                                            "巡查|监听|遥晕|遥毙|开机",
                                            "接受主副ID控制",
                                            "主控ID码",
                                            "副控ID码",
                                            "群呼码",
                                            "码组间隔码",
                                            "复位时间(ms)",
                                            "收码结束延迟处理时间(ms)",
                                            "读 取",
                                            "写  入",
                                            "默 认",
                                            "保  存",
                                            "打  开",
                                            "关  闭",
                                            "读写密码"};
}

void TestFrmDtmfWindow::captions()
{
    QFETCH(int, chinese);
    QFETCH(QStringList, captions);
    // The captions are set when the window loads, so the window is unloaded and loaded again under
    // the language of the row.
    Windows::Unload(window_);
    LangChinese = chinese;
    load();
    LangChinese = 0;  // an open window keeps the captions it was loaded with
    const frm_dtmf& w = *window_;
    // The order of this list matches the expected captions row by row; the two HeadingLine entries
    // give the upper and the lower row of rights headings.
    const QStringList shown{w.windowTitle(),
                            w.Frame_Encode->title(),
                            w.Label_encode_xh->text(),
                            w.Label_tx_encode->text(),
                            w.Label_dtmf_ontime->text(),
                            w.Label_dtmf_offtime->text(),
                            w.Frame_State->title(),
                            w.Check_RX->caption(),
                            w.Check_Tx->caption(),
                            w.Frame_Decode->title(),
                            w.Label_xc->text(),
                            w.Label_jt->text(),
                            w.Label_bj->text(),
                            w.Label_yy->text(),
                            w.Label_yb->text(),
                            w.Label_kj->text(),
                            w.Frame_Ctrl->title(),
                            HeadingLine(w.Label_xcjtyyybkj_2),
                            HeadingLine(w.Label_xcjtyyybkj_1),
                            w.Check_Ctrl_En->caption(),
                            w.Label_PID->text(),
                            w.Label_SID->text(),
                            w.Label_Group_code->text(),
                            w.Label_Dec_Space_Code->text(),
                            w.Label_Reset_Time->text(),
                            w.Label_Rece_End_ProcDelay->text(),
                            w.Command_read->caption(),
                            w.Command_Write->caption(),
                            w.Command_def->caption(),
                            w.Command_save->caption(),
                            w.Command_open->caption(),
                            w.Command_close->caption(),
                            w.Label_PassWord->text()};
    QCOMPARE(shown, captions);
    QCOMPARE(w.Frame_jm->title(), QString());
    QCOMPARE(w.Label_PID->alignment(), Qt::AlignCenter);
    QCOMPARE(w.Label_SID->alignment(), Qt::AlignCenter);
    // Each label that names a box is its buddy.
    QCOMPARE(w.Label_xh[7]->buddy(), w.Text_tx_Encode[7]);
    QCOMPARE(w.Label_PID->buddy(), w.Text_MID);
    QCOMPARE(w.Label_SID->buddy(), w.Text_SID);
    QCOMPARE(w.Label_kj->buddy(), w.Text_KJ);
    QCOMPARE(w.Label_dtmf_offtime->buddy(), w.Combo_Enc_ys2);
    QCOMPARE(w.Label_Rece_End_ProcDelay->buddy(), w.Combo_Dec_Proc_Ys);
    QCOMPARE(w.Label_PassWord->buddy(), w.Text_PassWord);
}

void TestFrmDtmfWindow::each_rights_heading_stands_over_its_column_data()
{
    QTest::addColumn<int>("chinese");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("English") << 0 << QStringList{"Inspection", "Monitor", "Stun", "Kill", "Revive"};
    QTest::newRow("Chinese") << 1 << QStringList{"巡查", "监听", "遥晕", "遥毙", "开机"};
}

void TestFrmDtmfWindow::each_rights_heading_stands_over_its_column()
{
    // The columns of rights boxes are inspection, monitor, stun, kill and
    // revive from left to right; each heading stands centred over its own
    // column, wholly shown, nearer to it than to any other column.
    QFETCH(int, chinese);
    QFETCH(QStringList, headings);
    // The window is reloaded because the language decides which of the two label rows carries each
    // heading.
    Windows::Unload(window_);
    LangChinese = chinese;
    load();
    LangChinese = 0;
    QWidget* frame = window_->Frame_Ctrl;
    // Activating the layout computes the geometry now, so the positions measured below are final
    // and not the ones from before layout.
    frame->layout()->activate();
    for (int i = 0; i < Dtmf::kRights; ++i) {
        const QLabel* upper = window_->Label_xcjtyyybkj_2[i];
        const QLabel* lower = window_->Label_xcjtyyybkj_1[i];
        // In English the headings alternate between the upper and the lower row, while in Chinese
        // all five sit in the lower row; the one with text is the heading for column i.
        const QLabel* heading = upper->text().isEmpty() ? lower : upper;
        QCOMPARE(heading->text(), headings[i]);
        QVERIFY(upper->text().isEmpty() || lower->text().isEmpty());
        QVERIFY(heading->isVisible());
        // The label must be at least as wide as its text, so no heading is clipped.
        QVERIFY(heading->width() >= heading->fontMetrics().horizontalAdvance(heading->text()));
        // Check_M and Check_S of one index must share a centre, and that centre defines the
        // column.
        const int column = CentreX(window_->Check_M[i], frame);
        QCOMPARE(CentreX(window_->Check_S[i], frame), column);
        // A difference of at most one pixel allows for integer halving of odd widths.
        QVERIFY2(qAbs(CentreX(heading, frame) - column) <= 1, qPrintable(QStringLiteral("%1 at %2, its column at %3")
                                                                             .arg(heading->text())
                                                                             .arg(CentreX(heading, frame))
                                                                             .arg(column)));
        // Each other column must lie farther from the heading than its own column does, so a
        // reader cannot take the heading for a neighbour's.
        for (int other = 0; other < Dtmf::kRights; ++other) {
            const int distance = qAbs(CentreX(window_->Check_M[other], frame) - CentreX(heading, frame));
            QVERIFY(other == i || distance > qAbs(column - CentreX(heading, frame)));
        }
    }
}

void TestFrmDtmfWindow::placement_follows_the_main_window()
{
    // The window's expected size is the frame's size divided by 1.4 and 1.55; for instance, a
    // frame 14000 twips wide gives 10000 twips.
    const double width = frame_->Width() / 1.4;
    const double height = frame_->Height() / 1.55;
    // Each expected value goes through the same twips-to-pixels-to-twips round trip as a real
    // window position, so rounding to whole pixels does not fail the comparison.
    QCOMPARE(window_->Width(), PixelsToTwips(TwipsToPixels(width)));
    QCOMPARE(window_->Height(), PixelsToTwips(TwipsToPixels(height)));
    // The window is centred in the frame's client area: the left edge is half of what remains of
    // ScaleWidth after the window's width.
    QCOMPARE(window_->Left(), PixelsToTwips(TwipsToPixels((frame_->ScaleWidth() - width) / 2)));
    QCOMPARE(window_->Top(), PixelsToTwips(TwipsToPixels((frame_->ScaleHeight() - height) / 2)));
    QVERIFY(window_->frameWidget()->isVisible());
    QVERIFY(window_->Frame_Encode->isVisible());
    QCOMPARE(frame_->activeChild(), window_);
    // No transfer has run yet, so the progress bar is hidden and the count label is empty.
    QVERIFY(window_->ProgressBar1->isHidden());
    QCOMPARE(window_->Label_tr_count->text(), QString());
}

void TestFrmDtmfWindow::password_box_holds_the_preset_password()
{
    // A fresh load shows the preset password, whatever an earlier load left in the box.
    Windows::Unload(window_);
    load();
    QCOMPARE(window_->Text_PassWord->text(), QStringLiteral("583920"));
    // The box echoes in password mode: its text keeps the six characters while the screen shows
    // six asterisks.
    QCOMPARE(window_->Text_PassWord->displayText(), QStringLiteral("******"));
}

void TestFrmDtmfWindow::activation_shows_what_a_whole_image_read_or_a_file_left()
{
    // ShowActive brings the frame to the front and reports whether it became active; every
    // activation check below depends on that.
    QVERIFY(KitDriver::ShowActive(frame_));
    // As a whole-image read or a ".dat" file leaves the area.
    SetRow(Edata, 656, "04 05 06");
    SetRow(Edata, 687, "01 1F 03 02 0B 0C 04 4F");
    // The application losing and regaining the focus is no activation.
    KitDriver::Activate(nullptr);
    KitDriver::Activate(frame_);
    QCOMPARE(window_->Text_tx_Encode[0]->text(), QStringLiteral("20202"));
    // A second child takes the activation, so handing it back to the DTMF sub-window is a real
    // activation, and the window then shows the changed rows.
    Windows::Load<OtherChild>();
    frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window_->frameWidget()));
    QCOMPARE(window_->Text_tx_Encode[0]->text(), QStringLiteral("456"));
    QCOMPARE(window_->Check_Tx->value(), 1);
}

void TestFrmDtmfWindow::default_when_idle_rewrites_the_area()
{
    // A read has shown its outcome in the bar and the label.
    window_->Command_read->click();
    // A complete read first, so the progress bar and the label hold a read's outcome for Default
    // to leave alone.
    QVERIFY(runToEnd());
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete reading the data from transceiver.")});
    QVERIFY(window_->ProgressBar1->isVisible());
    QCOMPARE(window_->Label_tr_count->text(), QStringLiteral("Read DTMF Signal parameters in gear. "));
    // Filling every row with codes 01 to 0F and 00 shows row 656 as "1234567890*#ABCD", one
    // character for each of its 16 bytes.
    for (int row = kFirstRow; row <= kLastRow; ++row)
        SetRow(Edata, row, "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 00");
    window_->Dtmf_Show();
    QCOMPARE(window_->Text_tx_Encode[0]->text(), QStringLiteral("1234567890*#ABCD"));
    // The expected image is the current image with only the defaults applied on top, so Default
    // must change nothing outside what Dtmf_Defaults writes.
    MemoryImage expected = Edata;
    Dtmf_Defaults(expected);

    window_->Command_def->click();
    // The defaults only: the bar and the label still tell how the read ended.
    QVERIFY(window_->ProgressBar1->isVisible());
    QCOMPARE(window_->ProgressBar1->value(), 100);
    QCOMPARE(window_->Label_tr_count->text(), QStringLiteral("Read DTMF Signal parameters in gear. "));
    QVERIFY(Edata == expected);
    QVERIFY(RowHex(Edata, 678) == RowHex(expected, 684));
    // After the defaults, row 678 holds only erased bytes.
    QCOMPARE(RowHex(Edata, 678), QByteArray("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
    // A sample of fields the window must repaint from the defaults; Mismatches lists only those
    // that differ from what the window shows.
    const QStringList painted{"Text_tx_Encode(0)=20202", "Text_tx_Encode(1)=",     "Combo_Enc_ys1=80", "Check_S(2)=0",
                              "Combo_Dec_qh=*",          "Combo_Dec_Res_Time=8000"};
    QCOMPARE(Mismatches(ShownBy(*window_), painted), QStringList());
    // Default while idle raises no message box.
    QCOMPARE(recorder_->count(), 0);
}

void TestFrmDtmfWindow::digit_lists_over_ff_bytes_show_no_item_after_a_read()
{
    // The radio's group and separator bytes hold no digit; the lists show
    // the defaults' "*" and "#" before the read.
    radio_->memory[0x2AF4] = '\xFF';
    radio_->memory[0x2AF5] = '\xFF';
    QCOMPARE(window_->Combo_Dec_qh->text(), QStringLiteral("*"));
    QCOMPARE(window_->Combo_Dec_Space_Code->text(), QStringLiteral("#"));
    window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete reading the data from transceiver.")});
    // RowHex writes three characters per byte, so mid(12, 5) covers bytes 4 and 5.
    QCOMPARE(RowHex(Edata, 687).mid(12, 5), QByteArray("FF FF"));
    // Neither the lists nor the Qt boxes on the screen show an item.
    for (KitList* list : {window_->Combo_Dec_qh, window_->Combo_Dec_Space_Code}) {
        // Each list wraps a QComboBox, and both the wrapper's index and text and the combo's own
        // current item must be empty.
        const auto* box = list->findChild<QComboBox*>();
        QVERIFY(box != nullptr);
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(list->text(), QString());
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(box->placeholderText(), QString());
    }
    // Showing the empty lists must not write a value back into the image.
    QCOMPARE(RowHex(Edata, 687).mid(12, 5), QByteArray("FF FF"));
}

void TestFrmDtmfWindow::open_save_and_close_when_idle()
{
    // While idle, Open and Save each open their file dialog, and Close removes only the DTMF
    // window.
    window_->Command_open->click();
    QVERIFY(Windows::Find<Form_open_chann>() != nullptr);
    window_->Command_save->click();
    QVERIFY(Windows::Find<Form_save_chann>() != nullptr);
    window_->Command_close->click();
    QCOMPARE(Windows::Find<frm_dtmf>(), nullptr);
    // Close leaves the file dialogs open.
    QVERIFY(Windows::Find<Form_open_chann>() != nullptr);
    QVERIFY(Windows::Find<Form_save_chann>() != nullptr);
    // None of these actions shows a message box.
    QCOMPARE(recorder_->count(), 0);
}

void TestFrmDtmfWindow::buttons_while_a_transfer_runs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("chinese");
    QTest::addColumn<QString>("message");
    QTest::newRow("Default during a read") << "Default" << false << 0 << kBusy;
    QTest::newRow("Default during a write") << "Default" << true << 0 << kBusy;
    QTest::newRow("Default in Chinese") << "Default" << false << -1 << "正在与对讲机进行读写操作 ！";
    QTest::newRow("Open") << "Open" << false << 0 << kBusy;
    QTest::newRow("Save") << "Save" << true << 0 << kBusy;
    QTest::newRow("Close") << "Close" << false << 0 << kBusy;
    QTest::newRow("Read") << "Read" << true << 0 << kBusy;
    QTest::newRow("Write") << "Write" << false << 0 << kBusy;
}

void TestFrmDtmfWindow::buttons_while_a_transfer_runs()
{
    QFETCH(QString, button);
    QFETCH(bool, write);
    QFETCH(int, chinese);
    QFETCH(QString, message);
    // A non-default row 657 makes the shown state distinct, so a button that repainted from the
    // defaults or from the image would be caught.
    SetRow(Edata, 657, "01 02 03");
    window_->Dtmf_Show();
    underWay(write);
    // The image and the painted state are captured mid-transfer, so a refused button must leave
    // both exactly as they were.
    const MemoryImage before = Edata;
    const DtmfShown shown = ShownBy(*window_);
    // The row's button name picks the control to press, so one table covers all six buttons.
    const std::map<QString, KitButton*> buttons{
        {"Default", window_->Command_def}, {"Open", window_->Command_open}, {"Save", window_->Command_save},
        {"Close", window_->Command_close}, {"Read", window_->Command_read}, {"Write", window_->Command_Write},
    };
    // The language is switched only around the click, because the busy message is chosen when the
    // button is pressed.
    LangChinese = chinese;
    buttons.at(button)->click();
    LangChinese = 0;
    // A refused button shows exactly one warning with an exclamation icon, in the language in
    // effect at the click.
    const QList<ShownMessage> messages = recorder_->takeAll();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, message);
    QCOMPARE(messages.first().title, chinese != 0 ? QStringLiteral("操作提示") : QStringLiteral("Operate prompt"));
    QCOMPARE(messages.first().message.icon, MessageIcon::Exclamation);
    QVERIFY(Edata == before);
    QCOMPARE(ShownBy(*window_), shown);
    // The window stays open, and neither file dialog has been opened.
    QCOMPARE(Windows::Find<frm_dtmf>(), window_);
    QCOMPARE(Windows::Find<Form_open_chann>(), nullptr);
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
    // The transfer goes on to its end.
    QVERIFY(runToEnd());
    // The refused button did not end or redirect the transfer: it still finishes as the read or
    // the write it was.
    QCOMPARE(ends_.last(), write ? TransferEnd::WriteDone : TransferEnd::ReadDone);
    // Discards the completion message so cleanup finds every message taken.
    recorder_->takeAll();
}

void TestFrmDtmfWindow::close_box_during_a_read_ends_it_then_warns()
{
    underWay(false);
    QVERIFY(ports_->isOpen(kPort));
    const MemoryImage before = Edata;
    const qsizetype heard = radio_->heard.size();
    bool portClosedAtWarning = false;
    // The hook runs as the warning is shown, recording whether the port was already closed at that
    // moment, which shows the transfer is stopped before the user is warned.
    recorder_->onShow = [&](const ShownMessage&) { portClosedAtWarning = !ports_->isOpen(kPort); };
    // Closing goes through the sub-window's frame, as the window's close box would.
    window_->frameWidget()->close();
    recorder_->onShow = nullptr;
    const QList<ShownMessage> messages = recorder_->takeAll();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, QStringLiteral("Read-write operating，don't close the window.,"));
    QCOMPARE(messages.first().title, QStringLiteral("Operate prompt"));
    QVERIFY(portClosedAtWarning);
    QCOMPARE(Windows::Find<frm_dtmf>(), nullptr);
    window_ = nullptr;
    // Nothing of the transfer runs on, and the area stays as it was.
    clock_->advance(20000);
    QCOMPARE(radio_->heard.size(), heard);
    QCOMPARE(recorder_->count(), 0);
    QVERIFY(Edata == before);
    // The port is free for the next window.
    load();
    window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_.last(), TransferEnd::ReadDone);
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete reading the data from transceiver.")});
}

void TestFrmDtmfWindow::failed_transfers_leave_the_area_and_the_window_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<ReplyKind>("kind");
    // first is the index of the first faulty reply and count is how many replies are faulty;
    // kForever makes every reply from first onward faulty.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    // linkOpens is how many times the link is opened: four when every attempt fails, two when one
    // bad reply causes a single restart that then succeeds.
    QTest::addColumn<int>("linkOpens");
    // done tells whether the transfer still ends successfully despite the fault.
    QTest::addColumn<bool>("done");
    const int always = RadioSimulator::kForever;
    QTest::newRow("silent radio, read") << false << Fault::Silent << ReplyKind::Any << 0 << always << 4 << false;
    QTest::newRow("silent radio, write") << true << Fault::Silent << ReplyKind::Any << 0 << always << 4 << false;
    QTest::newRow("every write frame answered 0x15")
        << true << Fault::WrongAck << ReplyKind::WriteAck << 0 << always << 4 << false;
    QTest::newRow("one write frame answered 0x15 restarts")
        << true << Fault::WrongAck << ReplyKind::WriteAck << 5 << 1 << 2 << true;
    QTest::newRow("every read reply with its 0x58 at index 2")
        << false << Fault::LeadingNoise << ReplyKind::Block << 1 << always << 4 << false;
    QTest::newRow("one read reply with its 0x58 at index 2 restarts")
        << false << Fault::LeadingNoise << ReplyKind::Block << 3 << 1 << 2 << true;
}

void TestFrmDtmfWindow::failed_transfers_leave_the_area_and_the_window()
{
    QFETCH(bool, write);
    QFETCH(Fault, fault);
    QFETCH(ReplyKind, kind);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, linkOpens);
    QFETCH(bool, done);
    // The fault is armed before the click, so it takes effect from the very first exchange.
    radio_->addFault(fault, kind, first, count);
    const MemoryImage before = Edata;
    DtmfShown shown = ShownBy(*window_);
    write ? window_->Command_Write->click() : window_->Command_read->click();
    QVERIFY(runToEnd());
    // The number of link openings shows how many attempts were made before the transfer ended
    // either way.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::LinkOpen), linkOpens);
    const QList<ShownMessage> messages = recorder_->takeAll();
    QCOMPARE(messages.size(), 1);
    // Success or failure alike leaves the window idle, shows one message and closes the port.
    QVERIFY(!window_->Reading() && !window_->Writing());
    QVERIFY(!ports_->isOpen(kPort));

    if (done) {
        QCOMPARE(ends_.last(), write ? TransferEnd::WriteDone : TransferEnd::ReadDone);
        // Addresses 0x2900 up to 0x2AFF map, by /16 and %16, to rows 656 to 687, so the whole DTMF
        // area read or written must match the radio byte for byte.
        for (int a = 0x2900; a < 0x2B00; ++a)
            QCOMPARE(int(Edata(a / 16, a % 16)), radio_->memoryByte(a));
        return;
    }
    QCOMPARE(ends_.last(), TransferEnd::Failed);
    QCOMPARE(messages.first().text, QStringLiteral("Fail connect with transceiver."));
    QCOMPARE(messages.first().title, QStringLiteral("Operate prompt"));
    QVERIFY(Edata == before);
    // On failure only the progress bar, shown at zero, and the count label's fault text change;
    // every other painted value must equal the snapshot.
    shown[QStringLiteral("ProgressBar1.Visible")] = QStringLiteral("1");
    shown[QStringLiteral("ProgressBar1")] = QStringLiteral("0");
    shown[QStringLiteral("Label_tr_count")] = QStringLiteral("Communication fault.");
    QCOMPARE(ShownBy(*window_), shown);
    // Not left busy: Default works again.
    window_->Command_def->click();
    QCOMPARE(recorder_->count(), 0);
}

void TestFrmDtmfWindow::refused_password_stops_without_retry()
{
    // The radio's read password differs from the window's preset, so the password block is
    // refused.
    radio_->setPasswords("111111", "");
    const MemoryImage before = Edata;
    const DtmfShown shown = ShownBy(*window_);
    window_->Command_read->click();
    QVERIFY(runToEnd());
    QCOMPARE(ends_.last(), TransferEnd::PasswordRefused);
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("PassWord Error, Reading Stop")});
    // One link opening and one read show that the refusal ends the transfer at once, with no
    // retry.
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::LinkOpen), 1);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Read), 1);  // the password block only
    QVERIFY(Edata == before);
    const DtmfShown after = ShownBy(*window_);
    // Everything painted except the progress bar keys and the count label must be unchanged after
    // the refusal.
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("ProgressBar1")) && it.key() != QLatin1String("Label_tr_count"))
            QCOMPARE(after.value(it.key()), it.value());
    }
    QVERIFY(!window_->Reading());
    // Default works without a busy warning, so the refused read did not leave the window busy.
    window_->Command_def->click();
    QCOMPARE(recorder_->count(), 0);
}

QTEST_MAIN(TestFrmDtmfWindow)
#include "tst_frm_dtmf_window.moc"
