#pragma once
// Drives kit controls the way a user does: real mouse clicks and key
// presses on the Qt widgets under them, so that tests go through the same
// event paths as the user.

#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

class KitButton;
class KitCheck;
class KitGrid;
class KitList;
class KitTabStrip;
class MessageRecorder;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace KitDriver {

// The Qt widget that takes the input for a kit control (the end of its
// focus proxies), or the widget itself.
QWidget* InputOf(QWidget* control);

// Shows the window and makes it the active one, so that focus moves are
// delivered (and the kit's focus rule can be watched).
bool ShowActive(QWidget* window);
// Makes a shown window the active one at once, as the window system does
// when the user comes back from another application; nullptr makes no window
// of this application active (another application took the focus).
void Activate(QWidget* window);

// Clicks a data cell of the grid (row 1..rows() - 1). A cell out of view is
// scrolled into view first, as a user would. Only what a user can reach is
// clicked: a part of the cell no editor (or other window) covers; a cell
// covered whole fails the test.
void ClickCell(KitGrid* grid, int row, int col);
// Clicks the part of a data cell the grid shows, as it stands: a row the
// grid shows only in part is clicked there, not scrolled into view first.
void ClickShownPart(KitGrid* grid, int row, int col);
void DoubleClickCell(KitGrid* grid, int row, int col);
// The two halves of a click on a cell, for what happens between them.
void PressCell(KitGrid* grid, int row, int col);
void ReleaseCell(KitGrid* grid, int row, int col);

// A press or a release of the left button at a point of a widget (its
// centre when none is given), sent to the window the widget lies in as the
// window system sends it: Qt gives the focus as the press arrives, hands both
// to the widget under the point, and drops them while a modal box blocks the
// window; a modal box that comes up during a press makes the window forget
// it, and its release, even after the box, completes nothing.
void PressThroughWindow(QWidget* widget, std::optional<QPoint> at = std::nullopt);
void ReleaseThroughWindow(QWidget* widget, std::optional<QPoint> at = std::nullopt);

// When the release of a click comes, should its press bring up a message box
// (the user lets go as the box shows, or after answering it).
enum class ReleaseAt {
    UnderTheBox,  // while the box is up: the window drops it
    AfterTheBox,  // once the box was answered: the window lost the press
};
// A click through the window (above), of the left button unless another is
// given, at a point of the widget no other widget covers. The recorder shows its messages in the real modal box for the
// click; a release due under a box that never came is sent after the press.
void ClickThroughWindow(QWidget* widget, QPoint at, MessageRecorder& recorder, ReleaseAt release,
                        Qt::MouseButton button = Qt::LeftButton);

// A point of a child window's frame, in the frame's own coordinates: the
// close box of its title bar, the title bar's caption, the icon that opens
// the window menu, or the button that minimizes the window or restores it
// from being minimized.
enum class FramePart { CloseBox, TitleBar, WindowMenu, MinimizeButton, RestoreButton };
QPoint PointOfFrame(QMdiSubWindow* frame, FramePart part);

// A click through the window (ClickThroughWindow) on a part of a child
// window's frame.
void ClickFramePart(QMdiSubWindow* frame, FramePart part, MessageRecorder& recorder);
// Opens a child window's window menu by a click on its icon; nullptr (the
// test failed) where none opens.
QMenu* OpenWindowMenu(QMdiSubWindow* frame, MessageRecorder& recorder);
// Chooses an item of a child window's window menu ("Maximize", "Restore",
// ..., without the marks of their access keys) by a click on it.
void ChooseInWindowMenu(QMdiSubWindow* frame, const QString& item, MessageRecorder& recorder);

// Clicks the header cell of a column.
void ClickHeader(KitGrid* grid, int col);

// Clicks tab index (1..tabCount()) of the strip.
void ClickTab(KitTabStrip* strip, int index);

// Turns to every page of every tab strip of a window, as the user does,
// and visits each (tab 1..tabCount()).
void TurnEveryPage(QWidget* window, const std::function<void(int tab)>& visit);

// A click into a control as the user passes through it, on its Qt widget: a
// list that drops down at the click is closed again with Escape.
void PassThrough(QWidget* control);

// Clicks the button with the mouse.
void ClickButton(KitButton* button);

// Presses the button as a screen reader does, through its accessible press
// action: the focus stays where it is. Returns once the press has run (the
// action animates the click for a moment).
void PressByScreenReader(KitButton* button);

// Chooses tab index (1..tabCount()) of the strip as a screen reader does,
// through the tab's accessible press action: the focus stays where it is.
void ChooseTabByScreenReader(KitTabStrip* strip, int index);

// Opens the drop-down of the list and clicks item index in it.
void ChooseItem(KitList* list, int index);

// Clicks the check box's indicator.
void ClickCheck(KitCheck* check);

// Types the characters into the control (its Qt widget), one key each.
void TypeText(QWidget* control, const QString& text);
// Presses one key (Qt::Key_...) on the control's Qt widget, with the
// modifiers held; a key of a character carries it ("9" for Qt::Key_9,
// also with Alt).
void PressKey(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Puts the text on the clipboard and chooses Paste in the text field's own
// context menu (its QLineEdit's).
void PasteFromMenu(QWidget* control, const QString& text);

// Drops the text onto the text field (its QLineEdit) with the mouse, as from
// another application: dragged in and dropped at the end of its text. The
// field does not take the focus.
void DropText(QWidget* control, const QString& text);

// How a text field's text can change besides the keyboard's characters.
enum class ChangedBy {
    AccessibleValue,    // a screen reader sets the value
    AccessibleReplace,  // a screen reader replaces the whole text
    AccessibleInsert,   // an on-screen keyboard inserts at the end
    AccessibleDelete,   // a screen reader deletes the end
    InputMethod,        // an input method commits at the cursor (the end)
    Undo,               // the undo shortcut
};
// Changes the text of the control's field (its QLineEdit) to `text` in that
// way: for an insertion or a commit `text` continues the field's text, for a
// deletion it begins it, for undo it is what undo gives back.
void ChangeText(QWidget* control, ChangedBy by, const QString& text);

}  // namespace KitDriver
