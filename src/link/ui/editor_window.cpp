/*
 * Shared frame of the editor windows: the Read, Write, Default, Open, Save and Close buttons, an
 * optional password box, and a progress bar and label that mirror the window's TransferEngine.
 * loadTransfer creates and owns the engine and routes its display changes to the bar and label.
 * Grids and checked boxes registered here hold open edits: they are committed into the image
 * before Write, Save or a committing Default, and dropped when a completed read or a repaint of
 * the shown rows replaces what they show. Each button that would touch the image or the radio
 * first asks the engine whether it is busy.
 */
#include "link/ui/editor_window.h"

#include "core/open_edits.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_texts.h"
#include "link/password_entry.h"
#include "link/transfer_engine.h"
#include "link/ui/editor_link.h"
#include "link/ui/password_box.h"
#include "platform/cell_edit_session.h"
#include "platform/geometry.h"
#include "platform/kit_button.h"
#include "platform/kit_focus.h"
#include "platform/kit_text.h"
#include "platform/mdi_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace {

constexpr int kFullBar = 100;

template <class Dialog> void Bring(DialogOpening opening)
{
    // Fresh loads a new dialog; any other opening brings an existing one forward.
    if (opening == DialogOpening::Fresh)
        Windows::LoadFresh<Dialog>();
    else
        Windows::LoadForward<Dialog>();
}

}  // namespace

// Open and Save exist only with fileButtons, and the password label and box only with passwordBox,
// so one null check covers each pair below.
EditorWindow::EditorWindow(EditorChrome chrome)
    : Window(WindowKind::Child),
      Command_read(new KitButton(this)),
      Command_Write(new KitButton(this)),
      Command_def(new KitButton(this)),
      Command_open(chrome.fileButtons ? new KitButton(this) : nullptr),
      Command_save(chrome.fileButtons ? new KitButton(this) : nullptr),
      Command_close(new KitButton(this)),
      Label_PassWord(chrome.passwordBox ? new QLabel(this) : nullptr),
      Text_PassWord(chrome.passwordBox ? new KitText(this) : nullptr),
      ProgressBar1(new QProgressBar(this)),
      Label_tr_count(new QLabel(this)),
      chrome_(std::move(chrome))
{
    // The plan's bar values are percentages, so 100 is a full bar.
    ProgressBar1->setRange(0, kFullBar);
    Label_tr_count->setTextFormat(Qt::PlainText);  // the transfer's own texts, never markup
    if (Text_PassWord != nullptr) {
        Label_PassWord->setBuddy(Text_PassWord);
        // The box the user sees is the password a transfer starts with.
        Text_PassWord->setText(kPresetPassword);
        SetUpPasswordBox(*Text_PassWord);
    }
    Command_read->onClick = [this] { Command_read_Click(); };
    Command_Write->onClick = [this] { Command_Write_Click(); };
    Command_def->onClick = [this] { Command_def_Click(); };
    if (Command_open != nullptr) {
        Command_open->onClick = [this] { Command_open_Click(); };
        Command_save->onClick = [this] { Command_save_Click(); };
    }
    Command_close->onClick = [this] { Command_close_Click(); };
    // A box that refuses what it holds turns away the press that left it
    // for Write, Save or Default that commits (the refusal is its answer),
    // but never holds the user: Read, Open, Close and Default that drops
    // the edits act all the same.
    for (KitButton* discards : {Command_read, Command_open, Command_close})
        if (discards != nullptr)
            discards->setActsAfterRefusal();
    // A Default that drops the edits must still act when a box refused its text.
    if (!chrome_.defaults.commitsOpenEdits)
        Command_def->setActsAfterRefusal();
}

EditorWindow::~EditorWindow() = default;

// False until loadTransfer has made the engine.
bool EditorWindow::Writing() const
{
    return link_ != nullptr && link_->Writing();
}

bool EditorWindow::Reading() const
{
    return link_ != nullptr && link_->Reading();
}

QHBoxLayout* EditorWindow::newLinkRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(Command_read);
    row->addWidget(Command_Write);
    if (Text_PassWord != nullptr) {
        row->addWidget(Label_PassWord);
        row->addWidget(Text_PassWord);
    }
    // The bar and label share the width left after the buttons.
    row->addWidget(ProgressBar1, 1);
    row->addWidget(Label_tr_count, 1);
    return row;
}

// ---- The load ----------------------------------------------------------------

QSizeF EditorWindow::placeFromMainWindow()
{
    QSizeF size(Width(), Height());
    if (MdiFrame* main = Windows::Frame()) {
        const EditorPlacement& place = chrome_.placement;
        double widthDivisor = place.widthDivisor;
        double heightDivisor = place.heightDivisor;
        // The divisors then follow the screen: a 1600-wide screen and an 800-wide reference give
        // 2, so the window takes half the main window's width.
        if (place.screenShareOf) {
            widthDivisor = ScreenWidth() / place.screenShareOf->width();
            heightDivisor = ScreenHeight() / place.screenShareOf->height();
            // A zero divisor falls back to 1, keeping the main window's size instead of dividing
            // by zero.
            if (widthDivisor == 0)
                widthDivisor = 1;
            if (heightDivisor == 0)
                heightDivisor = 1;
        }
        size = {main->Width() / widthDivisor, main->Height() / heightDivisor};
        // Centred horizontally; vertically, topDivisor splits the free height, so 2 centres and 4
        // places the window a quarter of the way down.
        Move((main->ScaleWidth() - size.width()) / 2, (main->ScaleHeight() - size.height()) / place.topDivisor,
             size.width(), size.height());
    }
    Show();
    return size;
}

void EditorWindow::chromeLastInTabOrder()
{
    // The chrome and the window's own buttons (the Clear of the channel and
    // FM editors), in the order they stand: row by row, left to right.
    std::vector<QWidget*> controls{Command_read, Command_Write, Text_PassWord, Command_def,
                                   Command_open, Command_save,  Command_close};
    // Absent optional controls drop out of the tab order.
    std::erase(controls, nullptr);
    // (A kit control is no QObject of its own kind: findChildren cannot tell
    // it.)
    for (QWidget* child : findChildren<QWidget*>()) {
        // Other buttons of the window, such as a Clear, join the chrome in the same order.
        auto* button = dynamic_cast<KitButton*>(child);
        if (button != nullptr && std::find(controls.begin(), controls.end(), button) == controls.end())
            controls.push_back(button);
    }
    const auto placeOf = [this](const QWidget* control) {
        return QRect(control->mapTo(this, QPoint(0, 0)), control->size());
    };
    // Sorted by top first, so each row is a contiguous run that is then sorted left to right.
    std::sort(controls.begin(), controls.end(),
              [&placeOf](const QWidget* a, const QWidget* b) { return placeOf(a).top() < placeOf(b).top(); });
    for (auto rowStart = controls.begin(); rowStart != controls.end();) {
        // A row: every control whose middle lies within the first one's height.
        const QRect first = placeOf(*rowStart);
        const auto rowEnd = std::find_if(rowStart, controls.end(), [&placeOf, &first](const QWidget* control) {
            // The row ends at the first control whose middle lies below the first one's bottom;
            // the first one always belongs to its own row, so the loop advances.
            return placeOf(control).center().y() > first.bottom();
        });
        std::sort(rowStart, rowEnd,
                  [&placeOf](const QWidget* a, const QWidget* b) { return placeOf(a).left() < placeOf(b).left(); });
        rowStart = rowEnd;
    }

    const auto amongControls = [&controls](const QWidget* widget) {
        return std::any_of(controls.begin(), controls.end(), [widget](const QWidget* control) {
            return control == widget || control->isAncestorOf(widget);
        });
    };
    // After the last of the window's other widgets in the focus chain (so
    // none of its controls is split), the buttons and the password.
    QWidget* last = nullptr;
    // The walk stops when the focus chain wraps back to the window, keeping the last of its own
    // widgets outside the chrome.
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && !amongControls(w))
            last = w;
    }
    for (QWidget* control : controls) {
        // With no other widget, the first control starts the chain unchanged.
        if (last != nullptr)
            KitFocus::SetTabOrder(last, control);
        last = control;
    }
}

void EditorWindow::setChromeCaptions()
{
    const EditorCaptions& captions = chrome_.captions;
    Command_read->setCaption(captions.read.text());
    Command_Write->setCaption(captions.write.text());
    Command_def->setCaption(captions.defaults.text());
    if (Command_open != nullptr) {
        Command_open->setCaption(captions.open.text());
        Command_save->setCaption(captions.save.text());
    }
    Command_close->setCaption(captions.close.text());
    if (Label_PassWord != nullptr)
        Label_PassWord->setText(captions.passWord.text());
}

void EditorWindow::loadTransfer(TransferParams params)
{
    // A completed read drops the open edits before the window's display routine paints the new
    // rows, so no stale edit is committed later.
    params.afterRead = [this, displayRead = std::move(params.afterRead)] {
        dropOpenEdits();
        if (displayRead)
            displayRead();
    };
    // The window owns the engine; link_ is a plain pointer that lasts as long as the window.
    link_ = &own(std::make_unique<TransferEngine>(std::move(params)));
    link_->onDisplayChanged = [this] { ShowLinkDisplay(); };
    // The bar and label show the engine's state from the start, not only after its first change.
    ShowLinkDisplay();
    // Only a window that edits the image registers a commit of its open edits.
    if (chrome_.editsImage)
        own(std::make_unique<OpenEditCommit>([this] { return commitOpenEdits(); }));
}

void EditorWindow::clearLinkDisplay()
{
    link_->setProgressVisible(false);
    link_->setProgressValue(0);
    link_->setLabel(QString());
}

void EditorWindow::showsImageRows(std::vector<AreaSpan> areas, std::function<void()> paint)
{
    // Before the window repaints rows changed elsewhere, an edit left stale by that change and the
    // boxes' pending text are dropped.
    showsRows(std::move(areas), [this, paint = std::move(paint)] {
        for (const Grid& grid : grids_)
            grid.session->dropIfStale();
        boxes_.drop();
        paint();
    });
}

void EditorWindow::ShowLinkDisplay()
{
    ::ShowLinkDisplay(*link_, ProgressBar1, Label_tr_count);
}

// ---- The open edits ----------------------------------------------------------

void EditorWindow::addGrid(CellEditSession& grid)
{
    grids_.push_back({&grid, true});
}

void EditorWindow::addStoredGrid(CellEditSession& grid)
{
    // A stored grid's edits are dropped with the others but never committed.
    grids_.push_back({&grid, false});
}

int EditorWindow::addCheckedBox(KitText* box, CheckedTextRule rule)
{
    return JoinCheckedBoxes(boxes_, *this, box, std::move(rule));
}

bool EditorWindow::commitOpenEdits()
{
    // The first grid that refuses its edit stops the commit; the boxes are committed last.
    for (const Grid& grid : grids_) {
        if (grid.commits && !grid.session->commitOpenEdit())
            return false;
    }
    return boxes_.commit();
}

void EditorWindow::dropOpenEdits()
{
    for (const Grid& grid : grids_)
        grid.session->drop();
    boxes_.drop();
}

// ---- The chrome's buttons ------------------------------------------------------

QString EditorWindow::password() const
{
    // A window without a password box starts with an empty password.
    return Text_PassWord != nullptr ? Text_PassWord->text() : QString();
}

void EditorWindow::Command_read_Click()
{
    // No commit here: a read replaces the rows and drops the open edits, and startRead itself
    // refuses while busy.
    link_->startRead(password());
}

void EditorWindow::Command_Write_Click()
{
    // The radio gets what the window shows: the open edits go into the
    // image first, and a refusal stops the write.
    if (link_->refuseIfBusy() || !commitOpenEdits())
        return;
    if (const std::optional<Message> refusal = writeRefusal()) {
        ShowMessage(*refusal);
        return;
    }
    link_->startWrite(password());
}

void EditorWindow::Command_def_Click()
{
    const EditorDefault& rule = chrome_.defaults;
    if (rule.refusedWhileBusy && link_->refuseIfBusy())
        return;
    // The bar and label clear even when the commit that follows refuses.
    if (rule.clearsLinkDisplay)
        clearLinkDisplay();
    if (rule.commitsOpenEdits) {
        if (!commitOpenEdits())
            return;
    } else {
        dropOpenEdits();
    }
    Defaults();
}

void EditorWindow::Command_open_Click()
{
    if (link_->refuseIfBusy())
        return;
    // The file the dialog loads replaces the whole image, and the window
    // shows it at once.
    Bring<Form_open_chann>(chrome_.open);
}

void EditorWindow::Command_save_Click()
{
    // A file is saved only from committed values, and never while a transfer runs.
    if (link_->refuseIfBusy() || !commitOpenEdits())
        return;
    Bring<Form_save_chann>(chrome_.save);
}

void EditorWindow::Command_close_Click()
{
    // The window's own refusal text takes the place of the busy message when it has one.
    if (!CloseLink(*link_, chrome_.closeRefusal != nullptr ? chrome_.closeRefusal() : LinkText::Busy()))
        return;
    Windows::Unload(this);
    // The windows closed along with this one go only after it has unloaded.
    for (void (*takeAlong)() : chrome_.closeTakesAlong)
        takeAlong();
}

void EditorWindow::Form_Loaded()
{
    chromeLastInTabOrder();
}

void EditorWindow::Form_Unload()
{
    // The boxes close before the transfer ends, which may show a warning.
    boxes_.closeWithWindow();
    // A window whose load made no engine passes null, which UnloadLink ignores.
    UnloadLink(link_);
}
