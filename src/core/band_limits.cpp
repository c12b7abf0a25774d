/*
 * Holds the two band-limit globals and the setters that write them; each setter overwrites only
 * the fields it names, and RangeOf reads one band's pair from either holder.
 */
#include "core/band_limits.h"

#include "core/model_bands.h"

BandLimits RadioBands;
BandLimits CheckedBands;

BandRange RangeOf(const BandLimits& limits, Band band)
{
    // Any band other than Vhf yields the UHF pair.
    return band == Band::Vhf ? BandRange{limits.vhfMin, limits.vhfMax} : BandRange{limits.uhfMin, limits.uhfMax};
}

void SetStartupBands()
{
    constexpr int kFirstModel = 0;
    CheckedBands = {
        static_cast<double>(BandTableCell(kFirstModel, 0)), static_cast<double>(BandTableCell(kFirstModel, 1)),
        static_cast<double>(BandTableCell(kFirstModel, 2)), static_cast<double>(BandTableCell(kFirstModel, 3))};
}

void SetModelVhfBand(int row)
{
    // Only the VHF pair changes, so the UHF pair from start-up or an identification stays.
    CheckedBands.vhfMin = BandTableCell(row, 0);
    CheckedBands.vhfMax = BandTableCell(row, 1);
}

void SetChannEditorBands()
{
    CheckedBands = kChannEditorBands;
}

void SetIdentifiedBands(const BandLimits& reported)
{
    RadioBands = reported;
    CheckedBands = reported;
}

void SetVfoBand(Band vfoPair, BandRange range)
{
    // Only RadioBands changes here; CheckedBands keeps what the last other setter put there.
    if (vfoPair == Band::Vhf) {
        RadioBands.vhfMin = range.lo;
        RadioBands.vhfMax = range.hi;
    } else {
        RadioBands.uhfMin = range.lo;
        RadioBands.uhfMax = range.hi;
    }
}
