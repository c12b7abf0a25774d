#pragma once
// The cell of a grid over which an in-place editor is open and not yet
// committed (platform/cell_edit_session.h keeps one per grid).
//
// The image rows the cell's text stands for are noted when the editor opens
// and whenever the editor itself changes them. When something else has
// changed them in the meantime (a read, Default, a ".dat" file or a
// whole-image read), the editor's text is stale: it is dropped instead of
// written over the new bytes.
//
// Whether the user typed into the editor or chose from it since it opened
// is noted here too: a cell only clicked through holds no edit, whatever
// its text.

#include "core/memory_image.h"

#include <cstdint>
#include <functional>
#include <vector>

class OpenCell {
public:
    // The image rows the cells of a grid row stand for.
    using RowsOf = std::function<std::vector<int>(int gridRow)>;
    explicit OpenCell(RowsOf rowsOf);

    void open(int row, int col, const MemoryImage& image = Edata);
    void close()
    {
        row_ = col_ = -1;
        touched_ = false;
    }
    bool isOpen() const { return row_ >= 0; }
    bool isOpen(int row, int col) const { return row >= 0 && row == row_ && col == col_; }
    // The cell the editor is open over; -1 when none is.
    int row() const { return row_; }
    int col() const { return col_; }
    // The editor itself changed the rows of its cell.
    void recordsEdited(const MemoryImage& image = Edata);
    // The editor was emptied over its cell by a change of its rows and stays
    // open: the rows noted anew, nothing typed into it yet.
    void restart(const MemoryImage& image = Edata);
    // The user typed into the open editor or chose from it; ignored while
    // no editor is open.
    void touch()
    {
        if (row_ >= 0)
            touched_ = true;
    }
    // Something was typed or chosen since the editor opened.
    bool touched() const { return touched_; }
    // An editor is open and its rows are no longer what it saw.
    bool stale(const MemoryImage& image = Edata) const;

private:
    std::vector<std::int16_t> bytesOf(const MemoryImage& image) const;

    RowsOf rowsOf_;
    int row_ = -1;
    int col_ = -1;
    std::vector<std::int16_t> seen_;
    bool touched_ = false;
};
