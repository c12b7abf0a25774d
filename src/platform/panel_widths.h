#pragma once
// How a row of panels side by side shares its width among the texts they
// show: each panel has the width it was designed with, and one whose text
// needs more takes it from the panels with room to spare. Plain arithmetic
// in whole pixels, so that a test drives it without a window.

#include <span>
#include <vector>

// The widths of the panels, in their order, for the widths they were
// designed with and the widths their texts need (one of each per panel, in
// pixels). The widths add up to what the designed ones add up to, and are
// the designed ones while every text fits its panel. Otherwise each panel
// whose text needs more gets it from the room the others have beyond their
// own texts, taken a pixel at a time from the one with the most room left
// (the later of equals), so that every panel keeps as much room as it can.
// Where that room does not cover every need, the panels with room keep only
// what their texts need and the short ones share the rest, a pixel at a time
// to the one that lacks most (the earlier of equals): their texts are cut.
std::vector<int> FitPanelWidths(std::span<const int> designed, std::span<const int> needed);
