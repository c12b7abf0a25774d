#include "signalling/ui/frm_2tone.h"

#include "core/shown_rows.h"
#include "core/two_tone_defaults.h"
#include "link/link_texts.h"
#include "link/transfer_engine.h"
#include "platform/geometry.h"
#include "platform/kit_button.h"
#include "signalling/two_tone_edit.h"
#include "signalling/two_tone_link.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace {

const BiText kTitle{QStringLiteral("2 TONE 编解码参数编辑"), QStringLiteral("2 TONE")};
const BiText kEncodeTab{QStringLiteral("编码"), QStringLiteral("Encode")};
const BiText kDecodeTab{QStringLiteral("解码"), QStringLiteral("Decode")};
const BiText kFrameEncode{QStringLiteral("2 TONE 编码"), QStringLiteral("2 TONE Encode")};
const BiText kFirst{QStringLiteral("发送第 1 个频率时间长度（MS）"), QStringLiteral("1st Tone Duration(MS)")};
const BiText kSecond{QStringLiteral("发送第 2 个频率时间长度（MS）"), QStringLiteral("2nd Tone Duration(MS)")};
const BiText kGapLabel{QStringLiteral("前后两个频率的间隔时长 （MS）"), QStringLiteral("Gap of Tone (MS)")};
const BiText kFrameDecode{QStringLiteral("2 TONE 解码"), QStringLiteral("2 TONE Decode")};
const BiText kToneA{QStringLiteral("A 音（HZ）"), QStringLiteral("A Tone( HZ )")};
const BiText kToneB{QStringLiteral("B 音（HZ）"), QStringLiteral("B Tone( HZ )")};
const BiText kToneC{QStringLiteral("C 音（HZ）"), QStringLiteral("C Tone( HZ )")};
const BiText kToneD{QStringLiteral("D 音（HZ）"), QStringLiteral("D Tone( HZ )")};
const BiText kReset{QStringLiteral("复位时间（MS）"), QStringLiteral("Reset_Time (MS)")};

constexpr int kEncodePage = 1;
constexpr int kDecodePage = 2;

// The chrome: sized as shares of the main window; Default refused while the
// transfer runs, and the open edits dropped.
EditorChrome TwoToneChrome()
{
    return {.placement = {.widthDivisor = 1.2, .heightDivisor = 1.25}, .closeRefusal = LinkText::Busy};
}

// The pages: the tab strip's share of the window, the frames below the tabs.
constexpr double kStripDivisor = 1.02;
constexpr double kFrameBelowTabs = 200;
constexpr double kFrameHeight = 6100;
constexpr double kEncodeGridDivisor = 3.08;
constexpr double kDecodeGridDivisor = 1.02;
constexpr double kDecodeGridHeight = 4000;
// The design of what the layout leaves open, in twips.
constexpr double kEdge = 120;
constexpr double kFrameTitle = 300;
constexpr double kSpace = 150;
constexpr double kOptionLabelWidth = 3600;
constexpr double kOptionListWidth = 1200;
constexpr double kOptionPitch = 700;
constexpr double kSetFrameWidth = 8400;
constexpr double kSetFrameHeight = 900;
constexpr double kResetLabelWidth = 2000;
constexpr double kPanelHeight = 1000;

double Tw(int pixels)
{
    return PixelsToTwips(pixels);
}

}  // namespace

frm_2tone::frm_2tone()
    : EditorWindow(TwoToneChrome()),
      TabStrip1(new KitTabStrip(this)),
      Frame_Encode(new QGroupBox(this)),
      MSF_Encode(new KitGrid(Frame_Encode)),
      Text_Encode(new KitText(Frame_Encode)),
      Label_1st(new QLabel(Frame_Encode)),
      Label_2nd(new QLabel(Frame_Encode)),
      Label_gap(new QLabel(Frame_Encode)),
      Combo_Enc_ys1(new KitList(KitList::Style::ChooseOnly, Frame_Encode)),
      Combo_Enc_ys2(new KitList(KitList::Style::ChooseOnly, Frame_Encode)),
      Combo_enc_ys3(new KitList(KitList::Style::ChooseOnly, Frame_Encode)),
      Frame_Decode(new QGroupBox(this)),
      MSF_Decode(new KitGrid(Frame_Decode)),
      Combo_Decode(new KitList(KitList::Style::Editable, Frame_Decode)),
      Frame_Dec_xx(new QGroupBox(Frame_Decode)),
      Label_A_tone(new QLabel(Frame_Dec_xx)),
      Label_B_Tone(new QLabel(Frame_Dec_xx)),
      Label_C_Tone(new QLabel(Frame_Dec_xx)),
      Label_D_Tone(new QLabel(Frame_Dec_xx)),
      Text_A(new KitText(Frame_Dec_xx)),
      Text_B(new KitText(Frame_Dec_xx)),
      Text_C(new KitText(Frame_Dec_xx)),
      Text_D(new KitText(Frame_Dec_xx)),
      Label_Reset(new QLabel(Frame_Decode)),
      Combo_Dec_Res_Time(new KitList(KitList::Style::ChooseOnly, Frame_Decode)),
      linkPanel_(new QWidget(this)),
      encodeCells_(*MSF_Encode),
      decodeCells_(*MSF_Decode),
      encodeEdit_(MSF_Encode, encodeCells_, Text_Encode, nullptr),
      decodeEdit_(MSF_Decode, decodeCells_, nullptr, Combo_Decode)
{
    setObjectName(QStringLiteral("frm_2tone"));

    Label_1st->setBuddy(Combo_Enc_ys1);
    Label_2nd->setBuddy(Combo_Enc_ys2);
    Label_gap->setBuddy(Combo_enc_ys3);
    Label_Reset->setBuddy(Combo_Dec_Res_Time);
    const std::array<QLabel*, kTwoToneTones> toneLabels{Label_A_tone, Label_B_Tone, Label_C_Tone, Label_D_Tone};
    auto* tones = new QHBoxLayout(Frame_Dec_xx);
    for (int t = 0; t < kTwoToneTones; ++t) {
        KitText* box = toneBoxes()[t];
        toneLabels[t]->setBuddy(box);
        tones->addWidget(toneLabels[t]);
        tones->addWidget(box, 1);
        box->onKeyPress = [this, t](int& key) { Text_Tone_KeyPress(t, key); };
        addCheckedBox(box, {.check = [this, t] { return Tone_Check(t); }});
    }
    addGrid(encodeEdit_);
    addStoredGrid(decodeEdit_);

    // Below the pages: the buttons, then the password and the progress.
    auto* buttons = new QHBoxLayout;
    for (KitButton* button : {Command_read, Command_Write, Command_def, Command_save, Command_open, Command_close})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* link = new QHBoxLayout;
    link->addWidget(Label_PassWord);
    link->addWidget(Text_PassWord);
    link->addWidget(ProgressBar1, 1);
    link->addWidget(Label_tr_count, 1);
    auto* rows = new QVBoxLayout(linkPanel_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(buttons);
    rows->addLayout(link);

    TabStrip1->onClick = [this] { TabStrip1_Click(); };
    for (const auto& [option, list] : optionLists()) {
        list->onClick = [this, option, list] { Option_Click(option, list); };
        list->onKeyPress = [](int& key) { key = 0; };
    }
    MSF_Encode->onClick = [this] { MSF_Encode_Click(); };
    Text_Encode->onKeyPress = [this](int& key) { Text_Encode_KeyPress(key); };
    MSF_Decode->onClick = [this] { MSF_Decode_Click(); };
    MSF_Decode->onLeaveCell = [this] { MSF_Decode_LeaveCell(); };
}

std::array<std::pair<TwoToneOption, KitList*>, 4> frm_2tone::optionLists() const
{
    return {{
        {TwoToneOption::FirstDuration, Combo_Enc_ys1},
        {TwoToneOption::SecondDuration, Combo_Enc_ys2},
        {TwoToneOption::Gap, Combo_enc_ys3},
        {TwoToneOption::ResetTime, Combo_Dec_Res_Time},
    }};
}

void frm_2tone::Form_Load()
{
    // 1. Sized and centred from the main window.
    placeFromMainWindow();

    // 2.
    Frame_Encode->show();
    Frame_Decode->hide();

    // 4. Captions (before the layout, which fits the grids to their headers).
    setWindowTitle(kTitle.text());
    TabStrip1->clearTabs();
    TabStrip1->addTab(kEncodeTab.text());
    TabStrip1->addTab(kDecodeTab.text());
    Frame_Encode->setTitle(kFrameEncode.text());
    Label_1st->setText(kFirst.text());
    Label_2nd->setText(kSecond.text());
    Label_gap->setText(kGapLabel.text());
    Frame_Decode->setTitle(kFrameDecode.text());
    Label_A_tone->setText(kToneA.text());
    Label_B_Tone->setText(kToneB.text());
    Label_C_Tone->setText(kToneC.text());
    Label_D_Tone->setText(kToneD.text());
    Label_Reset->setText(kReset.text());
    Frame_Dec_xx->setTitle(TwoToneFirstSetCaption.text());
    setChromeCaptions();
    MSF_Encode->setFormatString(TwoToneEncodeFormat.text());
    MSF_Decode->setFormatString(TwoToneDecodeFormat.text());
    MSF_Encode->setRows(kTwoToneEntries + 1);
    MSF_Decode->setRows(kTwoToneEntries + 1);

    // 3.
    LayOut();

    // 5, 9. A fresh transfer: timers off, not busy, the bar hidden.
    loadTransfer(TwoToneTransferParams([this] { TwoTone_Show(); }));

    // 6, 8. Filling a list runs nothing.
    for (const auto& [option, list] : optionLists()) {
        list->clear();
        list->addItems(TwoToneOptionItems(option));
    }

    // 7.
    for (int r = 1; r <= kTwoToneEntries; ++r) {
        MSF_Encode->setTextMatrix(r, 0, QString::number(r));
        MSF_Decode->setTextMatrix(r, 0, QString::number(r));
    }

    // 10.
    DecEntry = 0;
    showsImageRows({Area::TwoTone}, [this] { TwoTone_Show(); });
    TwoTone_Show();
}

void frm_2tone::LayOut()
{
    const double stripTop = kEdge;
    SetTwipsGeometry(TabStrip1, kEdge, stripTop, ScaleWidth() / kStripDivisor, kFrameHeight);
    const double frameWidth = TabStrip1->ClientWidth();

    // Both grids show all their rows, so an editor laid over a cell stays on it.
    const double encodeGridHeight = Tw(MSF_Encode->fullHeight());
    const double decodeGridHeight = std::max(kDecodeGridHeight, Tw(MSF_Decode->fullHeight()));
    const double setTop = kFrameTitle + decodeGridHeight + kSpace;
    const double frameHeight =
        std::max({kFrameHeight, kFrameTitle + encodeGridHeight + kSpace, setTop + kSetFrameHeight + kSpace});

    const double frameTop = TabStrip1->ClientTop() + kFrameBelowTabs;
    SetTwipsGeometry(TabStrip1, kEdge, stripTop, ScaleWidth() / kStripDivisor,
                     frameTop - stripTop + frameHeight + kEdge);
    for (QGroupBox* frame : {Frame_Encode, Frame_Decode}) {
        SetTwipsGeometry(frame, TabStrip1->ClientLeft(), frameTop, frameWidth, frameHeight);
        frame->raise();
    }

    // Encode page: the grid, the three duration lists beside it.
    const double encodeGridWidth = frameWidth / kEncodeGridDivisor;
    SetTwipsGeometry(MSF_Encode, kEdge, kFrameTitle, encodeGridWidth, encodeGridHeight);
    const double optionLeft = kEdge + encodeGridWidth + 4 * kEdge;
    const double listHeight = Tw(Combo_Enc_ys1->sizeHint().height());
    double top = kFrameTitle + kOptionPitch;
    for (const auto& [label, list] : {std::pair{Label_1st, Combo_Enc_ys1}, std::pair{Label_2nd, Combo_Enc_ys2},
                                      std::pair{Label_gap, Combo_enc_ys3}}) {
        SetTwipsGeometry(label, optionLeft, top, kOptionLabelWidth, listHeight);
        SetTwipsGeometry(list, optionLeft + kOptionLabelWidth + kEdge, top, kOptionListWidth, listHeight);
        top += kOptionPitch;
    }

    // Decode page: the grid, the tone set and the reset time below it.
    SetTwipsGeometry(MSF_Decode, kEdge, kFrameTitle, frameWidth / kDecodeGridDivisor, decodeGridHeight);
    SetTwipsGeometry(Frame_Dec_xx, kEdge, setTop, kSetFrameWidth, kSetFrameHeight);
    const double resetLeft = kEdge + kSetFrameWidth + 2 * kEdge;
    const double resetTop = setTop + (kSetFrameHeight - listHeight) / 2;
    SetTwipsGeometry(Label_Reset, resetLeft, resetTop, kResetLabelWidth, listHeight);
    SetTwipsGeometry(Combo_Dec_Res_Time, resetLeft + kResetLabelWidth + kEdge, resetTop, kOptionListWidth, listHeight);

    // Below the pages: the buttons, the password and the progress.
    const double panelTop = Tw(TabStrip1->geometry().bottom()) + kEdge;
    SetTwipsGeometry(linkPanel_, kEdge, panelTop, ScaleWidth() - 2 * kEdge, kPanelHeight);
}

// ---- Display ----------------------------------------------------------------

void frm_2tone::TwoTone_Show()
{
    // 1.
    for (int r = 1; r <= kTwoToneEntries; ++r)
        encodeCells_.paintRow(r, 0);
    // 2. A byte past its list shows no item and is kept.
    Combo_Enc_ys1->setListIndex(TwoToneOptionItem(TwoToneOption::FirstDuration));
    Combo_Enc_ys2->setListIndex(TwoToneOptionItem(TwoToneOption::SecondDuration));
    Combo_enc_ys3->setListIndex(TwoToneOptionItem(TwoToneOption::Gap));
    // 3.
    for (int r = 1; r <= kTwoToneEntries; ++r)
        decodeCells_.paintRow(r, 0);
    // 4.
    Edata_Load(DecEntry);
    // 5.
    Combo_Dec_Res_Time->setListIndex(TwoToneOptionItem(TwoToneOption::ResetTime));
    rowsPainted();
}

void frm_2tone::Edata_Load(int x)
{
    for (int t = 0; t < kTwoToneTones; ++t)
        checkedBoxes().paint(t, TwoToneSetText(x, t));
}

// ---- Pages and buttons -------------------------------------------------------

void frm_2tone::TabStrip1_Click()
{
    // What was typed on the page that goes is in the image before the other
    // page shows, as Write would have it; a refusal keeps the page.
    if (!commitOpenEdits()) {
        TabStrip1->keepPage();
        return;
    }
    if (!isLoaded())
        return;
    // An encode editor only clicked through goes with its page.
    encodeEdit_.drop();
    if (TabStrip1->selectedIndex() == kEncodePage) {
        Frame_Decode->hide();
        Frame_Encode->show();
    } else if (TabStrip1->selectedIndex() == kDecodePage) {
        Frame_Encode->hide();
        Frame_Decode->show();
        DecEntry = 0;
        Frame_Dec_xx->setTitle(TwoToneFirstSetCaption.text());
        Edata_Load(0);
    }
}

void frm_2tone::Defaults()
{
    const RowsReplacement replacing({Area::TwoTone});
    TwoTone_Defaults();
    TwoTone_Show();
}

void frm_2tone::Option_Click(TwoToneOption option, const KitList* list)
{
    TwoTone_StoreOption(option, list->listIndex());
}

// ---- Encode grid -------------------------------------------------------------

void frm_2tone::MSF_Encode_Click()
{
    Cell_EditEncode();
}

void frm_2tone::Cell_EditEncode()
{
    // 1. The cell under the pointer becomes current, whatever it is: leaving
    // the old one commits an open edit. 2, 3. Header and row-number cells
    // open nothing.
    MSF_Encode->setRow(MSF_Encode->mouseRow());
    MSF_Encode->setCol(MSF_Encode->mouseCol());
    encodeEdit_.open();
}

void frm_2tone::Text_Encode_KeyPress(int& key)
{
    key = TwoToneEncodeKey(key);
}

// ---- Decode grid -------------------------------------------------------------

void frm_2tone::MSF_Decode_Click()
{
    Cell_EditDecode();
}

void frm_2tone::MSF_Decode_LeaveCell()
{
    // The grid moves on only once the tones typed over the entry shown are
    // in the image: a refusal keeps the cell, and the click raises nothing.
    if (!commitOpenEdits()) {
        MSF_Decode->keepCell();
        return;
    }
    decodeEdit_.leave();
}

void frm_2tone::Cell_EditDecode()
{
    // A tone typed over the entry shown is in the image before another
    // entry takes the boxes (the grid's leave commits it, and so does this
    // for a click on the current cell of another entry): a refusal keeps
    // the entry and the cell.
    const int clicked = MSF_Decode->mouseRow();
    if (clicked >= 1 && clicked - 1 != DecEntry && !commitOpenEdits())
        return;
    // 1. Leaving the old cell closes an open list.
    MSF_Decode->setRow(clicked);
    MSF_Decode->setCol(MSF_Decode->mouseCol());
    const int r = MSF_Decode->row();
    // 2.
    if (r < 1)
        return;
    // 3.
    DecEntry = r - 1;
    Frame_Dec_xx->setTitle(TwoToneSetCaption(r).text());
    Edata_Load(DecEntry);
    // 4..6. The list opens on the item the cell shows, if any: no choice.
    decodeEdit_.open();
}

// ---- Tone boxes --------------------------------------------------------------

void frm_2tone::Text_Tone_KeyPress(int t, int& key)
{
    key = TwoToneToneKey(key, toneBoxes()[t]->text());
}

std::optional<Message> frm_2tone::Tone_Check(int t)
{
    const std::optional<Message> refused = TwoTone_ToneCommit(DecEntry, t, toneBoxes()[t]->text());
    // The box shows what the tone set now holds: nothing after a refusal.
    TwoTone_Show();
    return refused;
}
