#pragma once
// A kit text box as one of its window's boxes checked when left
// (core/box_leave.h): its text, its painting through setText, its focus.
// The window gives its check and store.

#include "core/box_leave.h"

class KitText;

CheckedBoxes::Box CheckedText(KitText* box, std::function<std::optional<Message>()> check);
