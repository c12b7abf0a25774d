#pragma once
// A transfer's plan: the ordered list of its data frames, worked out once
// when the transfer starts, which every attempt (a retry too) walks from its
// first step with one index.
//
// A read's step is a block request: the block's address, the reply store
// row its reply fills and whether its data go into the image when the read
// has completed. A write's step is a write frame: its address and the 16
// bytes it carries, copied from the image (or the window's table) as the
// write starts, so a file, a Default or an edit while it runs changes the
// image and not what it sends. Each step also holds what the window's bar
// and label show once it is handed to the sender.
//
// The frames in order:
//   - a read: blocks 0, 1, ... of the range; the whole-image read asks for
//     block 0 once more first; the channel editor's read asks for each
//     block and then for its name block 0x1000 above it;
//   - a write: frames 0, 1, ... of the range; the channel editor's write
//     sends each line's channel frame and then its name frame.

#include "core/language.h"
#include "link/frames.h"
#include "link/transfer_params.h"

#include <optional>
#include <vector>

struct PlanStep {
    int address = 0;  // the block asked for, or the frame's address
    // A read: the reply store its reply goes to (false: RxBlock, true:
    // RxBlock2, the channel editor's name blocks), the row there, and
    // whether its 64 data bytes fill the image rows from address / 16 once
    // the read has completed.
    bool names = false;
    int row = 0;
    bool kept = false;
    // A write: the 16 bytes the frame carries.
    FrameData data{};
    // Once the step is handed to the sender: the bar's value and the number
    // in the progress label (nothing: left as they were).
    std::optional<int> bar;
    std::optional<int> number;
};

struct TransferPlan {
    bool write = false;
    std::vector<PlanStep> steps;
    // The image areas a completed read replaces (the window's kept areas).
    std::vector<AreaSpan> kept;
    // The progress text of a step's number: "Reading n Data Block", or the
    // window's write text.
    std::function<BiText(int n)> labelOf;

    BiText label(int number) const { return labelOf ? labelOf(number) : BiText{}; }
};

// The plan of a read with the window's parameters.
TransferPlan ReadPlan(const TransferParams& params);
// The plan of a write: its frames carry the image's rows (or what the
// window's writeData gives) as they are now.
TransferPlan WritePlan(const TransferParams& params, const MemoryImage& image = Edata);
