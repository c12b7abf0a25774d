#include "core/file_save.h"

#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

FileSave Refused(const QString& why)
{
    return {SaveOutcome::Refused, why};
}

QString SystemError()
{
    return qt_error_string(errno);
}

// The path with every link in it followed as the system follows it, or
// nothing when the system cannot (a folder missing, a loop).
std::optional<QString> RealPath(const QString& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(QFile::encodeName(path).constData(), nullptr),
                                                           &std::free);
    if (real == nullptr)
        return std::nullopt;
    return QFile::decodeName(real.get());
}

// The folder part and the last name of a path ("." for a name alone).
std::pair<QString, QString> SplitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QStringLiteral("."), path};
    return {slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// The file a save of the path writes (above): its real folder and the name
// there, the targets of links followed. Qt's own following of a link
// cleans ".." out of the path's text, which leads elsewhere once a folder
// link was passed; the system goes up from the real folder.
std::optional<QString> SaveTargetOf(const QString& path, QString& why)
{
    QString current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QByteArray native = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            // A file, or none yet: its real folder and its name there.
            const auto [folder, name] = SplitPath(current);
            const std::optional<QString> realFolder = RealPath(folder);
            if (!realFolder)
                return current;  // no such folder: the save says so
            return realFolder->endsWith(QLatin1Char('/')) ? *realFolder + name : *realFolder + QLatin1Char('/') + name;
        }
        if (std::optional<QString> real = RealPath(current))
            return real;  // a link to something there
        // A link to nothing yet: the save makes its target, which a relative
        // link names from the folder the link really lies in.
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(native.constData(), target.data(), target.size());
        if (length < 0 || length >= target.size()) {
            why = QStringLiteral("its link cannot be read: ") + SystemError();
            return std::nullopt;
        }
        target.truncate(length);
        const QString next = QFile::decodeName(target);
        if (next.startsWith(QLatin1Char('/'))) {
            current = next;
            continue;
        }
        const std::optional<QString> linkFolder = RealPath(SplitPath(current).first);
        if (!linkFolder) {
            why = QStringLiteral("the folder of its link cannot be reached: ") + SystemError();
            return std::nullopt;
        }
        current = *linkFolder + QLatin1Char('/') + next;
    }
    why = QStringLiteral("too many links");
    return std::nullopt;
}

// Writes the bytes over the start of the open file, gives the file their
// length and waits until they are on the disk. Returns why that failed, or
// nothing.
QString WriteOver(QFile& file, const QByteArray& bytes)
{
    if (!file.seek(0))
        return file.errorString();
    const qint64 written = file.write(bytes);
    if (written < 0)
        return file.errorString();
    if (written != bytes.size())
        return QStringLiteral("%1 of %2 bytes written: %3").arg(written).arg(bytes.size()).arg(SystemError());
    if (!file.resize(bytes.size()))
        return file.errorString();
    if (::fsync(file.handle()) != 0)
        return SystemError();
    return {};
}

// The in-place save where no temporary file could replace the file.
FileSave WriteInPlace(const QString& path, const QByteArray& bytes, const QString& whyNotReplaced)
{
    FileSave save = WriteInPlaceKeepingOld(path, bytes);
    if (!save.ok())
        save.why = QStringLiteral("no temporary file replaces it (%1); %2").arg(whyNotReplaced, save.why);
    return save;
}

}  // namespace

FileSave WriteInPlaceKeepingOld(const QString& path, const QByteArray& bytes)
{
    // Opened without waiting for a writer or taking a terminal, whatever it
    // has become since it was looked at; then only a regular file is kept.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Refused(QStringLiteral("it may not be written: ") + SystemError());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refused(QStringLiteral("it is not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refused(file.errorString());
    }
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError || old.size() != file.size())
        return Refused(QStringLiteral("its old bytes unreadable: ") + file.errorString());
    const QString why = WriteOver(file, bytes);
    if (why.isEmpty())
        return {};
    const QString whyNotRestored = WriteOver(file, old);
    if (whyNotRestored.isEmpty())
        return Refused(QStringLiteral("writing it in place failed: ") + why);
    return {SaveOutcome::OldFileMayBeDamaged,
            QStringLiteral("writing it in place failed: %1; writing its old bytes back failed: %2")
                .arg(why, whyNotRestored)};
}

FileSave SaveKeepingOld(const QString& path, const QByteArray& bytes)
{
    QString why;
    const std::optional<QString> target = SaveTargetOf(path, why);
    if (!target)
        return Refused(why);
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(*target).constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return Refused(QStringLiteral("it is not a regular file"));

    QSaveFile file(*target);
    // A folder that refuses new files can still hold a file the user may
    // write.
    if (!file.open(QIODevice::WriteOnly))
        return exists ? WriteInPlace(*target, bytes, file.errorString()) : Refused(file.errorString());
    // A temporary file that could not be written (a full disk) is no reason
    // to write the file itself. Qt's commit flushes it to the disk but does
    // not look at the outcome: a disk may report a failed write only there.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        why = file.errorString();
        file.cancelWriting();
        return Refused(why);
    }
    if (::fsync(file.handle()) != 0) {
        why = QStringLiteral("its flush to the disk failed: ") + SystemError();
        file.cancelWriting();
        return Refused(why);
    }
    // Once it is on the disk, only its name or its replacing the file can
    // fail: a shared folder with the sticky bit lets only the file's owner
    // and the folder's replace a file others may still be let write; a name
    // at the length limit leaves no room for a temporary name beside it.
    if (!file.commit())
        return exists ? WriteInPlace(*target, bytes, file.errorString()) : Refused(file.errorString());
    return {};
}
