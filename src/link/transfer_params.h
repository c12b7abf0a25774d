#pragma once
// What one window's transfer engine runs with: the ranges it reads and
// writes, the blocks a read keeps, its handshake, retries, progress numbers,
// texts and reports. Each window's parameters are plain code beside the
// engine (link/dtmf_transfer.h, channels/fm_link.h, ...); the frames of a
// transfer and the numbers its bar and label show follow from them once, in
// its plan (link/transfer_plan.h).

#include "core/language.h"
#include "core/memory_image.h"
#include "core/prompt.h"
#include "link/frames.h"
#include "link/link_texts.h"
#include "link/link_timing.h"

#include <functional>
#include <vector>

// What a read's progress counts at each request after the first: the
// reply store row the coming reply fills (the editors), or the row of the
// reply just taken (the whole-image read). The bar shows it against the
// row of the read's last reply.
enum class ReadCount { ComingReply, ReplyTaken };

// The number a write's progress label shows as frame k of its range (line k
// of the channel editor's) goes out: k, the frames acknowledged so far, or
// k - 1 (the two-tone, five-tone and channel editors).
enum class WriteCount { Acknowledged, OneBelow };

// How a window reports that the radio did not answer after its last retry.
enum class FailureReport {
    MessageBarLabel,         // the message, then the bar at 0 and the label "Communication fault."
    MessagePanel,            // the message, then status panel 2 "Communication fault."; bar and label kept
    ClearedBarMessageLabel,  // bar hidden at 0 and label emptied, the message, then the label "Communication fault."
    PanelOnly,               // status panel 2 "Communication fault." only, no message
    MessageBarLabelPanel,    // as MessageBarLabel, then status panel 2 "Communication fault." too
};

struct TransferParams {
    // --- the ranges --------------------------------------------------------
    int readStart = 0;    // radio address of the read's first 64-byte block
    int readBlocks = 0;   // the blocks the read asks for, from readStart up
    int writeStart = 0;   // radio address of the write's first 16-byte frame
    int writeFrames = 0;  // the frames the write sends, from writeStart up
    // The channel editor's name records, this far above its channels: every
    // block read and every frame written is followed by the one this far
    // above it (so its read asks for 2 * readBlocks blocks and its write
    // sends 2 * writeFrames frames). 0: one range.
    int namesOffset = 0;
    // The whole-image read asks for its first block once more before the
    // range, with the acknowledgement of the password reply; that first
    // reply is stored apart (RxBlock row 1) and not kept.
    bool firstBlockTwice = false;
    // The image areas a completed read fills: every block read that lies in
    // one of them goes into its rows (the block at address a into the rows
    // from a / 16), before afterRead.
    std::vector<AreaSpan> kept;
    // The 16 data bytes of the write frame for a radio address; empty: the
    // image row of that address. Asked for every frame as the write starts.
    std::function<FrameData(int address)> writeData;

    // --- the handshake ---------------------------------------------------
    // False: no password stage; the first data frame follows the accepted
    // identification at once and carries its 0x06 (alignment editor).
    bool passwordStage = true;
    // False: no lone 0x06 and no pause after the password reply; the first
    // data frame carries the 0x06 (whole-image read).
    bool ackPasswordAlone = true;
    int identPauseMs = kPauseOf40000StepsMs;
    int passwordPauseMs = kPauseOf4000StepsMs;

    // --- retry -------------------------------------------------------------
    int readRetries = kEditorRetries;  // restarts after a time-out (RetriesLeft)
    int writeRetries = kEditorRetries;
    int retryDelayMs = kEditorRetryDelayMs;

    // --- progress ----------------------------------------------------------
    ReadCount readCount = ReadCount::ComingReply;
    WriteCount writeCount = WriteCount::Acknowledged;
    // The write progress text for a number; empty: LinkText::WritingBlock.
    std::function<BiText(int n)> writeLabel;
    // The bar goes to 100 as the first write frame is handed to the sender
    // (alignment editor).
    bool writeFillsBarAtFirstFrame = false;

    // --- completion --------------------------------------------------------
    // The window's display routine, run after the kept blocks are in the
    // image (the port is closed and the busy flags are clear by then).
    std::function<void()> afterRead;
    // Editors: the bar at 100, the label, then the message. Otherwise (the
    // whole-image read, the channel editor) the message, then the label.
    bool readDoneFillsBar = true;
    bool readDoneLabelFirst = true;
    BiText readDoneLabel;
    Message readDoneMessage;
    // Every write: the message, then the label.
    Message writeDoneMessage;
    BiText writeDoneLabel;

    // --- failure -----------------------------------------------------------
    PortErrorVariant portError = PortErrorVariant::Short;
    FailureReport failure = FailureReport::MessageBarLabel;
};
