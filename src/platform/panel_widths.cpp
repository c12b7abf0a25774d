#include "platform/panel_widths.h"

#include <algorithm>
#include <cstddef>

namespace {

// The index of the largest value: the later of equals, or the earlier.
std::size_t Largest(const std::vector<int>& values, bool laterOfEquals)
{
    std::size_t largest = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] > values[largest] || (laterOfEquals && values[i] == values[largest]))
            largest = i;
    }
    return largest;
}

// Takes `pixels` from the panels' widths, a pixel at a time from the one
// with the most left to give (the later of equals).
void GiveWidth(std::vector<int>& toGive, int pixels, std::vector<int>& widths)
{
    for (; pixels > 0; --pixels) {
        const std::size_t giver = Largest(toGive, true);
        --toGive[giver];
        --widths[giver];
    }
}

}  // namespace

std::vector<int> ShownPanelWidths(std::span<const int> widths, int shown)
{
    std::vector<int> parts(widths.size());
    int left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        parts[i] = std::clamp(shown - left, 0, std::max(0, widths[i]));
        left += widths[i];
    }
    return parts;
}

std::vector<int> FitPanelWidths(std::span<const int> designed, std::span<const int> needed, int shown,
                                std::span<const bool> keep)
{
    const std::size_t count = std::min(designed.size(), needed.size());
    std::vector<int> widths(designed.begin(), designed.end());
    const std::vector<int> inView = ShownPanelWidths(designed, shown);
    std::vector<int> room(count);
    std::vector<int> lack(count);
    std::vector<bool> kept(count);
    int totalRoom = 0;
    int totalLack = 0;
    int keptLack = 0;
    int left = 0;
    for (std::size_t i = 0; i < count; ++i) {
        room[i] = std::max(0, inView[i] - needed[i]);
        lack[i] = left < shown ? std::max(0, needed[i] - inView[i]) : 0;
        kept[i] = i < keep.size() && keep[i];
        totalRoom += room[i];
        totalLack += lack[i];
        keptLack += kept[i] ? lack[i] : 0;
        left += designed[i];
    }
    // What changes hands: every need where the room covers them all, else
    // all the room; and where that is short of what the kept texts lack,
    // what shows of the other panels.
    const int fromRoom = std::min(totalRoom, totalLack);
    GiveWidth(room, fromRoom, widths);
    std::vector<int> others(count);
    int totalOthers = 0;
    for (std::size_t i = 0; i < count; ++i) {
        others[i] = kept[i] ? 0 : std::min(needed[i], inView[i]);
        totalOthers += others[i];
    }
    const int fromOthers = std::min(std::max(0, keptLack - totalRoom), totalOthers);
    GiveWidth(others, fromOthers, widths);

    // The kept texts take first, so that they stay whole; the others share
    // the rest.
    int rest = fromRoom + fromOthers;
    for (std::size_t i = 0; i < count; ++i) {
        if (kept[i]) {
            const int taken = std::min(lack[i], rest);
            widths[i] += taken;
            rest -= taken;
            lack[i] = 0;
        }
    }
    for (; rest > 0; --rest) {
        const std::size_t taker = Largest(lack, false);
        --lack[taker];
        ++widths[taker];
    }
    return widths;
}
