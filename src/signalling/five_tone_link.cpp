/*
 * Fills in the engine's parameters for the five-tone window: the read fetches only the settings
 * blocks and keeps them all in the image, and the write then sends every frame of the area.
 */
#include "signalling/five_tone_link.h"

#include "signalling/signal_texts.h"

TransferParams FiveToneTransferParams(std::function<void()> afterRead)
{
    TransferParams p;
    p.readStart = Area::FiveToneSettings.address;
    p.writeStart = Area::FiveTone.address;
    p.readBlocks = kFiveToneReadBlocks;
    p.writeFrames = Area::FiveTone.rows;
    p.kept = {Area::FiveToneSettings};
    p.writeCount = WriteCount::OneBelow;
    p.afterRead = std::move(afterRead);
    UseSignalDoneTexts(p);
    p.portError = PortErrorVariant::Short;
    p.failure = FailureReport::MessageBarLabel;
    return p;
}
