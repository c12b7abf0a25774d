/*
 * Maps the two records of a channel row in the image, the main record and the name record, to the
 * grid's cell texts, and writes new-channel or erased state back. Chann_Show decodes the BCD
 * frequencies, the tone words through the tone list, and the attribute fields from their nibbles
 * and flag bits; Chann_Refresh adds the name. A channel counts as empty while the first RX
 * frequency byte of its main record is erased. Chann_Default, Chann_Delete and Chann_Erase change
 * cells and records together.
 */
#include "channels/chann_grid.h"

#include "core/freq_codec.h"
#include "core/latin1.h"
#include "core/numbers.h"
#include "core/tone_list.h"

const BiText ChannGridFormat{
    QStringLiteral("^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^信道带宽|"
                   "^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称"),
    QStringLiteral("^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|^ W/N |"
                   "^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name")};

namespace {

// The texts of the attribute cells by stored value; a value past the end of
// a list shows an empty cell.
const QStringList kSignalTexts{QStringLiteral("OFF"), QStringLiteral("DTMF"), QStringLiteral("2TONE"),
                               QStringLiteral("5TONE")};
const QStringList kSquelchTexts{QStringLiteral("QT"), QStringLiteral("AND"), QStringLiteral("OR")};
const QStringList kOffOn{QStringLiteral("OFF"), QStringLiteral("ON")};
const QStringList kPttIdTexts{QStringLiteral("OFF"), QStringLiteral("BOT"), QStringLiteral("EOT"),
                              QStringLiteral("BOTH")};
constexpr int kSigCodes = 15;  // stored 0..14, shown "1".."15"

// Hands the four consecutive bytes from `first` to BCDToFreq.
QString FreqText(const MemoryImage& image, int row, int first)
{
    return BCDToFreq(image(row, first), image(row, first + 1), image(row, first + 2), image(row, first + 3));
}

void EmptyCells(CellTexts& cells, int r, int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol; ++c)
        cells.setCell(r, c, QString());
}

void EraseRecords(int r, MemoryImage& image)
{
    image.fillRows(ChannRecRow(r), ChannRecRow(r), kErased);
    image.fillRows(ChannNameRow(r), ChannNameRow(r), kErased);
}

}  // namespace

// A word that is off, or has a non-zero high byte, is shown by ToneWordText. Otherwise the low
// byte is a DCS number, shown from ToneList at index number + 50 (the same offset
// ChannToneItemWord uses); numbers outside 1..kDcsNumbers show an empty cell. The RX column keeps
// the entry's blanks, the TX column drops them.
QString ChannToneText(int lo, int hi, int col)
{
    const ToneWord word{lo, hi};
    if (ToneWordIsOff(word) || hi != 0)
        return ToneWordText(word);
    if (lo < 1 || lo > kDcsNumbers)
        return {};
    const QString entry = ToneList.value(lo + 50);
    return col == ChannCol::RxTone ? entry : TrimBlanks(entry);
}

// A name whose first byte is erased is no name. Otherwise bytes that are not name characters are
// skipped, so the bytes A, erased, B read as "AB".
QString ChannNameText(const MemoryImage& image, int nameRow)
{
    if (image(nameRow, ChannNameRec::Name) == kErased)
        return {};
    QString name;
    for (int i = 0; i < ChannNameRec::NameLength; ++i) {
        const int code = image(nameRow, ChannNameRec::Name + i);
        if (IsNameChar(code))
            name += ByteToChar(code);
    }
    return name;
}

bool ChannEmpty(int r, const MemoryImage& image)
{
    return image(ChannRecRow(r), ChannRec::RxFreq) == kErased;
}

void Chann_Show(CellTexts& cells, int r, const MemoryImage& image)
{
    using namespace ChannRec;
    // An empty channel clears the band through scrambler cells; the name cell is left to
    // Chann_Refresh.
    if (ChannEmpty(r, image)) {
        EmptyCells(cells, r, ChannCol::Band, ChannCol::Scrambler);
        return;
    }
    const int m = ChannRecRow(r);
    cells.setCell(r, ChannCol::RxFreq, FreqText(image, m, RxFreq));
    cells.setCell(r, ChannCol::RxTone, ChannToneText(image(m, RxTone), image(m, RxTone + 1), ChannCol::RxTone));
    // An erased TX frequency marks a receive-only channel: its TX tone bytes are not read.
    if (image(m, TxFreq) == kErased) {
        cells.setCell(r, ChannCol::TxFreq, QString());
        cells.setCell(r, ChannCol::TxTone, QString());
    } else {
        cells.setCell(r, ChannCol::TxFreq, FreqText(image, m, TxFreq));
        cells.setCell(r, ChannCol::TxTone, ChannToneText(image(m, TxTone), image(m, TxTone + 1), ChannCol::TxTone));
    }
    cells.setCell(r, ChannCol::Band, kBandCellText);

    // Only 0..14 are shown, as "1".."15"; a nibble of 15 shows an empty cell.
    const int sigCode = image(m, SigCode) & LowNibble;
    cells.setCell(r, ChannCol::SigCode, sigCode < kSigCodes ? QString::number(sigCode + 1) : QString());
    // The Signal byte holds the option signalling in its low nibble and the squelch mode in its
    // high nibble: 0x12 shows "2TONE" and "AND".
    cells.setCell(r, ChannCol::OptSignal, kSignalTexts.value(image(m, Signal) & LowNibble));
    cells.setCell(r, ChannCol::SpMute, kSquelchTexts.value((image(m, Signal) & HighNibble) / 16));
    cells.setCell(r, ChannCol::Scrambler, kOffOn.value((image(m, Power) & HighNibble) / 16));
    cells.setCell(r, ChannCol::Power,
                  (image(m, Power) & PowerShown) == PowerLow ? QStringLiteral("LOW") : QStringLiteral("HIGH"));

    const int flags = image(m, Flags);
    cells.setCell(r, ChannCol::PttId, kPttIdTexts.value(flags & PttId));
    cells.setCell(r, ChannCol::ScanAdd, kOffOn.value((flags & ScanAdd) != 0 ? 1 : 0));
    cells.setCell(r, ChannCol::BusyLock, kOffOn.value((flags & BusyLock) != 0 ? 1 : 0));
    cells.setCell(r, ChannCol::Width, (flags & Narrow) != 0 ? QStringLiteral("N") : QStringLiteral("W"));
}

void Chann_Refresh(CellTexts& cells, int r, const MemoryImage& image)
{
    Chann_Show(cells, r, image);
    cells.setCell(r, ChannCol::Name, ChannEmpty(r, image) ? QString() : ChannNameText(image, ChannNameRow(r)));
}

// After an edit, a record whose RX byte is still erased has its band cell, settings cells and both
// records cleared before the repaint.
void Chann_RefreshEdited(CellTexts& cells, int r, MemoryImage& image)
{
    if (ChannEmpty(r, image))
        Chann_Delete(cells, r, image);
    Chann_Refresh(cells, r, image);
}

void Chann_Default(CellTexts& cells, int r, MemoryImage& image)
{
    // One text per column from the RX tone to the name, in column order: tones OFF, power HIGH,
    // width W, PTT-ID OFF, busy lock OFF, scan add ON, signal code 1, option signalling OFF,
    // squelch QT, scrambler OFF and an empty name.
    const QStringList texts{QStringLiteral("OFF"), QStringLiteral("OFF"), QStringLiteral("HIGH"), QStringLiteral("W"),
                            QStringLiteral("OFF"), QStringLiteral("OFF"), QStringLiteral("ON"),   QStringLiteral("1"),
                            QStringLiteral("OFF"), QStringLiteral("QT"),  QStringLiteral("OFF"),  QString()};
    for (int i = 0; i < texts.size(); ++i)
        cells.setCell(r, ChannCol::RxTone + i, texts[i]);
    const int m = ChannRecRow(r);
    // Only the bytes from RxTone up to Flags, and Flags itself, are written; the frequency bytes
    // are left to the caller.
    for (int b = ChannRec::RxTone; b < ChannRec::Flags; ++b)
        image(m, b) = ChannRec::NewSettings;
    image(m, ChannRec::Flags) = ChannRec::NewFlags;
    image.fillRows(ChannNameRow(r), ChannNameRow(r), kErased);
}

void Chann_Delete(CellTexts& cells, int r, MemoryImage& image)
{
    // Empties the band cell and the RX tone through name cells but not the frequency cells, which
    // every caller sets itself.
    cells.setCell(r, ChannCol::Band, QString());
    EmptyCells(cells, r, ChannCol::RxTone, ChannCol::Name);
    EraseRecords(r, image);
}

// Keeps the band cell but empties everything from the RX frequency to the name, so the band commit
// can then put the new band text in it.
void Chann_Erase(CellTexts& cells, int r, MemoryImage& image)
{
    EmptyCells(cells, r, ChannCol::RxFreq, ChannCol::Name);
    EraseRecords(r, image);
}
