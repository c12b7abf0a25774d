#pragma once
// Message boxes. Every message of the system goes through ShowMessage, which
// hands it to the one installed sink: the application installs the sink that
// shows a modal box, tests install one that records and checks the messages.
//
// A box is modal and Qt runs other events while it is open, so every caller
// finishes its state changes before it shows one.

#include "core/language.h"

enum class MessageIcon { Exclamation, Information, None };

struct Message {
    BiText text;
    BiText title;
    MessageIcon icon = MessageIcon::Exclamation;

    bool operator==(const Message&) const = default;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message (OK only) and returns when it has been dismissed.
    virtual void show(const Message& message) = 0;
};

// Shows one message through the installed sink. With no sink installed the
// message goes to stderr, so that nothing ever waits on a box nobody sees.
void ShowMessage(const Message& message);

// Shows a refusal of what the user asked for (a button refused while a
// transfer runs), unless the press that asked has said why already: a
// press whose leave of a box a message answered, and that acts all the
// same because it leaves or discards what the box held, says nothing more
// where that act is refused in turn (one press, one message).
void ShowRefusal(const Message& message);

// While one lives, ShowMessage holds its messages back (each counts as shown
// at once), and the outermost shows them as it ends, each text once, in the
// order they came: every handler of one user action finishes its state
// changes (a focus given back included) before the first box runs the
// event loop.
class MessagesHeld {
public:
    MessagesHeld();
    ~MessagesHeld();
    MessagesHeld(const MessagesHeld&) = delete;
    MessagesHeld& operator=(const MessagesHeld&) = delete;
};

// While one lives, the press under way has been answered by a message.
class PressAnswered {
public:
    PressAnswered();
    ~PressAnswered();
    PressAnswered(const PressAnswered&) = delete;
    PressAnswered& operator=(const PressAnswered&) = delete;
};

// True while a box shown by ShowMessage is open (a window's timer that
// would close the window waits until it has been dismissed).
bool MessageBoxOpen();

// How many messages ShowMessage has shown so far. A box is modal: a control
// that must know whether one of its handlers showed one (and so ran the
// event loop inside it) compares the count before and after the handler.
int ShownMessageCount();

// Installs the sink used by ShowMessage (nullptr removes it); returns the one
// it replaces.
MessageSink* InstallMessageSink(MessageSink* sink);

// The two titles of the system's messages; each message names its own.
namespace Titles {
inline const BiText OperatePromptUpper{QStringLiteral("操作提示"), QStringLiteral("Operate Prompt")};
inline const BiText OperatePromptLower{QStringLiteral("操作提示"), QStringLiteral("Operate prompt")};
}  // namespace Titles
