/*
 * Builds the protocol's outgoing frames byte by byte and finds a read reply in the bytes that have
 * arrived so far.
 */
#include "link/frames.h"

#include "link/link_state.h"

namespace {

// Only the low 8 bits are kept, so address >> 8 and address give the high and low byte: 0x2900
// gives 0x29 and then 0x00.
char Byte(int value)
{
    return static_cast<char>(static_cast<std::uint8_t>(value & 0xFF));
}

}  // namespace

int ReplyByte(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? static_cast<std::uint8_t>(bytes.constData()[i]) : -1;
}

QByteArray LinkOpenBytes()
{
    QByteArray bytes;
    for (std::uint8_t b : LinkOpenFrame)
        bytes.append(Byte(b));
    return bytes;
}

QByteArray AckByte()
{
    return QByteArray(1, Byte(kAck));
}

QByteArray ReadRequest(int address, int length, bool withAck)
{
    QByteArray bytes;
    if (withAck)
        bytes.append(Byte(kAck));
    bytes.append(Byte(kReadCommand));
    bytes.append(Byte(address >> 8));
    bytes.append(Byte(address));
    // The length travels as one byte; a 64-byte block goes as 0x40.
    bytes.append(Byte(length));
    return bytes;
}

QByteArray WriteFrame(int address, const FrameData& data, bool withAck)
{
    QByteArray bytes;
    if (withAck)
        bytes.append(Byte(kAck));
    bytes.append(Byte(kWriteCommand));
    bytes.append(Byte(address >> 8));
    bytes.append(Byte(address));
    bytes.append(Byte(kWriteBytes));
    for (std::uint8_t b : data)
        bytes.append(Byte(b));
    return bytes;
}

int LocateReadReply(const QByteArray& bytes, int address, int length)
{
    // The reply's 0x58 is tried at index 0 and then at 1. A position whose data could not all have
    // arrived is skipped, so a partial buffer gives −1 until the rest comes. For a length of 64, a
    // match at mark 1 needs at least 69 bytes and returns 5.
    for (int mark = 0; mark <= kReplyLeadBytes; ++mark) {
        const int dataStart = mark + kReplyHeaderBytes;
        if (bytes.size() < dataStart + length)
            continue;
        if (ReplyByte(bytes, mark) == kWriteCommand && ReplyByte(bytes, mark + 1) == ((address >> 8) & 0xFF)
            && ReplyByte(bytes, mark + 2) == (address & 0xFF) && ReplyByte(bytes, mark + 3) == (length & 0xFF))
            return dataStart;
    }
    return -1;
}
