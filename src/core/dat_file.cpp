/*
 * Writes the memory image as lines of signed numbers and reads such text back into a separate
 * image, which replaces the target only once every field has been read and checked. DatReader
 * keeps the state of the field in progress between feeds, so a number split across two read chunks
 * is still read whole, and finish() closes the last field and fails a short file. LoadDatFile
 * feeds a file opened through OpenRegularFile in 64 KiB chunks, and SaveDatFile hands the whole
 * text to SaveKeepingOld and turns its outcome into a message.
 */
#include "core/dat_file.h"

#include "core/file_handle.h"
#include "core/file_save.h"
#include "core/numbers.h"
#include "core/shown_rows.h"

#include <QFile>
#include <QtGlobal>

#include <fcntl.h>

namespace {

// Digits past the cap no longer raise the value, so a long run of digits cannot overflow an int,
// and any capped value is still above 255.
constexpr int kValueCap = 100000;  // beyond any field value that is checked
constexpr qint64 kReadChunk = 64 * 1024;

// A comma counts as a blank, so comma-separated files read the same way.
bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

void AppendField(QByteArray& line, int value)
{
    line += SignedText(value).toLatin1();
    line += ' ';
}

Message FailureMessage(const BiText& text)
{
    return Message{text, Titles::OperatePromptLower, MessageIcon::Exclamation};
}

DatResult LoadFailed(const QString& path, const QString& why)
{
    // The log gets the path and the reason, while the user sees only the fixed message.
    qWarning("Cannot load the image file %s: %s", qUtf8Printable(path), qUtf8Printable(why));
    return DatResult{FailureMessage(DatTexts::LoadFailed)};
}

DatResult SaveFailed(const QString& path, const QString& why, const BiText& text = DatTexts::SaveFailed)
{
    qWarning("Cannot save the image file %s: %s", qUtf8Printable(path), qUtf8Printable(why));
    return DatResult{FailureMessage(text)};
}

// Every row of the image is replaced by the file's: the windows paint them.
void TakeImage(const DatReader& reader, MemoryImage& image)
{
    const RowsReplacement replacing({Area::Image}, image);
    image = reader.image();
}

}  // namespace

QByteArray DatLine(const MemoryImage& image, int row)
{
    QByteArray line;
    line.reserve(kDatFieldsPerLine * 6 + 2);
    AppendField(line, row / 16);
    // This is the row within its page: for row 37 the fields are 2, 5 and 37.
    AppendField(line, row - 16 * (row / 16));
    AppendField(line, row);
    for (int c = 0; c < kRowBytes; ++c)
        AppendField(line, image(row, c));
    line += "\r\n";
    return line;
}

QByteArray DatFileText(const MemoryImage& image)
{
    QByteArray text;
    text.reserve(kImageRows * 96);
    for (int r = 0; r < kImageRows; ++r)
        text += DatLine(image, r);
    return text;
}

void DatReader::feed(QByteArrayView chunk)
{
    for (char c : chunk) {
        if (done() || failed())
            return;
        // A separator closes any open field. Only '\n' counts a line, so a CR LF ending counts
        // once.
        if (IsSeparator(c)) {
            if (inField_)
                endField();
            if (c == '\n')
                ++line_;
            continue;
        }
        // The first non-separator character starts a new field and clears what the last field left
        // behind.
        if (!inField_) {
            inField_ = true;
            negative_ = false;
            signSeen_ = false;
            digits_ = 0;
            value_ = 0;
        }
        // A sign is taken only once and only before any digit, so "+-5" and "5-" fail.
        if ((c == '-' || c == '+') && !signSeen_ && digits_ == 0) {
            signSeen_ = true;
            negative_ = c == '-';
        } else if (c >= '0' && c <= '9') {
            ++digits_;
            value_ = qMin(value_ * 10 + (c - '0'), kValueCap);
        } else {
            // Any other character fails the whole read at once, and feed stops at the next
            // character.
            fail(QStringLiteral("line %1: field %2 is not a whole number").arg(line_).arg(fields_ + 1));
        }
    }
}

void DatReader::finish()
{
    if (done() || failed())
        return;
    if (inField_)
        endField();
    // A read that ends short of 19,475 fields fails, while a reader that is already done needs
    // nothing more.
    if (!done() && !failed())
        fail(QStringLiteral("the file ends after %1 of %2 fields").arg(fields_).arg(kDatFields));
}

void DatReader::endField()
{
    inField_ = false;
    // A field that is only a sign has no digits and fails.
    if (digits_ == 0) {
        fail(QStringLiteral("line %1: field %2 is not a whole number").arg(line_).arg(fields_ + 1));
        return;
    }
    // For example, field 40 gives row 2 and position 2, a row number that goes unchecked, and
    // field 41 gives position 3, which is byte 0 of row 2.
    const int row = fields_ / kDatFieldsPerLine;
    const int pos = fields_ % kDatFieldsPerLine;
    if (pos >= kDatRowFields) {
        // "-0" passes as 0, and a capped value is reported as "a large number" rather than as its
        // digits.
        if ((negative_ && value_ != 0) || value_ > 0xFF) {
            fail(QStringLiteral("line %1: field %2 (row %3, byte %4) is %5%6, not a byte value")
                     .arg(line_)
                     .arg(fields_ + 1)
                     .arg(row)
                     .arg(pos - kDatRowFields)
                     .arg(negative_ ? QStringLiteral("-") : QString())
                     .arg(value_ >= kValueCap ? QStringLiteral("a large number") : QString::number(value_)));
            return;
        }
        image_(row, pos - kDatRowFields) = static_cast<std::int16_t>(value_);
    }
    // Once fields_ reaches 19,475, done() holds and feed reads nothing after that.
    ++fields_;
}

void DatReader::fail(const QString& why)
{
    problem_ = why;
}

// The reader's reason for a failure is dropped here, and only the message is returned.
DatResult ReadDatText(QByteArrayView text, MemoryImage& image)
{
    DatReader reader;
    reader.feed(text);
    reader.finish();
    if (reader.failed())
        return DatResult{FailureMessage(DatTexts::LoadFailed)};
    // The image changes only after a clean read, so any failure leaves it untouched.
    TakeImage(reader, image);
    return {};
}

DatResult LoadDatFile(const QString& path, MemoryImage& image)
{
    if (path.isEmpty())
        return LoadFailed(path, QStringLiteral("no file name"));
    // Only a regular file is opened: a device or a named pipe at the name,
    // even one renamed over it as it is looked up, is never opened; and no
    // read waits.
    QString why;
    const FileHandle file = OpenRegularFile(AT_FDCWD, QFile::encodeName(path), O_RDONLY, why);
    if (!file.isOpen())
        return LoadFailed(path, why);

    DatReader reader;
    // One buffer is reused for every read, and only its first n bytes are fed.
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    // The loop ends once the reader is done, so bytes past the last field are never read.
    while (!reader.done() && !reader.failed()) {
        const qint64 n = ReadSome(file, chunk.data(), chunk.size(), why);
        if (n < 0)
            return LoadFailed(path, why);
        // A read of zero bytes is the end of the file, and finish() decides whether enough fields
        // came.
        if (n == 0) {
            reader.finish();
            break;
        }
        reader.feed(QByteArrayView(chunk.constData(), n));
    }
    if (reader.failed())
        return LoadFailed(path, reader.problem());
    TakeImage(reader, image);
    return {};
}

DatResult SaveDatFile(const QString& path, const MemoryImage& image)
{
    if (path.isEmpty())
        return SaveFailed(path, QStringLiteral("no file name"));
    const FileSave save = SaveKeepingOld(path, DatFileText(image));
    switch (save.outcome) {
    case SaveOutcome::Saved:
        return {};
    case SaveOutcome::Refused:
        return SaveFailed(path, save.why);
    case SaveOutcome::OldFileMayBeDamaged:
        return SaveFailed(path, save.why, DatTexts::SaveFailedOldFileDamaged);
    }
    // This is reached only by an outcome value that no case above names.
    return SaveFailed(path, save.why);
}
