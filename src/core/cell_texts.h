#pragma once
// The texts of a grid's cells, by grid row and column (row 0 the header), as
// the plain routines that show and edit a grid see them. The kit's grid is
// one (platform/kit_grid.h); tests use a plain table.

#include <QString>

class CellTexts {
public:
    virtual ~CellTexts() = default;
    virtual QString cell(int row, int col) const = 0;
    virtual void setCell(int row, int col, const QString& text) = 0;
};

// A cell is blank when it holds nothing but blanks.
bool CellIsBlank(const CellTexts& cells, int row, int col);
