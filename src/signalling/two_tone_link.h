#pragma once
// The two-tone editor's own transfer: start 0x2D00 for reads and writes, 12
// blocks of 64 bytes read into RxBlock rows 2..13 and from there into image
// rows 720..767, 48 frames written from those rows (the bytes that carry no
// setting included); 3 retries 3000 ms apart, the short port-error text,
// the write label one below the frames acknowledged, and the completion
// texts it shares with the five-tone editor.

#include "link/transfer_engine.h"

#include <functional>

// The 64-byte blocks of a two-tone read: the whole area, all of them kept
// (TwoTone_FromBlocks: the twelve replies, RxBlock rows 2..13, into image
// rows 720..767).
inline constexpr int kTwoToneReadBlocks = Area::TwoTone.rows * kRowBytes / kBlockBytes;  // 12

// The engine's parameters for the two-tone window; afterRead is the
// window's display routine, run once the blocks are in the image.
TransferParams TwoToneTransferParams(std::function<void()> afterRead = {});
