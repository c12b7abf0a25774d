/*
 * Builds the transfer engine's parameters for the two-tone window: reads and writes share the
 * area's start address, with retries, error and completion texts set here.
 */
#include "signalling/two_tone_link.h"

#include "signalling/signal_texts.h"

TransferParams TwoToneTransferParams(std::function<void()> afterRead)
{
    TransferParams p;
    p.readStart = Area::TwoTone.address;
    p.writeStart = Area::TwoTone.address;
    p.readBlocks = kTwoToneReadBlocks;
    p.writeFrames = Area::TwoTone.rows;
    // Only the two-tone area's rows are kept from what a read returns.
    p.kept = {Area::TwoTone};
    p.readRetries = kEditorRetries;
    p.writeRetries = kEditorRetries;
    p.retryDelayMs = kEditorRetryDelayMs;
    p.writeCount = WriteCount::OneBelow;
    p.afterRead = std::move(afterRead);
    UseSignalDoneTexts(p);
    p.portError = PortErrorVariant::Short;
    p.failure = FailureReport::MessageBarLabel;
    return p;
}
