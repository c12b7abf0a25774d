/*
 * Turns a text box's rule into a CheckedBoxes entry and binds the box to it: the entry reads,
 * paints and refocuses the box, and the box's change and lost-focus handlers feed the window's
 * handling and the leave check.
 */
#include "platform/checked_text.h"

#include "platform/kit_text.h"
#include "platform/window.h"

CheckedTextRule CloseUpRule(std::function<void()> closeUp, std::function<void()> changed,
                            std::function<void(const QString&)> show)
{
    // The check only closes up and returns no refusal; the same closeUp runs for an edit still
    // unchecked when the window closes.
    return {.check =
                [closeUp] {
                    closeUp();
                    return std::optional<Message>();
                },
            .changed = std::move(changed),
            .show = std::move(show),
            .closedWithWindow = closeUp};
}

int JoinCheckedBoxes(CheckedBoxes& boxes, const Window& window, KitText* box, CheckedTextRule rule)
{
    CheckedBoxes::Box policy{
        .text = [box] { return box->text(); },
        .show = rule.show ? std::move(rule.show)
                          : std::function<void(const QString&)>([box](const QString& text) { box->setText(text); }),
        .check = std::move(rule.check),
        .returnFocusAfterRefusal = [box] { box->returnFocusAfterRefusal(); },
        .closedWithWindow = std::move(rule.closedWithWindow)};
    const int index = boxes.add(std::move(policy));
    box->onChange = std::move(rule.changed);
    // The boxes and window are held by reference and must outlive the box; a focus lost before the
    // window loads checks nothing.
    box->onLostFocus = [&boxes, &window, box, index] {
        if (window.isLoaded())
            boxes.leave(index);
    };
    return index;
}
