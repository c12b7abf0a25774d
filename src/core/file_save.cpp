#include "core/file_save.h"

#include "core/file_handle.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

FileSave Refused(const QString& why)
{
    return {SaveOutcome::Refused, why};
}

// The folder a file lies in, as the system has it, and its name there.
struct Place {
    FileHandle folder;
    QByteArray name;
};

// The file a save writes, as the system resolved the name it was given: its
// real folder, its name there, and what the file was when the save found it.
struct SaveTarget {
    FileHandle folder;
    QByteArray name;
    struct stat found {};
};

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the name in the folder still holds the file, itself, not a link.
bool NameHolds(const FileHandle& folder, const QByteArray& name, const struct stat& file)
{
    struct stat st {};
    return ::fstatat(folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, file);
}

// Whether the name in the folder, looked up as the system looks any name up
// (its links followed), leads to the open file.
bool NameLeadsTo(const FileHandle& folder, const QByteArray& name, const FileHandle& file)
{
    struct stat named {};
    struct stat opened {};
    return ::fstatat(folder.fd(), name.constData(), &named, 0) == 0 && ::fstat(file.fd(), &opened) == 0
           && SameFile(named, opened);
}

// A file the save made, itself, where nothing was: the folder it was made
// in, its name there and what it is. It is removed when this goes, unless
// the save kept it, and only while the name still holds it: what another
// program put at the name since is not the save's to remove.
class MadeFile {
public:
    MadeFile() = default;
    ~MadeFile();
    MadeFile(const MadeFile&) = delete;
    MadeFile& operator=(const MadeFile&) = delete;

    void remember(Place place, const FileHandle& file);
    bool isMade() const { return place_.folder.isOpen(); }
    void keep() { place_ = Place(); }

private:
    Place place_;
    struct stat file_ {};
};

void MadeFile::remember(Place place, const FileHandle& file)
{
    // A file that cannot even be looked at is never taken for the one made.
    if (::fstat(file.fd(), &file_) != 0)
        return;
    place_ = std::move(place);
}

MadeFile::~MadeFile()
{
    if (isMade() && NameHolds(place_.folder, place_.name, file_))
        ::unlinkat(place_.folder.fd(), place_.name.constData(), 0);
}

// The folder part of a path ("." where it has none) and its last name.
std::pair<QByteArray, QByteArray> SplitPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// Where the system has the open file, as its bytes, whatever their encoding.
std::optional<QByteArray> RealPathOf(const FileHandle& file)
{
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink(ProcPath(file).constData(), path.data(), path.size());
    if (length <= 0 || length >= path.size() || path.front() != '/')
        return std::nullopt;
    path.truncate(length);
    return path;
}

// The real folder of the opened file and its name there (file: what the
// file is), taken from the open file, not worked out again from any link's
// text. Nothing, with why for the log, where the system cannot tell it (a
// real path longer than the system's paths, such as a new file deep in the
// working folder) or the name no longer holds the file.
std::optional<Place> PlaceOf(const FileHandle& opened, const struct stat& file, QString& why)
{
    const std::optional<QByteArray> real = RealPathOf(opened);
    if (!real) {
        why = QStringLiteral("where it lies is unknown: ") + SystemError();
        return std::nullopt;
    }
    const auto [folder, name] = SplitPath(*real);
    Place place{FileHandle(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)), name};
    if (!place.folder.isOpen() || !NameHolds(place.folder, place.name, file)) {
        why = QStringLiteral("it moved while it was saved");
        return std::nullopt;
    }
    return place;
}

// Not open, with why for the log: the system's last error.
FileHandle Unreachable(QString& why)
{
    why = QStringLiteral("it cannot be reached: ") + SystemError();
    return {};
}

// The name in the folder, looked up as the system looks any name up and
// opened only as a place, so that no device or pipe is woken: the system
// follows the links as it lets them be followed, and refuses one it does
// not (another user's link in a shared folder with the sticky bit).
FileHandle LookUp(const FileHandle& folder, const QByteArray& name)
{
    return FileHandle(::openat(folder.fd(), name.constData(), O_PATH | O_CLOEXEC));
}

// A new empty file at the place, made only where nothing is there as it is
// made: such a make follows no link at the name and opens nothing there.
FileHandle MakeExclusively(const Place& place)
{
    return FileHandle(
        ::openat(place.folder.fd(), place.name.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

// Whether the system guards links in shared folders (see LinkFollowed): so
// unless it says it does not.
bool SharedFolderLinksGuarded()
{
    QString why;
    const FileHandle setting = OpenRegularFile(AT_FDCWD, "/proc/sys/fs/protected_symlinks", O_RDONLY, why);
    char value = 0;
    return !setting.isOpen() || ReadSome(setting, &value, 1, why) != 1 || value != '0';
}

// Whether the system follows the link (link: what it is) in the folder for
// this process, as it rules for any link it meets: in a folder everyone may
// write, with the sticky bit, it follows another user's link only where the
// folder is his too, unless it is set not to guard such links.
bool LinkFollowed(const struct stat& link, const FileHandle& folder)
{
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    struct stat st {};
    if (::fstat(folder.fd(), &st) != 0)
        return false;
    return link.st_uid == ::geteuid() || (st.st_mode & kShared) != kShared || link.st_uid == st.st_uid
           || !SharedFolderLinksGuarded();
}

// The place the link at the place leads to: the folder of its text, opened
// through the system (which follows the links on the way as it follows
// any), and the text's last name, read from the link itself. Nothing, with
// why for the log, where no link the system follows is there (another
// user's link in a shared folder with the sticky bit, or something another
// program put there since).
std::optional<Place> LinkTarget(const Place& at, QString& why)
{
    const FileHandle link(::openat(at.folder.fd(), at.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!link.isOpen() || ::fstat(link.fd(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        why = QStringLiteral("it moved while it was saved");
        return std::nullopt;
    }
    if (!LinkFollowed(st, at.folder)) {
        why = QStringLiteral("it is another user's link in a shared folder");
        return std::nullopt;
    }
    QByteArray text(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(link.fd(), "", text.data(), text.size());
    if (length <= 0 || length >= text.size()) {
        why = QStringLiteral("its link cannot be read: ") + SystemError();
        return std::nullopt;
    }
    text.truncate(length);
    const auto [folder, name] = SplitPath(text);
    Place target{FileHandle(::openat(at.folder.fd(), folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)), name};
    if (!target.folder.isOpen()) {
        Unreachable(why);
        return std::nullopt;
    }
    return target;
}

// The most links from the name to the place of a new file, as many as the
// system follows in a path.
constexpr int kMostLinks = 40;

// A new empty file where the name in the folder, at which a look found no
// file, leads. A file is made only where nothing is there as it is made,
// so that nothing already there is ever opened or taken for the save's own.
// Where something is there by then, the name is looked up through the
// system again, and what that finds is taken as found (a file another
// program made meanwhile; anything else the caller refuses). Where it
// still finds no file, the place holds a link to nothing yet, followed by
// the system: where the system follows it for this process too, the make
// moves to its target, and a file made there is the one saved only where
// the name, looked up through the system, then leads to it. The save
// follows a link no other way. A file the save makes is noted in made.
FileHandle MakeNew(const FileHandle& folder, const QByteArray& name, MadeFile& made, QString& why)
{
    Place at{FileHandle(::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0)), name};
    if (!at.folder.isOpen())
        return Unreachable(why);
    for (int links = 0; links <= kMostLinks; ++links) {
        FileHandle file = MakeExclusively(at);
        if (file.isOpen()) {
            made.remember(std::move(at), file);
            if (links > 0 && !NameLeadsTo(folder, name, file)) {
                why = QStringLiteral("its link moved while it was saved");
                return {};
            }
            return file;
        }
        if (errno != EEXIST)
            return Unreachable(why);
        file = LookUp(folder, name);
        if (file.isOpen())
            return file;
        if (errno != ENOENT)
            return Unreachable(why);
        std::optional<Place> target = LinkTarget(at, why);
        if (!target)
            return {};
        at = std::move(*target);
    }
    errno = ELOOP;
    return Unreachable(why);
}

// What the path names, or a new file where it names none (MakeNew).
FileHandle OpenOrMake(const QByteArray& path, MadeFile& made, QString& why)
{
    const auto [folderPath, name] = SplitPath(path);
    const FileHandle folder(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return Unreachable(why);
    FileHandle file = LookUp(folder, name);
    if (file.isOpen())
        return file;
    if (errno != ENOENT)
        return Unreachable(why);
    return MakeNew(folder, name, made, why);
}

// The file a save of the path writes (file_save.h). A file the save makes
// is noted in made.
std::optional<SaveTarget> SaveTargetOf(const QByteArray& path, MadeFile& made, QString& why)
{
    const FileHandle file = OpenOrMake(path, made, why);
    if (!file.isOpen())
        return std::nullopt;
    struct stat found {};
    if (::fstat(file.fd(), &found) != 0 || !S_ISREG(found.st_mode)) {
        why = QStringLiteral("it is not a regular file");
        return std::nullopt;
    }
    std::optional<Place> place = PlaceOf(file, found, why);
    if (!place)
        return std::nullopt;
    return SaveTarget{std::move(place->folder), std::move(place->name), found};
}

// Writes the bytes over the start of the file: false, with why for the log,
// where not all of them reached it. Written says how many did: a write
// refused (a full disk, a file-size limit) wrote nothing past them.
bool WriteAt(int file, QByteArrayView bytes, qint64& written, QString& why)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(file, bytes.data() + written, static_cast<size_t>(bytes.size() - written), written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = QStringLiteral("%1 of %2 bytes written: %3").arg(written).arg(bytes.size()).arg(SystemError());
            return false;
        }
        written += n;
    }
    return true;
}

// WriteAt, then the bytes put on the disk (a flush the disk refuses is a
// failure).
bool WriteToDisk(int file, QByteArrayView bytes, qint64& written, QString& why)
{
    if (!WriteAt(file, bytes, written, why))
        return false;
    if (::fsync(file) != 0) {
        why = QStringLiteral("its flush to the disk failed: ") + SystemError();
        return false;
    }
    return true;
}

// The first count bytes of the file, read from its start; where they are
// the whole file, its end is read too, as a file whose length tells nothing
// (a kernel trace pipe's is 0) shows what it is only as it is read.
std::optional<QByteArray> ReadKept(const FileHandle& file, qint64 count, bool wholeFile, QString& why)
{
    QByteArray kept(count, Qt::Uninitialized);
    for (qint64 got = 0; got < count;) {
        const qint64 n = ReadSome(file, kept.data() + got, count - got, why);
        if (n < 0)
            return std::nullopt;
        if (n == 0) {
            why = QStringLiteral("it ends before its length");
            return std::nullopt;
        }
        got += n;
    }
    char past = 0;
    const qint64 n = wholeFile ? ReadSome(file, &past, 1, why) : 0;
    if (n < 0)
        return std::nullopt;
    if (n > 0) {
        why = QStringLiteral("it goes on past its length");
        return std::nullopt;
    }
    return kept;
}

// Gives the file back the kept bytes, over the first written ones, and its
// old length, and puts it on the disk: false, with why for the log, where
// that fails.
bool WriteBack(int file, QByteArrayView kept, qint64 written, qint64 length, QString& why)
{
    qint64 writtenBack = 0;
    if (!WriteAt(file, kept.first(std::min<qint64>(written, kept.size())), writtenBack, why))
        return false;
    if (::ftruncate(file, length) != 0) {
        why = QStringLiteral("its old length cannot be given back: ") + SystemError();
        return false;
    }
    if (::fsync(file) != 0) {
        why = QStringLiteral("its flush to the disk failed: ") + SystemError();
        return false;
    }
    return true;
}

// WriteInPlaceKeepingOld of the name in the folder, opened with the flags.
FileSave WriteInPlaceAt(int folder, const QByteArray& name, int flags, const QByteArray& bytes)
{
    QString why;
    const FileHandle file = OpenRegularFile(folder, name, O_RDWR | flags, why);
    if (!file.isOpen())
        return Refused(why);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0)
        return Refused(QStringLiteral("its length is unknown: ") + SystemError());
    // Only the old bytes the text overwrites are kept, whatever the old
    // file's length: the text is small, the file may not be.
    const qint64 length = st.st_size;
    const std::optional<QByteArray> kept =
        ReadKept(file, std::min<qint64>(length, bytes.size()), length <= bytes.size(), why);
    if (!kept)
        return Refused(QStringLiteral("its old bytes unreadable: ") + why);

    qint64 written = 0;
    bool onDisk = WriteToDisk(file.fd(), bytes, written, why);
    // Only once the text is on the disk is the old tail cut off: nothing
    // gives it back once it is gone.
    if (onDisk && length > bytes.size()) {
        if (::ftruncate(file.fd(), bytes.size()) != 0) {
            why = QStringLiteral("it cannot be cut to the text's length: ") + SystemError();
            onDisk = false;
        } else if (::fsync(file.fd()) != 0) {
            return {SaveOutcome::OldFileMayBeDamaged,
                    QStringLiteral("writing it in place failed: its flush to the disk once cut to the text's length "
                                   "failed: %1")
                        .arg(SystemError())};
        }
    }
    if (onDisk)
        return {};
    QString whyNotWrittenBack;
    if (WriteBack(file.fd(), *kept, written, length, whyNotWrittenBack))
        return Refused(QStringLiteral("writing it in place failed: ") + why);
    return {SaveOutcome::OldFileMayBeDamaged,
            QStringLiteral("writing it in place failed: %1; writing its old bytes back failed: %2")
                .arg(why, whyNotWrittenBack)};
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
    int fd() const { return file_.fd(); }
    // Renames it over the target; false (errno set) where the folder refuses.
    bool replaceTarget();

private:
    const SaveTarget& target_;
    QByteArray name_;
    FileHandle file_;
};

TemporaryFile::TemporaryFile(const SaveTarget& target)
    : target_(target)
{
    // A few tries are enough for a clash of random names to be out of the
    // question; anything but a clash fails at once.
    for (int tries = 0; tries < 16; ++tries) {
        name_ = target.name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        file_ =
            FileHandle(::openat(target.folder.fd(), name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (file_.isOpen())
            return;
        if (errno != EEXIST)
            break;
    }
    name_.clear();
}

TemporaryFile::~TemporaryFile()
{
    file_ = FileHandle();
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
    // The file keeps its owner and group. Only root gives a file to another
    // user, and an owner only to a group he is in: where a new file may not
    // be given them (a member of the file's group saving its maker's file;
    // a file system or a sandbox that keeps owners of its own), the file
    // itself is written.
    if (!GiveOwner(temporary.fd(), target.found))
        return WriteInPlace(target, bytes, QStringLiteral("a new file may not be the owner's: ") + SystemError());
    // A temporary file that could not be written or put on the disk (a full
    // disk, or one that reports a failed write only at the flush) is no
    // reason to write the file itself.
    QString why;
    qint64 written = 0;
    if (!WriteToDisk(temporary.fd(), bytes, written, why))
        return Refused(why);
    // Its mode once it is written: a write by one who is not root clears
    // the set-user and set-group bits, as a change of owner does.
    if (::fchmod(temporary.fd(), target.found.st_mode & 07777) != 0)
        return Refused(QStringLiteral("its mode cannot be given to a new file: ") + SystemError());
    if (::fsync(temporary.fd()) != 0)
        return Refused(QStringLiteral("the new file's flush to the disk once given its mode failed: ") + SystemError());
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
    // A file the save makes goes again should the save fail.
    MadeFile made;
    const std::optional<SaveTarget> target = SaveTargetOf(QFile::encodeName(path), made, why);
    if (!target)
        return Refused(why);
    FileSave save = Replace(*target, bytes);
    if (save.ok())
        made.keep();
    // A failed save leaves nothing new behind, and had no old file to damage.
    else if (made.isMade())
        save.outcome = SaveOutcome::Refused;
    return save;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
