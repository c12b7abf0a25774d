/*
 * Keeps one registry of loaded windows, keyed by type, and runs each window's life through it.
 * loadNew places a child in the main window's client area, runs Form_Load and Form_Loaded while
 * loading_ is set, names the controls, shows the window and activates a child. unload runs
 * Form_Unload, drops the entry, releases the owned parts and defers deleting the widgets. The
 * Windows:: functions forward to the single WindowManager, and Window converts its geometry
 * between twips and pixels on its frame widget.
 */
#include "platform/window.h"

#include "core/shown_rows.h"
#include "platform/accessible_names.h"
#include "platform/geometry.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

// The one place that loads, activates and unloads windows.
class WindowManager {
public:
    // The manager owns window from loadNew until unload hands it to deleteLater.
    struct Entry {
        std::type_index type;
        Window* window;
    };

    static WindowManager& instance()
    {
        static WindowManager manager;
        return manager;
    }

    // A linear search; Load looks here first, so a type loaded through it has one entry at most.
    Window* find(std::type_index type) const
    {
        for (const Entry& entry : loaded_) {
            if (entry.type == type)
                return entry.window;
        }
        return nullptr;
    }

    // loadNew refuses a second Frame, so the first found is the only one.
    Window* frame() const
    {
        for (const Entry& entry : loaded_) {
            if (entry.window->kind() == WindowKind::Frame)
                return entry.window;
        }
        return nullptr;
    }

    // A copy, so that unload can erase entries while its caller walks this list.
    std::vector<Window*> loaded() const
    {
        std::vector<Window*> all;
        for (const Entry& entry : loaded_)
            all.push_back(entry.window);
        return all;
    }

    // On the early nullptr returns owned still holds the window, and it is destroyed on return.
    Window* loadNew(std::type_index type, std::unique_ptr<Window> owned)
    {
        Window* window = owned.get();
        Window* host = frame();
        if (window->kind() == WindowKind::Child) {
            if (host == nullptr)
                return nullptr;
            window->subWindow_ = host->clientArea()->addSubWindow(window);
            // Closing the sub-window must not delete it; unload removes and deletes it.
            window->subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
            window->subWindow_->hide();
        } else if (window->kind() == WindowKind::Frame && host != nullptr) {
            return nullptr;  // one main window
        }
        owned.release();  // the manager owns it from here until its unload
        loaded_.push_back({type, window});
        // Loaded before Form_Load, so that Form_Load may unload the window and isLoaded() tells
        // it.
        window->state_ = Window::State::Loaded;
        window->loading_ = true;
        window->Form_Load();
        if (window->isLoaded())
            window->Form_Loaded();
        window->loading_ = false;
        if (!window->isLoaded())
            return window;  // unloaded itself while loading
        // The captions are set: screen readers hear the controls by them.
        NameWithinWindow(window);
        if (!window->frameWidget()->isVisible())
            window->Show();
        // loading_ is false by now, so childActivated runs Form_Activate this time.
        if (window->kind() == WindowKind::Child)
            activateChild(window);
        return window;
    }

    void activateChild(Window* window)
    {
        Window* host = frame();
        if (host == nullptr || window->subWindow_ == nullptr)
            return;
        host->clientArea()->setActiveSubWindow(window->subWindow_);
        childActivated(window);
    }

    // A child window became the active one: it runs Form_Activate once per
    // change of the active child (not when the application regains focus).
    void childActivated(Window* window)
    {
        // While loading, Form_Activate waits; the same child twice runs it once; while the frame
        // unloads its children, none is activated.
        if (window == nullptr || !window->isLoaded() || window->loading_ || window == lastActive_ || frameUnloading_)
            return;
        lastActive_ = window;
        window->Form_Activate();
    }

    void unload(Window* window)
    {
        if (window == nullptr || window->state_ != Window::State::Loaded)
            return;
        // Unloading makes any nested unload of this window, from Form_Unload or closeEvent, return
        // at once.
        window->state_ = Window::State::Unloading;
        // An unloading window paints nothing any more.
        window->shownRows_.reset();
        if (window->kind() == WindowKind::Frame) {
            // The children go before the frame's Form_Unload, and their removal activates no
            // sibling.
            frameUnloading_ = true;
            for (Window* other : loaded()) {
                if (other->kind() == WindowKind::Child)
                    unload(other);
            }
        }
        window->Form_Unload();
        forget(window);
        window->state_ = Window::State::Unloaded;
        if (lastActive_ == window)
            lastActive_ = nullptr;
        // The own() parts are destroyed here, before any widget is deleted.
        window->releaseWindow();
        if (window->subWindow_ != nullptr) {
            QMdiSubWindow* sub = window->subWindow_;
            sub->hide();
            if (QMdiArea* area = sub->mdiArea())
                area->removeSubWindow(sub);
            // The window is the sub-window's widget, so deleting the sub-window deletes it with
            // it.
            sub->deleteLater();
        } else {
            window->hide();
            window->deleteLater();
        }
        if (window->kind() == WindowKind::Frame)
            frameUnloading_ = false;
        // Only a Frame or TopLevel entry counts: the handler runs when none of those remains.
        const bool anyLeft = std::any_of(loaded_.begin(), loaded_.end(),
                                         [](const Entry& entry) { return entry.window->kind() != WindowKind::Child; });
        if (!anyLeft && lastWindowClosed_)
            lastWindowClosed_();
    }

    // A window deleted while loaded (the application ending without an
    // unload) is no longer found.
    void forget(Window* window)
    {
        loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(),
                                     [window](const Entry& entry) { return entry.window == window; }),
                      loaded_.end());
    }

    void unloadAll()
    {
        // The frame first, so that its children go with it; then the rest, front to back.
        if (Window* host = frame())
            unload(host);
        while (!loaded_.empty())
            unload(loaded_.front().window);
    }

    std::function<void()> lastWindowClosed_;

private:
    std::vector<Entry> loaded_;
    QPointer<Window> lastActive_;
    bool frameUnloading_ = false;
};

Window::Window(WindowKind kind)
    : kind_(kind)
{
    // A close hides the window; closeEvent turns it into an unload instead.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Window::~Window()
{
    shownRows_.reset();
    // A window deleted without an unload leaves no entry pointing at freed memory.
    if (state_ == State::Loaded || state_ == State::Unloading)
        WindowManager::instance().forget(this);
    while (!parts_.empty())
        parts_.pop_back();
}

void Window::showsRows(std::vector<AreaSpan> areas, std::function<void()> paint)
{
    // Replaces any rows named before.
    shownRows_ = std::make_unique<ShownRows>(std::move(areas), std::move(paint));
}

void Window::rowsPainted()
{
    if (shownRows_)
        shownRows_->painted();
}

void Window::releaseWindow()
{
    // The last part kept goes first, as members go in reverse order.
    while (!parts_.empty())
        parts_.pop_back();
}

QWidget* Window::frameWidget() const
{
    if (subWindow_ != nullptr)
        return subWindow_;
    return const_cast<Window*>(this);
}

double Window::Left() const
{
    return PixelsToTwips(frameWidget()->x());
}

double Window::Top() const
{
    return PixelsToTwips(frameWidget()->y());
}

double Window::Width() const
{
    const QWidget* frame = frameWidget();
    // A top-level window's frame geometry includes the decorations; a sub-window's own width
    // already includes its frame.
    return PixelsToTwips(frame->isWindow() ? frame->frameGeometry().width() : frame->width());
}

double Window::Height() const
{
    const QWidget* frame = frameWidget();
    return PixelsToTwips(frame->isWindow() ? frame->frameGeometry().height() : frame->height());
}

void Window::setLeft(double twips)
{
    QWidget* frame = frameWidget();
    frame->move(TwipsToPixels(twips), frame->y());
}

void Window::setTop(double twips)
{
    QWidget* frame = frameWidget();
    frame->move(frame->x(), TwipsToPixels(twips));
}

void Window::setWidth(double twips)
{
    // The other side is kept by converting its twips back to pixels.
    resizeOuter(TwipsToPixels(twips), TwipsToPixels(Height()));
}

void Window::setHeight(double twips)
{
    resizeOuter(TwipsToPixels(Width()), TwipsToPixels(twips));
}

void Window::Move(double left, double top, double width, double height)
{
    frameWidget()->move(TwipsToPixels(left), TwipsToPixels(top));
    resizeOuter(TwipsToPixels(width), TwipsToPixels(height));
}

// Example: outer 820x640, inner 800x600, asked 1000x700: the window is resized to 980x660.
void Window::resizeOuter(int widthPx, int heightPx)
{
    QWidget* frame = frameWidget();
    if (!frame->isWindow()) {
        frame->resize(widthPx, heightPx);
        return;
    }
    // A top-level window's frame is drawn around it: the window itself gets
    // what is left inside.
    const QRect outer = frame->frameGeometry();
    const QRect inner = frame->geometry();
    frame->resize(std::max(0, widthPx - (outer.width() - inner.width())),
                  std::max(0, heightPx - (outer.height() - inner.height())));
}

double Window::ScaleWidth() const
{
    return PixelsToTwips(width());
}

double Window::ScaleHeight() const
{
    return PixelsToTwips(height());
}

void Window::Show()
{
    QWidget* frame = frameWidget();
    if (!frame->isWindow() || frame->isVisible()) {
        frame->show();
        return;
    }
    // A top-level window learns its frame when it is shown: the outer size
    // it was given before is kept by shrinking what is inside.
    const QRect outer = frame->frameGeometry();
    frame->show();
    // Example: given 820x640 outer while the frame was unknown, then shown with a 20-pixel
    // decoration, the inside shrinks so the outer size stays 820x640.
    if (frame->frameGeometry().size() != outer.size()) {
        frame->move(outer.topLeft());
        resizeOuter(outer.width(), outer.height());
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window; the manager hides and deletes it.
    if (state_ == State::Loaded) {
        // The manager hides and deletes the window; an Unloading window's close is accepted as is.
        event->ignore();
        WindowManager::instance().unload(this);
        return;
    }
    event->accept();
}

namespace Windows {

Window* detail::Find(std::type_index type)
{
    return WindowManager::instance().find(type);
}

Window* detail::LoadNew(std::type_index type, std::unique_ptr<Window> window)
{
    return WindowManager::instance().loadNew(type, std::move(window));
}

void detail::ChildActivated(Window* window)
{
    WindowManager::instance().childActivated(window);
}

void Unload(Window* window)
{
    WindowManager::instance().unload(window);
}

void BringForward(Window* window)
{
    if (window == nullptr || !window->isLoaded())
        return;
    if (window->kind() == WindowKind::Child) {
        WindowManager::instance().activateChild(window);
        return;
    }
    // A top-level window has no sub-window, so it is raised on the screen.
    window->raise();
    window->activateWindow();
}

Window* detail::FrameWindow()
{
    return WindowManager::instance().frame();
}

std::vector<Window*> Loaded()
{
    return WindowManager::instance().loaded();
}

void UnloadAll()
{
    WindowManager::instance().unloadAll();
}

void SetLastWindowClosedHandler(std::function<void()> handler)
{
    WindowManager::instance().lastWindowClosed_ = std::move(handler);
}

}  // namespace Windows
