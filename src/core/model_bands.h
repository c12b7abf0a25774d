#pragma once
// The model names and the model band table (the band limits themselves:
// core/band_limits.h).

#include <QStringList>
#include <array>
#include <cstdint>

// Eleven names; 0..2 are set, the rest empty. Only the model select lists them.
extern QStringList ModelNames;

// 11 rows by 4 columns in MHz (band-A low, band-A high, band-B low, band-B
// high); the cell of row r, column c is element r + 11 c.
inline constexpr int kBandTableRows = 11;
extern std::array<std::int16_t, 44> BandTable;
inline std::int16_t BandTableCell(int row, int col)
{
    return BandTable[row + kBandTableRows * col];
}

// The current row of BandTable: 0 from start-up, changed only by the model select.
extern int ModelIndex;

// Fills ModelNames and the set cells of BandTable, then sets the VHF pair of
// CheckedBands from row ModelIndex (0..10, SetModelVhfBand). The UHF pair is
// not touched.
void InitModelBands();
