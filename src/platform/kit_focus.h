#pragma once
// The focus rule of the kit. One tracker per process watches Qt's focus
// changes and keeps the control that holds the focus as the windows see it.
// It also names the Qt widget inside a control that takes the focus or is
// shown after the control's caption, for screen readers (accessible_names.h).
//
// The rule of a leave: a control hears onLostFocus once, at the move that
// takes the focus from it to another control, unless a frame action or a
// menu makes that move; then at the next move that is none. Focus that
// lands outside the controls is no move: in a message box or a popup (a
// drop-down list, a menu), in the menu bar (Alt alone, a menu left with
// Escape), on a child window's frame that takes it from a control of its
// own (its window menu's Move and Size), on a window's frame or a spot no
// control takes under a mouse press (a title bar, a close box, a border, a
// caption, the window's background: the user moves, sizes or closes a
// window), in another application; and nothing runs either when it comes
// back to the control that had it. At a move, every control it leaves
// hears onLostFocus, in order, whatever the others' handlers said, then the
// new one onGotFocus; the messages their handlers show come once all of
// them have run (MessagesHeld, core/prompt.h), each text once. A control
// the focus only passes through (the lost-focus handler of the one it left
// sends the focus on before the new one heard onGotFocus) hears neither
// onGotFocus nor onLostFocus. A control whose onLostFocus runs does not
// hear it again until it returns.
//
// Where a press lands is told as it reaches its window, before Qt moves the
// focus for it, and holds until its release has done what it does: every
// move Qt makes for a press on a frame (to the frame, on to the control a
// child window remembers, to the window that comes forward as one closes)
// runs nothing. Within the window of the control that had the focus, the
// focus stays with that control (a child window may remember another); a
// control of another window it lands on holds it from then on, and the
// control it left hears onLostFocus at the next move that is no such press,
// with the control that move leaves, unless the focus came back to it.
//
// A refusal gives the focus back only within the refusing control's own
// window, and only to a control that is shown (KitControl::
// returnFocusAfterRefusal). A mouse press whose focus move a refusal sent
// back, or that the control it left answered with a message as the focus
// went on to another window, or that any other message box met on its way
// to its widget (a cell's commit as the press brought its window forward),
// is turned away, whatever it pressed (a kit control, a plain button, list
// or box of another window): it does nothing more there (no click, no tab,
// no cell, no drop-down, no menu, no double click, and nothing left drawn
// down); the message is its answer. Whether a press moved the focus is
// known before the lost-focus handler runs: its message box is modal, the
// window forgets the press as the box blocks it, and the press's release,
// while the box is up or after it, completes nothing. A press on a child
// window's frame that a message met on its way does what it meant, whole:
// its close box is never refused. A control
// that lets the user leave or discard what the box holds
// (KitButton::setActsAfterRefusal) does what its click does as the press
// reaches it (a press of the left button, the one that clicks), once the
// message has been answered. What that does may take the focus from the
// refusing control to another window (a window it opens): that one loss
// runs nothing, the refusal was that press's answer; a key or a press of
// the user's before it, and any loss after it, is a leave as any other.
// Should what it does be refused in turn (Read while the window's transfer
// runs), the press has said why already and says nothing more (ShowRefusal,
// core/prompt.h). Any other press acts as usual.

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

// Puts `second` right after `first` in the Tab order, each a kit control
// or a plain widget, with every widget inside it. Qt stops Tab at a kit
// control's own widget where it stands in the focus chain, and Shift+Tab at
// the widgets inside it where they stand, so all move together. Kit
// controls take this, never QWidget::setTabOrder: that does nothing for a
// kit control's own widget (it takes no focus itself) and, given the Qt
// widget inside, leaves the control's own stop behind.
void SetTabOrder(QWidget* first, QWidget* second);

}  // namespace KitFocus
