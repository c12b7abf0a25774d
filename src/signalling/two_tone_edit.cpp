/*
 * Checks and stores the frequencies typed in the two-tone window, and supplies the cell policies
 * of its encode and decode grids. The key filters pass only digits, a point and Enter. A commit
 * reads the text's leading number and stores it when it lies within 300..3000 Hz; otherwise it
 * zeroes or erases the bytes and gives the range message, but only for non-blank text. Each policy
 * maps grid rows to image rows, picks the editor, stores the value, and repaints the whole row
 * from the image.
 */
#include "signalling/two_tone_edit.h"

#include "core/box_leave.h"
#include "core/numbers.h"
#include "core/two_tone_defaults.h"
#include "signalling/signal_texts.h"
#include "signalling/two_tone_area.h"

namespace TwoToneText {

Message FreqRange()
{
    return {
        {QStringLiteral("频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"), QStringLiteral("Frequency range 300Hz to 3000Hz")},
        SignalText::EntryTitle};
}

}  // namespace TwoToneText

namespace {

constexpr int kEnter = 13;  // the character code of Enter, as the key handlers get it
// A tone box takes no key once it holds 7 characters.
constexpr int kToneBoxFull = 6;

bool InRange(double hz)
{
    return hz >= kTwoToneMinHz && hz <= kTwoToneMaxHz;
}

// Blank text clears the field with no message; any other out-of-range text, such as "5000", gets
// the range message.
std::optional<Message> Refused(const QString& text)
{
    if (TrimBlanks(text).isEmpty())
        return std::nullopt;
    return TwoToneText::FreqRange();
}

}  // namespace

int TwoToneEncodeKey(int key)
{
    const bool digit = key >= '0' && key <= '9';
    return digit || key == '.' || key == kEnter ? key : 0;
}

int TwoToneToneKey(int key, const QString& boxText)
{
    if (TrimBlanks(boxText).size() > kToneBoxFull)
        return 0;
    return TwoToneEncodeKey(key);
}

std::optional<Message> TwoTone_EncodeCommit(int r, int c, const QString& text, MemoryImage& image)
{
    const int row = kTwoToneEncRow + r - 1;
    const int at = c == 1 ? 0 : kTwoToneSecondToneAt;
    const double v = LeadingDigitsValue(text);
    int hz = 0;
    std::optional<Message> message;
    // Rounds half up: 1981.5 stores 1982 as bytes 190 and 7. An out-of-range or blank entry stores
    // 0, which the cell then shows as empty.
    if (InRange(v))
        hz = static_cast<int>(IntFloor(v + 0.5));
    else
        message = Refused(text);
    image(row, at) = static_cast<std::int16_t>(hz % 256);
    image(row, at + 1) = static_cast<std::int16_t>(hz / 256);
    return message;
}

std::optional<Message> TwoTone_ToneCommit(int x, int t, const QString& text, MemoryImage& image)
{
    // A box left as it shows the tone set holds no edit: a word out of
    // range (8000 Hz), or a blank over 00 00 with a period word, stays.
    if (BoxShowsHeld(text, TwoToneSetText(x, t, image)))
        return std::nullopt;
    const double f = RoundHalfEven(LeadingDigitsValue(text));
    if (InRange(f)) {
        PutTwoToneFreq(kTwoToneSetPage, x, t, static_cast<int>(f), image);
        return std::nullopt;
    }
    // An out-of-range entry, blank included, erases both the tone's frequency word and its period
    // word: tone 2 clears bytes 4, 5, 12 and 13.
    const int row = kTwoToneSetRow + x;
    for (int at : {2 * t, 2 * t + 1, kTwoTonePeriodAt + 2 * t, kTwoTonePeriodAt + 2 * t + 1})
        image(row, at) = kErased;
    return Refused(text);
}

std::vector<int> TwoToneEncodeCells::rowsOf(int row) const
{
    if (row < 1 || row > kTwoToneEntries)
        return {};
    return {kTwoToneEncRow + row - 1};
}

CellEditor TwoToneEncodeCells::editorFor(int row, int col) const
{
    const bool data = row >= 1 && row <= kTwoToneEntries && col >= 1 && col <= kTwoToneEncodeCols;
    return data ? CellEditor::Text : CellEditor::None;
}

CellCommit TwoToneEncodeCells::commit(int row, int col, CellEditor /*editor*/, const QString& text)
{
    std::optional<Message> message = TwoTone_EncodeCommit(row, col, text, image_);
    // A message is only produced for a refused entry, so its presence marks the commit as refused.
    const bool refused = message.has_value();
    return {std::move(message), refused, false};
}

void TwoToneEncodeCells::paintRow(int row, int /*col*/)
{
    // Repaints from the image, so a refused or zeroed entry shows what was stored rather than what
    // was typed.
    for (int c = 1; c <= kTwoToneEncodeCols; ++c)
        cells_.setCell(row, c, TwoToneEncodeText(row, c, image_));
}

std::vector<int> TwoToneDecodeCells::rowsOf(int row) const
{
    if (row < 1 || row > kTwoToneEntries)
        return {};
    return {kTwoToneDecRow + row - 1};
}

CellEditor TwoToneDecodeCells::editorFor(int row, int col) const
{
    return IsTwoToneDecodeCell(row, col) ? CellEditor::List : CellEditor::None;
}

CellListOpening TwoToneDecodeCells::listFor(int row, int col) const
{
    // The list opens on the stored value's item, or on none for a value that no item shows.
    return {TwoToneDecItems(col), TwoToneDecOpeningItem(row, col, image_), QString()};
}

void TwoToneDecodeCells::storeChoice(int row, int col, int item, const QString& /*text*/)
{
    TwoTone_StoreDecodeChoice(row, col, item, image_);
}

void TwoToneDecodeCells::paintRow(int row, int /*col*/)
{
    for (int c = 1; c <= kTwoToneDecodeCols; ++c)
        cells_.setCell(row, c, TwoToneDecodeText(row, c, image_));
}
