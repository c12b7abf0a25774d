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
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Tracker {
    QHash<QWidget*, KitControl*> controls;  // every live kit control by its widget
    KitControl* current = nullptr;
    // The control the focus is moving to while the ones it left hear of it.
    KitControl* arriving = nullptr;
    // The controls whose lost-focus handler runs.
    QSet<KitControl*> leaving;
    // The mouse press whose focus move the lost-focus handler of the control
    // it left answered with a message (a refusal that sent the focus back,
    // or let it go on to another window): it does nothing more, nor does
    // what comes with it (its double click, its context menu), whatever
    // widget it reached. The kit control it gave the focus to, if any, does
    // what its click does when it acts after a refusal; and the control
    // that refused it. Up to the next press, or the next turn of the event
    // loop should the press never reach a widget.
    struct TurnedAway {
        bool on = false;
        bool reached = false;  // the press itself has reached its widget
        KitControl* pressed = nullptr;
        KitControl* refusedBy = nullptr;
    } turnedAway;
    // The control whose refusal answered a press that acted after it, and
    // its window. What the press did may take the focus from it to another
    // window once (Open's dialog, as the window system activates it): the
    // control has had its say for that press, and that one loss runs
    // nothing, unless the user acted anew first: a key or a press (a move
    // of the focus by the mouse, when a press reached a widget without
    // passing its window first).
    struct Answered {
        KitControl* control = nullptr;
        QPointer<QWidget> window;
    } answered;
    // A mouse press on a window's frame or on a spot no control takes, from
    // its arrival at its window until it has done what it does (its
    // release, a window closed and the next one activated): the focus moves
    // Qt makes for it (to the frame, then on to the control the child
    // window remembers, or to the next window) are no leave of a control.
    // The control that had the focus keeps it where it stays in its window.
    struct FramePress {
        bool on = false;
        KitControl* holder = nullptr;  // the control that had the focus as the press came
    } framePress;
    // The controls a frame press took the focus from (for another window),
    // in order: none heard that it lost the focus. Each hears it at the next
    // move of the focus between controls that is no frame press, unless the
    // focus comes back to it first, together with the control that move
    // leaves.
    std::vector<KitControl*> leftBehind;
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

// Whether a click gives the widget the focus (Qt's rule: its policy, and
// that of the widget it hands the focus on to, take clicks).
bool TakesClickFocus(const QWidget* widget)
{
    const QWidget* input = widget;
    while (input->focusProxy() != nullptr)
        input = input->focusProxy();
    return (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus
           && (input->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// Whether a press at this point of the window lands on a window's frame or
// on a spot no control takes: the widget Qt gives the focus to for it, found
// as Qt finds it (from the widget under the point up to the first that takes
// the focus from a click, unless one that holds the focus comes first), is
// a frame or a window's background.
bool LandsOnFrame(QWindow* window, const QPoint& at)
{
    QWidget* top = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            top = widget;
    }
    if (top == nullptr || window->type() == Qt::Popup)
        return false;
    QWidget* hit = top->childAt(at);
    for (QWidget* w = hit != nullptr ? hit : top; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && TakesClickFocus(w))
            return IsFrameOrBackground(w);
        const QWidget* input = w->focusProxy() != nullptr ? w->focusProxy() : w;
        if (w->isWindow() || input->hasFocus())
            return false;
    }
    return false;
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

// Focus that lands here is no move between the application's controls: a
// frame action or a menu leaves no control.
bool OutsideTheControls(QWidget* now)
{
    const Tracker& tracker = TheTracker();
    if (now == nullptr)
        return true;  // another application, or the focus was cleared
    // A press on a window's frame or background: the user moves, sizes or
    // closes a window, or pressed no control.
    if (tracker.focusReason == Qt::MouseFocusReason && IsFrameOrBackground(now))
        return true;
    // A child window's frame takes the focus itself, from a control of its
    // own, while the user moves or sizes the window from its window menu,
    // and gives it back when that ends.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(now); frame != nullptr && tracker.current != nullptr) {
        if (frame->isAncestorOf(tracker.controls.key(tracker.current)))
            return true;
    }
    // Alt alone, or a menu left with Escape: the menu bar takes the focus
    // for its keys, and gives it back when it is left.
    if (InMenuBar(now))
        return true;
    QWidget* window = now->window();
    if (window->windowType() == Qt::Popup)
        return true;  // a drop-down list or a menu
    return qobject_cast<QMessageBox*>(window) != nullptr;
}

// The window a widget belongs to: the nearest Window (a child window is one
// of its own inside the main window), else its top-level widget.
QWidget* OwnerWindow(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->isWindow() || dynamic_cast<Window*>(w) != nullptr)
            return w;
    }
    return nullptr;
}

// Gives the focus back to a control's widget, only from another control of
// its own window and only where it is shown and enabled.
void GiveFocusBackWithinItsWindow(QWidget* control)
{
    QWidget* const now = QApplication::focusWidget();
    if (now == nullptr || KitFocus::ControlWidgetOf(now) == control)
        return;  // nowhere to come back from, or back already
    if (!control->isVisible() || !control->isEnabled())
        return;  // being hidden: the focus goes on
    if (OwnerWindow(now) != OwnerWindow(control))
        return;  // left for another window: the user goes there
    control->setFocus();
}

// The widget of a live kit control.
QWidget* WidgetOf(KitControl* control)
{
    return TheTracker().controls.key(control);
}

// Names a control's Qt widget whenever the control is shown.
class ShowWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            NameInputAfterCaption(static_cast<QWidget*>(watched));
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

// Marks the press under way as turned away (Tracker::TurnedAway).
void TurnAwayPress(KitControl* pressed, KitControl* refusedBy)
{
    TheTracker().turnedAway = {true, false, pressed, refusedBy};
    QTimer::singleShot(0, qApp, [] { TheTracker().turnedAway = {}; });
}

// Watches the input of the whole application for the rule above.
//
// It turns away the press a message answered on its way to its widget: the
// refusal of the control its focus move left (FocusChanged marks it), or
// any other message box that came up meanwhile (a cell's commit as the
// press brought its window forward). A press comes to its window first,
// which hands it to the widget under it: Qt gives the focus (and a child
// window the activation) as the press reaches the widget, before the
// widget (or any filter) sees it; this filter sees it next, and the press
// ends here: the widget never goes down, so the release, whenever it comes,
// finds nothing to complete. What Qt sends with it (its double click, its
// context menu) ends here too, up to the next press. A control that acts
// after a refusal does what its click does, now that the refusal's message
// has been answered.
//
// A key or a press reaches the window before any widget of it, and so
// before the focus moves for it: the user acts anew.
class PressWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Tracker& tracker = TheTracker();
        if (event->type() == QEvent::FocusIn) {
            tracker.focusReason = static_cast<QFocusEvent*>(event)->reason();
            return false;
        }
        if (event->type() == QEvent::KeyPress || IsPress(*event))
            tracker.answered = {};
        if (event->type() == QEvent::KeyPress)
            EndFramePress();
        if (watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            // A press at its window, on its way to a widget; its release
            // comes once it got there, if ever. What it lands on is told
            // here, before Qt moves the focus for it.
            if (IsPress(*event)) {
                pressAtWindow_ = {window, ShownMessageCount()};
                StartFramePress(window, *static_cast<QMouseEvent*>(event));
            } else if (event->type() == QEvent::MouseButtonRelease) {
                pressAtWindow_ = {};
                if (tracker.framePress.on && !deliveringRelease_) {
                    deliverEndingFramePress(watched, event);
                    return true;
                }
            }
            return false;
        }
        if (!IsPressOrItsSequel(*event) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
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
    // A press that lands on a window's frame or on a spot no control takes
    // starts a frame press (Tracker::FramePress); any other press ends one.
    static void StartFramePress(QWindow* window, const QMouseEvent& press)
    {
        Tracker& tracker = TheTracker();
        EndFramePress();
        if (!LandsOnFrame(window, press.position().toPoint()))
            return;
        tracker.framePress = {true, tracker.current};
    }

    static void EndFramePress() { TheTracker().framePress = {}; }

    // The release of a frame press, delivered here: the press ends once
    // what its release does is done (a close box closes its window as the
    // release reaches it, and the window that comes forward then takes the
    // focus), before anything else moves the focus.
    void deliverEndingFramePress(QObject* window, QEvent* release)
    {
        deliveringRelease_ = true;
        window->event(release);
        deliveringRelease_ = false;
        EndFramePress();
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
        EndFramePress();
    }

    // The press reached its widget: a control that acts after a refusal
    // clicks, for the left button (the only one that clicks).
    static void actAfterRefusal(QWidget* widget, Qt::MouseButton button)
    {
        Tracker& tracker = TheTracker();
        KitControl* const pressed = tracker.turnedAway.pressed;
        if (pressed == nullptr || !pressed->actsAfterRefusal() || button != Qt::LeftButton
            || KitFocus::ControlOf(widget) != pressed)
            return;
        // The refusing box has the focus back: what the click does next may
        // take it away.
        if (tracker.turnedAway.refusedBy != nullptr && tracker.current == tracker.turnedAway.refusedBy)
            tracker.answered = {tracker.turnedAway.refusedBy, OwnerWindow(widget)};
        // The press has said why: should the act be refused in turn, it
        // says nothing more.
        const PressAnswered answered;
        pressed->actAfterRefusal();
    }

    // The press under way at its window, and the messages shown before it
    // came there.
    struct PressAtWindow {
        QPointer<QWindow> window;
        int messages = 0;
    } pressAtWindow_;
    bool deliveringRelease_ = false;
};

PressWatcher& ThePressWatcher()
{
    static PressWatcher watcher;
    return watcher;
}

// A focus move a frame press made (Tracker::FramePress): no control hears of
// it. Within the window of the control that had the focus, the focus goes
// back to it (the child window handed it on to a control it remembered);
// a control it went to in another window holds it from then on, and the
// one it left hears of it later.
void FrameMove(KitControl* next)
{
    Tracker& tracker = TheTracker();
    const Tracker::FramePress& press = tracker.framePress;
    if (next == tracker.current)
        return;
    if (press.holder != nullptr && next != press.holder) {
        QWidget* const holder = WidgetOf(press.holder);
        GiveFocusBackWithinItsWindow(holder);
        if (KitFocus::ControlWidgetOf(QApplication::focusWidget()) == holder)
            return;
    }
    KitControl* const previous = tracker.current;
    std::erase(tracker.leftBehind, next);
    if (previous != nullptr
        && std::find(tracker.leftBehind.begin(), tracker.leftBehind.end(), previous) == tracker.leftBehind.end())
        tracker.leftBehind.push_back(previous);
    tracker.current = next;
}

void FocusChanged(QWidget* /*old*/, QWidget* now)
{
    Tracker& tracker = TheTracker();
    if (OutsideTheControls(now))
        return;
    if (QWidget* control = KitFocus::ControlWidgetOf(now))
        NameInputAfterCaption(control);
    KitControl* next = KitFocus::ControlOf(now);
    if (tracker.framePress.on) {
        FrameMove(next);
        return;
    }
    if (next == tracker.current)
        return;
    // The controls this move leaves: those a frame press left behind, unless
    // the focus came back to them, and the one that had the focus. Each is
    // kept by its widget, so that one a message's event loop destroys is
    // passed over.
    std::vector<QPointer<QWidget>> left;
    for (KitControl* control : std::exchange(tracker.leftBehind, {})) {
        if (control != next)
            left.emplace_back(WidgetOf(control));
    }
    KitControl* previous = tracker.current;
    tracker.current = next;
    // A press the window passed on straight to a widget moved the focus
    // before any filter saw it.
    if (tracker.focusReason == Qt::MouseFocusReason)
        tracker.answered = {};
    // The one loss of a control a refusal answered that runs nothing (above).
    const bool answeredAlready =
        previous != nullptr && previous == tracker.answered.control && OwnerWindow(now) != tracker.answered.window;
    if (previous != nullptr && previous == tracker.answered.control)
        tracker.answered = {};
    if (previous != nullptr && !answeredAlready)
        left.emplace_back(WidgetOf(previous));
    // Whether a mouse press moves the focus, known before the lost-focus
    // handlers run: a message box one shows is modal, and the button may be
    // let go while it is up.
    const bool byPress = QGuiApplication::mouseButtons() != Qt::NoButton;
    const int messages = ShownMessageCount();
    // Every control the move leaves hears it once, whatever the others say:
    // each checks what it holds, and a refusal says why. A lost-focus
    // handler that sends the focus on (back to its own box after a message)
    // takes it from a control that never heard it arrive: that control hears
    // nothing, so two boxes cannot hand a check to and fro. A control left
    // in another window takes nothing back (returnFocusAfterRefusal).
    KitControl* tookItBack = nullptr;  // the left control the focus went back to
    KitControl* saidWhy = nullptr;     // the last left control that showed a message
    {
        // Their messages show once every leave has run.
        const MessagesHeld holding;
        for (const QPointer<QWidget>& widget : left) {
            KitControl* const control = widget.isNull() ? nullptr : tracker.controls.value(widget);
            if (control == nullptr || control == tracker.current || control == tracker.arriving
                || tracker.leaving.contains(control))
                continue;
            KitControl* const outer = std::exchange(tracker.arriving, next);
            tracker.leaving.insert(control);
            const int before = ShownMessageCount();
            RaiseEvent(control->onLostFocus);
            tracker.leaving.remove(control);
            tracker.arriving = outer;
            if (tracker.current == control)
                tookItBack = control;
            else if (ShownMessageCount() != before)
                saidWhy = control;
        }
    }
    // A lost-focus handler may have moved the focus on.
    const bool sentBack = tracker.current != next;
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
    // The new control hears of it only if it still holds the focus.
    if (next != nullptr && !sentBack)
        RaiseEvent(next->onGotFocus);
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
    if (tracker.arriving == this)
        tracker.arriving = nullptr;
    if (tracker.turnedAway.pressed == this)
        tracker.turnedAway.pressed = nullptr;
    if (tracker.turnedAway.refusedBy == this)
        tracker.turnedAway.refusedBy = nullptr;
    if (tracker.answered.control == this)
        tracker.answered = {};
    if (tracker.framePress.holder == this)
        tracker.framePress.holder = nullptr;
    std::erase(tracker.leftBehind, this);
    tracker.leaving.remove(this);
}

void KitControl::returnFocusAfterRefusal()
{
    GiveFocusBackWithinItsWindow(widget_);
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
