#pragma once
// What one grid edited in place says of its cells. The editing itself is one
// piece for every grid (platform/cell_edit_session.h): it opens an editor
// over a clicked cell, notes whether the user typed into it or chose from
// it, commits it when the cell is left or a button needs the edit, drops it
// when its rows were replaced under it, shows the commit's message once the
// cell is done, and has the row painted from the image after every store.
// A grid's policy says only what differs from grid to grid: which editor a
// cell takes, what a choice, a typed text or a commit stores, what a leave
// without an edit does, what Enter does, and how a row is painted. It works
// on the cells' texts and the image only, so tests drive it without a window.

#include "core/cell_texts.h"
#include "core/memory_image.h"
#include "core/painting.h"
#include "core/prompt.h"

#include <QStringList>
#include <optional>
#include <vector>

// The editor a cell takes: none, the grid's text box, or its list.
enum class CellEditor { None, Text, List };

// What the list shows when it opens over a cell: its items, and the item it
// opens on (no choice: nothing is stored by opening) or, with no item
// selected, a text.
struct CellListOpening {
    QStringList items;
    int item = kNoItem;
    QString text;
};

// What a commit did.
struct CellCommit {
    // Shown once the cell is done and the row painted.
    std::optional<Message> message;
    // The text was not stored as it stands (out of range, replaced, thrown
    // away): the button that asked for the commit (Write, Save) stops. A
    // message that only tells what was stored refuses nothing.
    bool refused = false;
    // When the commit is the leave of the cell, the grid takes the focus.
    bool gridFocus = false;
};

// What Enter in an open editor does. Most grids take it as one more key of
// the editor; the channel grid moves on with it.
struct CellEnter {
    enum class Then {
        Nothing,  // a key of the editor, no more
        Hide,     // the editors make way; the cell stays open with its edit
                  // and is committed when it is left
        MoveOn,   // the grid's current cell moves on to (row, col): the
                  // leave commits this cell, then the editor of that cell opens
    };
    Then then = Then::Nothing;
    // MoveOn: the cell the grid moves on to, its column first, then its row
    // (each move leaves the cell it starts from).
    int row = -1;
    int col = -1;
    // MoveOn from the text box: the text Enter prepared for the commit, and
    // whether the commit stores although nothing was typed (the preparation
    // changed the editor's text or the row's cells).
    std::optional<QString> text;
    bool prepared = false;
    // Shown once the grid has moved on and the next editor is open.
    std::optional<Message> message;
};

class CellPolicy {
public:
    // The grid's cells, and the image its rows stand for.
    explicit CellPolicy(CellTexts& cells, MemoryImage& image = Edata)
        : cells_(cells),
          image_(image)
    {
    }
    virtual ~CellPolicy() = default;
    CellPolicy(const CellPolicy&) = delete;
    CellPolicy& operator=(const CellPolicy&) = delete;

    // The image rows grid row r's cells stand for (none for a row that
    // stands for nothing): an editor over them is dropped when they change
    // other than through it.
    virtual std::vector<int> rowsOf(int row) const = 0;
    // The editor a click on cell (row, col) opens.
    virtual CellEditor editorFor(int row, int col) const = 0;
    // The list over cell (row, col).
    virtual CellListOpening listFor(int /*row*/, int /*col*/) const { return {}; }
    // Whether the list over a cell of column col takes typed text (stored
    // at the commit); otherwise typing into it is undone at once.
    virtual bool listTakesTyping(int /*col*/) const { return false; }
    // Whether the text box over a cell of column col stores every change of
    // its text at once (storeTyped) rather than at the commit.
    virtual bool storesAsTyped(int /*col*/) const { return false; }
    virtual void storeTyped(int /*row*/, int /*col*/, const QString& /*text*/) {}
    // An item chosen from the list: stored at once.
    virtual void storeChoice(int /*row*/, int /*col*/, int /*item*/, const QString& /*text*/) {}
    // The commit of an editor the user typed into or chose from, holding
    // `text`: what it stores, and its message.
    virtual CellCommit commit(int /*row*/, int /*col*/, CellEditor /*editor*/, const QString& /*text*/)
    {
        return {};
    }
    // Enter in the editor open over cell (row, col), holding `text`: what
    // it does. It may prepare the row's cells and records for the commit of
    // the move it asks for.
    virtual CellEnter enter(int /*row*/, int /*col*/, CellEditor /*editor*/, const QString& /*text*/) { return {}; }
    // A cell left without an edit: no editor was open over it, or nothing
    // was typed or chosen there. Most grids store nothing.
    virtual void leftWithoutEdit(int /*row*/, int /*col*/) {}
    // Paints grid row `row` from the image; stores nothing. `col` is the
    // cell the store or the leave was in.
    virtual void paintRow(int row, int col) = 0;

protected:
    CellTexts& cells_;
    MemoryImage& image_;
};
