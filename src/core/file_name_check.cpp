/*
 * Checks the name typed into a file dialog, decides which listed files the dialog offers, finds
 * the name on disk that an accepted name stands for, and joins a folder and a name. CheckFileName
 * is the one test: OffersFileName reuses it, and NameOnDisk expects a name it has accepted,
 * resolving only a difference in the extension's case.
 */
#include "core/file_name_check.h"

#include "core/numbers.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kForbidden = QStringLiteral("*$\\/#");

bool SameExtension(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

FileNameCheck CheckFileName(const QString& boxText, const FileNameRule& rule)
{
    const QString name = TrimBlanks(boxText);
    for (QChar ch : name) {
        if (kForbidden.contains(ch))
            return {FileNameVerdict::BadCharacter, name};
    }
    const qsizetype length = rule.extension.size();
    // A three-character name fails against ".dat" here, before right() could return the whole
    // shorter name.
    if (name.size() < length)
        return {FileNameVerdict::BadExtension, name};
    if (!SameExtension(TrimBlanks(name.right(length)), rule.extension))
        return {FileNameVerdict::BadExtension, name};
    return {FileNameVerdict::Accepted, name};
}

bool OffersFileName(const QString& fileName, const FileNameRule& rule)
{
    const FileNameCheck check = CheckFileName(fileName, rule);
    // A name with blanks around it would be checked, and looked for, without them.
    return check.verdict == FileNameVerdict::Accepted && check.name == fileName;
}

QString NameOnDisk(const QString& directory, const QString& name, const FileNameRule& rule)
{
    const QDir dir(directory);
    // A directory of the name hides no file.
    const QFileInfo typed(dir.filePath(name));
    if (typed.exists() && !typed.isDir())
        return name;
    // An accepted name ends in the extension, in some case.
    const qsizetype stemLength = name.size() - rule.extension.size();
    if (stemLength < 0)
        return name;
    const QString stem = name.first(stemLength);
    QString found;
    // Hidden is included so that dot-names such as ".dat" are found. A candidate must match the
    // stem exactly, have the same length, and carry the extension in any case.
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (file.size() != name.size() || !file.startsWith(stem)
            || !SameExtension(file.sliced(stemLength), rule.extension))
            continue;
        // With both "Radio.DAT" and "Radio.Dat" present for "Radio.dat", the typed name is
        // returned unchanged.
        if (!found.isEmpty())
            return name;  // neither is meant more than the other
        found = file;
    }
    return found.isEmpty() ? name : found;
}

QString JoinFilePath(const QString& directory, const QString& name)
{
    // A directory of "/" gives "/name", not "//name".
    if (directory.endsWith(QLatin1Char('/')))
        return directory + name;
    return directory + QLatin1Char('/') + name;
}
