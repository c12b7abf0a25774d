#pragma once
// frm_chann, the channel editor: a child window of the main window that
// shows the 200 channels of the image in the grid MSF_Chann, edited in place
// through two editors laid over the cell being edited, Text_Edit (frequency
// and name columns) and Combo_edit (band, tone and attribute columns), with
// the buttons that act on the whole channel table and its own transfer of
// the channel and name records. Every edit goes straight into the image;
// the window only moves texts between its controls and the channel
// routines (channels/chann_grid.h, chann_edit.h, chann_entry.h,
// chann_link.h). The chrome is every editor's (link/ui/editor_window.h).

#include "channels/chann_edit.h"
#include "link/ui/editor_window.h"
#include "platform/cell_edit_session.h"
#include "platform/kit_button.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_text.h"

class frm_chann final : public EditorWindow {
public:
    frm_chann();

    KitGrid* const MSF_Chann;
    KitText* const Text_Edit;
    KitList* const Combo_edit;
    KitButton* const Command_Clear;

    // The redraw of every row from the image on activation and after
    // Default: the rows numbered through the current cell and each redrawn;
    // an editor still open is committed first (dropped when its channel's
    // records were replaced meanwhile).
    void RedrawRows();
    // Rows a ".dat" file or a whole-image read replaced: every row redrawn
    // where it stands. The current cell stays, so an editor still open is
    // not committed by the painting; it is dropped when its channel's
    // records now hold something else.
    void ShowImage();

protected:
    // Band limits, captions, placement, the grid numbered and every record
    // shown (the one after the last channel included), the transfer idle.
    void Form_Load() override;
    void Form_Activate() override;
    // The sample channels replace the channel table (the open edit went in
    // first), every other channel deleted with its name.
    void Defaults() override;
    // Write: a channel outside the band limits refuses it.
    std::optional<Message> writeRefusal() override;

private:
    void Command_Clear_Click();

    // Grid events: the in-place editing is the session's (edit_), which
    // takes the editors' changes and choices, the grid's leave of a cell
    // and its scroll.
    void MSF_Chann_Click();
    // Opens the editor of the current cell's column over it.
    void Cell_Edit();
    // The editors' keys: the tone columns' filter; Enter is the session's
    // (what it does in each cell is ChannCellPolicy's).
    void Combo_edit_KeyPress(int& key);
    void Text_Edit_KeyPress(int& key);

    // After a read: every row redrawn from the image, then the received names;
    // an editor left open is dropped.
    void Chann_FromBlocks();

    // Column 0 gets the channel numbers through the current cell, row by
    // row; with refresh, each row is redrawn after its number.
    void NumberRows(bool refresh);

    ChannCellPolicy cells_;
    CellEditSession edit_;
};
