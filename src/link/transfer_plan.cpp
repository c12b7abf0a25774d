#include "link/transfer_plan.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

constexpr int kBlockRows = kBlockBytes / kRowBytes;
constexpr int kFullBar = 100;
// Where the replies of a read go (RxBlock, RxBlock2; the windows' unpackers
// read them there): block k of a range in row k + 2; the whole-image read's
// extra first reply in row 1.
constexpr int kFirstBlockRow = 2;
constexpr int kExtraFirstRow = 1;
// The channel editor's channel blocks go one row lower: block k in row k + 1.
constexpr int kFirstChannelRow = 1;

// Int(n / of * 100), as the bar shows it.
int Percent(int n, int of)
{
    if (of <= 0)
        return 0;
    return static_cast<int>(IntFloor(static_cast<double>(n) / of * 100));
}

// The block at `address` lies wholly in one of the areas.
bool Kept(const std::vector<AreaSpan>& areas, int address)
{
    const int first = RowOf(address);
    const int last = first + kBlockRows - 1;
    return std::any_of(areas.begin(), areas.end(),
                       [&](const AreaSpan& area) { return first >= area.firstRow() && last <= area.lastRow(); });
}

FrameData DataOf(const TransferParams& p, const MemoryImage& image, int address)
{
    if (p.writeData)
        return p.writeData(address);
    FrameData data{};
    const int row = RowOf(address);
    for (int c = 0; c < kWriteBytes; ++c)
        data[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(row < kImageRows ? image(row, c) & 0xFF : kErased);
    return data;
}

}  // namespace

TransferPlan ReadPlan(const TransferParams& p)
{
    TransferPlan plan;
    plan.kept = p.kept;
    plan.labelOf = [](int n) { return LinkText::ReadingBlock(n); };
    std::vector<PlanStep>& steps = plan.steps;
    const auto ask = [&](int address, bool names, int row, bool mayKeep) {
        PlanStep step;
        step.address = address;
        step.names = names;
        step.row = row;
        step.kept = mayKeep && Kept(p.kept, address);
        steps.push_back(step);
    };
    if (p.namesOffset != 0) {
        for (int k = 0; k < p.readBlocks; ++k) {
            ask(ReadBlockAddress(p.readStart, k), false, kFirstChannelRow + k, true);
            ask(ReadBlockAddress(p.readStart + p.namesOffset, k), true, kFirstBlockRow + k, true);
        }
    } else {
        if (p.firstBlockTwice)
            ask(p.readStart, false, kExtraFirstRow, false);
        for (int k = 0; k < p.readBlocks; ++k)
            ask(ReadBlockAddress(p.readStart, k), false, kFirstBlockRow + k, true);
    }
    // Every request after the first shows its count against the row of the
    // last reply, which the bar reaches with the last request (the
    // whole-image read one short of it).
    if (steps.empty())
        return plan;
    const int lastRow = steps.back().row;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const int n = p.readCount == ReadCount::ReplyTaken ? steps[i - 1].row : steps[i].row;
        steps[i].bar = Percent(n, lastRow);
        steps[i].number = n;
    }
    return plan;
}

TransferPlan WritePlan(const TransferParams& p, const MemoryImage& image)
{
    TransferPlan plan;
    plan.write = true;
    plan.labelOf = p.writeLabel ? p.writeLabel : [](int n) { return LinkText::WritingBlock(n); };
    std::vector<PlanStep>& steps = plan.steps;
    const int shift = p.writeCount == WriteCount::OneBelow ? -1 : 0;
    const auto send = [&](int address) -> PlanStep& {
        PlanStep step;
        step.address = address;
        step.data = DataOf(p, image, address);
        steps.push_back(step);
        return steps.back();
    };
    steps.reserve(static_cast<std::size_t>(std::max(0, p.writeFrames)) * (p.namesOffset != 0 ? 2 : 1));
    for (int k = 0; k < p.writeFrames; ++k) {
        PlanStep& frame = send(WriteFrameAddress(p.writeStart, k));
        if (k > 0) {
            // The channel editor's bar reaches 100 at its last line; the
            // others' stop one frame short of it.
            frame.bar = Percent(k, p.namesOffset != 0 ? p.writeFrames - 1 : p.writeFrames);
            frame.number = k + shift;
        }
        // A name frame goes out without a word on the bar or the label.
        if (p.namesOffset != 0)
            send(WriteFrameAddress(p.writeStart + p.namesOffset, k));
    }
    if (p.writeFillsBarAtFirstFrame && !steps.empty())
        steps.front().bar = kFullBar;
    return plan;
}
