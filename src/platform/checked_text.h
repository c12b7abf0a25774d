#pragma once
// A kit text box as one of its window's boxes checked when left
// (core/box_leave.h). Joining binds the box's change and lost-focus
// handlers: every change of its text, however it arrived, reaches the
// window's own handling of it, if any (the rule itself compares the text
// with what the box last showed when it checks), and the user's move from
// it is its leave while the window is loaded, shown or not (a box going
// with its window checks nothing: CheckedBoxes::closeWithWindow decides).
// The window paints the box through CheckedBoxes::paint, never by setting
// its text itself.

#include "core/box_leave.h"

class KitText;
class Window;

struct CheckedTextRule {
    // Checks and stores the box's text; returns the refusal, not shown yet.
    std::function<std::optional<Message>()> check;
    // The window's own handling of a change of the text (a box that stores
    // every change, a length check).
    std::function<void()> changed = nullptr;
    // How a painting sets the text; none: the box's setText.
    std::function<void(const QString&)> show = nullptr;
    // What becomes of an edit not yet checked when the window closes
    // (CheckedBoxes::Box::closedWithWindow).
    std::function<void()> closedWithWindow = nullptr;
};

// The rule of a box that stores every change of its text as it stands (a
// DTMF or PTT-ID code, a power-on message line) and whose check closes up
// (and centres) what reached it: `closeUp` makes the box show what its
// store wrote, and the change handler stores that. It refuses nothing; an
// edit not yet checked is closed up when the window closes too.
CheckedTextRule CloseUpRule(std::function<void()> closeUp, std::function<void()> changed,
                            std::function<void(const QString&)> show = nullptr);

// Adds `box` of `window` to `boxes` under `rule`; returns its index there.
int JoinCheckedBoxes(CheckedBoxes& boxes, const Window& window, KitText* box, CheckedTextRule rule);
