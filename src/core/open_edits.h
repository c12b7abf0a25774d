#pragma once
// The edits still open in the editor windows: text typed into an in-cell
// editor and not yet committed, or into a box checked when left and not yet
// checked. A button click is no leave, so such an edit is not in the image
// as it should stand. Whatever sends or saves the image first commits every
// open edit, as leaving its cell or its box would; a commit that refuses (it
// showed its message) stops the send or the save.
//
// Each editor window over the image keeps one OpenEditCommit for its life
// (with own(), so it goes when the window unloads): the editor frame
// registers its commitOpenEdits() (link/ui/editor_window.h), which commits
// nothing where every edit is in the image as it is made (the five-tone
// grids). The window's own Write and Save commit through their window only;
// the whole-image write and the ".dat" save commit through
// CommitOpenEdits().

#include <functional>

class OpenEditCommit {
public:
    // commit: commits the window's open edit, if any, as a button does
    // (CellEditSession::commitOpenEdit, platform/cell_edit_session.h): it
    // stores what leaving the cell would and takes no focus, so the dialog
    // whose button runs it stays the active window. Returns false when the
    // commit refused the text (it showed its message).
    explicit OpenEditCommit(std::function<bool()> commit);
    ~OpenEditCommit();
    OpenEditCommit(const OpenEditCommit&) = delete;
    OpenEditCommit& operator=(const OpenEditCommit&) = delete;

    bool commit() const;

private:
    std::function<bool()> commit_;
};

// Commits the open edit of every registered window, in the order they
// registered. Returns false at the first refusal; the windows after it are
// not committed.
bool CommitOpenEdits();
