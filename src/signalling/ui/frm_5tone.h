#pragma once
// frm_5tone, the five-tone editor: a child window of the main window with
// two pages under the tab strip TabStrip1. The standards page shows the
// period, group tone and repeat tone of the 15 standards in MSF_Chann,
// edited through the list Combo_edit laid over a cell, and the tone
// frequencies of the standard chosen in Combo_stxh. The encode page shows
// the 15 encode codes in MSF_Encode, edited through the digit editor
// Text_Encode and the standard list Combo_Encode laid over a cell, and the
// option controls of the decoder and the delays. Its own transfer reads the
// settings (rows 576..607) and writes the whole area with the tone tables.
//
// Every edit goes into the image at once; the window only moves texts
// between its controls and the five-tone routines (signalling/
// five_tone_area.h, five_tone_edit.h, five_tone_link.h). The grids' editing
// is platform/cell_edit_session.h's, one session per grid: a grid row shows
// what the image holds after every store made in it. The window paints
// itself when it loads, after Default, after its own read and whenever the
// digit editor loses the focus, and as soon as something else replaces its
// rows (a ".dat" file, a whole-image read); never on activation.
//
// Each typed digit is stored as it is typed, so the window has no open edit
// to commit: its Write and Save, and the main window's whole-image write and
// save, send the image as the editors left it.
//
// All lists are choose-only: the kit drops typed keys.

#include "link/ui/editor_window.h"
#include "platform/cell_edit_session.h"
#include "signalling/five_tone_edit.h"

#include <array>

class KitCheck;
class KitGrid;
class KitList;
class KitTabStrip;
class KitText;
class QFrame;
class QGroupBox;
class QLabel;
struct FiveTonePainting;

class frm_5tone final : public EditorWindow {
public:
    frm_5tone();

    static constexpr int kDigitLabels = 16;  // tone digits 0..F
    static constexpr int kFrameBoxes = 3;    // decode frames 1..3
    static constexpr int kDelayLists = 4;    // delays before frames 1..3, first-digit extension

    KitTabStrip* const TabStrip1;

    // The standards page.
    QGroupBox* const Frame_std;
    KitGrid* const MSF_Chann;
    QLabel* const Label_std_name;
    KitList* const Combo_stxh;
    std::array<QLabel*, kDigitLabels> Label_code{};
    std::array<QLabel*, kDigitLabels> Label_freq{};
    KitList* const Combo_edit;

    // The encode page.
    QGroupBox* const Frame_Encode;
    KitGrid* const MSF_Encode;
    KitText* const Text_Encode;
    KitList* const Combo_Encode;
    QLabel* const Label_enc_ys1;
    KitList* const Combo_Enc_ys1;
    QLabel* const Label_enc_ys2;
    KitList* const Combo_Enc_ys2;
    QLabel* const Label_enc_ys3;
    KitList* const Combo_enc_ys3;
    QLabel* const Label_enc_ys4;
    KitList* const Combo_Enc_ys4;
    QFrame* const Frame1;
    QLabel* const Label_Decode_HJ;
    std::array<KitCheck*, kFrameBoxes> Check_Decode_HJ{};
    QFrame* const Frame2;
    QLabel* const Label_Decode_Disp;
    std::array<KitCheck*, kFrameBoxes> Check_Decode_Disp{};
    QFrame* const Frame3;
    QLabel* const Label_Decode_Std;
    KitList* const Combo_Decode_Std;
    QLabel* const Label_Reset_Time;
    KitList* const Combo_Dec_Res_Time;

protected:
    // Placement, layout, captions, the transfer idle, the lists filled and
    // the window painted.
    void Form_Load() override;
    // The defaults replace the whole area (the editors left open dropped),
    // then the painting.
    void Defaults() override;

private:
    // Layout of step 2 of the load: the tab strip, the pages over its client
    // area and the grids' widths.
    void LayOut();
    void SetCaptions();
    // The link display and the buttons under the strip, once they have their
    // captions.
    void PlaceLinkPanel();
    // The lists filled and the grids' row labels written; only Combo_stxh
    // gets a selection.
    void FiveTone_InitLists();
    // Paints both grids and the option controls from the image (the option
    // controls' handlers store back what they were given) and hides the bar.
    void FiveTone_Show();
    // Label_freq shows the tones of the standard chosen in Combo_stxh.
    void FiveTone_ShowFreqs();

    void TabStrip1_Click();

    // The standards page (stdEdit_ takes Combo_edit's choices and the
    // grid's leave of a cell).
    void MSF_Chann_Click();
    void FiveTone_EditStdCell();
    void Combo_stxh_Click();

    // The option controls.
    void Option_Click(KitList* list, int byte);
    void Check_Decode_HJ_Click(int index);
    void Check_Decode_Disp_Click(int index);
    void Combo_Decode_Std_KeyPress(int& key);

    // The encode page (encodeEdit_ takes Text_Encode's changes,
    // Combo_Encode's choices and the grid's leave of a cell: a frame left
    // with other than five digits shows the five-digit message once the row
    // shows what the image holds; the cell moves on all the same, and the
    // digits typed stay stored).
    void MSF_Encode_Click();
    void FiveTone_EditEncCell();
    void Text_Encode_KeyPress(int& key);
    // The window paints itself.
    void Text_Encode_LostFocus();

    std::array<KitList*, kDelayLists> delayLists() const;
    std::array<QLabel*, kDelayLists> delayLabels() const;

    // Holds the link display and the buttons.
    QWidget* const linkPanel_;
    FiveToneStdCells stdCells_;
    FiveToneEncodeCells encodeCells_;
    CellEditSession stdEdit_;
    CellEditSession encodeEdit_;
};
