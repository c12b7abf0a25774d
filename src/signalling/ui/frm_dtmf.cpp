/*
 * Edits the DTMF settings held in the memory image. On the encode side there are fifteen encode
 * codes, the on and off speeds and the RX/TX inhibit bits; on the decode side there are six
 * function codes, the master and vice IDs with their rights bits, and four decode lists. The
 * constructor builds and lays out every control and binds each one to a handler that writes its
 * byte into Edata at once, skipping the store while a Painting is under way. Form_Load sets the
 * row bases, captions, transfer and list items, then paints through Dtmf_Show, which reads every
 * control back from the image. Dtmf_Show also runs on activation, after Defaults, when a code box
 * is left and when the Dtmf rows are replaced. Code boxes go through the checked-box list, so a
 * code not yet checked keeps its text across a repaint.
 */
#include "signalling/ui/frm_dtmf.h"

#include "core/box_leave.h"
#include "core/char_codes.h"
#include "core/dtmf_defaults.h"
#include "core/painting.h"
#include "core/shown_rows.h"
#include "link/dtmf_transfer.h"
#include "link/link_texts.h"
#include "link/transfer_engine.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

using namespace Dtmf;

namespace {

// Captions.
const BiText kTitle{QStringLiteral("DTMF 编解码参数编辑"), QStringLiteral("DTMF Encode/Decode ")};
const BiText kFrameEncode{QStringLiteral("DTMF 编码"), QStringLiteral("DTMF Encode")};
const BiText kEncodeNumber{QStringLiteral("编码码组"), QStringLiteral("Number")};
const BiText kEncodeCode{QStringLiteral("发送编码"), QStringLiteral(" Code ")};
const BiText kOnTime{QStringLiteral("发码持续时间（MS）"), QStringLiteral("DTMF Speed (On Time)")};
const BiText kOffTime{QStringLiteral("发码间断时间（MS）"), QStringLiteral("DTMF Speed (Off Time)")};
const BiText kFrameState{QStringLiteral("本机状态"), QStringLiteral("State")};
const BiText kRxDisable{QStringLiteral("接收禁止"), QStringLiteral("RX Disable")};
const BiText kTxDisable{QStringLiteral("发射禁止"), QStringLiteral("TX Disable")};
const BiText kFrameDecode{QStringLiteral("DTMF 解码"), QStringLiteral("DTMF Decode")};
const BiText kInspection{QStringLiteral("巡 查 码"), QStringLiteral("Inspection")};
const BiText kMonitor{QStringLiteral("监 听 码"), QStringLiteral("Monitor")};
const BiText kAlarm{QStringLiteral("报 警 码"), QStringLiteral("Alarm")};
const BiText kStun{QStringLiteral("遥 晕 码"), QStringLiteral("Stun")};
const BiText kKill{QStringLiteral("遥 毙 码"), QStringLiteral("Kill")};
const BiText kRevive{QStringLiteral("开 机 码"), QStringLiteral("Revive")};
const BiText kFrameCtrl{QStringLiteral("控制ID码及控制权限"), QStringLiteral("Control ID code and control right")};
// The rights headings, two lines of words spaced out over the five columns:
// in English the lines take turns, in Chinese the lower line holds all five.
const BiText kRightsUpper{QString(), QStringLiteral("      Inspection             Stun                 Revive ")};
const BiText kRightsLower{QStringLiteral("巡查      监听     遥晕     遥毙      开机 "),
                          QStringLiteral("              Monitor                Kill")};
const BiText kCtrlEnable{QStringLiteral("接受主副ID控制"),
                         QStringLiteral("Function Control by master and vice ID code")};
const BiText kMasterId{QStringLiteral("主控ID码"), QStringLiteral("Master Control ID")};
const BiText kViceId{QStringLiteral("副控ID码"), QStringLiteral("Vice Control ID")};
const BiText kGroupCode{QStringLiteral("群呼码"), QStringLiteral("Group Code")};
const BiText kSpaceCode{QStringLiteral("码组间隔码"), QStringLiteral("Space Code")};
const BiText kResetTime{QStringLiteral("复位时间(ms)"), QStringLiteral("Reset Time(ms)")};
const BiText kProcDelay{QStringLiteral("收码结束延迟处理时间(ms)"), QStringLiteral("Delay processing time (ms)")};

// The chrome: sized as shares of the main window; Default refused while the
// transfer runs, leaving the bar and the label as the last transfer left
// them, and a code not yet checked dropped.
EditorChrome DtmfChrome()
{
    // The placement divides the main window's width by 1.4 and its height by 1.55. Defaults leave
    // the link display alone, and a close asked for while the transfer is busy is refused with the
    // Busy text.
    return {.placement = {.widthDivisor = 1.4, .heightDivisor = 1.55},
            .defaults = {.clearsLinkDisplay = false},
            .closeRefusal = LinkText::Busy};
}

// Width of the password box in average characters of its font, applied when the buttons row is
// laid out.
constexpr int kPasswordBoxChars = 10;

// Fills all N slots by calling make once per slot, in order. This lets each control array be built
// inside the member initializer list, where a loop cannot run.
template <class T, std::size_t N, class Make> std::array<T*, N> MakeArray(Make make)
{
    std::array<T*, N> controls{};
    for (T*& control : controls)
        control = make();
    return controls;
}

// The words of the two heading lines, column by column: ordered by where they
// stand in their line, the words of both lines name the columns from left to
// right. A line has an empty heading over a column its words leave out.
struct RightsHeadings {
    std::array<QString, kRights> upper;
    std::array<QString, kRights> lower;
};

// Worked example with the English texts. Upper holds Inspection centred near 11, Stun near 31 and
// Revive near 53; lower holds Monitor near 17.5 and Kill near 39. Sorted by centre they give
// Inspection, Monitor, Stun, Kill, Revive, so the upper labels get columns 0, 2 and 4 and the
// lower labels get 1 and 3. With the Chinese texts the upper line is empty, so all five words fall
// to the lower labels.
RightsHeadings SplitRightsHeadings(const QString& upper, const QString& lower)
{
    struct Word {
        double centre;
        bool upper;
        QString text;
    };
    std::vector<Word> words;
    const auto collect = [&words](const QString& line, bool isUpper) {
        static const QRegularExpression kWord(QStringLiteral("\\S+"));
        for (QRegularExpressionMatchIterator it = kWord.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // The centre is a double so that a word of odd length lands between two characters
            // rather than being rounded onto one.
            words.push_back({match.capturedStart() + match.capturedLength() / 2.0, isUpper, match.captured()});
        }
    };
    collect(upper, true);
    collect(lower, false);
    // A stable sort keeps the upper word first when two words share a centre, because the upper
    // line was collected first.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.centre < b.centre; });
    RightsHeadings headings;
    // Words past kRights are dropped. Too few words leave the last columns with empty headings in
    // both lines.
    for (std::size_t i = 0; i < words.size() && i < static_cast<std::size_t>(kRights); ++i)
        (words[i].upper ? headings.upper : headings.lower)[i] = words[i].text;
    return headings;
}

// Plain text, so a caption is shown as written and never read as rich text.
QLabel* NewLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Every control is parented to the window and exists before the body runs. The body sets label
// buddies, builds the nested layouts and binds the handlers. Row numbers are not computed here,
// because the row bases are set only in Form_Load.
frm_dtmf::frm_dtmf()
    : EditorWindow(DtmfChrome()),
      Frame_Encode(new QGroupBox(this)),
      Label_encode_xh(NewLabel(this)),
      Label_tx_encode(NewLabel(this)),
      Label_xh(MakeArray<QLabel, kEncodeCodes>([this] { return NewLabel(this); })),
      Text_tx_Encode(MakeArray<KitText, kEncodeCodes>([this] { return new KitText(this); })),
      Label_dtmf_ontime(NewLabel(this)),
      Combo_Enc_ys1(new KitList(KitList::Style::ChooseOnly, this)),
      Label_dtmf_offtime(NewLabel(this)),
      Combo_Enc_ys2(new KitList(KitList::Style::ChooseOnly, this)),
      Frame_State(new QGroupBox(this)),
      Check_RX(new KitCheck(this)),
      Check_Tx(new KitCheck(this)),
      Frame_Decode(new QGroupBox(this)),
      Frame_Ctrl(new QGroupBox(this)),
      Check_Ctrl_En(new KitCheck(this)),
      Label_xcjtyyybkj_2(MakeArray<QLabel, kRights>([this] { return NewLabel(this); })),
      Label_xcjtyyybkj_1(MakeArray<QLabel, kRights>([this] { return NewLabel(this); })),
      Label_PID(NewLabel(this)),
      Text_MID(new KitText(this)),
      Check_M(MakeArray<KitCheck, kRights>([this] { return new KitCheck(this); })),
      Label_SID(NewLabel(this)),
      Text_SID(new KitText(this)),
      Check_S(MakeArray<KitCheck, kRights>([this] { return new KitCheck(this); })),
      Frame_jm(new QGroupBox(this)),
      Label_xc(NewLabel(this)),
      Text_XC(new KitText(this)),
      Label_jt(NewLabel(this)),
      Text_JT(new KitText(this)),
      Label_bj(NewLabel(this)),
      Text_BJ(new KitText(this)),
      Label_yy(NewLabel(this)),
      Text_YY(new KitText(this)),
      Label_yb(NewLabel(this)),
      Text_YB(new KitText(this)),
      Label_kj(NewLabel(this)),
      Text_KJ(new KitText(this)),
      Label_Group_code(NewLabel(this)),
      Combo_Dec_qh(new KitList(KitList::Style::ChooseOnly, this)),
      Label_Reset_Time(NewLabel(this)),
      Combo_Dec_Res_Time(new KitList(KitList::Style::ChooseOnly, this)),
      Label_Dec_Space_Code(NewLabel(this)),
      Combo_Dec_Space_Code(new KitList(KitList::Style::ChooseOnly, this)),
      Label_Rece_End_ProcDelay(NewLabel(this)),
      Combo_Dec_Proc_Ys(new KitList(KitList::Style::ChooseOnly, this))
{
    setObjectName(QStringLiteral("frm_dtmf"));

    // Each label that names a box is its buddy.
    for (int i = 0; i < kEncodeCodes; ++i)
        Label_xh[i]->setBuddy(Text_tx_Encode[i]);
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label_dtmf_ontime, Combo_Enc_ys1},
        {Label_dtmf_offtime, Combo_Enc_ys2},
        {Label_PID, Text_MID},
        {Label_SID, Text_SID},
        {Label_xc, Text_XC},
        {Label_jt, Text_JT},
        {Label_bj, Text_BJ},
        {Label_yy, Text_YY},
        {Label_yb, Text_YB},
        {Label_kj, Text_KJ},
        {Label_Group_code, Combo_Dec_qh},
        {Label_Reset_Time, Combo_Dec_Res_Time},
        {Label_Dec_Space_Code, Combo_Dec_Space_Code},
        {Label_Rece_End_ProcDelay, Combo_Dec_Proc_Ys},
    };
    for (const auto& [label, box] : buddies)
        label->setBuddy(box);
    Label_PID->setAlignment(Qt::AlignCenter);
    Label_SID->setAlignment(Qt::AlignCenter);

    // Frame_Encode: the fifteen codes, and to their right the speeds over
    // the state frame.
    auto* codes = new QGridLayout;
    codes->setVerticalSpacing(1);
    codes->addWidget(Label_encode_xh, 0, 0);
    codes->addWidget(Label_tx_encode, 0, 1);
    for (int i = 0; i < kEncodeCodes; ++i) {
        Label_xh[i]->setAlignment(Qt::AlignCenter);
        codes->addWidget(Label_xh[i], i + 1, 0);
        codes->addWidget(Text_tx_Encode[i], i + 1, 1);
    }
    auto* state = new QVBoxLayout(Frame_State);
    state->addWidget(Check_RX);
    state->addWidget(Check_Tx);
    auto* speeds = new QVBoxLayout;
    speeds->addWidget(Label_dtmf_ontime);
    speeds->addWidget(Combo_Enc_ys1);
    speeds->addWidget(Label_dtmf_offtime);
    speeds->addWidget(Combo_Enc_ys2);
    speeds->addSpacing(12);
    speeds->addWidget(Frame_State);
    speeds->addStretch();
    auto* encode = new QHBoxLayout(Frame_Encode);
    // The code column and the speeds column share the frame's width in the ratio 3:2.
    encode->addLayout(codes, 3);
    encode->addLayout(speeds, 2);

    // Frame_Ctrl: the rights headings, each over its column of rights boxes.
    auto* ctrl = new QGridLayout(Frame_Ctrl);
    ctrl->setVerticalSpacing(2);
    ctrl->addWidget(Check_Ctrl_En, 1, 0, 1, 2);
    for (int i = 0; i < kRights; ++i) {
        // Heading i sits over column 2 + i, the same column as Check_M[i] and Check_S[i], so each
        // heading names the right whose bit that column stores.
        ctrl->addWidget(Label_xcjtyyybkj_2[i], 0, 2 + i, Qt::AlignHCenter);
        ctrl->addWidget(Label_xcjtyyybkj_1[i], 1, 2 + i, Qt::AlignHCenter);
    }
    ctrl->addWidget(Label_PID, 2, 0);
    ctrl->addWidget(Text_MID, 2, 1);
    ctrl->addWidget(Label_SID, 3, 0);
    ctrl->addWidget(Text_SID, 3, 1);
    for (int i = 0; i < kRights; ++i) {
        ctrl->addWidget(Check_M[i], 2, 2 + i, Qt::AlignCenter);
        ctrl->addWidget(Check_S[i], 3, 2 + i, Qt::AlignCenter);
        ctrl->setColumnStretch(2 + i, 1);
    }
    // Frame_jm: the function codes in three rows of two.
    auto* functions = new QGridLayout(Frame_jm);
    functions->setVerticalSpacing(2);
    const std::pair<QLabel*, KitText*> codeRows[] = {{Label_xc, Text_XC}, {Label_jt, Text_JT}, {Label_bj, Text_BJ},
                                                     {Label_yy, Text_YY}, {Label_yb, Text_YB}, {Label_kj, Text_KJ}};
    // Code k goes to row k / 2, with its label at column 2 * (k % 2) and its box one column
    // further right. For example, k = 3 (Stun) lands in row 1 at columns 2 and 3.
    for (int k = 0; k < 6; ++k) {
        functions->addWidget(codeRows[k].first, k / 2, 2 * (k % 2));
        functions->addWidget(codeRows[k].second, k / 2, 2 * (k % 2) + 1);
    }
    auto* lists = new QGridLayout;
    lists->addWidget(Label_Group_code, 0, 0);
    lists->addWidget(Combo_Dec_qh, 0, 1);
    lists->addWidget(Label_Reset_Time, 0, 2);
    lists->addWidget(Combo_Dec_Res_Time, 0, 3);
    lists->addWidget(Label_Dec_Space_Code, 1, 0);
    lists->addWidget(Combo_Dec_Space_Code, 1, 1);
    lists->addWidget(Label_Rece_End_ProcDelay, 1, 2);
    lists->addWidget(Combo_Dec_Proc_Ys, 1, 3);
    auto* decode = new QVBoxLayout(Frame_Decode);
    decode->addWidget(Frame_Ctrl);
    decode->addWidget(Frame_jm);
    decode->addStretch();
    decode->addLayout(lists);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame_Encode);
    frames->addWidget(Frame_Decode, 1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 1);
    progress->addWidget(Label_tr_count, 1);
    auto* buttons = new QHBoxLayout;
    for (KitButton* button : {Command_read, Command_Write, Command_def, Command_save, Command_open, Command_close})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    buttons->addWidget(Label_PassWord);
    buttons->addWidget(Text_PassWord);
    buttons->addStretch();
    // Caps the password box at ten average character widths of its own font, so it stays narrow
    // while the stretch takes the rest of the row.
    Text_PassWord->setMaximumWidth(Text_PassWord->fontMetrics().averageCharWidth() * kPasswordBoxChars);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(progress);
    layout->addLayout(buttons);

    // Handlers.
    for (int i = 0; i < kEncodeCodes; ++i)
        encodeChecks_[i] = SetUpCodeBox(Text_tx_Encode[i], [this, i] { return EncodeRow(EncBaseHi, i); });
    const auto decodeBoxes = DecodeBoxes();
    for (std::size_t k = 0; k < decodeBoxes.size(); ++k) {
        // decodeChecks_[k] must stay in the order of DecodeBoxes, because Dtmf_Show pairs them by
        // the same index k.
        const auto& [box, code] = decodeBoxes[k];
        // code = code copies the Code into the lambda, because a structured binding cannot be
        // captured directly in C++17.
        decodeChecks_[k] = SetUpCodeBox(box, [this, code = code] { return CodeRow(CodeBaseHi, code); });
    }

    Check_Ctrl_En->onClick = [this] { Check_Ctrl_En_Click(); };
    for (int i = 0; i < kRights; ++i) {
        Check_M[i]->onClick = [this, i] { Check_M_Click(i); };
        Check_S[i]->onClick = [this, i] { Check_S_Click(i); };
    }
    Check_RX->onClick = [this] { Check_RX_Click(); };
    Check_Tx->onClick = [this] { Check_Tx_Click(); };

    Combo_Enc_ys1->onClick = [this] { Combo_Enc_ys1_Click(); };
    Combo_Enc_ys2->onClick = [this] { Combo_Enc_ys2_Click(); };
    Combo_Dec_qh->onClick = [this] { Combo_Dec_qh_Click(); };
    Combo_Dec_Space_Code->onClick = [this] { Combo_Dec_Space_Code_Click(); };
    Combo_Dec_Proc_Ys->onClick = [this] { Combo_Dec_Proc_Ys_Click(); };
    Combo_Dec_Res_Time->onClick = [this] { Combo_Dec_Res_Time_Click(); };
    // Every list drops typed keys, so a list can change only by choosing an item.
    for (KitList* list : Lists())
        list->onKeyPress = [](int& key) { Combo_KeyPress(key); };
}

// Pairs each decode box with the Code that chooses its row. The constructor and Dtmf_Show both
// index this array, so the order ties each box to decodeChecks_.
std::array<std::pair<KitText*, Code>, 8> frm_dtmf::DecodeBoxes() const
{
    return {{{Text_XC, Code::Inspection},
             {Text_JT, Code::Monitor},
             {Text_BJ, Code::Alarm},
             {Text_YY, Code::Stun},
             {Text_YB, Code::Kill},
             {Text_KJ, Code::Revive},
             {Text_MID, Code::MasterId},
             {Text_SID, Code::ViceId}}};
}

// The six lists that Dtmf_InitControls clears and refills and that the constructor makes
// choose-only.
std::array<KitList*, 6> frm_dtmf::Lists() const
{
    return {Combo_Enc_ys1, Combo_Enc_ys2, Combo_Dec_qh, Combo_Dec_Space_Code, Combo_Dec_Proc_Ys, Combo_Dec_Res_Time};
}

void frm_dtmf::Form_Load()
{
    // 1.
    EncBaseHi = Dtmf::EncBaseHi;
    CodeBaseHi = Dtmf::CodeBaseHi;

    // 2, 3, 4. Sized from the main window and centred in its client area.
    placeFromMainWindow();
    Frame_Encode->setVisible(true);

    // 5.
    setWindowTitle(kTitle.text());
    Frame_Encode->setTitle(kFrameEncode.text());
    Label_encode_xh->setText(kEncodeNumber.text());
    Label_tx_encode->setText(kEncodeCode.text());
    Label_dtmf_ontime->setText(kOnTime.text());
    Label_dtmf_offtime->setText(kOffTime.text());
    Frame_State->setTitle(kFrameState.text());
    Check_RX->setCaption(kRxDisable.text());
    Check_Tx->setCaption(kTxDisable.text());
    Frame_Decode->setTitle(kFrameDecode.text());
    Label_xc->setText(kInspection.text());
    Label_jt->setText(kMonitor.text());
    Label_bj->setText(kAlarm.text());
    Label_yy->setText(kStun.text());
    Label_yb->setText(kKill.text());
    Label_kj->setText(kRevive.text());
    Frame_Ctrl->setTitle(kFrameCtrl.text());
    // Splits the two heading lines into one word per rights column; see SplitRightsHeadings for
    // how words are matched to columns.
    const RightsHeadings headings = SplitRightsHeadings(kRightsUpper.text(), kRightsLower.text());
    for (int i = 0; i < kRights; ++i) {
        Label_xcjtyyybkj_2[i]->setText(headings.upper[static_cast<std::size_t>(i)]);
        Label_xcjtyyybkj_1[i]->setText(headings.lower[static_cast<std::size_t>(i)]);
    }
    Check_Ctrl_En->setCaption(kCtrlEnable.text());
    Label_PID->setText(kMasterId.text());
    Label_SID->setText(kViceId.text());
    Label_Group_code->setText(kGroupCode.text());
    Label_Dec_Space_Code->setText(kSpaceCode.text());
    Label_Reset_Time->setText(kResetTime.text());
    Label_Rece_End_ProcDelay->setText(kProcDelay.text());
    setChromeCaptions();

    // 6. A fresh transfer: timers off, not busy, the bar hidden.
    loadTransfer(DtmfTransferParams([this] { Dtmf_Show(); }));

    // 7, 8.
    Dtmf_InitControls();
    // Registers Dtmf_Show to repaint the window whenever something else replaces the Dtmf rows of
    // the image.
    showsImageRows({Area::Dtmf}, [this] { Dtmf_Show(); });
    Dtmf_Show();
}

void frm_dtmf::Form_Activate()
{
    // Repaints on every activation, so the window always shows the image as it currently stands.
    Dtmf_Show();
}

void frm_dtmf::Dtmf_InitControls()
{
    // The lists are cleared first, so a second call does not leave duplicate items.
    for (KitList* list : Lists())
        list->clear();
    // The two speed lists in one pass.
    for (const QString& item : SpeedItems()) {
        Combo_Enc_ys1->addItem(item);
        Combo_Enc_ys2->addItem(item);
    }
    Combo_Dec_qh->addItems(DigitItems());
    Combo_Dec_Space_Code->addItems(DigitItems());
    Combo_Dec_Proc_Ys->addItems(DelayItems());
    Combo_Dec_Res_Time->addItems(ResetTimeItems());
    // Row labels are numbered from 1: code i is labelled i + 1.
    for (int i = 0; i < kEncodeCodes; ++i)
        Label_xh[i]->setText(QString::number(i + 1));
}

void frm_dtmf::Dtmf_Show()
{
    // Every control set here runs its own handler when its value changes;
    // none of them stores while the window paints (core/painting.h).
    const Painting painting;
    const MemoryImage& image = Edata;

    // 1. Encode codes. A box that holds a code not yet checked keeps it.
    CheckedBoxes& codes = checkedBoxes();
    for (int i = 0; i < kEncodeCodes; ++i)
        codes.paint(encodeChecks_[i], CodeText(image, EncodeRow(EncBaseHi, i)));

    // 2. Speeds.
    const int speedRow = SpeedRow(EncBaseHi);
    Combo_Enc_ys1->setListIndex(ListItemOf(image(speedRow, Speed::OnTimeIndex), Combo_Enc_ys1->listCount()));
    Combo_Enc_ys2->setListIndex(ListItemOf(image(speedRow, Speed::OffTimeIndex), Combo_Enc_ys2->listCount()));

    // 3. Function codes and IDs.
    const auto decodeBoxes = DecodeBoxes();
    for (std::size_t k = 0; k < decodeBoxes.size(); ++k)
        codes.paint(decodeChecks_[k], CodeText(image, CodeRow(CodeBaseHi, decodeBoxes[k].second)));

    // 4. The control row.
    const int ctrlRow = CtrlRow(CodeBaseHi);
    Check_Ctrl_En->setValue(image(ctrlRow, Ctrl::CtrlById) != 0 ? 1 : 0);
    // Runs once for the master byte with Check_M and once for the vice byte with Check_S. Each
    // pass clears every box first and then ticks box i only where RightMask(i) is set, so a clear
    // bit always shows unticked.
    for (const auto& [boxes, col] : {std::pair{&Check_M, Ctrl::MasterRights}, std::pair{&Check_S, Ctrl::ViceRights}}) {
        const int rights = image(ctrlRow, col);
        for (KitCheck* box : *boxes)
            box->setValue(0);
        for (int i = 0; i < kRights; ++i) {
            if ((rights & RightMask(i)) != 0)
                (*boxes)[i]->setValue(1);
        }
    }
    // One byte holds both inhibit flags; each check box reads only its own mask.
    const int inhibit = image(ctrlRow, Ctrl::InhibitBits);
    Check_RX->setValue((inhibit & kRxInhibitMask) != 0 ? 1 : 0);
    Check_Tx->setValue((inhibit & kTxInhibitMask) != 0 ? 1 : 0);
    // The digit lists show the digit, an item or not, and store nothing.
    Combo_Dec_qh->showText(DtmfCodeToChar(image(ctrlRow, Ctrl::GroupDigit)));
    Combo_Dec_Space_Code->showText(DtmfCodeToChar(image(ctrlRow, Ctrl::SeparatorDigit)));
    // The remaining two lists show an item chosen by stored index, unlike the digit lists above,
    // which show a character.
    Combo_Dec_Proc_Ys->setListIndex(
        ListItemOf(image(ctrlRow, Ctrl::DecodeEndDelayIndex), Combo_Dec_Proc_Ys->listCount()));
    Combo_Dec_Res_Time->setListIndex(ListItemOf(image(ctrlRow, Ctrl::ResetTimeIndex), Combo_Dec_Res_Time->listCount()));

    // 5.
    EnableIdControls(Check_Ctrl_En->value() == 1);
    rowsPainted();
}

// ---- Buttons ---------------------------------------------------------------

void frm_dtmf::Defaults()
{
    // The replacement guard spans both the defaults and the repaint that follows them.
    const RowsReplacement replacing({Area::Dtmf});
    Dtmf_Defaults();
    Dtmf_Show();
}

// ---- Code boxes ------------------------------------------------------------

int frm_dtmf::SetUpCodeBox(KitText* box, std::function<int()> row)
{
    // The box is limited to kCodeDigits characters drawn from the DTMF digit set.
    box->setFitText(kCodeDigits, DtmfDigitChars());
    box->onKeyPress = [this, box](int& key) { Code_KeyPress(box, key); };
    // The close-up rule runs Code_LostFocus when the box is left and Code_Change when its text
    // changes, each with the row computed at that moment. The returned handle is what Dtmf_Show
    // paints through.
    return addCheckedBox(box, CloseUpRule([this, box, row] { Code_LostFocus(box, row()); },
                                          [this, box, row] { Code_Change(box, row()); }));
}

void frm_dtmf::Code_KeyPress(const KitText* box, int& key)
{
    // CodeKey decides from the key and the box's current text whether the key is kept, changed or
    // dropped.
    key = CodeKey(key, box->text());
}

// During painting the box only shows the image, so storing would be redundant; the bytes stay
// untouched.
void frm_dtmf::Code_Change(KitText* box, int row)
{
    // The painting shows the code closed up; the bytes stay as they are.
    if (Painting::underWay())
        return;
    // A pasted text longer than a code keeps its first 16 characters, so the
    // box never shows a digit its row does not hold.
    const QString kept = CodeBoxText(box->text());
    // Worked case: pasting 20 characters keeps 16. setText re-enters this handler, the kept text
    // now equals the box, and the second pass stores it; this pass returns so the text is not
    // stored twice.
    if (kept != box->text()) {
        box->setText(kept);  // runs this handler again with the kept text
        return;
    }
    StoreCode(kept, row);
}

// Reads the code back from the image. If the box shows something else, such as a hole or a
// non-digit character, setting the held text makes the change handler store that closed-up text;
// then the whole window is repainted.
void frm_dtmf::Code_LostFocus(KitText* box, int row)
{
    // What was typed is closed up as the box is checked: a hole or a
    // character of no digit goes (the change handler stores the text
    // shown).
    const QString held = CodeText(Edata, row);
    if (!BoxShowsHeld(box->text(), held))
        box->setText(held);
    Dtmf_Show();
}

// ---- Check boxes -----------------------------------------------------------

void frm_dtmf::EnableIdControls(bool enabled)
{
    Text_MID->setEnabled(enabled);
    for (KitCheck* box : Check_M)
        box->setEnabled(enabled);
    Text_SID->setEnabled(enabled);
    for (KitCheck* box : Check_S)
        box->setEnabled(enabled);
}

// A painting ticks the boxes of the bits set and clears the others: the
// bytes stay as they are (a control byte of 0xFF shows ticked and is kept).

void frm_dtmf::Check_Ctrl_En_Click()
{
    // The enabling follows the tick even during painting; only the byte store is skipped. A tick
    // stores 1 and no tick stores 0.
    const bool ticked = Check_Ctrl_En->value() == 1;
    EnableIdControls(ticked);
    if (!Painting::underWay())
        Edata(CtrlRow(CodeBaseHi), Ctrl::CtrlById) = ticked ? 1 : 0;
}

void frm_dtmf::Check_M_Click(int Index)
{
    // StoreBits sets or clears just RightMask(Index) in the master rights byte, leaving the other
    // rights bits as they were.
    if (!Painting::underWay())
        StoreBits(Check_M[Index]->value() == 1, RightMask(Index), CtrlRow(CodeBaseHi), Ctrl::MasterRights);
}

void frm_dtmf::Check_S_Click(int Index)
{
    if (!Painting::underWay())
        StoreBits(Check_S[Index]->value() == 1, RightMask(Index), CtrlRow(CodeBaseHi), Ctrl::ViceRights);
}

void frm_dtmf::Check_RX_Click()
{
    // Sets or clears only the RX bit of the shared inhibit byte; the TX handler below does the
    // same with its own mask.
    if (!Painting::underWay())
        StoreBits(Check_RX->value() == 1, kRxInhibitMask, CtrlRow(CodeBaseHi), Ctrl::InhibitBits);
}

void frm_dtmf::Check_Tx_Click()
{
    if (!Painting::underWay())
        StoreBits(Check_Tx->value() == 1, kTxInhibitMask, CtrlRow(CodeBaseHi), Ctrl::InhibitBits);
}

// ---- Lists -----------------------------------------------------------------

void frm_dtmf::Combo_Enc_ys1_Click()
{
    // Stores the chosen item's index, not its text, as the on-time byte; the off-time list below
    // stores into its own column in the same way.
    Edata(SpeedRow(EncBaseHi), Speed::OnTimeIndex) = static_cast<std::int16_t>(Combo_Enc_ys1->listIndex());
}

void frm_dtmf::Combo_Enc_ys2_Click()
{
    Edata(SpeedRow(EncBaseHi), Speed::OffTimeIndex) = static_cast<std::int16_t>(Combo_Enc_ys2->listIndex());
}

void frm_dtmf::Combo_Dec_qh_Click()
{
    // The chosen character is converted back to its DTMF code before it is stored, the reverse of
    // the DtmfCodeToChar that the painting uses.
    Edata(CtrlRow(CodeBaseHi), Ctrl::GroupDigit) = static_cast<std::int16_t>(DtmfCharToCode(Combo_Dec_qh->text()));
}

void frm_dtmf::Combo_Dec_Space_Code_Click()
{
    Edata(CtrlRow(CodeBaseHi), Ctrl::SeparatorDigit) =
        static_cast<std::int16_t>(DtmfCharToCode(Combo_Dec_Space_Code->text()));
}

void frm_dtmf::Combo_Dec_Proc_Ys_Click()
{
    // Both delay lists store their item index, matching the ListItemOf lookup Dtmf_Show uses to
    // show it.
    Edata(CtrlRow(CodeBaseHi), Ctrl::DecodeEndDelayIndex) = static_cast<std::int16_t>(Combo_Dec_Proc_Ys->listIndex());
}

void frm_dtmf::Combo_Dec_Res_Time_Click()
{
    Edata(CtrlRow(CodeBaseHi), Ctrl::ResetTimeIndex) = static_cast<std::int16_t>(Combo_Dec_Res_Time->listIndex());
}

void frm_dtmf::Combo_KeyPress(int& key)
{
    // Zeroing the key drops it, so typing into a list has no effect.
    key = 0;
}
