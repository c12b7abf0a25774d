#pragma once
// How a row of panels side by side shares its width among the texts they
// show: each panel has the width it was designed with, and one whose text
// needs more takes it from the panels with room to spare. The row may show
// less than the designed widths add up to (a window narrower than the
// screen they were made for): only what shows counts. Plain arithmetic in
// whole pixels, so that a test drives it without a window.

#include <span>
#include <vector>

// The widths of the panels, in their order, for the widths they were
// designed with, the widths their texts need (one of each per panel, in
// pixels) and the width of the row that shows, from its left end. The
// widths add up to what the designed ones add up to, and are the designed
// ones while every text fits what shows of its panel. A panel's room is
// what shows of it beyond its own text, and a panel that starts before the
// row's end lacks what its text needs beyond what shows of it; a panel
// that starts at or past the end neither gives nor takes, and keeps its
// width. A panel that lacks gets it from the others' room, taken a pixel at
// a time from the one with the most room left (the later of equals), so
// that every panel keeps as much room as it can; what lies past the end of
// the row stays there. Where that room does not cover every need, the
// panels with room keep in view only what their texts need, and the short
// ones take the rest in turn: first those `keep` marks (the panels whose
// texts show whole, to stay so), each all it lacks, from the left; then
// the others share what is left, a pixel at a time to the one that lacks
// most (the earlier of equals). Where the room does not cover even the
// marked ones, the others give them what shows of their own panels, a
// pixel at a time from the one with the most left in view (the later of
// equals). The texts that do not get all they need are cut. A panel
// missing from `keep` is not marked.
std::vector<int> FitPanelWidths(std::span<const int> designed, std::span<const int> needed, int shown,
                                std::span<const bool> keep = {});

// What shows of each panel of the given widths, side by side from the left
// end of a row that shows `shown` pixels.
std::vector<int> ShownPanelWidths(std::span<const int> widths, int shown);
