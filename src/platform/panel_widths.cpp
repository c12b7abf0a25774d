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
    int totalRoom = 0;
    int totalLack = 0;
    int left = 0;
    for (std::size_t i = 0; i < count; ++i) {
        room[i] = std::max(0, inView[i] - needed[i]);
        lack[i] = left < shown ? std::max(0, needed[i] - inView[i]) : 0;
        totalRoom += room[i];
        totalLack += lack[i];
        left += designed[i];
    }
    // What changes hands: every need where the room covers them all, else
    // all the room.
    const int shared = std::min(totalRoom, totalLack);
    for (int given = 0; given < shared; ++given) {
        const std::size_t giver = Largest(room, true);
        --room[giver];
        --widths[giver];
    }
    // The texts that show whole take first, so that they stay so.
    int rest = shared;
    for (std::size_t i = 0; i < count && i < keep.size(); ++i) {
        if (keep[i]) {
            const int taken = std::min(lack[i], rest);
            widths[i] += taken;
            rest -= taken;
            lack[i] = 0;
        }
    }
    // The others share the rest.
    for (; rest > 0; --rest) {
        const std::size_t taker = Largest(lack, false);
        --lack[taker];
        ++widths[taker];
    }
    return widths;
}
