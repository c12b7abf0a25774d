#include "platform/cell_edit_session.h"

#include "platform/kit_focus.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_text.h"

#include <QApplication>
#include <utility>

namespace {

// The editor, or a widget inside it, holds the application's focus.
bool HoldsFocus(const QWidget* editor)
{
    const QWidget* focus = QApplication::focusWidget();
    return editor != nullptr && focus != nullptr && (focus == editor || editor->isAncestorOf(focus));
}

}  // namespace

CellEditSession::CellEditSession(KitGrid* grid, CellPolicy& policy, KitText* text, KitList* list)
    : grid_(grid),
      policy_(policy),
      text_(text),
      list_(list),
      open_([&policy](int row) { return policy.rowsOf(row); })
{
    // The editors lie over the grid, outside its window's layout, and never
    // take the focus from the tab chain.
    if (text_ != nullptr) {
        text_->setTabStop(false);
        grid_->nameEditor(*text_);
        text_->hide();
    }
    if (list_ != nullptr) {
        list_->setTabStop(false);
        list_->setCellEditor();
        list_->hide();
    }
    // The editors' events and the grid's leave and scroll are the session's;
    // a window that does more on the grid's leave binds it itself and calls
    // leave() from there.
    if (text_ != nullptr) {
        text_->onChange = [this] { textChanged(); };
        text_->onTab = [this] { tabbed(); };
    }
    if (list_ != nullptr) {
        list_->onClick = [this] { listChosen(); };
        list_->onChange = [this] { listChanged(); };
        list_->onTab = [this] { tabbed(); };
    }
    grid_->onLeaveCell = [this] { leave(); };
    grid_->onScroll = [this] { hideEditors(); };
}

void CellEditSession::open()
{
    dropIfStale();
    const int row = grid_->row();
    const int col = grid_->col();
    // Clicked again (after a scroll, say): the editor comes back with what
    // was typed into it.
    if (open_.isOpen(row, col)) {
        place();
        return;
    }
    const CellEditor editor = policy_.editorFor(row, col);
    if (editor == CellEditor::None)
        return;
    close();

    editor_ = editor;
    if (editor == CellEditor::Text) {
        if (list_ != nullptr)
            list_->hide();
    } else if (text_ != nullptr) {
        text_->hide();
    }
    fill(row, col);
    opening_ = true;
    place();
    opening_ = false;
    // Open from here on: what changes the editor now is the user's.
    open_.open(row, col);
}

void CellEditSession::fill(int row, int col)
{
    opening_ = true;
    if (editor_ == CellEditor::Text) {
        text_->setText(grid_->textMatrix(row, col));
    } else if (editor_ == CellEditor::List) {
        const CellListOpening opening = policy_.listFor(row, col);
        list_->clear();
        list_->addItems(opening.items);
        if (opening.item != kNoItem)
            list_->setListIndex(opening.item);
        else
            list_->showText(opening.text);
        chosenText_ = list_->text();
    }
    opening_ = false;
}

void CellEditSession::place()
{
    // Only over a cell the user sees: its row comes into view first (the
    // scroll hides the editors; they are shown again here).
    grid_->scrollToCurrent();
    if (editor_ == CellEditor::Text) {
        grid_->placeEditor(*text_);
        KitFocus::Give(text_);
    } else if (editor_ == CellEditor::List) {
        grid_->placeEditor(*list_);
        KitFocus::Give(list_);
    }
}

bool CellEditSession::leave(CommitBy by)
{
    const int row = grid_->row();
    const int col = grid_->col();
    if (!open_.isOpen(row, col)) {
        policy_.leftWithoutEdit(row, col);
        return true;
    }
    if (open_.stale()) {
        // Its text belongs to rows that are gone.
        drop();
        return true;
    }
    const CellEditor editor = editor_;
    const QString text = editor == CellEditor::Text ? text_->text() : list_->text();
    const bool edited = open_.touched();
    close();

    CellCommit done;
    if (edited)
        done = policy_.commit(row, col, editor, text);
    else
        policy_.leftWithoutEdit(row, col);
    policy_.paintRow(row, col);
    // Only a leave moves on into the grid: a button's commit and Tab leave
    // the focus, and the activation, where the user put them.
    if (done.gridFocus && by == CommitBy::Leave)
        KitFocus::Give(grid_);
    // The cell is done: a box now runs other events over a finished commit.
    if (done.message)
        ShowMessage(*done.message);
    return !done.refused;
}

bool CellEditSession::commitOpenEdit()
{
    if (!open_.isOpen(grid_->row(), grid_->col()) || !open_.touched())
        return true;
    return leave(CommitBy::Button);
}

void CellEditSession::drop()
{
    close();
}

void CellEditSession::dropIfStale()
{
    if (open_.stale())
        drop();
}

void CellEditSession::hideEditors()
{
    // An editor hidden while it holds the focus (a button pressed without
    // taking it, as a screen reader presses one; a scroll; Enter) would hand
    // the focus on to the control after it, a button that Space would
    // press: the grid keeps it instead. A focus elsewhere stays where it is.
    if (HoldsFocus(text_) || HoldsFocus(list_))
        KitFocus::Give(grid_);
    if (text_ != nullptr)
        text_->hide();
    if (list_ != nullptr)
        list_->hide();
}

void CellEditSession::enter()
{
    const int row = grid_->row();
    const int col = grid_->col();
    if (!open_.isOpen(row, col))
        return;
    if (open_.stale()) {
        // Its text belongs to rows that are gone.
        drop();
        return;
    }
    const QString text = editor_ == CellEditor::Text ? text_->text() : list_->text();
    const CellEnter step = policy_.enter(row, col, editor_, text);
    if (step.then == CellEnter::Then::Nothing)
        return;
    // The editors make way, the focus staying in the grid; the cell stays
    // open for its commit.
    hideEditors();
    if (step.then == CellEnter::Then::Hide)
        return;
    if (step.text && editor_ == CellEditor::Text) {
        // The preparation is this edit's own change of its rows, and its
        // text is what the commit of the move stores.
        open_.recordsEdited();
        opening_ = true;
        text_->setText(*step.text);
        opening_ = false;
    }
    if (step.prepared)
        open_.touch();
    grid_->setCol(step.col);
    grid_->setRow(step.row);
    open();
    // Shown once the cells, the records and the editors are all done.
    if (step.message)
        ShowMessage(*step.message);
}

void CellEditSession::replaceRowsUnderEditor(const std::function<void()>& replace)
{
    replace();
    if (!open_.isOpen())
        return;
    fill(open_.row(), open_.col());
    open_.restart();
}

void CellEditSession::close()
{
    open_.close();
    editor_ = CellEditor::None;
    opening_ = true;
    hideEditors();
    if (text_ != nullptr)
        text_->setText(QString());
    if (list_ != nullptr)
        list_->clear();
    opening_ = false;
}

void CellEditSession::textChanged()
{
    if (opening_ || editor_ != CellEditor::Text)
        return;
    open_.touch();
    if (!policy_.storesAsTyped(open_.col()))
        return;
    policy_.storeTyped(open_.row(), open_.col(), text_->text());
    open_.recordsEdited();
    policy_.paintRow(open_.row(), open_.col());
}

void CellEditSession::listChosen()
{
    if (opening_ || editor_ != CellEditor::List)
        return;
    open_.touch();
    chosenText_ = list_->text();
    policy_.storeChoice(open_.row(), open_.col(), list_->listIndex(), chosenText_);
    open_.recordsEdited();
    policy_.paintRow(open_.row(), open_.col());
}

void CellEditSession::listChanged()
{
    if (opening_ || editor_ != CellEditor::List)
        return;
    if (policy_.listTakesTyping(open_.col())) {
        open_.touch();
        return;
    }
    // The list works as a plain list: typing is undone at once.
    if (list_->text() != chosenText_)
        list_->setText(chosenText_);
}

void CellEditSession::tabbed()
{
    if (open_.isOpen(grid_->row(), grid_->col()))
        leave(CommitBy::Tab);
}
