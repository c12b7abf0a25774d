/*
 * Supplies the transfer engine's parameters for the whole-image read and write, plus the checks
 * the write needs before it starts. The two Params functions only fill TransferParams from the
 * area table and fixed texts. PrepareWholeWrite runs the band check, rewrites the five-tone
 * tables, then scans the rows to be sent, returning the first message met.
 */
#include "link/whole_image.h"

#include "core/five_tone_tables.h"
#include "core/freq_codec.h"
#include "link/link_texts.h"
#include "link/link_timing.h"

namespace {

// Blocks 0..199 (0x0000..0x31FF), block 0 asked for twice: the first reply
// lands in row 1, block k in row k + 2. Image_FromBlocks keeps the 197
// blocks of 0x0000..0x313F (rows 2..198) in image rows 0..787.
constexpr int kReadBlocks = 200;
// This is the wait after a write frame gets no reply; with no retries, it only delays the failure
// report.
constexpr int kWriteFailureDelayMs = 5000;

const BiText kReadDoneLabel{QStringLiteral("数据读出正常 ！"), QStringLiteral("Read Data is Ok ！")};
const Message kReadDoneMessage{
    {QStringLiteral("从对讲机中读取数据完毕 ！"), QStringLiteral("Complete reading data from the transceiver.")},
    Titles::OperatePromptLower};
const BiText kWriteDoneLabel{QStringLiteral("参数写入完毕 ！"), QStringLiteral("Data Writed ！")};
const Message kWriteDoneMessage{
    {QStringLiteral("向对讲机写入数据完毕 ！"), QStringLiteral("Complete Written the data to transceiver.")},
    Titles::OperatePromptLower};

}  // namespace

TransferParams WholeReadParams()
{
    TransferParams p;
    p.readStart = Area::WholeRead.address;
    p.readBlocks = kReadBlocks;
    p.firstBlockTwice = true;
    p.kept = {Area::WholeRead};
    p.ackPasswordAlone = false;
    p.readCount = ReadCount::ReplyTaken;
    p.readDoneFillsBar = false;
    p.readDoneLabelFirst = false;
    p.readDoneLabel = kReadDoneLabel;
    p.readDoneMessage = kReadDoneMessage;
    p.portError = PortErrorVariant::Long;
    p.failure = FailureReport::MessageBarLabel;
    return p;
}

TransferParams WholeWriteParams()
{
    TransferParams p;
    p.writeStart = Area::WholeWrite.address;
    p.writeFrames = Area::WholeWrite.rows;
    p.writeRetries = 0;
    p.retryDelayMs = kWriteFailureDelayMs;
    p.identPauseMs = kPauseOf4000StepsMs;
    p.writeDoneMessage = kWriteDoneMessage;
    p.writeDoneLabel = kWriteDoneLabel;
    p.portError = PortErrorVariant::Long;
    p.failure = FailureReport::ClearedBarMessageLabel;
    return p;
}

int FirstRowNotBytes(const MemoryImage& image)
{
    // Rows are checked one at a time in ascending order, so the lowest offending row is reported;
    // a clean range falls through to -1.
    for (int row = Area::WholeWrite.firstRow(); row <= Area::WholeWrite.lastRow(); ++row) {
        if (!image.rowsHoldBytes(row, row))
            return row;
    }
    return -1;
}

std::optional<Message> PrepareWholeWrite(const BandLimits& bands, MemoryImage& image)
{
    // kNoChannel means every channel is in band; any other value is the channel named in the
    // message.
    if (const int channel = FindOutOfBandChannel(image, bands); channel != kNoChannel)
        return LinkText::OutOfBand(channel);
    InitFiveToneTables(image);
    // The byte check runs after the tone tables are rewritten, so it covers the rows exactly as
    // they will be sent.
    if (const int row = FirstRowNotBytes(image); row >= 0)
        return WholeText::NotBytes(row);
    return std::nullopt;
}

namespace WholeText {

// The row shown is the image row as FirstRowNotBytes counts it, starting at 0.
Message NotBytes(int row)
{
    const QString n = QString::number(row);
    return {{QStringLiteral("数据第 ") + n + QStringLiteral(" 行含有超出 0..255 的数值，未向对讲机写入数据 ！"),
             QStringLiteral("Row ") + n
                 + QStringLiteral(" of the data holds a value out of 0..255, nothing is written to the transceiver.")},
            Titles::OperatePromptLower};
}

}  // namespace WholeText
