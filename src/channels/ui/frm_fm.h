#pragma once
// frm_FM, the FM preset editor: a child window of the main window that shows
// the 16 broadcast presets of the image in the grid MSF_Chann, edited in
// place through the text editor Text_Edit laid over the frequency or name
// cell being edited, with the buttons that act on the whole page and its own
// transfer of the page. Every edit goes straight into the image; the window
// only moves texts between its controls and the page routines
// (channels/fm_page.h, fm_link.h). The chrome is every editor's
// (link/ui/editor_window.h).

#include "channels/fm_page.h"
#include "link/ui/editor_window.h"
#include "platform/cell_edit_session.h"
#include "platform/kit_button.h"
#include "platform/kit_grid.h"
#include "platform/kit_text.h"

class frm_FM final : public EditorWindow {
public:
    frm_FM();

    KitGrid* const MSF_Chann;
    KitText* const Text_Edit;
    KitButton* const Command_Clear;

protected:
    // Captions, placement, the grid numbered and every preset shown, the
    // transfer idle.
    void Form_Load() override;
    // Every activation shows the image as it is now (ShowImage).
    void Form_Activate() override;
    // The defaults replace the page (an edit still open is dropped), then
    // it is shown.
    void Defaults() override;

private:
    void Command_Clear_Click();

    // Grid events: the in-place editing is the session's (edit_), which
    // takes the editor's changes, the grid's leave of a cell and its scroll.
    void MSF_Chann_Click();
    // Opens the editor over the current cell of a preset's frequency or name.
    void Cell_Edit();

    void FM_Show();
    // The grid shows what the image holds now; an editor whose preset was
    // replaced meanwhile (a ".dat" file, a whole-image read) is dropped. At
    // every activation, and as soon as something replaces the page.
    void ShowImage();

    // Window variables: the page's address high byte, the accepted
    // frequency range.
    int FmBaseHi = 0;
    double FmFreqMin = 0;
    double FmFreqMax = 0;

    FmCellPolicy cells_;
    CellEditSession edit_;
};
