#include "platform/checked_text.h"

#include "platform/kit_focus.h"
#include "platform/kit_text.h"

CheckedBoxes::Box CheckedText(KitText* box, std::function<std::optional<Message>()> check)
{
    return {.text = [box] { return box->text(); },
            .show = [box](const QString& text) { box->setText(text); },
            .check = std::move(check),
            .returnFocusAfterRefusal = [box] { box->returnFocusAfterRefusal(); },
            .hasFocus = [box] { return KitFocus::Current() == box; }};
}
