#include "signalling/five_tone_edit.h"

#include "core/char_codes.h"
#include "core/numbers.h"
#include "signalling/five_tone_area.h"
#include "signalling/signal_texts.h"

namespace {
// The character codes of the two control keys the filter names.
constexpr int kBackspaceKey = 8;
constexpr int kEnterKey = 13;
}  // namespace

FiveToneEncEditor FiveTone_EncEditorFor(int r, int c, const QString& frame1Cell)
{
    if (r < 1 || r > kFiveToneCodes || c <= FiveToneEncCol::Code || c > FiveToneEncCol::Standard)
        return FiveToneEncEditor::None;
    if (c > FiveToneEncCol::Frame1 && frame1Cell.isEmpty())
        return FiveToneEncEditor::None;
    return c == FiveToneEncCol::Standard ? FiveToneEncEditor::Standard : FiveToneEncEditor::Digits;
}

int FiveToneEncodeKey(int key, const QString& editorText)
{
    if (key == kBackspaceKey)
        return key;
    const bool digit = key > 0 && key <= 0xFFFF && HexCharToCode(QString(QChar(static_cast<char16_t>(key)))) != 0xFF;
    if ((digit || key == kEnterKey) && TrimBlanks(editorText).size() <= kFiveToneFrameDigits)
        return key;
    return 0;
}

FiveToneFrameLeave FiveTone_FrameLeave(const QString& editorText)
{
    const QString typed = TrimBlanks(editorText);
    if (typed.isEmpty())
        return FiveToneFrameLeave::KeepCell;
    // A frame is five digits as stored: a blank or any other character
    // between them is stored as a hole (no digit), and a sixth character is
    // not stored at all.
    if (typed.size() != kFiveToneFrameDigits)
        return FiveToneFrameLeave::Refuse;
    for (QChar ch : typed) {
        if (HexCharToCode(QString(ch)) == kNoDigit)
            return FiveToneFrameLeave::Refuse;
    }
    return FiveToneFrameLeave::TakeText;
}

namespace FiveToneText {

Message DigitCount()
{
    return {{QStringLiteral("编码位数为 5 位 ！"), QStringLiteral("Encode Digit is 5 Bits.")}, SignalText::EntryTitle};
}

}  // namespace FiveToneText

std::vector<int> FiveToneStdCells::rowsOf(int row) const
{
    if (row < 1 || row > kFiveToneStandards)
        return {};
    return {FiveToneStdRec(row - 1)};
}

CellEditor FiveToneStdCells::editorFor(int row, int col) const
{
    const bool data = row >= 1 && row <= kFiveToneStandards && col >= FiveToneStdCol::Period
                      && col <= FiveToneStdCol::RepeatTone;
    return data ? CellEditor::List : CellEditor::None;
}

CellListOpening FiveToneStdCells::listFor(int row, int col) const
{
    return {FiveToneStdColumnItems(col), kNoItem, cells_.cell(row, col)};
}

void FiveToneStdCells::storeChoice(int row, int col, int item, const QString& /*text*/)
{
    FiveTone_StoreStdChoice(row, col, item, image_);
}

void FiveToneStdCells::paintRow(int row, int /*col*/)
{
    const FiveTonePainting p = FiveTone_Paint(image_);
    for (int c = FiveToneStdCol::Period; c <= FiveToneStdCol::RepeatTone; ++c)
        cells_.setCell(row, c, p.stdCell(row, c));
}

std::vector<int> FiveToneEncodeCells::rowsOf(int row) const
{
    if (row < 1 || row > kFiveToneCodes)
        return {};
    return {FiveToneEncRec(row)};
}

CellEditor FiveToneEncodeCells::editorFor(int row, int col) const
{
    switch (FiveTone_EncEditorFor(row, col, cells_.cell(row, FiveToneEncCol::Frame1))) {
    case FiveToneEncEditor::Digits:
        return CellEditor::Text;
    case FiveToneEncEditor::Standard:
        return CellEditor::List;
    case FiveToneEncEditor::None:
        break;
    }
    return CellEditor::None;
}

CellListOpening FiveToneEncodeCells::listFor(int row, int /*col*/) const
{
    // A code whose byte holds no standard opens with nothing selected.
    return {FiveToneStdNames(), FiveToneEncStd(row, image_), QString()};
}

bool FiveToneEncodeCells::storesAsTyped(int col) const
{
    return col >= FiveToneEncCol::Frame1 && col <= FiveToneEncCol::Frame3;
}

void FiveToneEncodeCells::storeTyped(int row, int col, const QString& text)
{
    FiveTone_StoreFrame(row, col, text, image_);
}

void FiveToneEncodeCells::storeChoice(int row, int /*col*/, int item, const QString& /*text*/)
{
    FiveTone_StoreEncStd(row, item, image_);
}

CellCommit FiveToneEncodeCells::commit(int row, int col, CellEditor editor, const QString& text)
{
    if (editor != CellEditor::Text)
        return {};  // the standard was stored when it was chosen
    CellCommit done;
    if (FiveTone_FrameLeave(text) == FiveToneFrameLeave::Refuse) {
        done.message = FiveToneText::DigitCount();
        done.refused = true;
    }
    // A code without a first frame sends none of the others: a frame typed
    // behind an empty frame 1 is erased as its cell is left.
    if (TrimBlanks(FiveTone_Paint(image_).encCell(row, FiveToneEncCol::Frame1)).isEmpty())
        FiveTone_StoreFrame(row, col, QString(), image_);
    return done;
}

void FiveToneEncodeCells::paintRow(int row, int /*col*/)
{
    const FiveTonePainting p = FiveTone_Paint(image_);
    for (int c = FiveToneEncCol::Frame1; c <= FiveToneEncCol::Standard; ++c)
        cells_.setCell(row, c, p.encCell(row, c));
}
