#include "core/file_save.h"

#include "core/file_handle.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileSave Refused(const QString& why)
{
    return {SaveOutcome::Refused, why};
}

// The file a save writes, as the system resolved the name it was given: its
// real folder, its name there, and what the file was when the save found it.
struct SaveTarget {
    FileHandle folder;
    QByteArray name;
    struct stat found {};
    bool made = false;  // made empty by this save: the name named no file yet
};

// What the path names, opened only as a place, so that no device or pipe
// is woken. A name of no file yet is made an empty file, through the system
// like any new file: a link to nothing yet leads where the system lets a
// link lead (not another user's link in a shared folder), or nowhere.
FileHandle OpenOrMake(const QByteArray& path, bool& made, QString& why)
{
    FileHandle file(::open(path.constData(), O_PATH | O_CLOEXEC));
    if (!file.isOpen() && errno == ENOENT) {
        file = FileHandle(::open(path.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
        made = file.isOpen();
    }
    if (!file.isOpen())
        why = QStringLiteral("it cannot be reached: ") + SystemError();
    return file;
}

// Where the system has the open file, as its bytes, whatever their encoding.
std::optional<QByteArray> RealPathOf(const FileHandle& file)
{
    QByteArray path(PATH_MAX, '\0');
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(file.fd());
    const ssize_t length = ::readlink(link.constData(), path.data(), path.size());
    if (length <= 0 || length >= path.size() || path.front() != '/')
        return std::nullopt;
    path.truncate(length);
    return path;
}

// Whether the name in the folder still holds the file, itself, not a link.
bool NameHolds(const SaveTarget& target)
{
    struct stat st {};
    return ::fstatat(target.folder.fd(), target.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
           && st.st_dev == target.found.st_dev && st.st_ino == target.found.st_ino;
}

// The file a save of the path writes (file_save.h). The system follows the
// links as it opens the name; its folder and its name there are then taken
// from the open file, not worked out again from the links' text.
std::optional<SaveTarget> SaveTargetOf(const QByteArray& path, QString& why)
{
    SaveTarget target;
    const FileHandle file = OpenOrMake(path, target.made, why);
    if (!file.isOpen())
        return std::nullopt;
    if (::fstat(file.fd(), &target.found) != 0 || !S_ISREG(target.found.st_mode)) {
        why = QStringLiteral("it is not a regular file");
        return std::nullopt;
    }
    const std::optional<QByteArray> real = RealPathOf(file);
    if (!real) {
        why = QStringLiteral("where it lies is unknown: ") + SystemError();
        return std::nullopt;
    }
    const qsizetype slash = real->lastIndexOf('/');
    target.name = real->mid(slash + 1);
    target.folder =
        FileHandle(::open(slash == 0 ? "/" : real->left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!target.folder.isOpen() || !NameHolds(target)) {
        why = QStringLiteral("it moved while it was saved");
        return std::nullopt;
    }
    return target;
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
        return QStringLiteral("its flush to the disk failed: ") + SystemError();
    return {};
}

// WriteInPlaceKeepingOld of the name in the folder, opened with the flags.
FileSave WriteInPlaceAt(int folder, const QByteArray& name, int flags, const QByteArray& bytes)
{
    QString why;
    QFile file;
    if (!OpenRegularFile(file, folder, name, O_RDWR | flags, why))
        return Refused(why);
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError || old.size() != file.size())
        return Refused(QStringLiteral("its old bytes unreadable: ") + file.errorString());
    why = WriteOver(file, bytes);
    if (why.isEmpty())
        return {};
    const QString whyNotRestored = WriteOver(file, old);
    if (whyNotRestored.isEmpty())
        return Refused(QStringLiteral("writing it in place failed: ") + why);
    return {SaveOutcome::OldFileMayBeDamaged,
            QStringLiteral("writing it in place failed: %1; writing its old bytes back failed: %2")
                .arg(why, whyNotRestored)};
}

// The in-place save where no temporary file could replace the file.
FileSave WriteInPlace(const SaveTarget& target, const QByteArray& bytes, const QString& whyNotReplaced)
{
    FileSave save = WriteInPlaceAt(target.folder.fd(), target.name, O_NOFOLLOW, bytes);
    if (!save.ok())
        save.why = QStringLiteral("no temporary file replaces it (%1); %2").arg(whyNotReplaced, save.why);
    return save;
}

// A new file beside the target, named after it with a random suffix. It is
// removed when it goes, unless it took the target's name.
class TemporaryFile {
public:
    explicit TemporaryFile(const SaveTarget& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    QFile& file() { return file_; }
    // Renames it over the target; false (errno set) where the folder refuses.
    bool replaceTarget();

private:
    const SaveTarget& target_;
    QByteArray name_;
    QFile file_;
};

TemporaryFile::TemporaryFile(const SaveTarget& target)
    : target_(target)
{
    // A few tries are enough for a clash of random names to be out of the
    // question; anything but a clash fails at once.
    for (int tries = 0; tries < 16; ++tries) {
        name_ = target.name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        FileHandle made(::openat(target.folder.fd(), name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (made.isOpen()) {
            // Removed when this goes, even should the QFile not take it.
            HandOver(std::move(made), file_, QIODevice::WriteOnly | QIODevice::Unbuffered);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    name_.clear();
}

TemporaryFile::~TemporaryFile()
{
    file_.close();
    if (!name_.isEmpty())
        ::unlinkat(target_.folder.fd(), name_.constData(), 0);
}

bool TemporaryFile::replaceTarget()
{
    const int folder = target_.folder.fd();
    if (::renameat(folder, name_.constData(), folder, target_.name.constData()) != 0)
        return false;
    name_.clear();
    return true;
}

// Gives the new file the owner and group of the old one, where they differ.
bool GiveOwner(int file, const struct stat& old)
{
    struct stat made {};
    if (::fstat(file, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return true;
    return ::fchown(file, old.st_uid, old.st_gid) == 0;
}

// The save of the target through a temporary file (file_save.h).
FileSave Replace(const SaveTarget& target, const QByteArray& bytes)
{
    TemporaryFile temporary(target);
    // A folder that refuses new files can still hold a file the user may
    // write; and a name at the length limit leaves no room for a temporary
    // name beside it.
    if (!temporary.isOpen())
        return WriteInPlace(target, bytes, QStringLiteral("a new file is refused: ") + SystemError());
    QFile& file = temporary.file();
    // The file keeps its owner and group. Only root gives a file to another
    // user, and an owner only to a group he is in: where a new file may not
    // be given them (a member of the file's group saving its maker's file;
    // a file system or a sandbox that keeps owners of its own), the file
    // itself is written.
    if (!GiveOwner(file.handle(), target.found))
        return WriteInPlace(target, bytes, QStringLiteral("a new file may not be the owner's: ") + SystemError());
    // A temporary file that could not be written or put on the disk (a full
    // disk, or one that reports a failed write only at the flush) is no
    // reason to write the file itself.
    const QString why = WriteOver(file, bytes);
    if (!why.isEmpty())
        return Refused(why);
    // Its mode once it is written: a write by one who is not root clears
    // the set-user and set-group bits, as a change of owner does.
    if (::fchmod(file.handle(), target.found.st_mode & 07777) != 0 || ::fsync(file.handle()) != 0)
        return Refused(QStringLiteral("its mode cannot be given to a new file: ") + SystemError());
    // Once it is on the disk, only its replacing the file can fail: a shared
    // folder with the sticky bit lets only the file's owner and the folder's
    // replace a file others may still be let write.
    if (!temporary.replaceTarget())
        return WriteInPlace(target, bytes, QStringLiteral("the new file may not replace it: ") + SystemError());
    return {};
}

}  // namespace

FileSave WriteInPlaceKeepingOld(const QString& path, const QByteArray& bytes)
{
    return WriteInPlaceAt(AT_FDCWD, QFile::encodeName(path), 0, bytes);
}

FileSave SaveKeepingOld(const QString& path, const QByteArray& bytes)
{
    QString why;
    const std::optional<SaveTarget> target = SaveTargetOf(QFile::encodeName(path), why);
    if (!target)
        return Refused(why);
    FileSave save = Replace(*target, bytes);
    // A failed save leaves nothing new behind, and had no old file to damage.
    if (!save.ok() && target->made) {
        if (NameHolds(*target))
            ::unlinkat(target->folder.fd(), target->name.constData(), 0);
        save.outcome = SaveOutcome::Refused;
    }
    return save;
}
