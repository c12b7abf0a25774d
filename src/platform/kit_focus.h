#pragma once
// The focus rule of the kit. One tracker per process watches the user's
// input and Qt's focus changes, and keeps the control that holds the focus
// as the windows see it. It also names the Qt widget inside a control that
// takes the focus or is shown after the control's caption, for screen
// readers (accessible_names.h).
//
// A leave is a duty kept as state, not an event: every control that has
// had the focus owes a leave until its onLostFocus has run, and it runs at
// the user's next move that does not land on that control, wherever the
// focus went meanwhile. The user's moves are told from the input as it
// arrives: a press on a control (not on a window's frame or a spot no
// control takes), the Tab key (Shift+Tab too) moving the focus on from the
// widget it reached, an access key. Every other focus move is one Qt (or
// code) makes on its own account, and runs nothing: a window hidden,
// minimized, maximized or restored, activated or closed; the activation
// coming back after a message box; a press on a window's frame (its title
// bar, its close box, its border) or on a spot no control takes (a
// caption, the window's background); the window menu, the menu bar, Ctrl+Tab
// and whatever else switches between windows; a message box, a popup (a
// drop-down list, a menu), another application; a screen reader's focus.
// A move Qt makes can so at worst put a leave off until the user's next
// move, never spend it. At a user's move, every control that owes a leave
// hears onLostFocus, in the order they took the focus, whatever the others'
// handlers said; the messages their handlers show come once all of them
// have run (MessagesHeld, core/prompt.h), each text once; then the control
// the move lands on hears onGotFocus, if it still holds the focus and has
// not heard it since its last leave. A move made while the leaves run is
// none of the user's. A press on the control that has the focus already
// (the activation of its window brought it there) is a move of the user's
// too; the mouse wheel moves the focus to no control.
//
// Each window keeps where its focus belongs: where the last move between
// its shown controls landed (the user's, a screen reader's, code's), or
// where a refusal gave it back (KitControl::returnFocusAfterRefusal). Where
// Qt brings the focus into a window on its own account, from another
// window, from outside the windows, from the window's frame or from a
// control hidden with the window, it chooses from what it remembers, which
// may be stale: the focus goes back where it belongs as soon as that is
// shown and enabled. So after the window is minimized and restored,
// maximized, brought forward by its title bar or by Ctrl+Tab, or activated
// again once a message box is gone, the focus is where the user left it. (A
// screen reader's focus into another window is taken for one of these, and
// lands where the focus belongs there.)
// Where that control was hidden or disabled alone (a page switched, an
// editor closed), the focus belongs where it went.
//
// A refusal gives the focus back only within the refusing control's own
// window, and only to a control that is shown; it is where the focus
// belongs in that window from then on. A mouse press whose focus move a
// refusal sent back, or that the control it left answered with a message
// as the focus went on to another window, or that any other message box
// met on its way to its widget (a cell's commit as the press brought its
// window forward), is turned away, whatever it pressed (a kit control, a
// plain button, list or box of another window): it does nothing more there
// (no click, no tab, no cell, no drop-down, no menu, no double click, and
// nothing left drawn down); the message is its answer. Whether a press
// moved the focus is known before the lost-focus handler runs: its message
// box is modal, the window forgets the press as the box blocks it, and the
// press's release, while the box is up or after it, completes nothing. A
// press on a child window's frame that a message met on its way does what
// it meant, whole: its close box is never refused. A control that lets the
// user leave or discard what the box holds (KitButton::setActsAfterRefusal)
// does what its click does as the press reaches it (a press of the left
// button, the one that clicks), once the message has been answered; the
// refusing control then owes no leave for what that does (a window it
// opens), and should it be refused in turn (Read while the window's
// transfer runs), the press has said why already and says nothing more
// (ShowRefusal, core/prompt.h). Any other press acts as usual.

class KitControl;
class QWidget;

namespace KitFocus {

// Starts the tracker (the first kit control does it; a QApplication must exist).
void Install();

// The kit control that holds the focus by the rule above, or nullptr.
KitControl* Current();

// The kit control a widget belongs to (the widget itself or the nearest
// parent that is a kit control), or nullptr.
KitControl* ControlOf(QWidget* widget);
// The same control's own widget (the kit class), or nullptr.
QWidget* ControlWidgetOf(QWidget* widget);

// Gives the focus to a widget from code (an editor opened over a cell, the
// grid taking it back as the editor goes): from now on the focus belongs
// there in its window. Only within the window the focus is in, and only to
// a widget that is shown and enabled; otherwise the window keeps it for
// when the focus comes back to it.
void Give(QWidget* widget);

// Puts `second` right after `first` in the Tab order, each a kit control
// or a plain widget, with every widget inside it. Qt stops Tab at a kit
// control's own widget where it stands in the focus chain, and Shift+Tab at
// the widgets inside it where they stand, so all move together. Kit
// controls take this, never QWidget::setTabOrder: that does nothing for a
// kit control's own widget (it takes no focus itself) and, given the Qt
// widget inside, leaves the control's own stop behind.
void SetTabOrder(QWidget* first, QWidget* second);

}  // namespace KitFocus
