/*
 * Sends messages to the installed sink and keeps the counters that the query functions read.
 * ShowMessage counts each message at once. While a MessagesHeld lives, it queues the message
 * instead, unless an equal one is already queued. The outermost MessagesHeld shows the queue in
 * order when it ends. PressAnswered only raises a counter that silences ShowRefusal.
 */
#include "core/prompt.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {
MessageSink* installedSink = nullptr;
int openBoxes = 0;
int shownCount = 0;
int answeredPresses = 0;
int holding = 0;
std::vector<Message> held;

void Show(const Message& message)
{
    if (installedSink != nullptr) {
        // The counter rises only around the sink's call, so MessageBoxOpen is true while a box
        // runs, and a box opened from inside another raises it again.
        ++openBoxes;
        installedSink->show(message);
        --openBoxes;
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(message.title.text()), qUtf8Printable(message.text.text()));
}

}  // namespace

void ShowMessage(const Message& message)
{
    ++shownCount;
    if (holding == 0)
        Show(message);
    else if (std::find(held.begin(), held.end(), message) == held.end())
        held.push_back(message);
}

MessagesHeld::MessagesHeld()
{
    ++holding;
}

MessagesHeld::~MessagesHeld()
{
    if (--holding > 0)
        return;
    // std::exchange empties the queue before the loop, so a message raised while one of these
    // boxes is open goes straight to Show and not into the list being walked.
    for (const Message& message : std::exchange(held, {}))
        Show(message);
}

void ShowRefusal(const Message& message)
{
    if (answeredPresses == 0)
        ShowMessage(message);
}

PressAnswered::PressAnswered()
{
    ++answeredPresses;
}

PressAnswered::~PressAnswered()
{
    --answeredPresses;
}

bool MessageBoxOpen()
{
    return openBoxes > 0;
}

int ShownMessageCount()
{
    return shownCount;
}

MessageSink* InstallMessageSink(MessageSink* sink)
{
    MessageSink* previous = installedSink;
    installedSink = sink;
    return previous;
}
