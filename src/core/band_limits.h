#pragma once
// The band limits: the VHF and UHF ranges in MHz that frequencies are
// checked against. Two holders, each set only through the setters below,
// one for each place that sets them:
//
//   RadioBands    what the radio reported at its last identification; also
//                 the working limits of the options window's two VFOs (VFO A
//                 the VHF pair, VFO B the UHF pair), which a VFO's band
//                 choice loads from CheckedBands;
//   CheckedBands  what the editors check against: the channel editor's
//                 entries, the channel write's band check (the channel
//                 window's and the whole-image write's) and the VFOs' band
//                 lists.
//
// The checks take the limits they check against as a parameter.

struct BandLimits {
    double vhfMin = 0;
    double vhfMax = 0;
    double uhfMin = 0;
    double uhfMax = 0;

    friend bool operator==(const BandLimits&, const BandLimits&) = default;
};

// One band's low and high limit.
struct BandRange {
    double lo = 0;
    double hi = 0;
};
enum class Band { Vhf, Uhf };
BandRange RangeOf(const BandLimits& limits, Band band);

extern BandLimits RadioBands;
extern BandLimits CheckedBands;

// Start-up: CheckedBands := row 0 of the model band table (130, 179, 400,
// 520).
void SetStartupBands();
// The model table's start-up fill and the model select: the VHF pair of
// CheckedBands := that of row `row` of the model band table; the UHF pair
// stays.
void SetModelVhfBand(int row);
// Every load of the channel window: CheckedBands := 140, 150, 440, 450,
// until a radio reports its own.
void SetChannEditorBands();
// Every accepted identification: RadioBands and CheckedBands := what the
// radio reported.
void SetIdentifiedBands(const BandLimits& reported);
// A VFO's band choice: the VFO's pair of RadioBands := `range`.
void SetVfoBand(Band vfoPair, BandRange range);

// The channel window's own limits.
inline constexpr BandLimits kChannEditorBands{140, 150, 440, 450};
