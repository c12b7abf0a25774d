/*
 * Turns test steps into real input on the Qt widgets inside kit controls. Grid clicks go to the
 * table's viewport at points taken from the view's cell rectangles, and other clicks go through a
 * top-level QWindow so Qt routes them itself. Keys go to the end of a control's focus-proxy chain,
 * and screen-reader and input-method changes go through QAccessible and QInputMethodEvent. Grid
 * rows and tab indices count from 1 and are turned into 0-based ones here. ClickThroughWindow
 * switches a MessageRecorder to real modal boxes for the length of its press.
 */
#include "support/kit_driver.h"

#include "platform/kit_button.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_tab_strip.h"
#include "support/message_recorder.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>
#include <map>
#include <memory>
#include <optional>

namespace {

// Every grid helper reaches the cells through the first QTableWidget found under the grid.
QTableWidget* TableOf(KitGrid* grid)
{
    return grid->findChild<QTableWidget*>();
}

QPoint CellCentre(KitGrid* grid, int row, int col)
{
    QTableWidget* table = TableOf(grid);
    // Grid rows count from 1, so grid row 1 is model row 0.
    const QModelIndex index = table->model()->index(row - 1, col);
    // A cell that lies only partly in the viewport is scrolled as well; the rectangle is read
    // again after the scroll, so the centre is in current viewport coordinates.
    if (!table->viewport()->rect().contains(table->visualRect(index)))
        table->scrollTo(index);
    return table->visualRect(index).center();
}

// A point of the cell (in its viewport) that no other widget covers: what
// a user can click of it: the centre when it is free, else the first free
// point below it across the cell (a list laid over a cell keeps the height
// of its field and may leave part of it free). None when an editor, or
// another window, covers the whole cell.
std::optional<QPoint> ReachablePoint(KitGrid* grid, int row, int col)
{
    const QPoint centre = CellCentre(grid, row, col);
    QWidget* viewport = TableOf(grid)->viewport();
    const QRect cell = TableOf(grid)->visualRect(TableOf(grid)->model()->index(row - 1, col));
    QWidget* top = viewport->window();
    // A point counts as reachable when the widget the top window finds there is the viewport
    // itself or a widget inside it; the point is mapped into the top window's coordinates first.
    const auto free = [&](QPoint at) {
        QWidget* hit = top->childAt(viewport->mapTo(top, at));
        return hit == viewport || (hit != nullptr && viewport->isAncestorOf(hit));
    };
    if (free(centre))
        return centre;
    // Scans the centre column from one pixel below the cell's top edge to one above its bottom
    // edge; for a cell spanning y 40..59 it tries y 41..58.
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        const QPoint at(centre.x(), y);
        if (free(at))
            return at;
    }
    return std::nullopt;
}

QPoint ClickablePoint(KitGrid* grid, int row, int col)
{
    const std::optional<QPoint> at = ReachablePoint(grid, row, col);
    if (!at) {
        // qFail records the failure but cannot end the caller, so the centre is still returned and
        // the caller's click goes there.
        QTest::qFail(
            qPrintable(QStringLiteral("cell (%1, %2) lies under an editor or another window: no click reaches it")
                           .arg(row)
                           .arg(col)),
            __FILE__, __LINE__);
        return CellCentre(grid, row, col);
    }
    return *at;
}

}  // namespace

namespace KitDriver {

QWidget* InputOf(QWidget* control)
{
    QWidget* input = control;
    // Follows the whole focus-proxy chain, so a control that proxies to a child that proxies again
    // yields the innermost widget.
    while (input->focusProxy() != nullptr)
        input = input->focusProxy();
    return input;
}

bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    // Returns false when the window system does not report the window active within QTest's
    // default wait.
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // Qt's own active window is also set so that the result below does not depend on how the
    // window system's activation was handled.
    Activate(window);
    return QApplication::activeWindow() == window;
}

void Activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
}

void ClickCell(KitGrid* grid, int row, int col)
{
    const QPoint at = ClickablePoint(grid, row, col);
    // The point is in viewport coordinates, so the click goes to the viewport, not to the table.
    QTest::mouseClick(TableOf(grid)->viewport(), Qt::LeftButton, {}, at);
}

void ClickShownPart(KitGrid* grid, int row, int col)
{
    QTableWidget* table = TableOf(grid);
    // The cell's rectangle is clipped to the viewport without scrolling; a cell wholly out of view
    // fails the QVERIFY2, which returns from this function before any click.
    const QRect shown = table->visualRect(table->model()->index(row - 1, col)).intersected(table->viewport()->rect());
    QVERIFY2(!shown.isEmpty(), "the grid shows nothing of the cell");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, shown.center());
}

void DoubleClickCell(KitGrid* grid, int row, int col)
{
    const QPoint at = ClickablePoint(grid, row, col);
    QWidget* viewport = TableOf(grid)->viewport();
    // A plain click at the same point comes before mouseDClick, so the view gets the first click
    // of the pair first.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

void PressCell(KitGrid* grid, int row, int col)
{
    const QPoint at = ClickablePoint(grid, row, col);
    QTest::mousePress(TableOf(grid)->viewport(), Qt::LeftButton, {}, at);
}

void ReleaseCell(KitGrid* grid, int row, int col)
{
    // The release lands where the press did, whatever the press opened there.
    const QPoint centre = CellCentre(grid, row, col);
    // Unlike the press, this point is not checked for cover, so the release reaches the viewport
    // even when an editor now lies over the cell.
    QTest::mouseRelease(TableOf(grid)->viewport(), Qt::LeftButton, {}, centre);
}

namespace {

// The window system's window of the widget and the point in it.
std::pair<QWindow*, QPoint> WindowPoint(QWidget* widget, std::optional<QPoint> at)
{
    QWidget* top = widget->window();
    // Without a point the widget's centre is used; windowHandle() is null while the top window has
    // no native window, which the callers check.
    return {top->windowHandle(), widget->mapTo(top, at.value_or(widget->rect().center()))};
}

}  // namespace

void PressThroughWindow(QWidget* widget, std::optional<QPoint> at)
{
    const auto [window, point] = WindowPoint(widget, at);
    QVERIFY(window != nullptr);
    // Sent to the QWindow rather than to the widget, so Qt picks the receiver and applies modal
    // blocking and focus itself.
    QTest::mousePress(window, Qt::LeftButton, {}, point);
}

void ReleaseThroughWindow(QWidget* widget, std::optional<QPoint> at)
{
    const auto [window, point] = WindowPoint(widget, at);
    QVERIFY(window != nullptr);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
}

void ClickThroughWindow(QWidget* widget, QPoint at, MessageRecorder& recorder, ReleaseAt release,
                        Qt::MouseButton button)
{
    // The user clicks the window as it shows once what is under way is done.
    QCoreApplication::processEvents();
    const auto [handle, point] = WindowPoint(widget, at);
    QVERIFY(handle != nullptr);
    // Only what the user can reach: no other window or widget covers it.
    const QWidget* hit = widget->window()->childAt(point);
    const QWidget* reached = hit != nullptr ? hit : widget->window();
    QVERIFY2(reached == widget || widget->isAncestorOf(reached), "another widget covers the point pressed");
    // The press may close the window.
    const QPointer<QWindow> window(handle);
    bool released = false;
    recorder.showModal(true);
    // An init-capture copies point because a structured binding cannot be captured by [&] before
    // C++20; released keeps UnderTheBox from sending a second release when several boxes come up.
    recorder.onShow = [&, point = point](const ShownMessage&) {
        if (release == ReleaseAt::UnderTheBox && !released) {
            QTest::mouseRelease(window, button, {}, point);
            released = true;
        }
    };
    // The mouse comes to the point first, wherever it last was (a frame
    // knows its close box from the move over it).
    QTest::mouseMove(window, point + QPoint(1, 1));
    QTest::mouseMove(window, point);
    QTest::mousePress(window, button, {}, point);
    // onShow holds references to this function's locals, so it is cleared before they go; modal
    // showing ends with the press, and later messages are only recorded.
    recorder.onShow = nullptr;
    recorder.showModal(false);
    // What the window system sent meanwhile (the activation coming back
    // once a box is gone) arrives before the user lets go.
    QCoreApplication::processEvents();
    // The release is skipped when the window closed or when one was already sent under a box.
    if (!released && !window.isNull())
        QTest::mouseRelease(window, button, {}, point);
}

QPoint PointOfFrame(QMdiSubWindow* frame, FramePart part)
{
    // The title bar as the sub-window lays it out for its style: inside
    // the frame's border, as high as the style's title bar.
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.titleBarFlags = frame->windowFlags();
    bar.titleBarState = frame->windowState();
    bar.subControls = QStyle::SC_All;
    QStyle* style = frame->style();
    const bool bordered = !style->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, frame);
    const int border = bordered ? 4 : 0;
    // Both cases give the style's title-bar height: with PM_TitleBarHeight 20 a bordered frame
    // gets rect (4, 4, width - 8, 20) and a borderless one (0, 0, width, 20).
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame) + (bordered ? 4 : 0) - border;
    bar.rect = QRect(border, border, frame->width() - 2 * border, height);
    const std::map<FramePart, QStyle::SubControl> controls{{FramePart::CloseBox, QStyle::SC_TitleBarCloseButton},
                                                           {FramePart::TitleBar, QStyle::SC_TitleBarLabel},
                                                           {FramePart::WindowMenu, QStyle::SC_TitleBarSysMenu},
                                                           {FramePart::MinimizeButton, QStyle::SC_TitleBarMinButton},
                                                           {FramePart::RestoreButton, QStyle::SC_TitleBarNormalButton}};
    return style->subControlRect(QStyle::CC_TitleBar, &bar, controls.at(part), frame).center();
}

void ClickFramePart(QMdiSubWindow* frame, FramePart part, MessageRecorder& recorder)
{
    // Frame clicks release after any box is answered, not under it.
    ClickThroughWindow(frame, PointOfFrame(frame, part), recorder, ReleaseAt::AfterTheBox);
}

QMenu* OpenWindowMenu(QMdiSubWindow* frame, MessageRecorder& recorder)
{
    ClickFramePart(frame, FramePart::WindowMenu, recorder);
    // The window menu is found as the application's active popup; anything else, or none, fails
    // and yields null.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        QTest::qFail("the window menu did not open", __FILE__, __LINE__);
    return menu;
}

void ChooseInWindowMenu(QMdiSubWindow* frame, const QString& item, MessageRecorder& recorder)
{
    QMenu* menu = OpenWindowMenu(frame, recorder);
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        // Access-key marks are removed before comparing, so "&Restore" matches "Restore".
        if (action->text().remove(QLatin1Char('&')) == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    // Reached only when no action's text matched.
    QTest::qFail(qPrintable(QStringLiteral("the window menu has no item ") + item), __FILE__, __LINE__);
}

void ClickHeader(KitGrid* grid, int col)
{
    QHeaderView* header = TableOf(grid)->horizontalHeader();
    // sectionViewportPosition already takes the header's scroll into account, so this is the
    // middle of the column's section as shown.
    const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void ClickTab(KitTabStrip* strip, int index)
{
    auto* bar = strip->findChild<QTabBar*>();
    // Tabs are counted from 1 here and from 0 by QTabBar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
}

void TurnEveryPage(QWidget* window, const std::function<void(int tab)>& visit)
{
    // findChildren searches all descendants, so strips nested inside pages are turned too; visit
    // is told the tab number only, not which strip it belongs to.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        auto* strip = dynamic_cast<KitTabStrip*>(child);
        for (int tab = 1; strip != nullptr && tab <= strip->tabCount(); ++tab) {
            ClickTab(strip, tab);
            visit(tab);
        }
    }
}

void PassThrough(QWidget* control)
{
    QTest::mouseClick(InputOf(control), Qt::LeftButton);
    // Any popup that is active after the click gets the Escape, not only one this click opened.
    if (QWidget* dropDown = QApplication::activePopupWidget())
        QTest::keyClick(dropDown, Qt::Key_Escape);
}

void ClickButton(KitButton* button)
{
    // Clicks the centre of the QPushButton inside the kit button.
    QTest::mouseClick(button->findChild<QPushButton*>(), Qt::LeftButton);
}

void PressByScreenReader(KitButton* button)
{
    auto* push = button->findChild<QPushButton*>();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(push);
    QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The button shows itself down for a moment, then clicks.
    QVERIFY(QTest::qWaitFor([push] { return !push->isDown(); }));
}

void ChooseTabByScreenReader(KitTabStrip* strip, int index)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(strip->findChild<QTabBar*>());
    QVERIFY(bar != nullptr);
    // The tab bar's accessible children are counted from 0.
    QAccessibleInterface* tab = bar->child(index - 1);
    QVERIFY(tab != nullptr && tab->actionInterface() != nullptr);
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void ChooseItem(KitList* list, int index)
{
    auto* box = list->findChild<QComboBox*>();
    box->showPopup();
    QAbstractItemView* view = box->view();
    // Unlike the tab helpers, index is used as the model row directly, so it counts from 0.
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    // Where the item shows: a style may lay items out wider than a narrow
    // drop-down (an editor over a cell), which shows their left part.
    const QRect shown = view->visualRect(item).intersected(view->viewport()->rect());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, shown.center());
}

void ClickCheck(KitCheck* check)
{
    auto* box = check->findChild<QCheckBox*>();
    QStyleOptionButton option;
    option.initFrom(box);
    // The indicator's rectangle comes from the style, so the click lands on the box itself,
    // whatever the label's width.
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

void TypeText(QWidget* control, const QString& text)
{
    QTest::keyClicks(InputOf(control), text);
}

void PressKey(QWidget* control, int key, Qt::KeyboardModifiers modifiers)
{
    // The int key is cast to Qt::Key as QTest requires; QTest supplies the character text for a
    // character key.
    QTest::keyClick(InputOf(control), static_cast<Qt::Key>(key), modifiers);
}

void PasteFromMenu(QWidget* control, const QString& text)
{
    // The control may be the QLineEdit itself or contain one; the first child found is used.
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr)
        edit = control->findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    QGuiApplication::clipboard()->setText(text);
    // The menu is never shown: its Paste action is triggered directly, and the unique_ptr deletes
    // the menu at return.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // The menu's own caption of its Paste item, before the shortcut.
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // The part before a tab drops the shortcut text, and the caption is compared with
        // QLineEdit's translated "&Paste", so it matches in any language; the last match wins.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
            paste = action;
    }
    QVERIFY(paste != nullptr);
    QVERIFY(paste->isEnabled());
    paste->trigger();
}

void DropText(QWidget* control, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr)
        edit = control->findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    QMimeData data;
    data.setText(text);
    // At the right edge: behind the field's last character.
    const QPoint at(edit->width() - 2, edit->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    // The field must accept the entering drag; an unaccepted drop fails the check after the drop.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    QVERIFY(drop.isAccepted());
}

void ChangeText(QWidget* control, ChangedBy by, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr)
        edit = control->findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    const QString before = edit->text();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible != nullptr);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    switch (by) {
    case ChangedBy::AccessibleValue:
        accessible->setText(QAccessible::Value, text);
        break;
    case ChangedBy::AccessibleReplace:
        // Replaces the range from 0 to the old text's length with the new text.
        editable->replaceText(0, int(before.size()), text);
        break;
    case ChangedBy::AccessibleInsert:
        // Inserts only the part of text past the old length: with the field holding "145" and text
        // "145.5", ".5" is inserted at position 3.
        editable->insertText(int(before.size()), text.mid(before.size()));
        break;
    case ChangedBy::AccessibleDelete:
        // Deletes from the new length to the old end: with "145.50" and text "145", positions 3 to
        // 6 go.
        editable->deleteText(int(text.size()), int(before.size()));
        break;
    case ChangedBy::InputMethod: {
        // The cursor is put at the end so the committed tail lands there, as with the insertion
        // above.
        edit->setCursorPosition(int(before.size()));
        QInputMethodEvent event;
        event.setCommitString(text.mid(before.size()));
        QCoreApplication::sendEvent(edit, &event);
        break;
    }
    case ChangedBy::Undo:
        QTest::keySequence(edit, QKeySequence::Undo);
        break;
    }
}

}  // namespace KitDriver
