#include "platform/kit_focus.h"

#include "core/prompt.h"
#include "platform/accessible_names.h"
#include "platform/kit_control.h"
#include "platform/window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Tracker {
    QHash<QWidget*, KitControl*> controls;  // every live kit control by its widget
    // The control the focus last landed on; it stays while the focus is
    // outside the controls (a message box, a popup, the menu bar, a frame).
    KitControl* current = nullptr;
    // The controls that have had the focus since their leave last ran, in
    // the order they took it. A control stays here until the user's next
    // move that does not land on it runs its leave: whatever Qt does with
    // the focus meanwhile, no leave is lost.
    std::vector<KitControl*> owing;
    // Where the focus belongs in each window, by the window.
    struct WindowFocus {
        // The widget the last move between its shown controls landed on
        // (the user's, a screen reader's, code's), or where a refusal gave
        // the focus back. The focus comes back here when Qt brings it into
        // the window on its own (the window shown again, brought forward,
        // activated, its frame handing it on).
        QPointer<QWidget> home;
        // Qt moved the focus about as the window was hidden with it: until
        // the window shows again with the focus back home, no move within
        // it is a choice of anyone's.
        bool hidden = false;
    };
    QHash<const QWidget*, WindowFocus> windows;
    // The widget a Tab key press is being delivered to: the move the key
    // makes from it is the user's.
    QPointer<QObject> tabKeyAt;
    // The control that heard onGotFocus last, until its leave runs: it does
    // not hear it again in between.
    KitControl* greeted = nullptr;
    // The leaves of a move are running: a move they make is no move of the
    // user's.
    bool leaving = false;
    // The focus is being put back where it belongs.
    bool returningHome = false;
    bool settleDue = false;
    // The mouse press whose focus move the leave of a control it left
    // answered with a message (a refusal that sent the focus back, or let
    // it go on to another window): it does nothing more, nor does what
    // comes with it (its double click, its context menu), whatever widget
    // it reached. The kit control it gave the focus to, if any, does what
    // its click does when it acts after a refusal. Up to the next press, or
    // the next turn of the event loop should the press never reach a widget.
    struct TurnedAway {
        bool on = false;
        bool reached = false;  // the press itself has reached its widget
        KitControl* pressed = nullptr;
        KitControl* refusedBy = nullptr;
    } turnedAway;
    // The control whose refusal answered a press that acted after it. What
    // the press did may take the focus from it to another window (Open's
    // dialog): it has had its say for that press, and owes no leave for
    // that loss. Up to the user's next key or press.
    KitControl* answered = nullptr;
    // Why the focus last came in (the FocusIn event precedes Qt's signal of
    // the change).
    Qt::FocusReason focusReason = Qt::OtherFocusReason;
    bool installed = false;
};

Tracker& TheTracker()
{
    static Tracker tracker;
    return tracker;
}

// A window's frame or its background: a press on a title bar, a close box,
// a border, a caption or a spot between the controls gives the focus to the
// frame (a child window's) or to the window itself.
bool IsFrameOrBackground(const QWidget* widget)
{
    return qobject_cast<const QMdiSubWindow*>(widget) != nullptr || qobject_cast<const QMdiArea*>(widget) != nullptr
           || dynamic_cast<const Window*>(widget) != nullptr || widget->isWindow();
}

// Whether the widget is a menu bar or lies in one.
bool InMenuBar(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar*>(w) != nullptr)
            return true;
    }
    return false;
}

// Focus that lands here is outside the application's windows and their
// controls: another application (or none), a message box, a popup (a
// drop-down list, a menu), the menu bar (Alt alone, a menu left with
// Escape).
bool OutsideTheWindows(const QWidget* now)
{
    if (now == nullptr)
        return true;
    const QWidget* window = now->window();
    return window->windowType() == Qt::Popup || qobject_cast<const QMessageBox*>(window) != nullptr || InMenuBar(now);
}

// The window a widget belongs to: the nearest Window (a child window is one
// of its own inside the main window), else its top-level widget. A child
// window's frame belongs to the window it frames.
const QWidget* OwnerWindow(const QWidget* widget)
{
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget); frame != nullptr && frame->widget() != nullptr)
        return frame->widget();
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->isWindow() || dynamic_cast<const Window*>(w) != nullptr)
            return w;
    }
    return nullptr;
}

// The place of a widget that holds the focus: its kit control, or the
// widget itself.
const QWidget* PlaceOf(const QWidget* widget)
{
    QWidget* control = KitFocus::ControlWidgetOf(const_cast<QWidget*>(widget));
    return control != nullptr ? control : widget;
}

// Whether the focus can go to the widget: it is shown and enabled.
bool CanTakeFocus(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled();
}

// The widget of a live kit control.
QWidget* WidgetOf(KitControl* control)
{
    return TheTracker().controls.key(control);
}

void Owe(KitControl* control)
{
    std::vector<KitControl*>& owing = TheTracker().owing;
    if (std::find(owing.begin(), owing.end(), control) == owing.end())
        owing.push_back(control);
}

// The focus goes back where it belongs in its window.
void ReturnHome(QWidget* home)
{
    Tracker& tracker = TheTracker();
    tracker.returningHome = true;
    home->setFocus();
    tracker.returningHome = false;
}

// Once the events under way are done: a window shown again after Qt moved
// its focus about has the focus back where it belongs.
void Settle()
{
    Tracker& tracker = TheTracker();
    tracker.settleDue = false;
    QWidget* const now = QApplication::focusWidget();
    if (OutsideTheWindows(now) || qobject_cast<QMdiSubWindow*>(now) != nullptr || tracker.leaving)
        return;
    Tracker::WindowFocus& window = tracker.windows[OwnerWindow(now)];
    if (window.home == nullptr || !CanTakeFocus(window.home))
        return;
    if (PlaceOf(window.home) != PlaceOf(now))
        ReturnHome(window.home);
    window.hidden = false;
}

void SettleSoon()
{
    Tracker& tracker = TheTracker();
    if (std::exchange(tracker.settleDue, true))
        return;
    QTimer::singleShot(0, qApp, &Settle);
}

}  // namespace

// The widget is where the focus belongs in its window from now on; it gets
// the focus now only within the window the focus is in, and only where it
// is shown and enabled.
void KitFocus::Give(QWidget* widget)
{
    Tracker& tracker = TheTracker();
    tracker.windows[OwnerWindow(widget)].home = widget;
    QWidget* const now = QApplication::focusWidget();
    if (now == nullptr || PlaceOf(now) == PlaceOf(widget))
        return;  // nowhere to come back from, or there already
    if (!CanTakeFocus(widget) || OwnerWindow(now) != OwnerWindow(widget))
        return;  // hidden, or left for another window: the user goes there
    widget->setFocus();
}

namespace {

// Names a control's Qt widget whenever the control is shown, and puts the
// focus back where it belongs in a window shown again.
class ShowWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            NameInputAfterCaption(static_cast<QWidget*>(watched));
            SettleSoon();
        }
        return false;
    }
};

ShowWatcher& TheShowWatcher()
{
    static ShowWatcher watcher;
    return watcher;
}

bool IsPress(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

// A press, or what Qt sends with one, right after it: its double click
// (the press was the second of two), its context menu (the right button).
bool IsPressOrItsSequel(const QEvent& event)
{
    if (event.type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Mouse;
    return IsPress(event);
}

void UsersMove(QWidget* now);

// Marks the press under way as turned away (Tracker::TurnedAway).
void TurnAwayPress(KitControl* pressed, KitControl* refusedBy)
{
    TheTracker().turnedAway = {true, false, pressed, refusedBy};
    QTimer::singleShot(0, qApp, [] { TheTracker().turnedAway = {}; });
}

// Watches the input of the whole application: the Tab key on its way to
// the widget it may move the focus on from, and the press a message
// answered on its way to its widget.
//
// A press is turned away when the refusal of the control its focus move
// left answered it (FocusChanged marks it), or any other message box came
// up meanwhile (a cell's commit as the press brought its window forward).
// A press comes to its window first, which hands it to the widget under
// it: Qt gives the focus (and a child window the activation) as the press
// reaches the widget, before the widget (or any filter) sees it; this
// filter sees it next, and the press ends here: the widget never goes
// down, so the release, whenever it comes, finds nothing to complete. What
// Qt sends with it (its double click, its context menu) ends here too, up
// to the next press. A control that acts after a refusal does what its
// click does, now that the refusal's message has been answered.
class PressWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Tracker& tracker = TheTracker();
        if (event->type() == QEvent::FocusIn) {
            tracker.focusReason = static_cast<QFocusEvent*>(event)->reason();
            return false;
        }
        if (event->type() == QEvent::KeyPress || IsPress(*event)) {
            tracker.tabKeyAt = IsTabKey(*event) && watched->isWidgetType() ? watched : nullptr;
            tracker.answered = nullptr;
            // A Tab key that moved nothing (a widget that takes Tab itself)
            // makes no later move the user's.
            if (tracker.tabKeyAt != nullptr)
                QTimer::singleShot(0, qApp, [] { TheTracker().tabKeyAt = nullptr; });
        }
        if (watched->isWindowType()) {
            // A press at its window, on its way to a widget; its release
            // comes once it got there, if ever.
            if (IsPress(*event))
                pressAtWindow_ = {static_cast<QWindow*>(watched), ShownMessageCount()};
            else if (event->type() == QEvent::MouseButtonRelease)
                pressAtWindow_ = {};
            return false;
        }
        if (!IsPressOrItsSequel(*event) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && !tracker.turnedAway.on)
            pressedWhereTheFocusIs(widget);
        if (event->type() == QEvent::MouseButtonPress && widget->window()->windowHandle() == pressAtWindow_.window) {
            // A message came up on its way: the window forgot the press.
            const bool interrupted = pressAtWindow_.messages != ShownMessageCount();
            pressAtWindow_ = {};
            if (interrupted && qobject_cast<QMdiSubWindow*>(widget) != nullptr) {
                CompleteFramePress(widget, *static_cast<QMouseEvent*>(event));
                return true;
            }
            if (interrupted && !tracker.turnedAway.on)
                TurnAwayPress(KitFocus::ControlOf(widget), nullptr);
        }
        if (!tracker.turnedAway.on)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            if (tracker.turnedAway.reached) {
                tracker.turnedAway = {};  // a press of its own
                return false;
            }
            tracker.turnedAway.reached = true;
            actAfterRefusal(widget, static_cast<QMouseEvent*>(event)->button());
        }
        return true;
    }

private:
    // A press on the control that has the focus already (the activation of
    // its window brought it there) moves nothing, but it is the user's move
    // all the same: the controls that still owe a leave hear it.
    static void pressedWhereTheFocusIs(QWidget* widget)
    {
        const Tracker& tracker = TheTracker();
        QWidget* const focus = QApplication::focusWidget();
        if (tracker.leaving || focus == nullptr || PlaceOf(widget) != PlaceOf(focus) || OutsideTheWindows(focus)
            || IsFrameOrBackground(focus))
            return;
        KitControl* const control = KitFocus::ControlOf(focus);
        if (std::any_of(tracker.owing.begin(), tracker.owing.end(), [control](KitControl* c) { return c != control; }))
            UsersMove(focus);
    }

    // A press on a child window's frame (its close box, its title bar, its
    // border) that a message interrupted as it brought the window forward
    // does what it meant, whole. The frame lost track of the mouse as the
    // box came up (it knows its close box from a move over it), so the
    // mouse comes back there; and the press's release, which may have gone
    // under the box, follows it at once. The close box is never refused.
    static void CompleteFramePress(QWidget* frame, const QMouseEvent& press)
    {
        const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, press.position(), press.scenePosition(), press.globalPosition(), button, buttons,
                              press.modifiers());
            QCoreApplication::sendEvent(frame, &event);
        };
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, press.button(), press.buttons());
        send(QEvent::MouseButtonRelease, press.button(), press.buttons() & ~press.button());
    }

    // The press reached its widget: a control that acts after a refusal
    // clicks, for the left button (the only one that clicks).
    static void actAfterRefusal(QWidget* widget, Qt::MouseButton button)
    {
        Tracker& tracker = TheTracker();
        KitControl* const pressed = tracker.turnedAway.pressed;
        if (pressed == nullptr || KitFocus::ControlOf(widget) != pressed || button != Qt::LeftButton
            || !pressed->actsAfterRefusal())
            return;
        // The refusal was the press's answer: should what the press does be
        // refused in turn, it says nothing more, and the control that
        // refused it owes no leave for the focus that goes to a window the
        // press opens.
        tracker.answered = tracker.turnedAway.refusedBy;
        const PressAnswered answered;
        pressed->actAfterRefusal();
    }

    // The press under way at its window, and the messages shown before it
    // came there.
    struct PressAtWindow {
        QPointer<QWindow> window;
        int messages = 0;
    } pressAtWindow_;
};

PressWatcher& ThePressWatcher()
{
    static PressWatcher watcher;
    return watcher;
}

// Whether the focus move that landed on `now` is the user's own: a press
// on a control (not on a window's frame or background), the Tab key
// moving on from the widget it reached, an access key. Everything else is
// a move Qt (or code) makes on its own account: a window hidden, shown,
// minimized, maximized or restored, activated or closed, a frame press, a
// switch between windows, a screen reader's focus.
bool IsUsersMove(const QWidget* old, const QWidget* now)
{
    const Tracker& tracker = TheTracker();
    if (tracker.leaving || tracker.returningHome)
        return false;
    switch (tracker.focusReason) {
    case Qt::MouseFocusReason:
        return !IsFrameOrBackground(now);
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return old != nullptr && tracker.tabKeyAt == old;
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

// A move the user made: every control that owes a leave hears it, but the
// one the focus lands on, whatever the others' handlers said; their
// messages show once all of them have run.
void UsersMove(QWidget* now)
{
    Tracker& tracker = TheTracker();
    KitControl* const next = KitFocus::ControlOf(now);
    // Tab may reach a child window's frame, which hands the focus on to a
    // control of its own: there the focus belongs.
    tracker.windows[OwnerWindow(now)] = {IsFrameOrBackground(now) ? nullptr : now, false};
    // Each is kept by its widget, so that one a message's event loop
    // destroys is passed over.
    std::vector<QPointer<QWidget>> left;
    for (KitControl* control : std::exchange(tracker.owing, {})) {
        if (control != next)
            left.emplace_back(WidgetOf(control));
    }
    if (next != nullptr)
        tracker.owing.push_back(next);
    tracker.current = next;
    // Whether a mouse press moves the focus, known before the lost-focus
    // handlers run: a message box one shows is modal, and the button may be
    // let go while it is up.
    const bool byPress = QGuiApplication::mouseButtons() != Qt::NoButton;
    const int messages = ShownMessageCount();
    KitControl* tookItBack = nullptr;  // the left control the focus went back to
    KitControl* saidWhy = nullptr;     // the last left control that showed a message
    {
        const MessagesHeld holding;
        tracker.leaving = true;
        for (const QPointer<QWidget>& widget : left) {
            KitControl* const control = widget.isNull() ? nullptr : tracker.controls.value(widget);
            if (control == nullptr)
                continue;
            const int before = ShownMessageCount();
            if (tracker.greeted == control)
                tracker.greeted = nullptr;
            RaiseEvent(control->onLostFocus);
            if (tracker.current == control)
                tookItBack = control;
            else if (ShownMessageCount() != before)
                saidWhy = control;
        }
        tracker.leaving = false;
    }
    // A lost-focus handler may have sent the focus back: the control moved
    // to only passed it on, and owes nothing.
    const bool sentBack = tracker.current != next;
    if (sentBack)
        std::erase(tracker.owing, next);
    // It sent the focus back, or said why it let it go (a refusal, as the
    // focus went to another window): a press that moved it is turned away,
    // its answer the message that came with the refusal, whatever it
    // pressed (a kit control or another widget, a plain button or list of
    // another window). Nothing else it does (a click on release, a page, a
    // cell, a list, a menu) happens, but for a control that acts after a
    // refusal. A press that got as far as its widget would stay drawn down
    // there: the modal box made the window forget it, and no release
    // reaches it.
    if (byPress && (sentBack || ShownMessageCount() != messages))
        TurnAwayPress(next, tookItBack != nullptr ? tookItBack : saidWhy);
    // The new control hears of it only if it still holds the focus, and
    // has not heard of it since its last leave.
    if (next != nullptr && !sentBack && next != tracker.greeted) {
        tracker.greeted = next;
        RaiseEvent(next->onGotFocus);
    }
}

// A move Qt made (or code, or a screen reader): nothing runs. Where it
// moves the focus between two shown controls of a window, someone chose
// where it goes: the focus belongs there from now on. Where it brings the
// focus into a window (from another window, from outside the windows, from
// the window's frame or from a control hidden with the window), Qt chose
// from what it remembers, which may be stale: the focus goes back where it
// belongs as soon as that is shown and enabled. Where that was hidden or
// disabled alone (a page switched, a control disabled), it belongs where
// the focus went.
void QtsMove(const QWidget* old, QWidget* now)
{
    Tracker& tracker = TheTracker();
    if (qobject_cast<QMdiSubWindow*>(now) != nullptr)
        return;  // the frame holds it a while: the window menu's Move or Size, the window minimized
    // The control a refusal answered a press with has had its say for the
    // window the press opened.
    if (tracker.answered != nullptr && OwnerWindow(WidgetOf(tracker.answered)) != OwnerWindow(now))
        std::erase(tracker.owing, std::exchange(tracker.answered, nullptr));
    Tracker::WindowFocus& window = tracker.windows[OwnerWindow(now)];
    const bool withinTheWindow = old != nullptr && !window.hidden && OwnerWindow(old) == OwnerWindow(now)
                                 && !IsFrameOrBackground(old) && CanTakeFocus(old);
    if (window.home == nullptr || withinTheWindow) {
        if (!IsFrameOrBackground(now))
            window = {now, false};
    } else if (PlaceOf(window.home) != PlaceOf(now)) {
        if (CanTakeFocus(window.home) && !tracker.returningHome) {
            ReturnHome(window.home);
            return;
        }
        if (!now->isVisible()) {
            window.hidden = true;  // hidden with its window, which will show again
            SettleSoon();
        } else if (!window.hidden && !IsFrameOrBackground(now)) {
            window.home = now;
        }
    }
    if (KitControl* control = KitFocus::ControlOf(now); control != nullptr && now->isVisible()) {
        tracker.current = control;
        Owe(control);
    }
}

void FocusChanged(QWidget* old, QWidget* now)
{
    // A move made while Qt told of an earlier one comes first: the earlier
    // is over.
    if (now != QApplication::focusWidget() || OutsideTheWindows(now))
        return;
    if (QWidget* control = KitFocus::ControlWidgetOf(now))
        NameInputAfterCaption(control);
    if (IsUsersMove(old, now)) {
        TheTracker().tabKeyAt = nullptr;
        UsersMove(now);
    } else {
        QtsMove(old, now);
    }
}

}  // namespace

namespace KitFocus {

void Install()
{
    Tracker& tracker = TheTracker();
    if (tracker.installed || qApp == nullptr)
        return;
    tracker.installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &FocusChanged);
    qApp->installEventFilter(&ThePressWatcher());
}

KitControl* Current()
{
    return TheTracker().current;
}

QWidget* ControlWidgetOf(QWidget* widget)
{
    const Tracker& tracker = TheTracker();
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (tracker.controls.contains(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

KitControl* ControlOf(QWidget* widget)
{
    QWidget* control = ControlWidgetOf(widget);
    return control != nullptr ? TheTracker().controls.value(control) : nullptr;
}

void SetTabOrder(QWidget* first, QWidget* second)
{
    // QWidget::setTabOrder moves a widget whose focus proxy lies inside it
    // together with the widgets inside it that follow it in the focus chain
    // and take the focus, and does nothing while either of its two widgets
    // takes none (a kit control's own widget does not). So for the call
    // every widget of the two controls takes a policy: a control moves
    // whole, also the widgets inside it that take no focus themselves but
    // hand it on to the control's (a grid's viewport, which Shift+Tab stops
    // at where it stands).
    QList<QWidget*> widgets{first, second};
    widgets += first->findChildren<QWidget*>();
    widgets += second->findChildren<QWidget*>();
    // A policy set on a widget goes to its focus proxies too, so each
    // policy comes back after those of the widgets that hand the focus on
    // to it.
    QHash<QWidget*, Qt::FocusPolicy> policies;
    for (QWidget* widget : widgets) {
        for (QWidget* w = widget; w != nullptr; w = w->focusProxy())
            policies.insert(w, w->focusPolicy());
    }
    const auto handOns = [](const QWidget* widget) {
        int count = 0;
        for (const QWidget* w = widget->focusProxy(); w != nullptr; w = w->focusProxy())
            ++count;
        return count;
    };
    std::vector<QWidget*> restoreOrder(policies.keyBegin(), policies.keyEnd());
    std::sort(restoreOrder.begin(), restoreOrder.end(),
              [&handOns](const QWidget* a, const QWidget* b) { return handOns(a) > handOns(b); });

    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus)
            widget->setFocusPolicy(Qt::TabFocus);
    }
    QWidget::setTabOrder(first, second);
    for (QWidget* widget : restoreOrder)
        widget->setFocusPolicy(policies.value(widget));
}

}  // namespace KitFocus

KitControl::KitControl(QWidget* widget)
    : widget_(widget)
{
    KitFocus::Install();
    TheTracker().controls.insert(widget, this);
    widget->installEventFilter(&TheShowWatcher());
}

KitControl::~KitControl()
{
    Tracker& tracker = TheTracker();
    tracker.controls.remove(widget_);
    if (tracker.current == this)
        tracker.current = nullptr;
    if (tracker.turnedAway.pressed == this)
        tracker.turnedAway.pressed = nullptr;
    if (tracker.turnedAway.refusedBy == this)
        tracker.turnedAway.refusedBy = nullptr;
    if (tracker.answered == this)
        tracker.answered = nullptr;
    if (tracker.greeted == this)
        tracker.greeted = nullptr;
    std::erase(tracker.owing, this);
}

void KitControl::returnFocusAfterRefusal()
{
    KitFocus::Give(widget_);
}

void KitControl::actAfterRefusal() const
{
    RaiseEvent(actAfterRefusal_);
}

void KitControl::setCaptionLabel(QLabel* label)
{
    captionLabel_ = label;
    NameInputAfterCaption(widget_);
}

QLabel* KitControl::captionLabel() const
{
    return captionLabel_;
}

void KitControl::setCaptionSource(std::function<QString()> caption)
{
    captionSource_ = std::move(caption);
    NameInputAfterCaption(widget_);
}

QString KitControl::captionFromSource() const
{
    return captionSource_ ? captionSource_() : QString();
}

void KitControl::setCellEditor()
{
    cellEditor_ = true;
    widget_->setMinimumWidth(0);
}

void KitControl::setTabStop(bool stop)
{
    QWidget* input = widget_;
    while (input->focusProxy() != nullptr)
        input = input->focusProxy();
    input->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}
