#pragma once
// Editing the five-tone grids in place: which editor a cell gets, the digit
// editor's key filter, what leaving a frame cell does with the editor's
// text, the message of a frame that is not five digits long, and both grids'
// policies for the editing session (core/cell_policy.h).

#include "core/cell_policy.h"
#include "core/memory_image.h"
#include "core/prompt.h"

#include <QString>

// MSF_Chann's columns (the standards grid).
namespace FiveToneStdCol {
inline constexpr int Name = 0;  // the standard's name
inline constexpr int Period = 1;
inline constexpr int GroupTone = 2;
inline constexpr int RepeatTone = 3;
}  // namespace FiveToneStdCol

// MSF_Encode's columns.
namespace FiveToneEncCol {
inline constexpr int Code = 0;    // "1".."15"
inline constexpr int Frame1 = 1;  // frames 1..3: columns 1..3
inline constexpr int Frame3 = 3;
inline constexpr int Standard = 4;  // the standard's name
}  // namespace FiveToneEncCol

// The editor a click on encode cell (r, c) opens.
enum class FiveToneEncEditor {
    None,      // the title row, the code column, or a row whose frame 1 cell is empty
    Digits,    // Text_Encode, over columns 1..3
    Standard,  // Combo_Encode, over column 4
};

// frame1Cell: the text cell (r, 1) shows. Columns 2..4 open only while it
// has any text at all (five blanks count: a painted empty frame).
FiveToneEncEditor FiveTone_EncEditorFor(int r, int c, const QString& frame1Cell);

// The digit editor's key filter: Backspace always passes; "0".."9", "A".."F",
// "a".."f" and Enter pass while the editor's text, without its blanks at
// either end, has at most five characters (so a sixth digit can be typed, a
// seventh cannot). Returns the key, or 0 for a dropped key.
int FiveToneEncodeKey(int key, const QString& editorText);

// What leaving a frame cell says of the digit editor's text, counted as the
// frame is stored (FiveTone_StoreFrame): five digits, or an empty editor,
// are a frame; anything else gets the five-digit message: fewer or more
// characters, and five with a hole among them (a blank, or a pasted
// character that is no digit, stored as no digit). The digits are in the
// image already, as typed.
enum class FiveToneFrameLeave {
    TakeText,  // five digits
    KeepCell,  // nothing but blanks
    Refuse,    // not five digits: the five-digit message
};
FiveToneFrameLeave FiveTone_FrameLeave(const QString& editorText);

namespace FiveToneText {
// A frame left with other than five digits ("Encode Digit is 5 Bits.").
Message DigitCount();
}  // namespace FiveToneText

// The standards grid's cells as the editing session edits them: the
// period, group and repeat tone of a standard take the list, which opens
// showing the cell's text with no item selected; a choice is stored at once
// (FiveTone_StoreStdChoice).
class FiveToneStdCells final : public CellPolicy {
public:
    using CellPolicy::CellPolicy;

    std::vector<int> rowsOf(int row) const override;
    CellEditor editorFor(int row, int col) const override;
    CellListOpening listFor(int row, int col) const override;
    void storeChoice(int row, int col, int item, const QString& text) override;
    void paintRow(int row, int col) override;

};

// The encode grid's cells: a frame takes the digit editor, which stores
// every change of its text at once (FiveTone_StoreFrame); the standard takes
// the list, which opens on the code's standard (no choice) and stores a
// choice at once. A frame left other than five digits or empty (holes
// count as missing digits) gets the five-digit message and keeps what was
// typed; a frame typed into behind an
// empty frame 1 is erased when left. A cell only clicked through stores
// nothing, whatever its row holds.
class FiveToneEncodeCells final : public CellPolicy {
public:
    using CellPolicy::CellPolicy;

    std::vector<int> rowsOf(int row) const override;
    CellEditor editorFor(int row, int col) const override;
    CellListOpening listFor(int row, int col) const override;
    bool storesAsTyped(int col) const override;
    void storeTyped(int row, int col, const QString& text) override;
    void storeChoice(int row, int col, int item, const QString& text) override;
    CellCommit commit(int row, int col, CellEditor editor, const QString& text) override;
    void paintRow(int row, int col) override;

};
