/*
 * Fills the DTMF window's TransferParams. Reads and writes both start at the DTMF area's address.
 * A read takes kDtmfReadBlocks blocks and a write sends one frame per area row. Only that area is
 * kept, and the window's redraw and completion texts are carried along.
 */
#include "link/dtmf_transfer.h"

namespace DtmfText {

const BiText ReadDoneLabel{QStringLiteral("DTMF 信令参数读出正常 ！"),
                           QStringLiteral("Read DTMF Signal parameters in gear. ")};
const Message WriteDoneMessage{{QStringLiteral("向对讲机写入 DTMF 信令参数完毕 ！"),
                                QStringLiteral("Complete Written DTMF Signal parameters to the transceiver.")},
                               Titles::OperatePromptUpper};
const BiText WriteDoneLabel{QStringLiteral("DTMF 信令参数写入完毕 ！"),
                            QStringLiteral("Complete Written DTMF Signal parameters ")};

}  // namespace DtmfText

TransferParams DtmfTransferParams(std::function<void()> afterRead)
{
    TransferParams p;
    p.readStart = Area::Dtmf.address;
    p.writeStart = Area::Dtmf.address;
    p.readBlocks = kDtmfReadBlocks;
    // The 32 frames of 16 bytes cover the same 512 bytes as the 8 reads of 64.
    p.writeFrames = Area::Dtmf.rows;
    p.kept = {Area::Dtmf};
    p.afterRead = std::move(afterRead);
    p.readDoneLabel = DtmfText::ReadDoneLabel;
    p.readDoneMessage = LinkText::ReadDoneData();
    p.writeDoneMessage = DtmfText::WriteDoneMessage;
    p.writeDoneLabel = DtmfText::WriteDoneLabel;
    return p;
}
