#pragma once
// Every editor window (the channel, FM preset, options, DTMF, two-tone,
// five-tone and alignment editors) is an EditorWindow: a child window of the
// main window with its own transfer of its area, the chrome around that
// transfer, and its open edits held as one.
//
// The chrome lives here once: Read and Write with the password box, the bar
// and the label that show what the transfer reports, Default, Open, Save and
// Close; their refusal while the transfer runs; the placement from the main
// window; the warning when the window goes while its transfer is under way.
// The window lays these controls out among its own. What differs from
// window to window it declares once, as its EditorChrome: the captions,
// which buttons it has, what Default does with the open edits, which
// windows Open and Save bring up and Close takes along, the sizing.
//
// The open edits: the window's grid sessions (platform/cell_edit_session.h)
// and its boxes checked when left (core/box_leave.h), added once as the
// window builds them. commitOpenEdits() is the one commit of them all:
// Write and Save run it, so do the main window's whole-image write and
// ".dat" save in a window over the image (it is the window's
// OpenEditCommit, core/open_edits.h), and so do the window's page switch,
// its entry change and Default where the window commits. A refusal (its
// message shown) stops the action. The window's own Read, Default where
// the window drops, and whatever else replaces its rows (a ".dat" file, a
// whole-image read) drop them: their text belongs to contents that are
// gone. When the window closes, an edit not yet checked stores nothing (but
// what its box says, CheckedBoxes::Box::closedWithWindow).

#include "core/box_leave.h"
#include "core/language.h"
#include "core/memory_image.h"
#include "core/prompt.h"
#include "platform/checked_text.h"
#include "platform/kit_button.h"
#include "platform/kit_text.h"
#include "platform/window.h"

#include <QSizeF>
#include <functional>
#include <optional>
#include <vector>

class CellEditSession;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class TransferEngine;
struct TransferParams;

// How an editor sizes and places itself from the main window as it loads.
struct EditorPlacement {
    // Its outer width and height: the main window's divided by these...
    double widthDivisor = 1;
    double heightDivisor = 1;
    // ...or, when set, this design size (twips) as a share of the screen,
    // taken of the main window's size.
    std::optional<QSizeF> screenShareOf;
    // Its left edge centres it in the main window's client area; its top
    // lies at (client height - height) / topDivisor (2 centres it).
    double topDivisor = 2;
};

// What Default does before the window's defaults replace its rows.
struct EditorDefault {
    // Refused while the transfer runs, or carried out at once.
    bool refusedWhileBusy = true;
    // Hides the bar and empties the label of the last transfer, or leaves
    // them showing how it ended.
    bool clearsLinkDisplay = true;
    // The open edits committed first (a refusal stops Default), or dropped.
    bool commitsOpenEdits = false;
};

// How Open and Save bring up their ".dat" dialog.
enum class DialogOpening {
    Forward,  // brought forward when it is open already
    Fresh,    // unloaded and loaded anew
};

// The captions of the chrome, in both languages.
struct EditorCaptions {
    BiText read{QStringLiteral("读 取"), QStringLiteral("Read")};
    BiText write{QStringLiteral("写  入"), QStringLiteral("Write")};
    BiText defaults{QStringLiteral("默 认"), QStringLiteral("Default")};
    BiText save{QStringLiteral("保  存"), QStringLiteral("Save")};
    BiText open{QStringLiteral("打  开"), QStringLiteral("Open")};
    BiText close{QStringLiteral("关  闭"), QStringLiteral("Close")};
    BiText passWord{QStringLiteral("读写密码"), QStringLiteral("PassWord")};
};

// What one editor window declares of its chrome.
struct EditorChrome {
    EditorPlacement placement;
    EditorCaptions captions;
    // Without these, the window has no password box (its transfer checks
    // none) and no Open and Save buttons: those members stay null.
    bool passwordBox = true;
    bool fileButtons = true;
    // The window edits the image, so its open edits go in before the main
    // window's whole-image write and ".dat" save too. A window over a table
    // of its own (the alignment table) commits them for its own Write only.
    bool editsImage = true;
    EditorDefault defaults;
    DialogOpening open = DialogOpening::Forward;
    DialogOpening save = DialogOpening::Forward;
    // Close while the transfer runs: the refusal it shows.
    Message (*closeRefusal)() = nullptr;
    // The windows Close unloads after this one.
    std::vector<void (*)()> closeTakesAlong;
};

class EditorWindow : public Window {
public:
    // The chrome. Command_open, Command_save, Label_PassWord and
    // Text_PassWord are null in a window that declares none.
    KitButton* const Command_read;
    KitButton* const Command_Write;
    KitButton* const Command_def;
    KitButton* const Command_open;
    KitButton* const Command_save;
    KitButton* const Command_close;
    QLabel* const Label_PassWord;
    KitText* const Text_PassWord;
    QProgressBar* const ProgressBar1;
    QLabel* const Label_tr_count;

    // The window's busy flags: its read or its write runs.
    bool Writing() const;
    bool Reading() const;
    // The window's transfer (while the window is loaded).
    TransferEngine& link() { return *link_; }
    const TransferEngine& link() const { return *link_; }

    // The one commit of the window's open edits: every grid's open cell
    // (as a button commits it: no control takes the focus), then every box
    // checked when left that holds an edit. False when one refused; its
    // message is shown.
    bool commitOpenEdits();

protected:
    explicit EditorWindow(EditorChrome chrome);
    ~EditorWindow() override;

    // The row most editors lay their transfer out in: Read, Write, the
    // password with its label, then the bar and the label sharing the rest.
    QHBoxLayout* newLinkRow();

    // ---- The load, in the window's own order -------------------------------
    // Sized and placed from the main window, then shown. Returns the size
    // given (twips).
    QSizeF placeFromMainWindow();
    // The chrome's captions, by LangChinese.
    void setChromeCaptions();
    // The window's transfer, idle, with its bar and label showing what it
    // reports; the open edits of a window over the image registered with the
    // main window's whole-image write and ".dat" save. A completed read
    // drops the open edits before the display routine the params name runs.
    void loadTransfer(TransferParams params);
    // What the bar and the label said of the last transfer goes: the bar
    // hidden at 0, the label empty.
    void clearLinkDisplay();
    // The rows of the image the window shows (Window::showsRows): when
    // something else replaces any of them, an editor over replaced rows and
    // every box's edit are dropped, then `paint` runs.
    void showsImageRows(std::vector<AreaSpan> areas, std::function<void()> paint);

    // ---- The open edits ----------------------------------------------------
    // A grid edited in place whose open edit a button commits.
    void addGrid(CellEditSession& grid);
    // A grid whose edits are in the image as they are typed: nothing to
    // commit, but dropped with the rest.
    void addStoredGrid(CellEditSession& grid);
    // A box checked when left (platform/checked_text.h); returns its index
    // in checkedBoxes().
    int addCheckedBox(KitText* box, CheckedTextRule rule);
    CheckedBoxes& checkedBoxes() { return boxes_; }
    // The edits go, nothing stored: every grid's editor and every box's edit.
    void dropOpenEdits();

    // ---- What the window adds to the chrome --------------------------------
    // Write's own check once the open edits are in the image (the channel
    // band test, the alignment limits' order); a refusal stops the write.
    virtual std::optional<Message> writeRefusal() { return std::nullopt; }
    // Default: the window's defaults replace its rows, and it paints them.
    virtual void Defaults() = 0;

    // Once the window's own load is done: the chrome (and the window's own
    // buttons) last in the Tab order, after the window's other controls, in
    // the order they stand.
    void Form_Loaded() final;
    // The window goes: its boxes' edits as they say, then a transfer under
    // way ends with the warning (link/ui/editor_link.h).
    void Form_Unload() final;

private:
    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();
    // ProgressBar1 and Label_tr_count show what the transfer reports.
    void ShowLinkDisplay();
    QString password() const;
    // The chrome's controls and the window's own buttons move behind its
    // other controls in the Tab order, row by row, left to right.
    void chromeLastInTabOrder();

    const EditorChrome chrome_;
    TransferEngine* link_ = nullptr;
    struct Grid {
        CellEditSession* session;
        bool commits;
    };
    std::vector<Grid> grids_;
    CheckedBoxes boxes_;
};
