#include "channels/ui/frm_fm.h"

#include "channels/fm_link.h"
#include "channels/fm_page.h"
#include "core/fm_defaults.h"
#include "core/shown_rows.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_texts.h"
#include "link/transfer_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const BiText kTitle{QStringLiteral("FM 收音机频道编辑"), QStringLiteral("FM Radio Information")};
const BiText kClear{QStringLiteral("清  除"), QStringLiteral("Clear")};
// The blanks set the columns' first widths.
const BiText kGridFormat{QStringLiteral("^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    "),
                         QStringLiteral("^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  ")};

// The chrome: sized as shares of the main window, its top at a third of
// the room left; Default carried out while the transfer runs, an open edit
// dropped; fresh ".dat" dialogs; Close takes them along.
EditorChrome FmChrome()
{
    return {.placement = {.widthDivisor = 1.8, .heightDivisor = 1.5, .topDivisor = 1.5},
            .captions = {.defaults = {QStringLiteral("默认"), QStringLiteral("Default")}},
            .defaults = {.refusedWhileBusy = false, .clearsLinkDisplay = false, .commitsOpenEdits = false},
            .open = DialogOpening::Fresh,
            .save = DialogOpening::Fresh,
            .closeRefusal = LinkText::CloseWhileBusy,
            .closeTakesAlong = {&Windows::Unload<Form_open_chann>, &Windows::Unload<Form_save_chann>}};
}

// The grid's size as shares of the window's.
constexpr double kGridWidthDivisor = 2.25;
constexpr double kGridHeightDivisor = 1.7;

}  // namespace

frm_FM::frm_FM()
    : EditorWindow(FmChrome()),
      MSF_Chann(new KitGrid(this)),
      Text_Edit(new KitText(this)),
      Command_Clear(new KitButton(this)),
      cells_(*MSF_Chann, FmFreqMin, FmFreqMax),
      edit_(MSF_Chann, cells_, Text_Edit, nullptr)
{
    setObjectName(QStringLiteral("frm_FM"));
    MSF_Chann->setObjectName(QStringLiteral("MSF_Chann"));
    Text_Edit->setObjectName(QStringLiteral("Text_Edit"));
    addGrid(edit_);

    auto* password = new QHBoxLayout;
    password->addWidget(Label_PassWord);
    password->addWidget(Text_PassWord);
    auto* side = new QVBoxLayout;
    for (KitButton* button : {Command_read, Command_Write})
        side->addWidget(button);
    side->addLayout(password);
    side->addWidget(ProgressBar1);
    side->addWidget(Label_tr_count);
    side->addStretch();
    for (KitButton* button : {Command_open, Command_save, Command_def, Command_Clear, Command_close})
        side->addWidget(button);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MSF_Chann, 0, Qt::AlignTop);
    layout->addLayout(side, 1);

    MSF_Chann->onClick = [this] { MSF_Chann_Click(); };
    Command_Clear->onClick = [this] { Command_Clear_Click(); };
}

void frm_FM::Form_Load()
{
    // 1.
    FmBaseHi = kFmBaseHi;

    // 2.
    setWindowTitle(kTitle.text());
    setChromeCaptions();
    Command_Clear->setCaption(kClear.text());
    MSF_Chann->setFormatString(kGridFormat.text());

    // 3. Sized and placed from the main window.
    placeFromMainWindow();

    // 4.
    MSF_Chann->setDesignSize(ScaleWidth() / kGridWidthDivisor, Height() / kGridHeightDivisor);

    // 5.
    Text_Edit->hide();
    MSF_Chann->setRows(kFmGridRows);
    MSF_Chann->setCol(FmCol::Number);
    for (int r = 1; r <= kFmPresets; ++r)
        MSF_Chann->setTextMatrix(r, FmCol::Number, QString::number(r));

    // 6. A fresh transfer: timers off, not busy, the bar hidden at 0.
    loadTransfer(FmTransferParams(FmBaseHi, [this] { FM_Show(); }));

    // 7.
    FmFreqMin = kFmFreqMin;
    FmFreqMax = kFmFreqMax;

    // 8.
    showsImageRows({Area::FmPage}, [this] { FM_Show(); });
    FM_Show();
}

void frm_FM::Form_Activate()
{
    ShowImage();
}

void frm_FM::ShowImage()
{
    FM_Show();
    edit_.dropIfStale();
}

void frm_FM::FM_Show()
{
    ::FM_Show(*MSF_Chann);
    rowsPainted();
}

// ---- Buttons ---------------------------------------------------------------

void frm_FM::Defaults()
{
    const RowsReplacement replacing({Area::FmPage});
    FM_Defaults();
    FM_Show();
}

void frm_FM::Command_Clear_Click()
{
    if (link().refuseIfBusy(LinkText::ClearWhileBusy()))
        return;
    clearLinkDisplay();
    // An editor stays where it is, emptied and still open for its cell:
    // what is typed into it next goes into the cleared preset.
    edit_.replaceRowsUnderEditor([this] {
        Edata.fillRows(Area::FmPage.firstRow(), Area::FmPage.lastRow(), 0x00);
        for (int r = 1; r <= kFmPresets; ++r) {
            MSF_Chann->setTextMatrix(r, FmCol::Freq, QString());
            MSF_Chann->setTextMatrix(r, FmCol::Name, QString());
        }
    });
}

// ---- The grid and its editor ----------------------------------------------

void frm_FM::MSF_Chann_Click()
{
    if (MSF_Chann->mouseRow() == 0)
        return;  // the header row opens nothing
    Cell_Edit();
}

void frm_FM::Cell_Edit()
{
    edit_.open();
}
