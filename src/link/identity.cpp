/*
 * Reads the radio's 50-byte identification reply at fixed offsets. IdentAccepted tests the
 * signature and terminator bytes. ParseIdentity decodes the band limits and text fields, and the
 * PanelText helpers format them for the status bar. ShowIdentity ties these together: it updates
 * the band limits only from a digit-valid reply, then writes the panels.
 */
#include "link/identity.h"

#include "core/band_limits.h"
#include "core/latin1.h"
#include "core/numbers.h"
#include "core/status_panels.h"
#include "core/tone_list.h"
#include "link/frames.h"

namespace {

constexpr int kBandsAt = 1;
constexpr int kSignatureAt = 13;
constexpr int kSignatureBytes = 4;
constexpr int kModelAt = 17;
constexpr int kModelBytes = 6;
constexpr int kVersionAt = 23;
constexpr int kVersionBytes = 6;
constexpr int kSerialAt = 33;
constexpr int kSerialBytes = 16;
constexpr int kTerminatorAt = 49;

constexpr int kBandBytes = 12;  // four limits of three digits

int Digits3(const QByteArray& reply, int at)
{
    // Each byte is one decimal digit, most significant first, so bytes 1, 3, 6 give 136. There is
    // no range check here; BandBytesAreDigits reports bytes out of range.
    return 100 * ReplyByte(reply, at) + 10 * ReplyByte(reply, at + 1) + ReplyByte(reply, at + 2);
}

bool BandBytesAreDigits(const QByteArray& reply)
{
    // Covers bytes 1..12, all four limits; one byte above 9 marks the whole set invalid.
    for (int i = kBandsAt; i < kBandsAt + kBandBytes; ++i) {
        if (ReplyByte(reply, i) > 9)
            return false;
    }
    return true;
}

QString Chars(const QByteArray& reply, int at, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += ByteToChar(ReplyByte(reply, at + i));
    return text;
}

}  // namespace

bool IdentAccepted(const QByteArray& reply)
{
    if (reply.size() < kIdentReplyBytes)
        return false;
    for (int i = 0; i < kSignatureBytes; ++i) {
        if (ReplyByte(reply, kSignatureAt + i) != ModelIdent[static_cast<std::size_t>(i)])
            return false;
    }
    return ReplyByte(reply, kTerminatorAt) == kIdentTerminator;
}

RadioIdentity ParseIdentity(const QByteArray& reply)
{
    RadioIdentity id;
    // A short reply yields the default identity with bandsValid false.
    if (reply.size() < kIdentReplyBytes)
        return id;
    id.bandsValid = BandBytesAreDigits(reply);
    // The limits are decoded even when bandsValid is false; only the check in ShowIdentity keeps
    // them out of use.
    id.vhfMin = Digits3(reply, kBandsAt);
    id.vhfMax = Digits3(reply, kBandsAt + 3);
    id.uhfMin = Digits3(reply, kBandsAt + 6);
    id.uhfMax = Digits3(reply, kBandsAt + 9);
    id.model = Chars(reply, kModelAt, kModelBytes);
    id.version = Chars(reply, kVersionAt, kVersionBytes);
    id.serial = Chars(reply, kSerialAt, kSerialBytes);
    return id;
}

QString BandPanelText(double low, double high)
{
    return SignedText(low) + QStringLiteral("--") + SignedText(high) + QStringLiteral(" MHZ");
}

QString SerialPanelText(const QString& serial)
{
    // A serial shorter than 16 characters gives shorter or empty pieces, since mid clips at the
    // string's end.
    return serial.mid(0, 6) + QStringLiteral("--") + serial.mid(6, 6) + QStringLiteral("--") + serial.mid(12, 4);
}

QString VersionPanelText(const QString& version)
{
    return version.mid(0, 2) + QLatin1Char('.') + version.mid(2, 2) + QLatin1Char('.') + version.mid(4, 1)
           + QLatin1Char('.') + version.mid(5, 1);
}

void ShowIdentity(const QByteArray& reply)
{
    if (reply.size() < kIdentReplyBytes)
        return;
    const RadioIdentity id = ParseIdentity(reply);
    if (id.bandsValid)
        SetIdentifiedBands({static_cast<double>(id.vhfMin), static_cast<double>(id.vhfMax),
                            static_cast<double>(id.uhfMin), static_cast<double>(id.uhfMax)});
    // The limits the editors check against from now on.
    StatusBar1.setText(IdentPanel::Vhf, BandPanelText(CheckedBands.vhfMin, CheckedBands.vhfMax));
    // Reads back CheckedBands rather than id, so a reply with non-digit band bytes shows the
    // limits already in force.
    StatusBar1.setText(IdentPanel::Uhf, BandPanelText(CheckedBands.uhfMin, CheckedBands.uhfMax));
    StatusBar1.setText(IdentPanel::Model, id.model);
    StatusBar1.setText(IdentPanel::Serial, SerialPanelText(id.serial));
    StatusBar1.setText(IdentPanel::Version, VersionPanelText(id.version));
}
