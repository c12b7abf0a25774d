/*
 * Builds the chrome shared by the whole-image read and write dialogs and drives it from the
 * dialog's TransferEngine. The constructor lays out the controls and wires Cancel. The derived
 * dialog wires the start button and calls loadDialog from its Form_Load, which creates the engine.
 * showTransfer, Cancel and Form_Unload all dereference that engine, so loadDialog must run before
 * them. The engine reports through onDisplayChanged, which repaints the bar and the status label.
 */
#include "link/ui/whole_image_dialog.h"

#include "link/link_texts.h"
#include "link/ui/editor_link.h"
#include "link/ui/password_box.h"
#include "platform/kit_button.h"
#include "platform/kit_text.h"
#include "platform/mdi_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
const BiText kCancel{QStringLiteral("取消"), QStringLiteral("Cancel")};
const BiText kHelp{QStringLiteral("帮助"), QStringLiteral("Help")};
const BiText kPassWord{QStringLiteral("读写密码"), QStringLiteral("PassWord")};
constexpr double kSizeDivisor = 3;
constexpr int kBarMaximum = 100;
}  // namespace

WholeImageDialog::WholeImageDialog()
    : Window(WindowKind::Child),
      ProgressBar1(new QProgressBar(this)),
      Label_tr_count(new QLabel(this)),
      startButton_(new KitButton(this)),
      Command_Cancel(new KitButton(this)),
      Command_Help(new KitButton(this)),
      Label_PassWord(new QLabel(this)),
      Text_PassWord(new KitText(this))
{
    // The bar runs from 0 to 100 without its text. The engine's label is shown as plain text,
    // never read as rich-text markup.
    ProgressBar1->setRange(0, kBarMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label_tr_count->setTextFormat(Qt::PlainText);
    Label_PassWord->setBuddy(Text_PassWord);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton_);
    buttons->addStretch();
    buttons->addWidget(Command_Cancel);
    buttons->addStretch();
    buttons->addWidget(Command_Help);
    buttons->addStretch();
    auto* password = new QHBoxLayout;
    password->addStretch();
    password->addWidget(Label_PassWord);
    password->addWidget(Text_PassWord);
    password->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label_tr_count);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addLayout(password);

    // Only Cancel is wired here; the derived dialog sets the start button's click.
    Command_Cancel->onClick = [this] { Command_Cancel_Click(); };
    // Command_Help has no action.
    SetUpPasswordBox(*Text_PassWord);
}

void WholeImageDialog::loadDialog(const BiText& title, const BiText& start, TransferParams params,
                                  const QString& password)
{
    if (MdiFrame* main = Windows::Frame()) {
        const double width = main->Width() / kSizeDivisor;
        const double height = main->Height() / kSizeDivisor;
        // The dialog takes a third of the main window's outer size each way. It is centred across
        // and placed a third of the way down the free height. With a height of 9000 the dialog is
        // 3000 high and its top is (9000 - 3000) / 3 = 2000.
        Move((main->Width() - width) / 2, (main->Height() - height) / kSizeDivisor, width, height);
    }
    setWindowTitle(title.text());
    startButton_->setCaption(start.text());
    Command_Cancel->setCaption(kCancel.text());
    Command_Help->setCaption(kHelp.text());
    Label_PassWord->setText(kPassWord.text());

    // The engine is owned by the window and ends with the dialog. The direct showTransfer call
    // paints the bar's starting state before any report arrives.
    engine_ = &own(std::make_unique<TransferEngine>(std::move(params)));
    engine_->onDisplayChanged = [this] { showTransfer(); };
    engine_->setProgressVisible(true);
    showTransfer();
    // The box the user sees is the password the transfer starts with.
    Text_PassWord->setText(password);
}

void WholeImageDialog::showTransfer()
{
    ProgressBar1->setVisible(engine_->progressVisible());
    ProgressBar1->setValue(engine_->progressValue());
    Label_tr_count->setText(engine_->label());
}

void WholeImageDialog::Form_Unload()
{
    UnloadLink(engine_);
}

void WholeImageDialog::Command_Cancel_Click()
{
    // CloseLink shows the warning and refuses while the transfer is busy. Only when it closed the
    // port does the dialog unload, and Form_Unload then ends the engine.
    if (CloseLink(*engine_, LinkText::CloseWhileBusy()))
        Windows::Unload(this);
}
