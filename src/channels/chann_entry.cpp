/*
 * Implements what leaving or pressing Enter in the RX, TX and name cells does. Each routine checks
 * the typed text against the band limits, updates the row's cells, writes the row's main or name
 * record into the image, and returns an EntryOutcome with the editor text and any message. A
 * rejected frequency is replaced by VhfLowLimitText; a blank RX deletes the channel and a blank TX
 * makes it receive-only. The Enter routines only reshape the cells, plus the settings for a new or
 * rejected entry, and never write a frequency: the commit of the move that follows stores what
 * they leave.
 */
#include "channels/chann_entry.h"

#include "core/freq_codec.h"
#include "core/numbers.h"

namespace {

constexpr int kFreqChars = 9;     // "145.00000"
constexpr int kLowFreqChars = 8;  // "88.90000", below 100 MHz
constexpr double kThreeDigitMhz = 100;
// Each band's accepted range runs past its high limit by this much, exclusive: with a VHF high
// limit of 174, 174.9 passes and 175 is refused.
constexpr double kBandHeadroomMhz = 1;

// An empty text and a text of blanks only both count as blank.
bool Blank(const QString& text)
{
    return TrimBlanks(text).isEmpty();
}

// PutFreq takes its text by reference and leaves the snapped value in it:
// the channel editor hands it a copy.
void StoreFreq(QString text, int r, int first, MemoryImage& image)
{
    PutFreq(text, ChannRecRow(r), first, image);
}

// Erases both bytes of the main record's TX tone word; called by the TX commits and the rejected
// TX Enter, together with an OFF or empty TX tone cell.
void ToneOff(int r, MemoryImage& image)
{
    image(ChannRecRow(r), ChannRec::TxTone) = kErased;
    image(ChannRecRow(r), ChannRec::TxTone + 1) = kErased;
}

// The cells an Enter preparation may change.
QStringList EnterCells(const CellTexts& cells, int r)
{
    // Kept in this fixed order so the before and after lists compare cell by cell, and a change in
    // any of the three sets prepared.
    return {cells.cell(r, ChannCol::RxFreq), cells.cell(r, ChannCol::TxFreq), cells.cell(r, ChannCol::TxTone)};
}

// Appends zeros on the right until the text reaches the length; a longer text comes back
// unchanged.
QString PaddedWithZeros(QString text, int length)
{
    while (text.size() < length)
        text += QLatin1Char('0');
    return text;
}

}  // namespace

// With limits VHF 136..174 and UHF 400..480: 174.9 and 480.5 pass, 135 and 481 fail, and 300 fails
// in the gap; when the VHF high limit plus one reaches the UHF low limit, there is no gap.
bool ChannFreqAccepted(double f, const BandLimits& bands)
{
    if (f < bands.vhfMin || f >= bands.uhfMax + kBandHeadroomMhz)
        return false;
    // Refuses the gap from the VHF high limit plus one up to, but not including, the UHF low
    // limit.
    return !(f >= bands.vhfMax + kBandHeadroomMhz && f < bands.uhfMin);
}

bool ChannFreqTextAccepted(const QString& typed, const BandLimits& bands)
{
    return ChannFreqAccepted(NumericValue(typed), bands) && ChannFreqAccepted(RasterFreq(typed), bands);
}

QString VhfLowLimitText(const BandLimits& bands)
{
    // Worked through: a limit of 140 gives "140", then "140.0", then "140.00000"; 88 gives
    // "88.00000"; a text such as "136.5" has another length and is returned as it is.
    QString s = ShortestText(bands.vhfMin);
    if (s.size() == 3)
        return PaddedWithZeros(s + QStringLiteral(".0"), kFreqChars);
    if (s.size() == 2)
        return PaddedWithZeros(s + QStringLiteral(".0"), kLowFreqChars);
    return s;
}

QString ChannCompletedFreq(const QString& typed, double f)
{
    // The numeric value ignores blanks, so the completed text drops them: a
    // stray blank must not let the zeros land in front of the point.
    QString s = typed;
    s.remove(QLatin1Char(' '));
    // Characters past the ninth are dropped: "145.1234567" becomes "145.12345", which already has
    // its point and needs no padding.
    s = s.left(kFreqChars);
    // "145" and "14" get ".0" and then their zeros; a point for any other
    // text without one keeps the zeros behind it as well.
    if (!s.contains(QLatin1Char('.')))
        s += QLatin1Char('.');
    // The value, not the text, picks the width: "88.9" with f 88.9 becomes "88.90000", eight
    // characters.
    return PaddedWithZeros(s, f >= kThreeDigitMhz ? kFreqChars : kLowFreqChars);
}

namespace ChannEntryText {

Message RxOutOfRange()
{
    return {{QStringLiteral("接收频率超出范围 ！"), QStringLiteral("Over the range of receive frequency .")},
            Titles::OperatePromptLower};
}

Message TxBeforeRx()
{
    return {{QStringLiteral("请先输入接收频率 ！"), QStringLiteral("Please input the receive frequency in advance.")},
            Titles::OperatePromptLower};
}

Message TxOutOfRange()
{
    return {{QStringLiteral("发射频率超出范围 ！"), QStringLiteral("Over the range of transmit frequency .")},
            Titles::OperatePromptLower};
}

// Unlike the three frequency messages, the name message carries the upper prompt title.
Message NameTooLong()
{
    return {
        {QStringLiteral("信道名称的字符个数最大为 6 位 ！"), QStringLiteral("The letter of channel name max 6 bit . ")},
        Titles::OperatePromptUpper};
}

}  // namespace ChannEntryText

EntryOutcome Chann_RxCommit(CellTexts& cells, int r, const QString& typed, const BandLimits& bands, MemoryImage& image)
{
    // The editor keeps the typed text unless a rejection replaces it.
    EntryOutcome out;
    out.editorText = typed;
    if (!ChannFreqTextAccepted(typed, bands)) {
        // A blank entry empties both frequency cells, erases both records and repaints the row as
        // empty.
        if (Blank(typed)) {
            cells.setCell(r, ChannCol::RxFreq, QString());
            cells.setCell(r, ChannCol::TxFreq, QString());
            Chann_Delete(cells, r, image);
            Chann_Refresh(cells, r, image);
            return out;
        }
        // For a channel not yet in the image, Chann_Default writes the new-channel settings and
        // the TX record also gets the low limit, so the row becomes a complete simplex channel.
        out.message = ChannEntryText::RxOutOfRange();
        out.editorText = VhfLowLimitText(bands);
        cells.setCell(r, ChannCol::RxFreq, out.editorText);
        if (ChannEmpty(r, image)) {
            Chann_Default(cells, r, image);
            StoreFreq(out.editorText, r, ChannRec::TxFreq, image);
        }
        // An existing channel keeps its TX frequency here.
        StoreFreq(out.editorText, r, ChannRec::RxFreq, image);
        // Repaints from the record; if the RX byte is still erased the row's leftovers are deleted
        // first.
        Chann_RefreshEdited(cells, r, image);
        return out;
    }

    // A blank RX cell means the row holds no channel yet, so it gets the new-channel cells and
    // settings before any frequency is written.
    if (CellIsBlank(cells, r, ChannCol::RxFreq))
        Chann_Default(cells, r, image);
    cells.setCell(r, ChannCol::RxFreq, typed);
    // Every accepted RX entry makes the channel simplex; a TX frequency of
    // its own is typed afterwards.
    StoreFreq(typed, r, ChannRec::TxFreq, image);
    // Only a TX cell that was blank is filled here, and only then does the grid take the focus.
    if (CellIsBlank(cells, r, ChannCol::TxFreq)) {
        cells.setCell(r, ChannCol::TxFreq, cells.cell(r, ChannCol::RxFreq));
        out.gridFocus = true;
    }
    StoreFreq(cells.cell(r, ChannCol::RxFreq), r, ChannRec::RxFreq, image);
    // The repaint reads the record, so a TX cell that showed an older frequency now shows the RX
    // one just written.
    Chann_RefreshEdited(cells, r, image);
    return out;
}

EntryOutcome Chann_TxCommit(CellTexts& cells, int r, const QString& typed, const BandLimits& bands, MemoryImage& image)
{
    EntryOutcome out;
    out.editorText = typed;
    // A non-blank TX without an RX is refused: the editor is cleared and nothing is stored. A
    // blank TX with a blank RX goes on to the blank case.
    if (CellIsBlank(cells, r, ChannCol::RxFreq) && !Blank(typed)) {
        out.message = ChannEntryText::TxBeforeRx();
        out.editorText.clear();
        return out;
    }
    const int m = ChannRecRow(r);
    if (!ChannFreqTextAccepted(typed, bands)) {
        if (Blank(typed)) {
            // Receive-only: no TX frequency and no TX tone.
            cells.setCell(r, ChannCol::TxFreq, QString());
            cells.setCell(r, ChannCol::TxTone, QString());
            // All four BCD bytes of the TX frequency are erased, so Chann_Show leaves both TX
            // cells empty.
            for (int b = ChannRec::TxFreq; b < ChannRec::TxFreq + 4; ++b)
                image(m, b) = kErased;
            ToneOff(r, image);
            Chann_RefreshEdited(cells, r, image);
            return out;
        }
        // A rejected TX is stored as the VHF low limit with its tone off; the RX part of the
        // record stays as it was.
        out.message = ChannEntryText::TxOutOfRange();
        out.editorText = VhfLowLimitText(bands);
        cells.setCell(r, ChannCol::TxFreq, out.editorText);
        cells.setCell(r, ChannCol::TxTone, QStringLiteral("OFF"));
        StoreFreq(out.editorText, r, ChannRec::TxFreq, image);
        ToneOff(r, image);
        Chann_RefreshEdited(cells, r, image);
        return out;
    }
    cells.setCell(r, ChannCol::TxFreq, typed);
    StoreFreq(cells.cell(r, ChannCol::TxFreq), r, ChannRec::TxFreq, image);
    Chann_RefreshEdited(cells, r, image);
    return out;
}

EntryOutcome Chann_NameCommit(CellTexts& cells, int r, const QString& typed, MemoryImage& image)
{
    EntryOutcome out;
    out.editorText = typed;
    // The message only reports the length; the name is still cut and stored below.
    if (TrimBlanks(typed).size() > ChannNameRec::NameLength)
        out.message = ChannEntryText::NameTooLong();
    // A row without a channel gets no name.
    if (CellIsBlank(cells, r, ChannCol::Band))
        out.editorText.clear();

    QString name = TrimBlanks(out.editorText).left(ChannNameRec::NameLength);
    // Character by character, so that the name keeps its length.
    for (QChar& ch : name)
        ch = ch.toUpper();
    // Trims again because the cut can leave a blank at the end: "ABCDE FG" becomes "ABCDE " and
    // then "ABCDE".
    name = TrimBlanks(name);
    cells.setCell(r, ChannCol::Name, name);

    const int n = ChannNameRow(r);
    // Each of the NameLength bytes is written. A character that is not a name character, or a
    // position past the name, becomes kErased in place, so the characters after it keep their
    // positions.
    for (int j = 0; j < ChannNameRec::NameLength; ++j) {
        const int code = j < name.size() ? name.at(j).unicode() : kErased;
        image(n, ChannNameRec::Name + j) = static_cast<std::int16_t>(IsNameChar(code) ? code : kErased);
    }
    // The row then shows the name as the record holds it (Chann_Refresh).
    return out;
}

EntryOutcome Chann_RxEnter(CellTexts& cells, int r, const QString& typed, const BandLimits& bands, MemoryImage& image)
{
    EntryOutcome out;
    // Taken before any change, so prepared can tell whether this preparation altered the row.
    const QStringList before = EnterCells(cells, r);
    const double f = NumericValue(typed);
    // Enter tests only the typed value; the raster test of ChannFreqTextAccepted is left to the
    // commit.
    if (!ChannFreqAccepted(f, bands) && !Blank(typed)) {
        out.message = ChannEntryText::RxOutOfRange();
        cells.setCell(r, ChannCol::RxFreq, VhfLowLimitText(bands));
        if (ChannEmpty(r, image))
            Chann_Default(cells, r, image);
    } else if (!ChannFreqAccepted(f, bands)) {
        cells.setCell(r, ChannCol::RxFreq, QString());
        cells.setCell(r, ChannCol::TxFreq, QString());
        // A blank RX deletes the channel; an empty row keeps its bytes.
        if (!ChannEmpty(r, image))
            Chann_Delete(cells, r, image);
    } else {
        // An accepted value is completed in the cell: "145" becomes "145.00000", and the commit
        // then stores that text.
        if (CellIsBlank(cells, r, ChannCol::RxFreq))
            Chann_Default(cells, r, image);
        cells.setCell(r, ChannCol::RxFreq, ChannCompletedFreq(typed, f));
    }
    out.editorText = cells.cell(r, ChannCol::RxFreq);
    // A blank TX cell copies the RX cell; after the blank branch both stay empty.
    if (CellIsBlank(cells, r, ChannCol::TxFreq))
        cells.setCell(r, ChannCol::TxFreq, cells.cell(r, ChannCol::RxFreq));
    // Typing "145.00000" into an existing channel whose TX cell is already set changes nothing, so
    // prepared is false.
    out.prepared = out.editorText != typed || EnterCells(cells, r) != before;
    return out;
}

EntryOutcome Chann_TxEnter(CellTexts& cells, int r, const QString& typed, const BandLimits& bands, MemoryImage& image)
{
    EntryOutcome out;
    const QStringList before = EnterCells(cells, r);
    const double f = NumericValue(typed);
    // Refused while RX is blank: no cell changes, and the editor text becomes the TX cell as it
    // stands.
    if (CellIsBlank(cells, r, ChannCol::RxFreq) && !Blank(typed)) {
        out.message = ChannEntryText::TxBeforeRx();
    } else if (!ChannFreqAccepted(f, bands) && !Blank(typed)) {
        out.message = ChannEntryText::TxOutOfRange();
        cells.setCell(r, ChannCol::TxFreq, VhfLowLimitText(bands));
        cells.setCell(r, ChannCol::TxTone, QStringLiteral("OFF"));
        ToneOff(r, image);
    } else if (Blank(typed)) {
        cells.setCell(r, ChannCol::TxFreq, QString());
        cells.setCell(r, ChannCol::TxTone, QString());
    } else {
        cells.setCell(r, ChannCol::TxFreq, ChannCompletedFreq(typed, f));
    }
    out.editorText = cells.cell(r, ChannCol::TxFreq);
    out.prepared = out.editorText != typed || EnterCells(cells, r) != before;
    return out;
}
