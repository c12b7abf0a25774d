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

std::vector<int> FitPanelWidths(std::span<const int> designed, std::span<const int> needed)
{
    const std::size_t count = std::min(designed.size(), needed.size());
    std::vector<int> widths(designed.begin(), designed.end());
    std::vector<int> room(count);
    std::vector<int> lack(count);
    int totalRoom = 0;
    int totalLack = 0;
    for (std::size_t i = 0; i < count; ++i) {
        room[i] = std::max(0, designed[i] - needed[i]);
        lack[i] = std::max(0, needed[i] - designed[i]);
        totalRoom += room[i];
        totalLack += lack[i];
    }
    if (totalLack == 0)
        return widths;

    if (totalRoom >= totalLack) {
        for (std::size_t i = 0; i < count; ++i)
            widths[i] += lack[i];
        for (int owed = totalLack; owed > 0; --owed) {
            const std::size_t giver = Largest(room, true);
            --room[giver];
            --widths[giver];
        }
        return widths;
    }

    for (std::size_t i = 0; i < count; ++i)
        widths[i] -= room[i];
    for (int left = totalRoom; left > 0; --left) {
        const std::size_t taker = Largest(lack, false);
        --lack[taker];
        ++widths[taker];
    }
    return widths;
}
