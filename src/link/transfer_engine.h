#pragma once
// The one transfer engine: moves one address range between the memory image
// and the radio. Every window that reads or writes the radio owns one
// instance, configured by its TransferParams, and shows what it reports.
//
// A transfer: open the window's port, send the link-open frame, accept the
// identification reply (status bar and band limits), acknowledge, read the
// password block and check the password the transfer started with against
// it, then walk the transfer's plan (link/transfer_plan.h): one block
// request or write frame a step, each after the answer to the one before,
// close the port and report. The plan is made once, as the transfer
// starts; a silent radio costs a reply time-out and a delayed restart from
// the link-open frame, as many times as the window's retry count allows,
// and every restart walks the same plan from its first step. A completed
// read replaces its rows of the image as one replacement
// (core/shown_rows.h): the window's display routine paints them, and so
// does every other window that shows any of them. A write sends its range
// as it stood when the write started (its plan carries the bytes): a file,
// a Default or an edit meanwhile changes the image, not what the write
// sends, and its success is true of what went out.
//
// Replies are framed strictly: the input is discarded right before each
// frame goes out, nothing that arrives before it is out counts, and a reply
// counts only when it is whole, its 0x58 stands at index 0 or 1 and its
// address and length are the request's. Anything else is consumed and
// ignored, and the reply time-out decides; so it does when a frame or an
// acknowledgement cannot be written. A read is unpacked into the image only
// when every block has arrived.
//
// Hosting it in a window:
//   - build the params (the window's range, counts, texts, after-read
//     routine), construct the engine in the window's load;
//   - Command_read_Click / Command_Write_Click call startRead() / startWrite()
//     with the text of the window's password box (a window with its own
//     check before the transfer calls refuseIfBusy() first, then its check,
//     then the start);
//   - onDisplayChanged: copy progressVisible(), progressValue() and label()
//     into ProgressBar1 and Label_tr_count;
//   - the window's other buttons refuse with refuseIfBusy() (editor windows
//     close and unload through link/ui/editor_link.h);
//   - the Close button calls closePort(); destroying the engine (window
//     unload) ends a running transfer.

#include "core/memory_image.h"
#include "core/prompt.h"
#include "core/timer.h"
#include "link/link_controls.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/reply_store.h"
#include "link/transfer_params.h"
#include "link/transfer_plan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

enum class TransferEnd {
    ReadDone,
    WriteDone,
    PasswordRefused,
    Failed,      // no answer after the last retry
    PortFailed,  // the port did not open at a retry
};

class TransferEngine : private LinkControls {
public:
    explicit TransferEngine(TransferParams params, MemoryImage& image = Edata);
    ~TransferEngine();
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // The Read and Write buttons: refused with the busy message while busy()
    // (below); otherwise the retry count is loaded and the transfer starts
    // (a read's pending retry or pending failure report is cancelled). When
    // the port opened, the bar shows 0 and the label the connecting text.
    // Return at once; the transfer runs on timer ticks and receive events.
    //
    // password: what the window's password box shows as the transfer starts.
    // Its password stage, and that of every restart, checks it: no other
    // window's box changes what this transfer sends. A transfer without a
    // password stage takes none.
    //
    // A write's plan copies its frames when it starts: the window calls it
    // after committing its open edits, after its checks and after whatever
    // it rewrites before sending. Parameters with no block to read (or no
    // frame to write) start nothing in that direction.
    void startRead(const QString& password = QString());
    void startWrite(const QString& password = QString());
    // Every refusal of a window's button while its transfer runs: shows the
    // refusal (the busy message unless the window has its own for that
    // button; nothing where the press already said why, ShowRefusal) and
    // returns true while busy().
    bool refuseIfBusy(const Message& refusal = LinkText::Busy());

    // The window's Close button: closes the port if it is open.
    using LinkControls::closePort;
    // Ends whatever runs (the window unloads): timers stop, the port closes,
    // the busy flags clear. Nothing is sent to the radio.
    void abandon();

    // The busy flags: a read or a write runs. Both are clear during a retry
    // delay, while the port is closed.
    bool Writing() const { return writing_; }
    bool Reading() const { return reading_; }
    // What the window's buttons refuse for: a transfer runs, or a write
    // waits in a retry delay, for its next attempt or for the report of its
    // failure. A write is busy from its press until it has ended or its
    // failure has been reported, so nothing the window's buttons do can
    // change what its retries send, and nothing drops it without a word. A
    // read's delays give way to a new Read or Write: its failure changes
    // nothing.
    bool busy() const { return writing_ || reading_ || writeWaiting(); }
    // A transfer has not ended yet: it is busy(), or a read waits in a retry
    // delay, for its next attempt or for the report of its failure. Closing
    // its window ends it with a warning; choosing its dialog again brings
    // the dialog forward: it never ends without a word.
    bool underWay() const { return busy() || stage_ == Stage::RetryDelay; }
    using LinkControls::portOpen;
    // The plan of the transfer started last (no steps before the first).
    const TransferPlan& plan() const { return plan_; }

    // What ProgressBar1 and Label_tr_count show.
    bool progressVisible() const { return progressVisible_; }
    int progressValue() const { return progressValue_; }
    QString label() const { return label_; }
    // The window changes the bar itself (its load, a display routine that
    // hides it).
    void setProgressVisible(bool visible);
    void setProgressValue(int value);
    void setLabel(const QString& text);

    // Runs after the bar or the label changed.
    std::function<void()> onDisplayChanged;
    // Runs when a transfer has ended, after its messages.
    std::function<void(TransferEnd)> onFinished;

private:
    enum class Stage { Idle, Identify, Password, Data, RetryDelay };
    enum class Direction { Read, Write };

    bool writeWaiting() const;
    void startTransfer(Direction direction, const QString& password);
    bool Comm_Start(Direction direction);
    bool Comm_Open();
    void Comm_StartSend(const QByteArray& frame);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void MSC_OnComm();

    void identifyReceived();
    void passwordReceived();
    void readReplyReceived();
    void writeAckReceived();
    // The data phase: the plan's first step goes out.
    void beginData(bool withAck);
    // Hands step_ of the plan to the sender: its block request or its frame.
    void sendStep(bool withAck);
    // What the bar and the label show for step_, once it is handed over.
    void showStepProgress();
    bool lastStep() const { return step_ + 1 >= plan_.steps.size(); }
    void readDone();
    void writeDone();
    void reportFailure();
    void endTransfer();
    // The acknowledgement of the reply just taken; false when it could not
    // be written (the time-out then decides).
    bool sendAck();
    void finish(TransferEnd end);
    void setProgress(bool visible, int value);
    void changed();

    TransferParams params_;
    MemoryImage& image_;

    Stage stage_ = Stage::Idle;
    Direction direction_ = Direction::Read;
    bool writing_ = false;
    bool reading_ = false;
    bool frameSent_ = false;
    int retriesLeft_ = 0;
    unsigned attempt_ = 0;  // grows with every start, so a late step can tell it is stale
    std::array<std::uint8_t, kPasswordLength> passTyped_{};  // the password the transfer started with
    // The transfer's frames, made as it started; every attempt walks them
    // from the first. step_: the one handed to the sender last, whose
    // answer the data phase waits for.
    TransferPlan plan_;
    std::size_t step_ = 0;
    QByteArray frame_;
    QByteArray rxBuf_;
    ReplyStore replies_;
    ReplyStore nameReplies_;

    bool progressVisible_ = false;
    int progressValue_ = 0;
    QString label_;

    // Expires with the engine: a message box runs other events, and a step
    // that follows one must not act on an engine whose window went away.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
