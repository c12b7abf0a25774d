/*
 * Fills the one transfer engine's parameters for the FM preset page: reads and writes start at the
 * same address built from the page's high byte, and only the page's rows are kept from the
 * replies.
 */
#include "channels/fm_link.h"

namespace FmLinkText {

const BiText ReadDoneLabel{QStringLiteral(" FM 收音机参数读出正常 ！"),
                           QStringLiteral("Read FM Radio parameters in gear. ")};
const Message WriteDoneMessage{
    {QStringLiteral("向对讲机写入参数完毕 ！"), QStringLiteral("Complete Written FM parameters to the transceiver.")},
    Titles::OperatePromptUpper};
const BiText WriteDoneLabel{QStringLiteral("收音机参数写入完毕 ！"), QStringLiteral("Complete Written FM parameters ")};

}  // namespace FmLinkText

TransferParams FmTransferParams(int baseHi, std::function<void()> afterRead)
{
    // The high byte becomes a full address: 0x30 gives 0x3000, the first byte of preset 1.
    const int start = baseHi << 8;
    TransferParams p;
    p.readStart = start;
    p.writeStart = start;
    p.readBlocks = kFmReadBlocks;
    // One frame per preset row of the page.
    p.writeFrames = Area::FmPage.rows;
    // FM_FromBlock: the four replies, each one's 64 data bytes as they were
    // framed, into the 16 preset rows.
    p.kept = {{start, Area::FmPage.rows}};
    p.afterRead = std::move(afterRead);
    p.readDoneLabel = FmLinkText::ReadDoneLabel;
    p.readDoneMessage = LinkText::ReadDoneData();
    p.writeDoneMessage = FmLinkText::WriteDoneMessage;
    p.writeDoneLabel = FmLinkText::WriteDoneLabel;
    p.portError = PortErrorVariant::Long;
    p.failure = FailureReport::MessageBarLabel;
    return p;
}
