#include "link/transfer_engine.h"

#include "core/shown_rows.h"
#include "core/status_panels.h"
#include "link/identity.h"
#include "link/link_state.h"
#include "link/password_entry.h"

#include <algorithm>

namespace {

// Nothing the radio sends is longer than this; bytes past it can only be
// noise, and the reply time-out decides.
constexpr int kRxBufBytes = 2001;
constexpr int kFullBar = 100;
constexpr int kFailurePanel = 2;

}  // namespace

TransferEngine::TransferEngine(TransferParams params, MemoryImage& image)
    : LinkControls(
        {[this] { MSC_OnComm(); }, [this] { Timer1_Timer(); }, [this] { Timer2_Timer(); }, [this] { Timer3_Timer(); }}),
      params_(std::move(params)),
      image_(image)
{
}

TransferEngine::~TransferEngine()
{
    abandon();
}

void TransferEngine::startRead(const QString& password)
{
    startTransfer(Direction::Read, password);
}

void TransferEngine::startWrite(const QString& password)
{
    startTransfer(Direction::Write, password);
}

bool TransferEngine::refuseIfBusy(const Message& refusal)
{
    if (!busy())
        return false;
    ShowRefusal(refusal);
    return true;
}

bool TransferEngine::writeWaiting() const
{
    // Also in the last delay, before the failure is reported: the radio may
    // be half written, and the user must hear of it.
    return stage_ == Stage::RetryDelay && direction_ == Direction::Write;
}

void TransferEngine::startTransfer(Direction direction, const QString& password)
{
    if (refuseIfBusy())
        return;
    // The window has committed its open edits, made its checks and its own
    // rewrites by now: what it checked is what goes out. Parameters with
    // nothing to read or write in this direction start nothing (no window
    // has such a transfer): a transfer ends only by what went out.
    TransferPlan plan = direction == Direction::Write ? WritePlan(params_, image_) : ReadPlan(params_);
    if (plan.steps.empty())
        return;
    plan_ = std::move(plan);
    passTyped_ = PasswordCodesOf(password);
    // A start during a read's retry delay, or during the delay before its
    // failure is reported, replaces the pending step (a write's delays are
    // busy).
    Timer3->stop();
    stage_ = Stage::Idle;
    retriesLeft_ = direction == Direction::Read ? params_.readRetries : params_.writeRetries;
    if (!Comm_Start(direction))
        return;
    setProgress(true, 0);
    setLabel(LinkText::Connecting.text());
}

// Comm_StartRead / Comm_StartWrite: also the restart after a time-out.
bool TransferEngine::Comm_Start(Direction direction)
{
    if (writing_ || reading_)
        return false;
    if (!port().isOpen() && !Comm_Open())
        return false;
    ++attempt_;
    direction_ = direction;
    stage_ = Stage::Identify;
    step_ = 0;
    writing_ = direction == Direction::Write;
    reading_ = direction == Direction::Read;
    replies_.clear();
    nameReplies_.clear();
    port().discardInput();
    rxBuf_.clear();
    Comm_StartSend(LinkOpenBytes());
    return true;
}

bool TransferEngine::Comm_Open()
{
    PortError = 0;
    if (port().open(CommPortNo))
        return true;
    PortError = -1;
    ShowMessage(PortErrorMessage(params_.portError));
    return false;
}

void TransferEngine::Comm_StartSend(const QByteArray& frame)
{
    frame_ = frame;
    frameSent_ = false;
    Timer1->start(kSendDelayMs);
}

// The sender: the whole frame goes out in one tick.
void TransferEngine::Timer1_Timer()
{
    Timer1->stop();
    // The radio never speaks unasked: whatever waits now is left over from
    // an earlier reply and must not be taken for the answer to this frame.
    port().discardInput();
    rxBuf_.clear();
    frameSent_ = true;
    Timer2->start(kReplyTimeoutMs);
    // A frame that cannot be written is a lost reply: nothing that comes
    // answers it, and the time-out decides.
    if (!port().write(frame_))
        frameSent_ = false;
}

// The reply time-out: acts once, then the retry delay runs.
void TransferEngine::Timer2_Timer()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->start(params_.retryDelayMs);
    // The transfer is over before the port closes: bytes delivered while it
    // closes answer nothing, and no step of the attempt runs after it.
    writing_ = false;
    reading_ = false;
    stage_ = Stage::RetryDelay;
    closePort();
}

// The retry delay has run out: start again, or report the failure.
void TransferEngine::Timer3_Timer()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    stage_ = Stage::Idle;
    if (retriesLeft_ > 0) {
        --retriesLeft_;
        const std::weak_ptr<int> alive = life_;
        if (!Comm_Start(direction_) && !alive.expired())
            finish(TransferEnd::PortFailed);
        return;
    }
    reportFailure();
}

void TransferEngine::MSC_OnComm()
{
    if (!MSC)
        return;
    // Everything that arrived is taken off the port now, so no byte is left
    // waiting for an event that does not come.
    const QByteArray bytes = MSC->read(MSC->bytesWaiting());
    if (!(writing_ || reading_) || !MSC->isOpen() || bytes.isEmpty())
        return;
    // The radio answers a frame once it is out: what comes before is left
    // over from an earlier exchange, or noise, and answers nothing.
    if (!frameSent_)
        return;
    if (stage_ == Stage::Data && direction_ == Direction::Write) {
        // A write frame is answered by 0x06; other bytes are consumed and
        // ignored.
        if (bytes.contains(static_cast<char>(kAck)))
            writeAckReceived();
        return;
    }
    rxBuf_.append(bytes.left(std::max<qsizetype>(0, kRxBufBytes - rxBuf_.size())));
    switch (stage_) {
    case Stage::Identify:
        identifyReceived();
        break;
    case Stage::Password:
        passwordReceived();
        break;
    case Stage::Data:
        readReplyReceived();
        break;
    case Stage::Idle:
    case Stage::RetryDelay:
        break;
    }
}

void TransferEngine::identifyReceived()
{
    if (rxBuf_.size() < kIdentReplyBytes)
        return;
    // The first 50 bytes are the reply; the rest is consumed with it.
    const QByteArray reply = rxBuf_.left(kIdentReplyBytes);
    rxBuf_.clear();
    if (!IdentAccepted(reply))
        return;
    if (!params_.passwordStage) {
        Timer2->stop();
        Timer3->stop();
        ShowIdentity(reply);
        beginData(true);
        return;
    }
    if (!sendAck())
        return;
    if (params_.identPauseMs > 0)
        SystemClock().pause(params_.identPauseMs);
    stage_ = Stage::Password;
    // The reply time-out keeps running; the next frame re-arms it. Here and
    // after every reply the next frame is handed to the sender before the
    // display is updated, so that its 15 ms run from the reply.
    Comm_StartSend(ReadRequest(PassBlockAddr, kPassBlockBytes, false));
    ShowIdentity(reply);
}

void TransferEngine::passwordReceived()
{
    const int at = LocateReadReply(rxBuf_, PassBlockAddr, kPassBlockBytes);
    if (at < 0)
        return;
    // LocateReadReply found the whole block there.
    const char* block = rxBuf_.constData() + at;
    for (int j = 0; j < kPassBlockBytes; ++j)
        PassBlock[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(block[j]);
    rxBuf_.clear();
    if (params_.ackPasswordAlone) {
        if (!sendAck())
            return;
        if (params_.passwordPauseMs > 0)
            SystemClock().pause(params_.passwordPauseMs);
    }
    if (!PasswordAccepted(PassBlock, passTyped_)) {
        endTransfer();
        const std::weak_ptr<int> alive = life_;
        ShowMessage(LinkText::PasswordError());
        if (!alive.expired())
            finish(TransferEnd::PasswordRefused);
        return;
    }
    Timer2->stop();
    Timer3->stop();
    beginData(!params_.ackPasswordAlone);
}

void TransferEngine::beginData(bool withAck)
{
    stage_ = Stage::Data;
    step_ = 0;
    sendStep(withAck);
    showStepProgress();
}

void TransferEngine::sendStep(bool withAck)
{
    const PlanStep& step = plan_.steps[step_];
    Comm_StartSend(direction_ == Direction::Read ? ReadRequest(step.address, kBlockBytes, withAck)
                                                 : WriteFrame(step.address, step.data, withAck));
}

void TransferEngine::showStepProgress()
{
    const PlanStep& step = plan_.steps[step_];
    if (step.bar)
        setProgress(true, *step.bar);
    if (step.number)
        setLabel(plan_.label(*step.number).text());
}

void TransferEngine::readReplyReceived()
{
    const PlanStep& asked = plan_.steps[step_];
    const int at = LocateReadReply(rxBuf_, asked.address, kBlockBytes);
    if (at < 0)
        return;
    Timer2->stop();
    StoredReply reply;
    reply.raw = rxBuf_.left(at + kBlockBytes);
    reply.dataStart = at;
    reply.address = asked.address;
    rxBuf_.clear();
    (asked.names ? nameReplies_ : replies_).set(asked.row, reply);

    if (lastStep()) {
        if (sendAck())
            readDone();
        return;
    }
    // The reply's 0x06 goes out at once, right after the next request is
    // handed to the sender.
    ++step_;
    sendStep(false);
    if (!sendAck())
        return;
    showStepProgress();
}

void TransferEngine::writeAckReceived()
{
    Timer2->stop();
    if (lastStep()) {
        writeDone();
        return;
    }
    ++step_;
    sendStep(true);
    showStepProgress();
}

void TransferEngine::readDone()
{
    endTransfer();
    const unsigned attempt = attempt_;
    RxBlock = replies_;
    RxBlock2 = nameReplies_;
    const std::weak_ptr<int> alive = life_;
    {
        // The window's own display routine paints the rows first; every
        // other window that shows any of them paints as the replacement ends.
        const RowsReplacement replacing(plan_.kept, image_);
        for (const PlanStep& step : plan_.steps) {
            if (!step.kept)
                continue;
            const QByteArray data = (step.names ? nameReplies_ : replies_).row(step.row).data();
            const int bytes = std::min<int>(static_cast<int>(data.size()), kBlockBytes);
            for (int i = 0; i < bytes; ++i) {
                const int row = RowOf(step.address) + i / kRowBytes;
                if (row >= 0 && row < kImageRows)
                    image_(row, i % kRowBytes) = static_cast<std::uint8_t>(data.constData()[i]);
            }
        }
        if (params_.afterRead)
            params_.afterRead();
    }
    if (alive.expired())
        return;
    if (params_.readDoneFillsBar)
        setProgress(true, kFullBar);
    if (params_.readDoneLabelFirst) {
        setLabel(params_.readDoneLabel.text());
        ShowMessage(params_.readDoneMessage);
    } else {
        ShowMessage(params_.readDoneMessage);
        // Another transfer may have started while the box was open.
        if (!alive.expired() && attempt_ == attempt)
            setLabel(params_.readDoneLabel.text());
    }
    if (!alive.expired())
        finish(TransferEnd::ReadDone);
}

void TransferEngine::writeDone()
{
    endTransfer();
    const unsigned attempt = attempt_;
    const std::weak_ptr<int> alive = life_;
    ShowMessage(params_.writeDoneMessage);
    if (alive.expired())
        return;
    if (attempt_ == attempt)
        setLabel(params_.writeDoneLabel.text());
    finish(TransferEnd::WriteDone);
}

void TransferEngine::reportFailure()
{
    const unsigned attempt = attempt_;
    const std::weak_ptr<int> alive = life_;
    switch (params_.failure) {
    case FailureReport::MessageBarLabel:
    case FailureReport::MessageBarLabelPanel:
        ShowMessage(LinkText::FailConnect());
        if (alive.expired())
            return;
        if (attempt_ == attempt) {
            setProgressValue(0);
            setLabel(LinkText::CommFaultLabel.text());
        }
        if (params_.failure == FailureReport::MessageBarLabelPanel)
            StatusBar1.setText(kFailurePanel, LinkText::CommFaultPanel.text());
        break;
    case FailureReport::MessagePanel:
        ShowMessage(LinkText::FailConnect());
        if (alive.expired())
            return;
        StatusBar1.setText(kFailurePanel, LinkText::CommFaultPanel.text());
        break;
    case FailureReport::ClearedBarMessageLabel:
        setProgress(false, 0);
        setLabel(QString());
        ShowMessage(LinkText::FailConnect());
        if (alive.expired())
            return;
        if (attempt_ == attempt)
            setLabel(LinkText::CommFaultLabel.text());
        break;
    case FailureReport::PanelOnly:
        StatusBar1.setText(kFailurePanel, LinkText::CommFaultPanel.text());
        break;
    }
    finish(TransferEnd::Failed);
}

void TransferEngine::endTransfer()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    writing_ = false;
    reading_ = false;
    stage_ = Stage::Idle;
    closePort();
}

bool TransferEngine::sendAck()
{
    if (port().write(AckByte()))
        return true;
    // Lost like a frame that cannot be written: nothing more goes out,
    // nothing that comes counts, and the reply time-out decides.
    Timer1->stop();
    frameSent_ = false;
    Timer2->start(kReplyTimeoutMs);
    return false;
}

void TransferEngine::abandon()
{
    endTransfer();
    ++attempt_;
}

void TransferEngine::finish(TransferEnd end)
{
    if (onFinished)
        onFinished(end);
}

void TransferEngine::setProgress(bool visible, int value)
{
    if (visible == progressVisible_ && value == progressValue_)
        return;
    progressVisible_ = visible;
    progressValue_ = value;
    changed();
}

void TransferEngine::setProgressVisible(bool visible)
{
    setProgress(visible, progressValue_);
}

void TransferEngine::setProgressValue(int value)
{
    setProgress(progressVisible_, value);
}

void TransferEngine::setLabel(const QString& text)
{
    if (text == label_)
        return;
    label_ = text;
    changed();
}

void TransferEngine::changed()
{
    if (onDisplayChanged)
        onDisplayChanged();
}
