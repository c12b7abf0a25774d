/*
 * Tells a blank cell from a filled one by trimming its text first.
 */
#include "core/cell_texts.h"

#include "core/numbers.h"

bool CellIsBlank(const CellTexts& cells, int row, int col)
{
    return TrimBlanks(cells.cell(row, col)).isEmpty();
}
