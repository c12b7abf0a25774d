/*
 * Turns edits of the channel grid into writes to the memory image: which editor each cell gets,
 * the items of each list column, and how a chosen item or typed tone becomes bytes or bit fields
 * in the channel's record row. ChannCellPolicy adapts these functions to the grid's editor
 * interface: editor choice, list opening, storing a choice, committing text, moving on after
 * Enter, and repainting. A grid row r from 1 to ChannCount maps to image row ChannRecRow(r). After
 * most stores the row is refreshed from the image, so the cells show what it holds.
 */
#include "channels/chann_edit.h"

#include "channels/chann_entry.h"
#include "core/numbers.h"

namespace {

bool IsToneColumn(int col)
{
    return col == ChannCol::RxTone || col == ChannCol::TxTone;
}

// Typed tones are taken from 60.0 to 259.9 inclusive; a value outside that range is looked up as a
// list item instead.
constexpr double kLowestTypedTone = 60.0;
constexpr double kHighestTypedTone = 259.9;

// The list items are the ToneList entries without their blanks, so they compare equal to trimmed
// cell text.
QStringList ToneItems()
{
    QStringList items;
    items.reserve(kToneCount);
    for (const QString& entry : ToneList)
        items << TrimBlanks(entry);
    return items;
}

// The items show 1 to 15, but the stored nibble is the item index, so code 1 is stored as 0 and
// code 15 as 14.
QStringList SigCodeItems()
{
    QStringList items;
    for (int i = 1; i <= 15; ++i)
        items << QString::number(i);
    return items;
}

// The low byte goes to the first byte of the pair and the high byte to the next; an RX tone is
// copied onto the TX pair after it is written.
void StoreToneWord(int r, int col, ToneWord word, MemoryImage& image)
{
    const int m = ChannRecRow(r);
    const int first = col == ChannCol::RxTone ? ChannRec::RxTone : ChannRec::TxTone;
    image(m, first) = static_cast<std::int16_t>(word.lo);
    image(m, first + 1) = static_cast<std::int16_t>(word.hi);
    if (col == ChannCol::RxTone) {
        // The TX tone follows the RX tone.
        image(m, ChannRec::TxTone) = image(m, ChannRec::RxTone);
        image(m, ChannRec::TxTone + 1) = image(m, ChannRec::RxTone + 1);
    }
}

// Replaces the bits of `mask` in image(m, byte) with `bits`.
void StoreBits(MemoryImage& image, int m, int byte, int mask, int bits)
{
    // ~mask & 0xFF keeps the result within one byte; bits is ORed in as given, not masked.
    // Example: byte 0xA5, mask 0x0F and bits 3 give 0xA3.
    image(m, byte) = static_cast<std::int16_t>((image(m, byte) & ~mask & 0xFF) | bits);
}

}  // namespace

// The Band, frequency and name cells get editors before the Band test, so they are editable on an
// empty row. The other list columns need a Band text, and the TX tone is hidden while the RX
// frequency is blank.
ChannEditor Chann_EditorFor(const CellTexts& cells, int r, int col)
{
    if (r < 1 || r > ChannCount)
        return ChannEditor::None;
    switch (col) {
    case ChannCol::Band:
        return ChannEditor::List;
    case ChannCol::RxFreq:
    case ChannCol::TxFreq:
    case ChannCol::Name:
        return ChannEditor::Text;
    default:
        break;
    }
    if (col < ChannCol::RxTone || col > ChannCol::Scrambler || CellIsBlank(cells, r, ChannCol::Band))
        return ChannEditor::None;
    if (col == ChannCol::TxTone && CellIsBlank(cells, r, ChannCol::RxFreq))
        return ChannEditor::HideBoth;
    return ChannEditor::List;
}

// A column without items gets an empty list, so no item of it can be stored.
QStringList ChannColumnItems(int col)
{
    const QString off = QStringLiteral("OFF");
    const QString on = QStringLiteral("ON");
    switch (col) {
    case ChannCol::Band:
        return {QStringLiteral("VHF/UHF")};
    case ChannCol::RxTone:
    case ChannCol::TxTone:
        return ToneItems();
    case ChannCol::Power:
        return {QStringLiteral("HIGH"), QStringLiteral("LOW")};
    case ChannCol::Width:
        return {QStringLiteral("W"), QStringLiteral("N")};
    case ChannCol::PttId:
        return {off, QStringLiteral("BOT"), QStringLiteral("EOT"), QStringLiteral("BOTH")};
    case ChannCol::BusyLock:
    case ChannCol::ScanAdd:
    case ChannCol::Scrambler:
        return {off, on};
    case ChannCol::SigCode:
        return SigCodeItems();
    case ChannCol::OptSignal:
        return {off, QStringLiteral("DTMF"), QStringLiteral("2TONE"), QStringLiteral("5TONE")};
    case ChannCol::SpMute:
        return {QStringLiteral("QT"), QStringLiteral("AND"), QStringLiteral("OR")};
    default:
        return {};
    }
}

ToneWord ChannToneItemWord(int item)
{
    return ToneIndexToWord(item);
}

void Chann_StoreChoice(CellTexts& cells, int r, int col, int item, MemoryImage& image)
{
    using namespace ChannRec;
    // Rejects columns outside RxTone..Scrambler, and item indexes outside that column's list,
    // before touching the image.
    if (col < ChannCol::RxTone || col > ChannCol::Scrambler || item < 0
        || item >= static_cast<int>(ChannColumnItems(col).size()))
        return;
    const int m = ChannRecRow(r);
    switch (col) {
    case ChannCol::RxTone:
        StoreToneWord(r, col, ChannToneItemWord(item), image);
        // Storing the RX tone also overwrote the TX tone, so the whole row is repainted.
        Chann_RefreshEdited(cells, r, image);
        break;
    case ChannCol::TxTone:
        StoreToneWord(r, col, ChannToneItemWord(item), image);
        break;
    case ChannCol::Power:
        StoreBits(image, m, Power, PowerStored, item);
        break;
    case ChannCol::Width:
        // For the flag columns, item 0 clears the flag and any other item sets it.
        StoreBits(image, m, Flags, Narrow, item == 0 ? 0 : Narrow);
        break;
    case ChannCol::PttId:
        StoreBits(image, m, Flags, PttId, item);
        break;
    case ChannCol::BusyLock:
        StoreBits(image, m, Flags, BusyLock, item == 0 ? 0 : BusyLock);
        break;
    case ChannCol::ScanAdd:
        StoreBits(image, m, Flags, ScanAdd, item == 0 ? 0 : ScanAdd);
        break;
    case ChannCol::SigCode:
        StoreBits(image, m, SigCode, LowNibble, item);
        break;
    case ChannCol::OptSignal:
        StoreBits(image, m, Signal, LowNibble, item);
        break;
    case ChannCol::SpMute:
        // Shifted into the high nibble: OR, item 2, stores 0x20.
        StoreBits(image, m, Signal, HighNibble, 16 * item);
        break;
    case ChannCol::Scrambler:
        StoreBits(image, m, Power, HighNibble, 16 * item);
        break;
    default:
        break;
    }
}

void Chann_BandCommit(CellTexts& cells, int r, const QString& editorText, MemoryImage& image)
{
    // A band text that differs after trimming erases the channel before the new text is written;
    // the same text only rewrites the cell.
    if (TrimBlanks(cells.cell(r, ChannCol::Band)) != TrimBlanks(editorText))
        Chann_Erase(cells, r, image);
    cells.setCell(r, ChannCol::Band, editorText);
}

void Chann_ToneCommit(CellTexts& cells, int r, int col, const QString& text, MemoryImage& image)
{
    const QString tone = TrimBlanks(text);
    // A number in the typed range wins over a list item with the same text.
    if (Chann_StoreTypedTone(cells, r, col, tone, image))
        return;
    // Neither a tone nor an item: nothing changes.
    const int item = ChannItemIndex(ChannColumnItems(col), tone);
    if (item >= 0) {
        Chann_StoreChoice(cells, r, col, item, image);
        Chann_RefreshEdited(cells, r, image);
    }
}

bool Chann_StoreTypedTone(CellTexts& cells, int r, int col, const QString& text, MemoryImage& image)
{
    const double f = NumericValue(text);
    if (f < kLowestTypedTone || f > kHighestTypedTone)
        return false;
    QString shown = ShortestText(f);
    // Whole numbers get ".0", so 88 shows as "88.0" while 88.5 shows as "88.5".
    if (f == IntFloor(f))
        shown += QStringLiteral(".0");
    cells.setCell(r, col, shown);
    // The tone is stored in tenths across two bytes: 88.5 gives 885, stored as low 117 and high 3,
    // and 259.9 gives 2599 (low 39, high 10).
    const int w = static_cast<int>(RoundHalfEven(f * 10));
    StoreToneWord(r, col, ToneWord{w % 256, w / 256}, image);
    Chann_RefreshEdited(cells, r, image);
    return true;
}

// Returns the first item equal to text once the item is trimmed, else -1; text itself is compared
// as given, so callers pass it trimmed.
int ChannItemIndex(const QStringList& items, const QString& text)
{
    for (int i = 0; i < items.size(); ++i) {
        if (TrimBlanks(items[i]) == text)
            return i;
    }
    return -1;
}

int ChannToneKey(int key)
{
    if ((key >= '0' && key <= '9') || key == '.' || key == 'D' || key == 'N' || key == 'I' || key == 13)
        return key;
    if (key == 'd' || key == 'n' || key == 'i')
        return key - 'a' + 'A';
    return 0;
}

std::vector<int> ChannCellPolicy::rowsOf(int row) const
{
    if (row < 1 || row > ChannCount)
        return {};
    // A grid row maps to two image rows, its record row and its name row; rows outside
    // 1..ChannCount map to none.
    return {ChannRecRow(row), ChannNameRow(row)};
}

// HideBoth also means no editor here.
CellEditor ChannCellPolicy::editorFor(int row, int col) const
{
    switch (Chann_EditorFor(cells_, row, col)) {
    case ChannEditor::Text:
        return CellEditor::Text;
    case ChannEditor::List:
        return CellEditor::List;
    case ChannEditor::None:
    case ChannEditor::HideBoth:
        break;
    }
    return CellEditor::None;
}

CellListOpening ChannCellPolicy::listFor(int row, int col) const
{
    // A tone cell's list opens with an empty field over the whole list.
    return {ChannColumnItems(col), kNoItem, IsToneColumn(col) ? QString() : cells_.cell(row, col)};
}

bool ChannCellPolicy::listTakesTyping(int col) const
{
    return IsToneColumn(col);
}

void ChannCellPolicy::storeChoice(int row, int col, int item, const QString& text)
{
    if (col == ChannCol::Band) {
        Chann_BandCommit(cells_, row, text, image_);
        return;
    }
    Chann_StoreChoice(cells_, row, col, item, image_);
    // An empty channel keeps nothing of a choice made in its row.
    Chann_RefreshEdited(cells_, row, image_);
}

CellCommit ChannCellPolicy::commit(int row, int col, CellEditor /*editor*/, const QString& text)
{
    EntryOutcome out;
    switch (col) {
    case ChannCol::Band:
        Chann_BandCommit(cells_, row, text, image_);
        return {};
    case ChannCol::RxTone:
    case ChannCol::TxTone:
        Chann_ToneCommit(cells_, row, col, text, image_);
        return {};
    case ChannCol::RxFreq:
        out = Chann_RxCommit(cells_, row, text, bands_, image_);
        break;
    case ChannCol::TxFreq:
        out = Chann_TxCommit(cells_, row, text, bands_, image_);
        break;
    case ChannCol::Name:
        // A name too long is cut and stored: its message refuses nothing.
        out = Chann_NameCommit(cells_, row, text, image_);
        return {out.message, false, false};
    default:
        return {};  // the choice was stored when it was made
    }
    // For the frequencies any message also refuses the entry, and the outcome's grid-focus request
    // passes through.
    return {out.message, out.message.has_value(), out.gridFocus};
}

CellEnter ChannCellPolicy::enter(int row, int col, CellEditor editor, const QString& text)
{
    using Then = CellEnter::Then;
    // A list in RxTone..Scrambler moves on to the next column; the Band list stays where it is.
    if (editor == CellEditor::List) {
        if (col >= ChannCol::RxTone && col <= ChannCol::Scrambler)
            return {.then = Then::MoveOn, .row = row, .col = col + 1};
        return {};
    }
    if (col == ChannCol::Name)
        return {.then = Then::Hide};
    if (col != ChannCol::RxFreq && col != ChannCol::TxFreq)
        return {};
    // Enter in RX moves to the TX cell, carrying the outcome's editor text, prepared state and
    // message with it.
    const EntryOutcome out = col == ChannCol::RxFreq ? Chann_RxEnter(cells_, row, text, bands_, image_)
                                                     : Chann_TxEnter(cells_, row, text, bands_, image_);
    CellEnter step{.then = Then::MoveOn,
                   .row = row,
                   .col = ChannCol::TxFreq,
                   .text = out.editorText,
                   .prepared = out.prepared,
                   .message = out.message};
    if (col == ChannCol::TxFreq) {
        if (CellIsBlank(cells_, row, ChannCol::RxFreq) && CellIsBlank(cells_, row, ChannCol::TxFreq)) {
            // No channel here: on to the band cell of the next row.
            step.col = ChannCol::Band;
            // qMin keeps the last row on itself: Enter on row ChannCount goes to that row's Band
            // cell.
            step.row = qMin(row + 1, ChannCount);
        } else {
            step.col = ChannCol::TxFreq + 1;
        }
    }
    return step;
}

void ChannCellPolicy::paintRow(int row, int col)
{
    // Every column but Band repaints the row from the image.
    if (col != ChannCol::Band)
        Chann_Refresh(cells_, row, image_);
}
