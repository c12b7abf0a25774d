/*
 * Keeps a flat copy of the image bytes behind the open cell, gathered by bytesOf in the order
 * rowsOf_ lists the rows, and compares it with the image again to tell a stale editor.
 */
#include "core/open_cell.h"

OpenCell::OpenCell(RowsOf rowsOf)
    : rowsOf_(std::move(rowsOf))
{
}

void OpenCell::open(int row, int col, const MemoryImage& image)
{
    row_ = row;
    col_ = col;
    seen_ = bytesOf(image);
    touched_ = false;
}

void OpenCell::recordsEdited(const MemoryImage& image)
{
    if (row_ >= 0)
        seen_ = bytesOf(image);
}

void OpenCell::restart(const MemoryImage& image)
{
    recordsEdited(image);
    touched_ = false;
}

bool OpenCell::stale(const MemoryImage& image) const
{
    return row_ >= 0 && bytesOf(image) != seen_;
}

std::vector<std::int16_t> OpenCell::bytesOf(const MemoryImage& image) const
{
    std::vector<std::int16_t> bytes;
    // Rows outside 0..kImageRows-1 are skipped instead of read.
    for (int r : rowsOf_(row_)) {
        if (r >= 0 && r < kImageRows)
            bytes.insert(bytes.end(), image.row(r).begin(), image.row(r).end());
    }
    return bytes;
}
