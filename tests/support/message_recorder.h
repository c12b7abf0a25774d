#pragma once
// Records every message box instead of showing it. A test takes the messages
// it expects; verifyAllTaken() (called from the test's cleanup) fails the test
// for any box it did not expect, so no test ever waits on a dialog.
//
// A test of what the user meets while a box is up (Qt runs events under it,
// and the window forgets a press under way) has the recorder show each message
// as the application does, in its real modal box (showModal): the box is
// answered with its OK button from inside its own event loop, once onShow has
// run there; once it is gone, the window it came over is made active again
// at the next turn of the event loop, as the window system does.

#include "core/prompt.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <functional>

struct ShownMessage {
    Message message;
    QString text;  // the text in the language of the moment it was shown
    QString title;
};

class MessageRecorder final : public MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void show(const Message& message) override;

    int count() const { return static_cast<int>(shown_.size()); }
    // Removes and returns the shown texts, oldest first.
    QStringList takeTexts();
    // Removes and returns the messages, oldest first.
    QList<ShownMessage> takeAll();
    // Removes the oldest message and returns its text (empty when none).
    QString takeFirstText();
    // True when no message waits to be taken; otherwise lists them with qWarning.
    bool verifyAllTaken();

    // Runs while a box is "open" (inside show), as the event loop would; in
    // the real box's own loop when the box is shown.
    std::function<void(const ShownMessage&)> onShow;

    // Whether each message is also shown in the application's modal box.
    void showModal(bool modal) { modal_ = modal; }

private:
    // Shows the real box, runs onShow under it and answers it.
    void showInModalBox(const ShownMessage& shown);

    QList<ShownMessage> shown_;
    MessageSink* previous_ = nullptr;
    QPointer<QWidget> cameOver_;  // the window the last modal box came over
    bool modal_ = false;
};
