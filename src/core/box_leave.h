#pragma once
// The rule of every box that checks or stores its text when the focus leaves
// it (the two-tone tone boxes, the VFO frequency boxes, the ANI box, the
// alignment limit boxes): a box left showing what the image, or the
// alignment table, holds, as that box shows it, has nothing to check and
// nothing to store, and shows no message, whatever that value is. A read, a
// ".dat" file or Default may bring values no typing could (an erased field,
// a frequency outside the band, digits the box would write otherwise), and a
// mere pass through the box neither refuses nor rewrites them. A text that
// differs from it, typed, pasted or changed otherwise, goes through the
// box's check and store. Blanks at either end make no difference.
//
// The plain code beside each box's check says what the box shows for the
// bytes it edits and asks BoxShowsHeld before it checks anything.

#include "core/numbers.h"
#include "core/prompt.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

inline bool BoxShowsHeld(const QString& boxText, const QString& heldText)
{
    return TrimBlanks(boxText) == TrimBlanks(heldText);
}

// The boxes of one window that check their text when the focus leaves them,
// under one rule. A text reaches a box by keys, a paste (by key or from the
// box's own menu), a drop or a screen reader, with the focus or without it;
// whichever way it came, a box whose text differs from what it last showed
// of the image holds an edit not yet checked, and that edit is checked
// before anything stores or sends it:
// - at the user's move from the box to another control, wherever Qt moved
//   the focus meanwhile (the kit runs the box's leave then:
//   platform/kit_focus.h), also while the box's window is minimized;
// - before the window switches its page or shows another entry in the
//   boxes, and before its Write and Save and the main window's whole-image
//   write and ".dat" save (the window registers commit() with
//   core/open_edits.h): every box that holds an edit, without taking the
//   focus, each checked before the first message shows.
// A text that passes is stored and the box shows it as stored; a refused
// one is reported with its box's message, and nothing of it is stored (the
// ANI, which stores at every change, stops the send or save instead). A box
// never stores a text it has not checked, and a painting never drops an
// edit: a box that holds one keeps its text until it is checked, or until
// something replaces the rows under it (a read, Default, a file), which
// drops it (drop()).
//
// A press whose own focus move ran a refused leave never gets as far as a
// commit: the kit turns it away, whether the refusal sent the focus back or
// let it go on to another window (platform/kit_focus.h), and the leave's
// message is its answer. Every other
// press, with the focus or without it (a screen reader's), and every action
// of another window checks what the boxes hold then, and goes on or says why.
//
// Each box hands in a small policy: its text, how the painting sets it, its
// check and store, and its focus. The check runs inside the round; a
// painting of that very box during its check shows what the check stored.
class CheckedBoxes {
public:
    struct Box {
        std::function<QString()> text;                  // the box's text as it stands
        std::function<void(const QString&)> show;       // the painting sets the box's text
        std::function<std::optional<Message>()> check;  // checks and stores the text (message not shown yet)
        std::function<void()> returnFocusAfterRefusal;  // after a refusal at a leave
        // What becomes of an edit not yet checked when the window closes:
        // none is stored (nothing runs), unless the box says otherwise (a
        // box that stores every change puts back what it held).
        std::function<void()> closedWithWindow = nullptr;
    };

    // Adds a box; returns its index, in the order the round checks them.
    int add(Box box);

    // The box holds an edit not yet checked: its text differs from what it
    // last showed of the image.
    bool holdsEdit(int i) const;

    // The painting of box i: it shows `held`, what the image holds, unless
    // it holds an edit (which stays until it is checked).
    void paint(int i, const QString& held);
    // Box i shows what the image holds now (a painting of its own set it).
    void painted(int i);
    // Something replaced the rows under the boxes: their edits are dropped,
    // and the painting that follows shows the new contents in every box.
    void drop();

    // The user left box i: a refused box gets the focus back (where its
    // window shows it, and the user is in it), then its message shows.
    void leave(int i);

    // Every box that holds an edit is checked; no focus is taken. False when
    // a box refused: the refusals' messages are shown, each text once (two
    // boxes refused for the same reason say it once).
    bool commit();

    // The window closes: each box that holds an edit not yet checked does
    // what it does with one then (closedWithWindow); no message shows.
    void closeWithWindow();

    // The check of box i run now, whatever its text (the VFO band choice):
    // its painting shows what it stores. Returns the refusal, not shown.
    std::optional<Message> check(int i);

private:
    // Checks box i when it holds an edit (or always). The refusal, if any.
    std::optional<Message> checkBox(int i, bool always);

    std::vector<Box> boxes_;
    std::vector<QString> shown_;  // what each box last showed of the image
    int checking_ = -1;           // the box whose check runs
    bool inRound_ = false;
};
