#pragma once
// frm_2tone, the two-tone editor: a child window of the main window with two
// pages on a tab strip. The encode page shows the 15 encode entries in the
// grid MSF_Encode, edited in place through Text_Encode, and the three
// duration lists; the decode page shows the 15 decode entries in MSF_Decode,
// edited in place through the list Combo_Decode, the four tones of one
// entry's tone set in Text_A..Text_D and the reset-time list. Every edit
// goes straight into the image (signalling/two_tone_area.h,
// two_tone_edit.h); the window has its own transfer of the area
// (two_tone_link.h) and the chrome of every editor (link/ui/editor_window.h).
//
// What becomes of an edit that is not finished (the grids' editing is
// platform/cell_edit_session.h's, one session per grid; the window's open
// edits are committed as one):
// - Text_Encode stores when its cell is left, and only what was typed into
//   it: a cell only clicked through keeps its bytes, blank or not. Write,
//   Save, a page switch and the main window's whole-image write or ".dat"
//   save commit it first, and a refused value stops them.
// - Combo_Decode stores each choice at once, and its cell shows it; the
//   item it opens on is no choice.
// - A tone box stores when it loses the focus, which every button, the tab
//   strip and the grids take when clicked, and only a text that differs
//   from what it showed of the tone set: a box only passed through keeps
//   its bytes, whatever tone they show. A text that reached a box without
//   the focus (a paste from its menu, a drop, a screen reader) is checked
//   as well before anything stores or sends it: when any tone box is left,
//   at a page switch, before another decode entry takes the boxes, and
//   before Write, Save and the main window's whole-image write or ".dat"
//   save (core/box_leave.h); a refusal stops them. A painting keeps such a
//   text until then.
// - Default and a completed read close both in-cell editors without
//   storing: what they held belongs to contents that are gone. So does
//   something else (a ".dat" file, a whole-image read) that replaces the
//   entry under an open editor, and the commit of such a Text_Encode.
//
// The window paints the area at its load, after Default, its own read and a
// tone commit, and as soon as something else replaces it (a ".dat" file, a
// whole-image read), so the grids never go on showing what the image no
// longer holds; never on activation. A grid's row shows what the image
// holds after every store made in it.
//
// A double click on the decode grid does nothing beyond the click it follows
// (a click on a row number shows that entry's tone set): the grid never
// blanks a row that the image still holds and Write still sends.

#include "link/ui/editor_window.h"
#include "platform/cell_edit_session.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_tab_strip.h"
#include "platform/kit_text.h"
#include "signalling/two_tone_area.h"
#include "signalling/two_tone_edit.h"

#include <QString>
#include <array>
#include <utility>

class QGroupBox;
class QLabel;

class frm_2tone final : public EditorWindow {
public:
    frm_2tone();

    KitTabStrip* const TabStrip1;
    QGroupBox* const Frame_Encode;
    KitGrid* const MSF_Encode;
    KitText* const Text_Encode;
    QLabel* const Label_1st;
    QLabel* const Label_2nd;
    QLabel* const Label_gap;
    KitList* const Combo_Enc_ys1;
    KitList* const Combo_Enc_ys2;
    KitList* const Combo_enc_ys3;
    QGroupBox* const Frame_Decode;
    KitGrid* const MSF_Decode;
    KitList* const Combo_Decode;
    QGroupBox* const Frame_Dec_xx;
    QLabel* const Label_A_tone;
    QLabel* const Label_B_Tone;
    QLabel* const Label_C_Tone;
    QLabel* const Label_D_Tone;
    KitText* const Text_A;
    KitText* const Text_B;
    KitText* const Text_C;
    KitText* const Text_D;
    QLabel* const Label_Reset;
    KitList* const Combo_Dec_Res_Time;

    // The decode entry (0..14) whose tone set the tone boxes show and edit.
    int decodeEntry() const { return DecEntry; }

    // Repaints every control of the area from the image and stores nothing:
    // a byte beyond an option list shows no item. Cell texts are set without
    // moving a grid's current cell. A tone box that holds a tone not yet
    // checked keeps it.
    void TwoTone_Show();
    // The tone boxes show the tone set of decode entry x (0..14).
    void Edata_Load(int x);

protected:
    // Placement, captions, the transfer idle, the lists filled, the grids
    // numbered, decode entry 1, then the whole area painted.
    void Form_Load() override;
    // The defaults replace the area, then it is painted.
    void Defaults() override;

private:
    void LayOut();
    std::array<KitText*, kTwoToneTones> toneBoxes() const { return {Text_A, Text_B, Text_C, Text_D}; }
    std::array<std::pair<TwoToneOption, KitList*>, 4> optionLists() const;

    // The open edits are committed before the other page shows; a refusal
    // keeps the page.
    void TabStrip1_Click();

    // The option lists: a choice stores its index; no key is taken.
    void Option_Click(TwoToneOption option, const KitList* list);

    // Encode grid and its editor (encodeEdit_ takes Text_Encode's changes
    // and the grid's leave of a cell).
    void MSF_Encode_Click();
    void Cell_EditEncode();
    void Text_Encode_KeyPress(int& key);

    // Decode grid and its list (decodeEdit_ takes Combo_Decode's choices and
    // changes). A click on another entry shows its tone set once the tones
    // typed over the entry shown are in the image; a refusal keeps the
    // entry and the cell.
    void MSF_Decode_Click();
    void MSF_Decode_LeaveCell();
    void Cell_EditDecode();

    // Tone boxes A..D (tone t = 0..3), each checked when left.
    void Text_Tone_KeyPress(int t, int& key);
    // The commit of tone t of the entry the boxes show, then the area
    // painted. Returns the range message, not shown yet.
    std::optional<Message> Tone_Check(int t);

    QWidget* const linkPanel_;  // the buttons, the password and the progress
    // The decode entry whose tone set the tone boxes show and edit.
    int DecEntry = 0;
    TwoToneEncodeCells encodeCells_;
    TwoToneDecodeCells decodeCells_;
    CellEditSession encodeEdit_;
    CellEditSession decodeEdit_;
};
