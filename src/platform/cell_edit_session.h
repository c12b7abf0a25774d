#pragma once
// The in-place editing of one grid: every grid a window edits in place (the
// channel grid, the FM preset grid, the two-tone encode and decode grids,
// the five-tone standards and encode grids) holds one session, with the
// grid's policy (core/cell_policy.h) and its editors: a text box, a list, or
// both.
//
// The rules it keeps, for every grid:
// - open(): an editor opens over the current cell as the policy says, with
//   the cell's text (a text box) or the list's opening (a list); opening
//   stores nothing. Clicked again, the open cell keeps what was typed so far.
//   An editor opens only over a cell the user sees: its row is brought into
//   view first, and the editor lies inside the grid's view.
// - What the user types or chooses touches the cell. A choice is stored at
//   once; so is every change of a text box whose policy stores as typed.
//   Typing into a list that takes no typing is undone at once.
// - leave(): the cell being left is committed when its editor was typed
//   into or chosen from, and only then; a cell only clicked through, or
//   looked at, stores nothing (but what the policy does for any leave
//   without an edit). An editor whose rows something else replaced is
//   dropped, not stored. The editors close, the row is painted from the
//   image, then the commit's message is shown: once, and the grid's current
//   cell moves on as the user asked.
// - Tab or Shift+Tab in the open editor leaves its cell as a click elsewhere
//   does (the commit, the editors closed); the focus goes on where the key
//   sends it. No editor stays open behind the focus.
// - commitOpenEdit(): a button's commit (Write, Save, Default, Clear, the
//   whole-image write and save): the same commit, for an editor typed into
//   or chosen from; no control takes the focus. False when it refused.
// - An editor hidden while it holds the focus (a button pressed without
//   taking it, as a screen reader presses one; a scroll; Enter) gives the
//   focus to its grid, never on to the control after it.
// - After every store the row shows what the image holds.
// - drop(), dropIfStale(): the editor goes and stores nothing.
// - enter(): Enter in the open editor does what the policy says: nothing
//   more than a key, the editors making way, or a move on to another cell
//   (the leave commits what Enter prepared, then the next editor opens).
// - replaceRowsUnderEditor(): the window itself replaces the rows of the
//   open cell and keeps its editor open over them, as if it had just opened
//   there.
//
// The session binds its own handlers: the text box's change (textChanged),
// the list's choice (listChosen) and the change of an editable list's text
// (listChanged), Tab in either (tabbed), the grid's leave of a cell (leave)
// and its scroll (hideEditors). The window keeps the grid's click (it opens the editor,
// open()) and the editors' key filters under their own names, and binds the
// grid's leave itself where it does more there.

#include "core/cell_policy.h"
#include "core/open_cell.h"

#include <QString>
#include <functional>

class KitGrid;
class KitList;
class KitText;

// What commits an open editor: the leave of its cell (the grid's current
// cell moves on), a button before it sends, saves or replaces the image, or
// Tab in the editor. A button is no leave: its commit stores what the leave
// would, but no control takes the focus, so the window the user clicked in
// stays the active one (an editor that held the focus hands it to its
// grid). Tab leaves the cell as a click elsewhere does, but the focus has
// gone where the key sent it and stays there.
enum class CommitBy { Leave, Button, Tab };

class CellEditSession {
public:
    // text or list may be null for a grid without that editor.
    CellEditSession(KitGrid* grid, CellPolicy& policy, KitText* text, KitList* list);
    CellEditSession(const CellEditSession&) = delete;
    CellEditSession& operator=(const CellEditSession&) = delete;

    // Opens the editor of the current cell over it (a click on the cell).
    void open();
    // The current cell is being left (the grid's leave-cell handler): its
    // commit. False when the commit refused its text.
    bool leave(CommitBy by = CommitBy::Leave);
    // A button needs the open edit in the image: the commit of an editor
    // over the current cell that was typed into or chosen from; an editor
    // only clicked through stays open as it is. False when it refused.
    bool commitOpenEdit();
    // The editors close; nothing is stored.
    void drop();
    // After rows were replaced: an editor over rows that now hold something
    // else is dropped.
    void dropIfStale();
    // The grid scrolled: the editors are hidden, and the open cell stays
    // open with what was typed; clicked again, the editor comes back over it.
    void hideEditors();
    // Enter in the open editor (its key filter's Enter): what the policy's
    // enter() says. An editor over rows something else replaced is dropped.
    void enter();
    // The window replaces rows itself and keeps the editor open over its
    // cell (the FM Clear empties every preset under it): `replace` changes
    // the rows and their cells, then the editor holds what its cell shows,
    // over the rows as they now are, with nothing typed into it yet.
    void replaceRowsUnderEditor(const std::function<void()>& replace);

    // The editors' events.
    // The text box's text changed, whoever changed it: the cell is touched,
    // and a policy that stores as typed stores it.
    void textChanged();
    // An item was chosen from the list: stored at once.
    void listChosen();
    // The text of an editable list changed other than by a choice: typing
    // into a list that takes none is undone.
    void listChanged();
    // Tab or Shift+Tab in the open editor, the focus gone on where the key
    // sent it: the cell is left (leave(CommitBy::Tab)), whatever the grid,
    // so that no editor stays open behind the focus.
    void tabbed();

    bool isOpen() const { return open_.isOpen(); }
    bool isOpen(int row, int col) const { return open_.isOpen(row, col); }
    int row() const { return open_.row(); }
    int col() const { return open_.col(); }
    bool touched() const { return open_.touched(); }

private:
    // Gives the editor its cell's contents: the text box the cell's text, the
    // list its opening.
    void fill(int row, int col);
    // Lays the open editor over the current cell and gives it the focus.
    void place();
    // The editors hidden and emptied, the cell closed.
    void close();

    KitGrid* grid_;
    CellPolicy& policy_;
    KitText* text_;
    KitList* list_;
    OpenCell open_;
    CellEditor editor_ = CellEditor::None;
    // The list's text when it opened or had an item chosen: what typing
    // into a list that takes none is undone to.
    QString chosenText_;
    // The session itself is writing an editor (its cell's contents, the
    // text Enter prepared): nothing it does is the user's.
    bool opening_ = false;
};
