#include "options/ui/frm_option.h"

#include "core/char_codes.h"
#include "core/option_defaults.h"
#include "core/painting.h"
#include "core/shown_rows.h"
#include "core/ui/hand_over_dialogs.h"
#include "link/link_texts.h"
#include "options/opt_codes.h"
#include "options/opt_link.h"
#include "options/opt_settings.h"
#include "options/ui/vfo_frame.h"
#include "platform/kit_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <type_traits>

namespace {

const BiText kTitle{QStringLiteral("可选参数编辑"), QStringLiteral("Optional Features")};

// The chrome: sized as shares of the main window; Default refused while the
// transfer runs, and a text not yet checked dropped; a fresh ".dat" save
// dialog; Close takes the ".menu" dialogs along.
EditorChrome OptionChrome()
{
    return {.placement = {.widthDivisor = 1.48, .heightDivisor = 1.16},
            .save = DialogOpening::Fresh,
            .closeRefusal = LinkText::UnloadWhileBusy,
            .closeTakesAlong = {&Windows::Unload<Form_open_menu>, &Windows::Unload<Form_save_menu>}};
}
// Label and control pairs side by side in the settings grid: the settings,
// then the text fields (the message lines, the ANI and the two PTT-ID codes).
constexpr int kSettingColumns = 3;
constexpr int kTextFields = 4;
// A code box holds a code of up to a row's 16 digits.
constexpr int kCodeChars = kRowBytes;

}  // namespace

frm_option::frm_option()
    : EditorWindow(OptionChrome()),
      Label_Ponmsg_Txt(new QLabel(this)),
      Text_PON_MSG_U(new KitText(this)),
      Text_PON_MSG_D(new KitText(this)),
      Label_ANI(new QLabel(this)),
      Text_ANI(new KitText(this)),
      Label_Send_Begin(new QLabel(this)),
      Text_PttId_Begin(new KitText(this)),
      Label_Send_End(new QLabel(this)),
      Text_PttId_End(new KitText(this)),
      Frame_A(new VfoFrame(
          VfoFrame::Which::A, [this] { Opt_Show(); }, this)),
      Frame_B(new VfoFrame(
          VfoFrame::Which::B, [this] { Opt_Show(); }, this))
{
    setObjectName(QStringLiteral("frm_option"));

    // The settings and then the text fields, label beside control, in
    // address order down each column.
    auto* settingsGrid = new QGridLayout;
    const int rows = (static_cast<int>(OptSettings().size()) + kTextFields + kSettingColumns - 1) / kSettingColumns;
    int position = 0;
    const auto addPair = [settingsGrid, rows, &position](QLabel* label, auto* control) {
        const int row = position % rows;
        const int col = 2 * (position / rows);
        settingsGrid->addWidget(label, row, col);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(control)>>)
            settingsGrid->addLayout(control, row, col + 1);
        else
            settingsGrid->addWidget(control, row, col + 1);
        ++position;
    };
    for (const OptSetting& setting : OptSettings()) {
        auto* label = new QLabel(this);
        auto* list = new KitList(KitList::Style::ChooseOnly, this);
        label->setObjectName(setting.label);
        list->setObjectName(setting.list);
        label->setBuddy(list);
        addPair(label, list);
        settings_.push_back({&setting, label, list});
    }

    // A message line takes a seventh character before its key filter stops it.
    for (KitText* box : {Text_PON_MSG_U, Text_PON_MSG_D})
        box->setFitText(kPonMsgLineLength + 1, MsgChars());
    for (KitText* box : {Text_ANI, Text_PttId_Begin, Text_PttId_End})
        box->setFitText(kCodeChars, DtmfDigitChars());
    Label_Ponmsg_Txt->setBuddy(Text_PON_MSG_U);
    Text_PON_MSG_D->setCaptionLabel(Label_Ponmsg_Txt);  // one caption over both lines
    Label_ANI->setBuddy(Text_ANI);
    Label_Send_Begin->setBuddy(Text_PttId_Begin);
    Label_Send_End->setBuddy(Text_PttId_End);
    auto* message = new QHBoxLayout;
    message->addWidget(Text_PON_MSG_U);
    message->addWidget(Text_PON_MSG_D);
    addPair(Label_Ponmsg_Txt, message);
    addPair(Label_ANI, Text_ANI);
    addPair(Label_Send_Begin, Text_PttId_Begin);
    addPair(Label_Send_End, Text_PttId_End);
    for (int c = 0; c < kSettingColumns; ++c)
        settingsGrid->setColumnStretch(2 * c + 1, 1);

    auto* vfos = new QHBoxLayout;
    vfos->addWidget(Frame_A);
    vfos->addWidget(Frame_B);

    QHBoxLayout* link = newLinkRow();
    auto* buttons = new QHBoxLayout;
    for (KitButton* button : {Command_def, Command_open, Command_save, Command_close})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settingsGrid);
    layout->addLayout(vfos);
    layout->addStretch();
    layout->addLayout(link);
    layout->addLayout(buttons);

    for (const SettingControls& controls : settings_) {
        controls.list->onClick = [this, &controls] { Combo_Setting_Click(controls); };
        controls.list->onKeyPress = [](int& key) { key = 0; };
    }
    for (KitText* box : {Text_PON_MSG_U, Text_PON_MSG_D})
        box->onKeyPress = [this, box](int& key) { Text_PON_MSG_KeyPress(box, key); };
    for (KitText* box : {Text_ANI, Text_PttId_Begin, Text_PttId_End})
        box->onKeyPress = [this, box](int& key) { Text_Code_KeyPress(box, key); };

    // The boxes checked when left, in the order a round checks them.
    ponUpper_ = JoinPonLine(PonLine::Upper, Text_PON_MSG_U);
    ponLower_ = JoinPonLine(PonLine::Lower, Text_PON_MSG_D);
    ani_ = addCheckedBox(Text_ANI, {.check = [this] { return Text_ANI_Check(); },
                                    .changed = [this] { Text_Code_Change(kAniRow, Text_ANI); },
                                    .show =
                                        [this](const QString& text) {
                                            Text_ANI->setTextByCharacter(text);
                                            aniHeld_ = Edata.row(kAniRow);
                                        },
                                    // Refused, the ANI goes with the window
                                    // and the image holds what the box
                                    // showed of it; passing, it is closed up.
                                    .closedWithWindow =
                                        [this] {
                                            if (AniCheck(Text_ANI->text()))
                                                Edata.row(kAniRow) = aniHeld_;
                                            else
                                                Text_Code_LostFocus(kAniRow, Text_ANI);
                                        }});
    pttIdBegin_ = JoinCode(kPttIdBeginRow, Text_PttId_Begin);
    pttIdEnd_ = JoinCode(kPttIdEndRow, Text_PttId_End);
    Frame_A->joinChecks(checkedBoxes(), *this);
    Frame_B->joinChecks(checkedBoxes(), *this);
}

int frm_option::JoinPonLine(PonLine line, KitText* box)
{
    return addCheckedBox(box, CloseUpRule([this, line, box] { Text_PON_MSG_LostFocus(line, box); },
                                          [this, line, box] { Text_PON_MSG_Change(line, box); }));
}

int frm_option::JoinCode(int row, KitText* box)
{
    return addCheckedBox(box, CloseUpRule([this, row, box] { Text_Code_LostFocus(row, box); },
                                          [this, row, box] { Text_Code_Change(row, box); },
                                          [box](const QString& text) { box->setTextByCharacter(text); }));
}

KitList* frm_option::settingList(int index) const
{
    for (const SettingControls& controls : settings_) {
        if (controls.setting->index == index)
            return controls.list;
    }
    return nullptr;
}

QLabel* frm_option::settingLabel(int index) const
{
    for (const SettingControls& controls : settings_) {
        if (controls.setting->index == index)
            return controls.label;
    }
    return nullptr;
}

void frm_option::Form_Load()
{
    // 1. Captions: the window and the buttons, the setting and text labels,
    // then each frame with its labels.
    setWindowTitle(kTitle.text());
    setChromeCaptions();
    for (const SettingControls& controls : settings_)
        controls.label->setText(controls.setting->caption.text());
    Label_Ponmsg_Txt->setText(OptCodeText::PonMsgLabel.text());
    Label_ANI->setText(OptCodeText::AniLabel.text());
    Label_Send_Begin->setText(OptCodeText::SendBeginLabel.text());
    Label_Send_End->setText(OptCodeText::SendEndLabel.text());
    Frame_A->setCaptions();
    Frame_B->setCaptions();

    // 2, 3. Sized and centred from the main window, then shown.
    placeFromMainWindow();

    // 4. A fresh transfer: timers off, not busy.
    loadTransfer(OptTransferParams([this] { Opt_Show(); }));

    // 5, 6.
    Opt_InitControls();
    showsImageRows({Area::Opt}, [this] { Opt_Show(); });
    Opt_Show();

    // 7. The bar hidden; the label keeps its empty text.
    link().setProgressVisible(false);
}

void frm_option::Form_Activate()
{
    Opt_Show();
}

void frm_option::Opt_InitControls()
{
    Frame_A->fillLists();
    Frame_B->fillLists();
    for (const SettingControls& controls : settings_) {
        controls.list->clear();
        controls.list->addItems(controls.setting->items());
    }
}

void frm_option::Opt_Show()
{
    const Painting painting;
    // 1.
    Opt_LoadMirror();
    // 2. A byte past the end of its list shows no item.
    for (const SettingControls& controls : settings_)
        controls.list->setListIndex(ListItemOf(OptData[controls.setting->index], controls.list->listCount()));
    // 3, 4. A box that holds a text not yet checked keeps it.
    CheckedBoxes& boxes = checkedBoxes();
    boxes.paint(ponUpper_, PonMsg_Text(PonLine::Upper));
    boxes.paint(ponLower_, PonMsg_Text(PonLine::Lower));
    boxes.paint(ani_, DtmfCodesText(Edata.row(kAniRow)));
    boxes.paint(pttIdBegin_, DtmfCodesText(Edata.row(kPttIdBeginRow)));
    boxes.paint(pttIdEnd_, DtmfCodesText(Edata.row(kPttIdEndRow)));
    // 5, 6.
    Frame_A->Vfo_Show();
    Frame_B->Vfo_Show();
    rowsPainted();
}

void frm_option::Defaults()
{
    const RowsReplacement replacing({Area::Opt});
    Option_Defaults();
    Opt_Show();
}

// ---- Settings and text boxes -------------------------------------------------

void frm_option::Combo_Setting_Click(const SettingControls& controls)
{
    Opt_StoreSetting(controls.setting->index, controls.list->listIndex());
}

void frm_option::Text_PON_MSG_Change(PonLine line, const KitText* box)
{
    // The painting shows the line closed up; the bytes stay as they are.
    if (Painting::underWay())
        return;
    PonMsg_Store(line, box->text());
}

void frm_option::Text_PON_MSG_KeyPress(const KitText* box, int& key)
{
    if (PonMsg_KeyRefused(box->text()))
        key = 0;
}

void frm_option::Text_PON_MSG_LostFocus(PonLine line, KitText* box)
{
    // What was typed is closed up and centred as the box is checked (its
    // change handler stores the line shown).
    const QString held = PonMsg_Text(line);
    if (!BoxShowsHeld(box->text(), held))
        box->setText(held);
    Opt_Show();
}

void frm_option::Text_Code_Change(int row, const KitText* box)
{
    // The painting shows the code closed up; the bytes stay as they are.
    if (Painting::underWay())
        return;
    DtmfCode_Store(row, box->text());
}

void frm_option::Text_Code_KeyPress(const KitText* box, int& key)
{
    if (DtmfCode_KeyRefused(box->text()))
        key = 0;
}

std::optional<Message> frm_option::Text_ANI_Check()
{
    // A refused ANI keeps its text, and stays an edit until it passes.
    if (std::optional<Message> message = AniCheck(Text_ANI->text()))
        return message;
    Text_Code_LostFocus(kAniRow, Text_ANI);
    aniHeld_ = Edata.row(kAniRow);
    return std::nullopt;
}

void frm_option::Text_Code_LostFocus(int row, KitText* box)
{
    // What was typed is closed up as the box is checked: a hole or a
    // character of no digit goes (the change handler stores the code shown).
    const QString held = DtmfCodesText(Edata.row(row));
    if (!BoxShowsHeld(box->text(), held))
        box->setText(held);
}
