#include "channels/ui/frm_chann.h"

#include "channels/chann_entry.h"
#include "channels/chann_link.h"
#include "core/band_limits.h"
#include "core/channel_defaults.h"
#include "core/numbers.h"
#include "core/open_edits.h"
#include "core/shown_rows.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/password_entry.h"
#include "link/transfer_engine.h"
#include "link/ui/editor_link.h"
#include "link/ui/password_box.h"
#include "platform/mdi_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const BiText kTitle{QStringLiteral("信道参数编辑"), QStringLiteral("Channel Information")};
const BiText kRead{QStringLiteral("读 取"), QStringLiteral("Read")};
const BiText kWrite{QStringLiteral("写 入"), QStringLiteral("Write")};
const BiText kClear{QStringLiteral("清 除"), QStringLiteral("Clear")};
const BiText kDefault{QStringLiteral("出厂值"), QStringLiteral("Default")};
const BiText kSave{QStringLiteral("保 存"), QStringLiteral("Save")};
const BiText kOpen{QStringLiteral("打 开"), QStringLiteral("Open")};
const BiText kClose{QStringLiteral("关 闭"), QStringLiteral("Close")};
const BiText kPassWord{QStringLiteral("读写密码"), QStringLiteral("PassWord")};

// The window's size as shares of the main window, and the grid's of the window.
constexpr double kWidthDivisor = 1.06;
constexpr double kHeightDivisor = 1.26;
constexpr double kGridDivisor = 1.02;
constexpr int kFullBar = 100;

}  // namespace

frm_chann::frm_chann()
    : Window(WindowKind::Child),
      MSF_Chann(new KitGrid(this)),
      Text_Edit(new KitText(this)),
      Combo_edit(new KitList(KitList::Style::Editable, this)),
      Command_open(new KitButton(this)),
      Command_save(new KitButton(this)),
      Command_def(new KitButton(this)),
      Command_Clear(new KitButton(this)),
      Command_close(new KitButton(this)),
      Command_read(new KitButton(this)),
      Command_Write(new KitButton(this)),
      Label_PassWord(new QLabel(this)),
      Text_PassWord(new KitText(this)),
      ProgressBar1(new QProgressBar(this)),
      Label_tr_count(new QLabel(this)),
      cells_(*MSF_Chann),
      edit_(MSF_Chann, cells_, Text_Edit, Combo_edit)
{
    setObjectName(QStringLiteral("frm_chann"));
    MSF_Chann->setObjectName(QStringLiteral("MSF_Chann"));
    Text_Edit->setObjectName(QStringLiteral("Text_Edit"));
    Combo_edit->setObjectName(QStringLiteral("Combo_edit"));

    Text_PassWord->setText(kPresetPassword);
    Label_PassWord->setBuddy(Text_PassWord);
    ProgressBar1->setRange(0, kFullBar);

    auto* link = new QHBoxLayout;
    link->addWidget(Command_read);
    link->addWidget(Command_Write);
    link->addWidget(Label_PassWord);
    link->addWidget(Text_PassWord);
    link->addWidget(ProgressBar1, 1);
    link->addWidget(Label_tr_count, 1);
    auto* table = new QHBoxLayout;
    for (KitButton* button : {Command_open, Command_save, Command_def, Command_Clear, Command_close})
        table->addWidget(button);
    table->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSF_Chann, 1);
    layout->addLayout(link);
    layout->addLayout(table);

    MSF_Chann->onClick = [this] { MSF_Chann_Click(); };
    MSF_Chann->onLeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Chann->onScroll = [this] { MSF_Chann_Scroll(); };
    Combo_edit->onClick = [this] { Combo_edit_Click(); };
    Combo_edit->onChange = [this] { Combo_edit_Change(); };
    Combo_edit->onKeyPress = [this](int& key) { Combo_edit_KeyPress(key); };
    Text_Edit->onChange = [this] { Text_Edit_Change(); };
    Text_Edit->onKeyPress = [this](int& key) { Text_Edit_KeyPress(key); };
    SetUpPasswordBox(*Text_PassWord);
    Command_open->onClick = [this] { Command_open_Click(); };
    Command_save->onClick = [this] { Command_save_Click(); };
    Command_def->onClick = [this] { Command_def_Click(); };
    Command_Clear->onClick = [this] { Command_Clear_Click(); };
    Command_close->onClick = [this] { Command_close_Click(); };
    Command_read->onClick = [this] { Command_read_Click(); };
    Command_Write->onClick = [this] { Command_Write_Click(); };
}

bool frm_chann::Writing() const
{
    return link_ != nullptr && link_->Writing();
}

bool frm_chann::Reading() const
{
    return link_ != nullptr && link_->Reading();
}

void frm_chann::Form_Load()
{
    // 1. The editor's own limits, until a radio reports its own.
    SetChannEditorBands();

    // 2.
    setWindowTitle(kTitle.text());
    Command_read->setCaption(kRead.text());
    Command_Write->setCaption(kWrite.text());
    Command_Clear->setCaption(kClear.text());
    Command_def->setCaption(kDefault.text());
    Command_save->setCaption(kSave.text());
    Command_open->setCaption(kOpen.text());
    Command_close->setCaption(kClose.text());
    Label_PassWord->setText(kPassWord.text());
    MSF_Chann->setFormatString(ChannGridFormat.text());

    // 3. Sized and centred from the main window.
    if (MdiFrame* main = Windows::Frame()) {
        const double width = main->Width() / kWidthDivisor;
        const double height = main->Height() / kHeightDivisor;
        Move((main->ScaleWidth() - width) / 2, (main->ScaleHeight() - height) / 2, width, height);
    }
    Show();
    if (layout() != nullptr)
        layout()->activate();
    MSF_Chann->setDesignWidth(ScaleWidth() / kGridDivisor);
    Text_Edit->hide();

    // 4. One row more than the channels: the load also shows the record that
    // follows the last channel (the activation's redraw drops the row again).
    MSF_Chann->setRows(ChannCount + 2);
    NumberRows(false);

    // 5, 6. A fresh transfer: timers off, not busy, the bar hidden at 0.
    link_ = &own(std::make_unique<TransferEngine>(ChannTransferParams([this] { Chann_FromBlocks(); })));
    // What sends or saves the whole image commits this window's open edit.
    own(std::make_unique<OpenEditCommit>([this] { return edit_.commitOpenEdit(); }));
    link_->onDisplayChanged = [this] { ShowLinkDisplay(); };
    ShowLinkDisplay();

    // 7.
    showsRows({Area::Chann, Area::ChannName}, [this] { ShowImage(); });
    for (int r = 1; r <= ChannCount + 1; ++r)
        Chann_Refresh(*MSF_Chann, r);
}

void frm_chann::Form_Activate()
{
    RedrawRows();
}

void frm_chann::Form_Unload()
{
    UnloadLink(link_);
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
    edit_.dropIfStale();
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

void frm_chann::ShowLinkDisplay()
{
    ::ShowLinkDisplay(*link_, ProgressBar1, Label_tr_count);
}

void frm_chann::Chann_FromBlocks()
{
    // The engine has put the received records into the image.
    Chann_ShowReadRows(*MSF_Chann, RxBlock2);
    rowsPainted();
    // An editor left open over a channel the read replaced holds old text.
    edit_.dropIfStale();
}

// ---- Buttons ---------------------------------------------------------------

void frm_chann::Command_open_Click()
{
    if (link_->refuseIfBusy())
        return;
    // The ".dat" open dialog, brought forward when it is open already: the
    // file it loads replaces the whole image, and the grid shows it at once.
    Windows::LoadForward<Form_open_chann>();
}

void frm_chann::Command_save_Click()
{
    if (link_->refuseIfBusy())
        return;
    // A button is no leave-cell: the edit still open goes in first.
    if (!edit_.commitOpenEdit())
        return;
    Windows::LoadForward<Form_save_chann>();
}

void frm_chann::Command_def_Click()
{
    // Not refused while a transfer runs: a write then sends the samples.
    // An edit still open goes in first, so that the samples replace it.
    edit_.commitOpenEdit();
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
    if (link_->refuseIfBusy(LinkText::ClearWhileBusy()))
        return;
    // An edit still open goes in first, so that nothing of it survives.
    edit_.commitOpenEdit();
    link_->setProgressValue(0);
    link_->setLabel(QString());
    link_->setProgressVisible(false);
    for (int r = 1; r <= ChannCount; ++r) {
        for (int col : {ChannCol::RxFreq, ChannCol::TxFreq, ChannCol::OptSignal})
            MSF_Chann->setTextMatrix(r, col, QString());
        Chann_Delete(*MSF_Chann, r);
    }
    // An editor left open stood over a channel that is gone.
    edit_.dropIfStale();
}

void frm_chann::Command_close_Click()
{
    if (!CloseLink(*link_, LinkText::CloseWhileBusy()))
        return;
    Windows::Unload(this);
    Windows::Unload<Form_open_chann>();
    Windows::Unload<Form_save_chann>();
}

void frm_chann::Command_read_Click()
{
    link_->startRead(Text_PassWord->text());
}

void frm_chann::Command_Write_Click()
{
    if (link_->refuseIfBusy())
        return;
    // A button is no leave-cell: the edit still open goes in first.
    if (!edit_.commitOpenEdit())
        return;
    if (const std::optional<Message> refusal = ChannWriteRefusal()) {
        ShowMessage(*refusal);
        return;
    }
    link_->startWrite(Text_PassWord->text());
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

void frm_chann::Combo_edit_Click()
{
    edit_.listChosen();
}

void frm_chann::Combo_edit_Change()
{
    edit_.listChanged();
}

void frm_chann::Text_Edit_Change()
{
    edit_.textChanged();
}

void frm_chann::Combo_edit_KeyPress(int& key)
{
    const int col = edit_.col();
    if (col == ChannCol::RxTone || col == ChannCol::TxTone)
        key = ChannToneKey(key);
    if (key == kKeyEnter && col >= ChannCol::RxTone && col <= ChannCol::Scrambler) {
        // Moving on commits this cell first.
        MSF_Chann->setCol(MSF_Chann->col() + 1);
        Cell_Edit();
    }
}

void frm_chann::Text_Edit_KeyPress(int& key)
{
    if (key != kKeyEnter)
        return;
    const int row = MSF_Chann->row();
    const int col = MSF_Chann->col();
    // Only the cell the editor was opened for is prepared and moved on from.
    if (!edit_.isOpen(row, col))
        return;
    // The editor stays open over the cell for its commit; the name column is
    // committed when its cell is left.
    edit_.hideEditors();
    if (col == ChannCol::Name)
        return;
    const EntryOutcome out = col == ChannCol::RxFreq ? Chann_RxEnter(*MSF_Chann, row, edit_.text())
                                                     : Chann_TxEnter(*MSF_Chann, row, edit_.text());
    edit_.recordsEdited();
    edit_.setText(out.editorText);
    if (out.prepared)
        edit_.touch();
    if (col == ChannCol::RxFreq) {
        MSF_Chann->setCol(ChannCol::TxFreq);  // commits the RX cell
    } else if (CellIsBlank(*MSF_Chann, row, ChannCol::RxFreq) && CellIsBlank(*MSF_Chann, row, ChannCol::TxFreq)) {
        // No channel here: on to the band cell of the next row.
        MSF_Chann->setCol(ChannCol::Band);  // commits the TX cell
        if (row < ChannCount)
            MSF_Chann->setRow(row + 1);
    } else {
        MSF_Chann->setCol(ChannCol::TxFreq + 1);
    }
    Cell_Edit();
    // Shown once the cells, the record and the editors are all done.
    if (out.message)
        ShowMessage(*out.message);
}

void frm_chann::MSF_Chann_LeaveCell()
{
    edit_.leave();
}

void frm_chann::MSF_Chann_Scroll()
{
    edit_.hideEditors();
}
