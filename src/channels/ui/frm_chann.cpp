#include "channels/ui/frm_chann.h"

#include "channels/chann_entry.h"
#include "channels/chann_link.h"
#include "core/band_limits.h"
#include "core/channel_defaults.h"
#include "core/numbers.h"
#include "core/shown_rows.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/transfer_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const BiText kTitle{QStringLiteral("信道参数编辑"), QStringLiteral("Channel Information")};
const BiText kClear{QStringLiteral("清 除"), QStringLiteral("Clear")};

// The chrome: sized as shares of the main window; its own captions; Default
// carried out while the transfer runs, the open edit committed first; Close
// takes the ".dat" dialogs along.
EditorChrome ChannChrome()
{
    return {.placement = {.widthDivisor = 1.06, .heightDivisor = 1.26},
            .captions = {.write = {QStringLiteral("写 入"), QStringLiteral("Write")},
                         .defaults = {QStringLiteral("出厂值"), QStringLiteral("Default")},
                         .save = {QStringLiteral("保 存"), QStringLiteral("Save")},
                         .open = {QStringLiteral("打 开"), QStringLiteral("Open")},
                         .close = {QStringLiteral("关 闭"), QStringLiteral("Close")}},
            .defaults = {.refusedWhileBusy = false, .clearsLinkDisplay = false, .commitsOpenEdits = true},
            .closeRefusal = LinkText::CloseWhileBusy,
            .closeTakesAlong = {&Windows::Unload<Form_open_chann>, &Windows::Unload<Form_save_chann>}};
}

// The grid's width as a share of the window's.
constexpr double kGridDivisor = 1.02;

}  // namespace

frm_chann::frm_chann()
    : EditorWindow(ChannChrome()),
      MSF_Chann(new KitGrid(this)),
      Text_Edit(new KitText(this)),
      Combo_edit(new KitList(KitList::Style::Editable, this)),
      Command_Clear(new KitButton(this)),
      cells_(*MSF_Chann, CheckedBands),
      edit_(MSF_Chann, cells_, Text_Edit, Combo_edit)
{
    setObjectName(QStringLiteral("frm_chann"));
    MSF_Chann->setObjectName(QStringLiteral("MSF_Chann"));
    Text_Edit->setObjectName(QStringLiteral("Text_Edit"));
    Combo_edit->setObjectName(QStringLiteral("Combo_edit"));
    addGrid(edit_);

    QHBoxLayout* link = newLinkRow();
    auto* table = new QHBoxLayout;
    for (KitButton* button : {Command_open, Command_save, Command_def, Command_Clear, Command_close})
        table->addWidget(button);
    table->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSF_Chann, 1);
    layout->addLayout(link);
    layout->addLayout(table);

    MSF_Chann->onClick = [this] { MSF_Chann_Click(); };
    Combo_edit->onKeyPress = [this](int& key) { Combo_edit_KeyPress(key); };
    Text_Edit->onKeyPress = [this](int& key) { Text_Edit_KeyPress(key); };
    Command_Clear->onClick = [this] { Command_Clear_Click(); };
}

void frm_chann::Form_Load()
{
    // 1. The editor's own limits, until a radio reports its own.
    SetChannEditorBands();

    // 2.
    setWindowTitle(kTitle.text());
    setChromeCaptions();
    Command_Clear->setCaption(kClear.text());
    MSF_Chann->setFormatString(ChannGridFormat.text());

    // 3. Sized and centred from the main window.
    placeFromMainWindow();
    if (layout() != nullptr)
        layout()->activate();
    MSF_Chann->setDesignWidth(ScaleWidth() / kGridDivisor);
    Text_Edit->hide();

    // 4. One row more than the channels: the load also shows the record that
    // follows the last channel (the activation's redraw drops the row again).
    MSF_Chann->setRows(ChannCount + 2);
    NumberRows(false);

    // 5, 6. A fresh transfer: timers off, not busy, the bar hidden at 0.
    loadTransfer(ChannTransferParams([this] { Chann_FromBlocks(); }));

    // 7.
    showsImageRows({Area::Chann, Area::ChannName}, [this] { ShowImage(); });
    for (int r = 1; r <= ChannCount + 1; ++r)
        Chann_Refresh(*MSF_Chann, r);
}

void frm_chann::Form_Activate()
{
    RedrawRows();
}

void frm_chann::RedrawRows()
{
    MSF_Chann->setRows(ChannCount + 1);
    NumberRows(true);
    rowsPainted();
}

void frm_chann::ShowImage()
{
    for (int r = 1; r <= ChannCount; ++r)
        Chann_Refresh(*MSF_Chann, r);
    rowsPainted();
}

void frm_chann::NumberRows(bool refresh)
{
    MSF_Chann->setCol(ChannCol::Number);
    for (int r = 1; r <= ChannCount; ++r) {
        MSF_Chann->setRow(r);
        MSF_Chann->setText(QString::number(r - 1));
        if (refresh)
            Chann_Refresh(*MSF_Chann, r);
    }
}

void frm_chann::Chann_FromBlocks()
{
    // The engine has put the received records into the image.
    Chann_ShowReadRows(*MSF_Chann, RxBlock2);
    rowsPainted();
}

// ---- Buttons ---------------------------------------------------------------

void frm_chann::Defaults()
{
    const RowsReplacement replacing({Area::Chann, Area::ChannName});
    Channel_Defaults();
    // The sample channels keep their names; every other channel is deleted,
    // its name with it.
    for (int r = 1; r <= ChannCount; ++r) {
        if (ChannEmpty(r))
            Chann_Delete(*MSF_Chann, r);
    }
    RedrawRows();
}

void frm_chann::Command_Clear_Click()
{
    if (link().refuseIfBusy(LinkText::ClearWhileBusy()))
        return;
    // An edit still open goes in first, so that nothing of it survives.
    edit_.commitOpenEdit();
    clearLinkDisplay();
    for (int r = 1; r <= ChannCount; ++r) {
        for (int col : {ChannCol::RxFreq, ChannCol::TxFreq, ChannCol::OptSignal})
            MSF_Chann->setTextMatrix(r, col, QString());
        Chann_Delete(*MSF_Chann, r);
    }
    // An editor left open stood over a channel that is gone.
    edit_.dropIfStale();
}

std::optional<Message> frm_chann::writeRefusal()
{
    return ChannWriteRefusal(CheckedBands);
}

// ---- The grid and its editors ---------------------------------------------

void frm_chann::MSF_Chann_Click()
{
    if (MSF_Chann->mouseRow() == 0)
        return;  // the header row opens nothing
    Cell_Edit();
}

void frm_chann::Cell_Edit()
{
    edit_.open();
}

void frm_chann::Combo_edit_KeyPress(int& key)
{
    const int col = edit_.col();
    if (col == ChannCol::RxTone || col == ChannCol::TxTone)
        key = ChannToneKey(key);
    if (key == kKeyEnter)
        edit_.enter();
}

void frm_chann::Text_Edit_KeyPress(int& key)
{
    if (key == kKeyEnter)
        edit_.enter();
}
