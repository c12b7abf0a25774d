#include "core/dat_file.h"
#include "core/file_save.h"

#include "support/image_bytes.h"
#include "support/pseudo_terminal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// The test program stands in for some of the C library's functions, for Qt's
// own calls too (the program exports them):
// - a disk that reports a failed write only when a file is put on it: while a
//   folder is named here, every flush of a file in it to the disk fails
//   (fsync, fdatasync), but for the first flushesBeforeFailure;
// - another program that acts while a save or a load runs, as one may in a
//   shared folder: while it is on, just before the n-th make of a file (an
//   open that may make one, O_CREAT) since it was put on, or just after a
//   look at a named path (statx, or an open as a place, O_PATH) found
//   something there, it does what a test asks (makes or writes its file,
//   renames a pipe or a link over a name, moves there a link another user
//   made elsewhere);
// - pipes and terminals whose opens are counted: while they are watched,
//   every open of one (but as a place, O_PATH, which opens nothing) counts;
// - a file whose reads wait for data that comes only as something makes it
//   (as a kernel trace pipe's do): while it is named here, a read of it that
//   may not wait fails at once (EAGAIN), and one that may waits a while
//   before it reads.
namespace {

QByteArray flushFailsIn;
int flushesBeforeFailure = 0;

// What the other program does just before the makes of those numbers
// (from 1).
using MakeActs = std::map<int, std::function<void()>>;

struct OtherProgram {
    std::atomic<bool> on = false;
    int makes = 0;  // the makes since it was put on
    MakeActs beforeMake;
    QByteArray lookedAt;              // the path whose look it waits for
    std::function<void()> afterLook;  // done once
    bool acting = false;              // its own calls are no save's
};
OtherProgram otherProgram;

struct WatchedOpens {
    std::atomic<bool> on = false;
    std::vector<struct stat> nodes;  // a pipe by its inode, a terminal by its device number
    int opens = 0;
};
WatchedOpens watchedOpens;

struct ReadsWait {
    std::atomic<bool> on = false;
    dev_t device = 0;
    ino_t inode = 0;
};
ReadsWait readsWait;
constexpr std::chrono::seconds kReadWait(4);

// The C library's function of that name.
template <typename Function> Function* LibraryFunction(const char* name)
{
    Function* function = nullptr;
    void* const symbol = ::dlsym(RTLD_NEXT, name);
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

bool FlushFails(int fd)
{
    if (flushFailsIn.isEmpty())
        return false;
    char target[PATH_MAX];
    const ssize_t length =
        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
    if (length <= 0 || !QByteArrayView(target, length).startsWith(flushFailsIn + '/'))
        return false;
    if (flushesBeforeFailure > 0) {
        --flushesBeforeFailure;
        return false;
    }
    return true;
}

// The C library's flush of that name, unless the disk refuses it.
int Flush(const char* name, int fd)
{
    if (FlushFails(fd)) {
        errno = EIO;
        return -1;
    }
    return LibraryFunction<int(int)>(name)(fd);
}

// Whether the flags of an open carry a mode.
bool TakesMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

// What the other program does, its own calls no save's; errno stays the
// save's.
void OtherProgramActs(const std::function<void()>& act)
{
    const int saved = errno;
    otherProgram.acting = true;
    act();
    otherProgram.acting = false;
    errno = saved;
}

// Before a call of the C library's with the flags of an open.
void BeforeOpen(int flags)
{
    if (!otherProgram.on || otherProgram.acting || (flags & O_CREAT) == 0)
        return;
    const auto act = otherProgram.beforeMake.extract(++otherProgram.makes);
    if (!act.empty())
        OtherProgramActs(act.mapped());
}

// After a call of the C library's that looks at the path (an open with the
// flags, or statx) and had the result.
void AfterLook(const char* path, int flags, int result)
{
    if (!otherProgram.on || otherProgram.acting || result < 0 || (flags & O_PATH) == 0 || otherProgram.lookedAt != path
        || !otherProgram.afterLook)
        return;
    OtherProgramActs(std::exchange(otherProgram.afterLook, {}));
}

// After an open with the flags, whose result is the open file.
void CountWatchedOpen(int flags, int result)
{
    if (!watchedOpens.on || result < 0 || (flags & O_PATH) != 0)
        return;
    const int saved = errno;
    struct stat opened {};
    if (::fstat(result, &opened) == 0) {
        for (const struct stat& node : watchedOpens.nodes) {
            if ((S_ISFIFO(opened.st_mode) && opened.st_dev == node.st_dev && opened.st_ino == node.st_ino)
                || (S_ISCHR(opened.st_mode) && opened.st_rdev == node.st_rdev))
                ++watchedOpens.opens;
        }
    }
    errno = saved;
}

// Whether reads of the open file wait, as it is named here.
bool ReadsWaitIn(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_dev == readsWait.device && st.st_ino == readsWait.inode;
}

}  // namespace

extern "C" int fsync(int fd)
{
    return Flush("fsync", fd);
}

extern "C" int fdatasync(int fd)
{
    return Flush("fdatasync", fd);
}

extern "C" int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* status) noexcept
{
    static auto* const library = LibraryFunction<int(int, const char*, int, unsigned int, struct statx*)>("statx");
    const int result = library(folder, path, flags, mask, status);
    AfterLook(path, O_PATH, result);
    return result;
}

extern "C" int open(const char* path, int flags, ...)
{
    static auto* const library = LibraryFunction<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    BeforeOpen(flags);
    const int result = library(path, flags, mode);
    AfterLook(path, flags, result);
    CountWatchedOpen(flags, result);
    return result;
}

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    static auto* const library = LibraryFunction<int(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    BeforeOpen(flags);
    const int result = library(folder, path, flags, mode);
    AfterLook(path, flags, result);
    CountWatchedOpen(flags, result);
    return result;
}

extern "C" ssize_t read(int fd, void* data, size_t size)
{
    static auto* const library = LibraryFunction<ssize_t(int, void*, size_t)>("read");
    if (readsWait.on && ReadsWaitIn(fd)) {
        if ((::fcntl(fd, F_GETFL) & O_NONBLOCK) != 0) {
            errno = EAGAIN;
            return -1;
        }
        std::this_thread::sleep_for(kReadWait);
    }
    return library(fd, data, size);
}

namespace {

// The file of a path in the system's bytes, which need not be UTF-8 (a name
// from a Windows disk); empty when there is none.
QByteArray ReadAll(const QByteArray& nativePath)
{
    std::ifstream file(nativePath.constData(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
}

QByteArray ReadAll(const QString& path)
{
    return ReadAll(QFile::encodeName(path));
}

bool WriteAll(const QByteArray& nativePath, const QByteArray& bytes)
{
    std::ofstream file(nativePath.constData(), std::ios::binary);
    return file.write(bytes.constData(), bytes.size()).flush().good();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    return WriteAll(QFile::encodeName(path), bytes);
}

// The names in a folder as the system's bytes, sorted, "." and ".." left out.
QByteArrayList NamesIn(const QByteArray& nativeFolder)
{
    QByteArrayList names;
    DIR* const folder = ::opendir(nativeFolder.constData());
    if (folder == nullptr)
        return names;
    while (const dirent* const entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray GoldenText()
{
    return ReadAll(QStringLiteral(RADIO_TEST_DATA_DIR "/startup_image.dat"));
}

// The image the golden file holds, as the reader sees it.
MemoryImage GoldenImage()
{
    MemoryImage image;
    if (!ReadDatText(GoldenText(), image).ok())
        qFatal("The golden image file does not load");
    return image;
}

// An image in which every column holds every byte value 0..255 somewhere.
MemoryImage EveryValueImage(int shift)
{
    MemoryImage image;
    for (int r = 0; r < kImageRows; ++r) {
        for (int c = 0; c < kRowBytes; ++c)
            image(r, c) = static_cast<std::int16_t>((r + 17 * c + shift) % 256);
    }
    return image;
}

// The numbers of a file in order.
QList<QByteArray> Numbers(const QByteArray& text)
{
    QByteArray spaced = text;
    for (char& c : spaced) {
        if (c == '\r' || c == '\n' || c == ',' || c == '\t')
            c = ' ';
    }
    QList<QByteArray> numbers = spaced.split(' ');
    numbers.removeAll(QByteArray());
    return numbers;
}

QByteArray Joined(const QList<QByteArray>& numbers, const QByteArray& separator)
{
    return numbers.join(separator);
}

// The golden file with field index i (0-based) replaced by text.
QByteArray WithField(int index, const QByteArray& text)
{
    QList<QByteArray> numbers = Numbers(GoldenText());
    numbers[index] = text;
    return Joined(numbers, " ");
}

int ByteField(int row, int col)
{
    return row * kDatFieldsPerLine + kDatRowFields + col;
}

void ExpectLoadFailure(const DatResult& result)
{
    QVERIFY(!result.ok());
    QCOMPARE(result.error->text, DatTexts::LoadFailed);
    QCOMPARE(result.error->title, Titles::OperatePromptLower);
    QCOMPARE(result.error->icon, MessageIcon::Exclamation);
}

void ExpectSaveFailure(const DatResult& result)
{
    QVERIFY(!result.ok());
    QCOMPARE(result.error->text, DatTexts::SaveFailed);
    QCOMPARE(result.error->title, Titles::OperatePromptLower);
}

void IgnoreLoadWarning()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot load the image file ")));
}

void IgnoreSaveWarning()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot save the image file ")));
}

ino_t Inode(const QString& path)
{
    struct stat st {};
    return ::stat(qPrintable(path), &st) == 0 ? st.st_ino : 0;
}

// While it stands, no file grows past the limit, as on a full disk: a write
// past it fails rather than ending the process, as the program ignores the
// file-size signal as the application does (main).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            return;
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (ok_)
            setrlimit(RLIMIT_FSIZE, &saved_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    bool ok_ = false;
};

// The other program, on while it stands: just before the save's make of
// each number it does what is given for it, and just after a look at the
// path finds something, what is given for that, once.
class OtherProgramActing {
public:
    explicit OtherProgramActing(MakeActs beforeMake, const QString& lookedAt = {}, std::function<void()> afterLook = {})
    {
        otherProgram.makes = 0;
        otherProgram.beforeMake = std::move(beforeMake);
        otherProgram.lookedAt = QFile::encodeName(lookedAt);
        otherProgram.afterLook = std::move(afterLook);
        otherProgram.on = true;
    }
    ~OtherProgramActing()
    {
        otherProgram.on = false;
        otherProgram.beforeMake.clear();
        otherProgram.afterLook = {};
    }
    OtherProgramActing(const OtherProgramActing&) = delete;
    OtherProgramActing& operator=(const OtherProgramActing&) = delete;

    // Whether it has done all it was given to.
    bool done() const { return otherProgram.beforeMake.empty() && !otherProgram.afterLook; }
};

// The pipes and terminals at the paths (their links followed), whose opens
// are counted while it stands.
class OpensWatched {
public:
    explicit OpensWatched(const QStringList& paths)
    {
        watchedOpens.nodes.clear();
        for (const QString& path : paths) {
            struct stat node {};
            if (::stat(qPrintable(path), &node) == 0)
                watchedOpens.nodes.push_back(node);
        }
        watchedOpens.opens = 0;
        watchedOpens.on = true;
    }
    ~OpensWatched() { watchedOpens.on = false; }
    OpensWatched(const OpensWatched&) = delete;
    OpensWatched& operator=(const OpensWatched&) = delete;

    int opens() const { return watchedOpens.opens; }
};

// The tests run as root, whom no permission stops. A save that should meet
// the permissions a user meets runs in a helper process: this test program
// started again with these arguments, as the user a test names (nobody,
// unless it names another) when the tests run as root. It saves
// HelperImage() in the system it is given (HelperSystem) and prints
// "saved", "refused" or, where the old file may be damaged, "damaged".
const char kSaveHelperArgument[] = "--save-as-helper";

MemoryImage HelperImage()
{
    return EveryValueImage(2);
}

// Lowers the process's limit of the resource to the number the text gives
// (0: no limit of the test's).
bool Limit(int resource, const char* text)
{
    const rlim_t bytes = std::strtoull(text, nullptr, 10);
    rlimit limit{};
    if (bytes == 0)
        return true;
    if (getrlimit(resource, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return setrlimit(resource, &limit) == 0;
}

int RunSaveHelper(const char* path, const char* fileSize, const char* addressSpace, const char* linkMovedIn)
{
    if (!Limit(RLIMIT_FSIZE, fileSize) || !Limit(RLIMIT_AS, addressSpace)) {
        std::perror("no limit");
        return 1;
    }
    const auto moveLinkIn = [path, linkMovedIn] {
        if (::rename(linkMovedIn, path) != 0)
            std::perror("the other program's link");
    };
    std::optional<OtherProgramActing> linkOwner;
    if (*linkMovedIn != '\0')
        linkOwner.emplace(MakeActs{{1, moveLinkIn}});
    const DatResult result = SaveDatFile(QString::fromLocal8Bit(path), HelperImage());
    if (result.ok())
        std::puts("saved");
    else
        std::puts(result.error->text == DatTexts::SaveFailedOldFileDamaged ? "damaged" : "refused");
    return 0;
}

// What the helper's system is like.
struct HelperSystem {
    qint64 fileSize = 0;      // no file grows past it, as a full disk refuses it (0: no limit)
    qint64 addressSpace = 0;  // the most memory the helper addresses (0: no limit)
    // A link another user's program moves to the name just before the save
    // makes its file there (empty: none).
    QString linkMovedIn;
};

struct HelperSave {
    QString outcome;  // "saved", "refused", "damaged" or how it ended; empty when the helper did not run
    QString why;      // why it did not run
};

// Who the helper saves as: a user, his group and the other groups he is in
// (comma-separated, or none).
struct Saver {
    QString user = QStringLiteral("nobody");
    QString group = QStringLiteral("nogroup");
    QString otherGroups;
};

HelperSave SaveInHelper(const QString& path, const HelperSystem& system = {}, const Saver& saver = {})
{
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{QString::fromLatin1(kSaveHelperArgument), path, QString::number(system.fileSize),
                          QString::number(system.addressSpace), system.linkMovedIn};
    if (geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--reuid=") + saver.user, QStringLiteral("--regid=") + saver.group,
                                saver.otherGroups.isEmpty() ? QStringLiteral("--clear-groups")
                                                            : QStringLiteral("--groups=") + saver.otherGroups,
                                program}
                    + arguments;
        program = QStringLiteral("setpriv");
    }
    QProcess helper;
    helper.start(program, arguments);
    if (!helper.waitForFinished(30000)) {
        helper.kill();
        helper.waitForFinished();
        return {{}, QStringLiteral("%1 did not run: %2").arg(program, helper.errorString())};
    }
    // A helper the system ended (a signal, an abort) ran, and its save failed.
    if (helper.exitStatus() == QProcess::CrashExit)
        return {QStringLiteral("ended by the system: ") + helper.errorString(), {}};
    const QString outcome = QString::fromLocal8Bit(helper.readAllStandardOutput()).trimmed();
    if (!QStringList{QStringLiteral("saved"), QStringLiteral("refused"), QStringLiteral("damaged")}.contains(outcome))
        return {{}, QString::fromLocal8Bit(helper.readAllStandardError()).trimmed()};
    return {outcome, {}};
}

// A folder whose mode (the sticky bit included) is set for the time of a
// test, and given back.
class FolderMode {
public:
    FolderMode(const QString& path, mode_t mode)
        : path_(path)
    {
        struct stat st {};
        saved_ = ::stat(qPrintable(path_), &st) == 0 ? st.st_mode & 07777 : 0700;
        ::chmod(qPrintable(path_), mode);
    }
    ~FolderMode() { ::chmod(qPrintable(path_), saved_); }
    FolderMode(const FolderMode&) = delete;
    FolderMode& operator=(const FolderMode&) = delete;

private:
    QString path_;
    mode_t saved_ = 0;
};

constexpr QFile::Permissions kEveryoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kEveryoneWrites = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// A name in GBK, as a Windows disk holds it, which is no UTF-8.
const QByteArray kGbkName("\xC5\xE7\xCC\xA8");

// Who owns a file, and its mode.
struct Ownership {
    uid_t user = 0;
    gid_t group = 0;
    mode_t mode = 0;
    friend bool operator==(const Ownership&, const Ownership&) = default;
};

Ownership OwnershipOf(const QString& path)
{
    struct stat st {};
    if (::stat(qPrintable(path), &st) != 0)
        return {};
    return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

// The user and the group of those names, or nothing where the system has no
// such account.
std::optional<Ownership> Account(const QString& userName, const QString& groupName, mode_t mode)
{
    const passwd* const user = ::getpwnam(qPrintable(userName));
    const group* const group = ::getgrnam(qPrintable(groupName));
    if (user == nullptr || group == nullptr)
        return std::nullopt;
    return Ownership{user->pw_uid, group->gr_gid, mode};
}

bool Own(const QString& path, const Ownership& owner)
{
    return ::lchown(qPrintable(path), owner.user, owner.group) == 0
           && (owner.mode == 0 || ::chmod(qPrintable(path), owner.mode) == 0);
}

// Makes a pipe ("pipe") or a link to a terminal, the other end of the
// pseudo-terminal, which the caller keeps, at the path: false where none can
// be made here.
bool MakePipeOrTerminal(const QString& kind, const QString& path, std::optional<PseudoTerminal>& terminal)
{
    if (kind == QStringLiteral("pipe"))
        return ::mkfifo(qPrintable(path), 0666) == 0;
    terminal.emplace();
    return terminal->isValid() && QFile::link(terminal->slavePath(), path);
}

// Whether the system follows a link in a shared folder with the sticky bit
// only for the link's owner and the folder's (on by default, off on some
// build machines; the tests leave the setting as they find it).
bool LinksProtected()
{
    return ReadAll(QByteArray("/proc/sys/fs/protected_symlinks")).trimmed() == "1";
}

}  // namespace

Q_DECLARE_METATYPE(Saver)

class TestDatFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lineFormat();
    void negativeValueTakesTheSignPosition();
    void fileHas1025LinesEndingInCrLf();
    void saveThenLoadGivesBackEveryByte_data();
    void saveThenLoadGivesBackEveryByte();
    void saveReplacesAnExistingFile();
    void sameNumbersInAnotherLayoutLoadTheSame_data();
    void sameNumbersInAnotherLayoutLoadTheSame();
    void readerTakesTheFileInPiecesOfAnySize();
    void malformedFileLeavesTheImageUnchanged_data();
    void malformedFileLeavesTheImageUnchanged();
    void fileThatCannotBeReadLeavesTheImageUnchanged_data();
    void fileThatCannotBeReadLeavesTheImageUnchanged();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveThatFailsHalfWayKeepsTheOldFile_data();
    void saveThatFailsHalfWayKeepsTheOldFile();
    void saveWithoutRootsBypass_data();
    void saveWithoutRootsBypass();
    void saveThroughALinkWritesWhereTheSystemResolvesIt_data();
    void saveThroughALinkWritesWhereTheSystemResolvesIt();
    void saveWhoseFlushTheDiskRefusesKeepsTheOldFile();
    void flushRefusedOnceTheModeIsGivenIsReportedAsSuch();
    void inPlaceSaveWhoseFlushTheDiskRefuses_data();
    void inPlaceSaveWhoseFlushTheDiskRefuses();
    void inPlaceSaveOverAHugeFileKeepsOnlyWhatItOverwrites_data();
    void inPlaceSaveOverAHugeFileKeepsOnlyWhatItOverwrites();
    void saveNeverRemovesAFileAnotherProgramPutThere_data();
    void saveNeverRemovesAFileAnotherProgramPutThere();
    void saveNeverOpensAPipeOrTerminalPutWhereANewNameLeads_data();
    void saveNeverOpensAPipeOrTerminalPutWhereANewNameLeads();
    void newFileWhoseRealPathIsTooLongIsRefusedAndNotLeftBehind_data();
    void newFileWhoseRealPathIsTooLongIsRefusedAndNotLeftBehind();
    void readThatWouldWaitIsRefusedAtOnce_data();
    void readThatWouldWaitIsRefusedAtOnce();
    void saveOverWhatIsNoRegularFileIsRefusedAtOnce_data();
    void saveOverWhatIsNoRegularFileIsRefusedAtOnce();
    void nameWithNoRoomForATemporaryNameIsWrittenInPlace();
    void saveKeepsTheOwnerGroupAndModeOfTheFile_data();
    void saveKeepsTheOwnerGroupAndModeOfTheFile();
    void saveThroughALinkTheSystemDoesNotFollowIsRefused_data();
    void saveThroughALinkTheSystemDoesNotFollowIsRefused();
    void linkPutAtANewNameAfterTheLookIsFollowedOnlyAsTheSystemFollowsIt_data();
    void linkPutAtANewNameAfterTheLookIsFollowedOnlyAsTheSystemFollowsIt();
    void saveWritesTheFileANameInTheSystemsBytesNames_data();
    void saveWritesTheFileANameInTheSystemsBytesNames();
    void pipeOrTerminalRenamedOverTheNameAfterItsLookIsNeverOpened_data();
    void pipeOrTerminalRenamedOverTheNameAfterItsLookIsNeverOpened();
    void loadOfWhatALookFindsIsNoFileNeverOpensIt();

private:
    // A fresh directory for every test function.
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const QString& name) const { return dir_->filePath(name); }
    QStringList filesLeft() const { return QDir(dir_->path()).entryList(QDir::Files); }
};

void TestDatFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestDatFile::lineFormat()
{
    const MemoryImage image;  // every byte 0xFF
    const QByteArray line = DatLine(image, 17);
    QByteArray expected = " 1  1  17 ";
    for (int i = 0; i < 16; ++i)
        expected += " 255 ";
    expected += "\r\n";
    QCOMPARE(line, expected);
    QCOMPARE(line.size(), 92);
    QCOMPARE(DatLine(EveryValueImage(0), 0), QByteArray(" 0  0  0  0  17  34  51  68  85  102  119  136  153  170 "
                                                        " 187  204  221  238  255 \r\n"));
    QVERIFY(DatLine(image, 1024).startsWith(" 64  0  1024 "));
}

void TestDatFile::negativeValueTakesTheSignPosition()
{
    MemoryImage image;
    image(2, 0) = -5;
    QVERIFY(DatLine(image, 2).startsWith(" 0  2  2 -5  255 "));
}

void TestDatFile::fileHas1025LinesEndingInCrLf()
{
    const QByteArray text = DatFileText(EveryValueImage(3));
    QCOMPARE(text.count("\r\n"), kImageRows);
    QCOMPARE(text.count('\n'), kImageRows);
    QCOMPARE(text.count('\r'), kImageRows);
    QVERIFY(text.endsWith(" \r\n"));
    QCOMPARE(Numbers(text).size(), kDatFields);
}

void TestDatFile::saveThenLoadGivesBackEveryByte_data()
{
    QTest::addColumn<int>("shift");
    QTest::newRow("every value in every column") << 0;
    QTest::newRow("shifted by one") << 1;
    QTest::newRow("shifted by 255") << 255;
}

void TestDatFile::saveThenLoadGivesBackEveryByte()
{
    QFETCH(int, shift);
    const MemoryImage saved = EveryValueImage(shift);
    const QString file = path(QStringLiteral("every.dat"));
    QVERIFY(SaveDatFile(file, saved).ok());
    MemoryImage loaded = FilledImage(0);
    QVERIFY(LoadDatFile(file, loaded).ok());
    QVERIFY(loaded == saved);
    QCOMPARE(ReadAll(file), DatFileText(saved));
}

void TestDatFile::saveReplacesAnExistingFile()
{
    const QString file = path(QStringLiteral("old.dat"));
    QVERIFY(WriteAll(file, QByteArray(200000, 'x')));
    QVERIFY(SaveDatFile(file, GoldenImage()).ok());
    QCOMPARE(ReadAll(file), GoldenText());
}

void TestDatFile::sameNumbersInAnotherLayoutLoadTheSame_data()
{
    const QList<QByteArray> numbers = Numbers(GoldenText());
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("one number per line, LF") << Joined(numbers, "\n");
    QTest::newRow("commas") << Joined(numbers, ",");
    QTest::newRow("all on one line, no line end at the end") << Joined(numbers, " ");
    QTest::newRow("tabs, blank runs and mixed line ends") << Joined(numbers, " \t ,\r\n  \r") + "\n\n";
    QByteArray broken;
    for (int i = 0; i < numbers.size(); ++i)
        broken += numbers[i] + (i % 7 == 6 ? "\r\n" : i % 5 == 4 ? "\n" : "  ");
    QTest::newRow("lines broken at other places") << broken;
    QList<QByteArray> wrongRows = numbers;
    for (int r = 0; r < kImageRows; ++r) {
        wrongRows[r * kDatFieldsPerLine] = "-7";
        wrongRows[r * kDatFieldsPerLine + 1] = "99999999999999999999";
        wrongRows[r * kDatFieldsPerLine + 2] = "+3";
    }
    QTest::newRow("first three fields of each row wrong") << Joined(wrongRows, " ");
    QList<QByteArray> padded = numbers;
    for (QByteArray& n : padded)
        n = "+00" + n;
    QTest::newRow("leading zeros and plus signs") << Joined(padded, " ");
    QTest::newRow("more than 19,475 fields, the rest ignored")
        << GoldenText() + " 1 2 3 999 -1 abc \x01\x02 this is not a number";
}

void TestDatFile::sameNumbersInAnotherLayoutLoadTheSame()
{
    QFETCH(QByteArray, text);
    const QString file = path(QStringLiteral("layout.dat"));
    QVERIFY(WriteAll(file, text));
    MemoryImage loaded = FilledImage(0);
    QVERIFY(LoadDatFile(file, loaded).ok());
    QVERIFY(loaded == GoldenImage());
}

void TestDatFile::readerTakesTheFileInPiecesOfAnySize()
{
    const QByteArray text = GoldenText();
    for (int piece : {1, 2, 3, 7, 92, 4096}) {
        DatReader reader;
        for (int at = 0; at < text.size() && !reader.done(); at += piece)
            reader.feed(QByteArrayView(text).sliced(at, qMin(piece, int(text.size()) - at)));
        reader.finish();
        QVERIFY2(reader.done(), qPrintable(reader.problem()));
        QVERIFY(reader.image() == GoldenImage());
    }
}

void TestDatFile::malformedFileLeavesTheImageUnchanged_data()
{
    const QByteArray golden = GoldenText();
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only blanks and line ends") << QByteArray(" \r\n \n,, \t");
    QTest::newRow("truncated by one field") << golden.left(golden.lastIndexOf(" 255 "));
    QTest::newRow("truncated half way") << golden.left(golden.size() / 2);
    QTest::newRow("non-numeric byte field") << WithField(ByteField(500, 3), "abc");
    QTest::newRow("digits followed by a letter") << WithField(ByteField(10, 0), "12a");
    QTest::newRow("a decimal point") << WithField(ByteField(10, 0), "1.5");
    QTest::newRow("256 in a byte field") << WithField(ByteField(0, 0), "256");
    QTest::newRow("-1 in a byte field") << WithField(ByteField(1024, 15), "-1");
    QTest::newRow("a number past 16 bits") << WithField(ByteField(7, 7), "99999999999");
    QTest::newRow("a sign alone") << WithField(ByteField(7, 7), "-");
    QTest::newRow("a sign inside a number") << WithField(ByteField(7, 7), "1-2");
    QTest::newRow("non-numeric row field") << WithField(0, "x");
    QTest::newRow("a NUL byte") << WithField(ByteField(3, 3), QByteArray("1\0", 2));
    QTest::newRow("a byte that is no ASCII") << WithField(ByteField(3, 3), "\xE2\x80\x83");
}

void TestDatFile::malformedFileLeavesTheImageUnchanged()
{
    QFETCH(QByteArray, text);
    const MemoryImage before = EveryValueImage(9);
    MemoryImage image = before;
    ExpectLoadFailure(ReadDatText(text, image));
    QVERIFY(image == before);

    const QString file = path(QStringLiteral("bad.dat"));
    QVERIFY(WriteAll(file, text));
    IgnoreLoadWarning();
    ExpectLoadFailure(LoadDatFile(file, image));
    QVERIFY(image == before);
}

void TestDatFile::fileThatCannotBeReadLeavesTheImageUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.dat";
    QTest::newRow("a directory") << "folder.dat";
    QTest::newRow("an empty path") << "";
    // Opening a pipe waits for a writer that never comes: the load hung.
    QTest::newRow("a named pipe, not a hang") << "pipe.dat";
}

void TestDatFile::fileThatCannotBeReadLeavesTheImageUnchanged()
{
    QFETCH(QString, name);
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder.dat")));
    QCOMPARE(mkfifo(qPrintable(path(QStringLiteral("pipe.dat"))), 0600), 0);
    const MemoryImage before = EveryValueImage(5);
    MemoryImage image = before;
    IgnoreLoadWarning();
    ExpectLoadFailure(LoadDatFile(name.isEmpty() ? QString() : path(name), image));
    QVERIFY(image == before);
}

void TestDatFile::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing directory") << "no/such/dir/x.dat";
    QTest::newRow("an existing directory") << "folder.dat";
    QTest::newRow("a file used as directory") << "plain.dat/x.dat";
    QTest::newRow("an empty path") << "";
}

void TestDatFile::failedSaveIsReported()
{
    QFETCH(QString, name);
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder.dat")));
    QVERIFY(WriteAll(path(QStringLiteral("plain.dat")), "old"));
    IgnoreSaveWarning();
    ExpectSaveFailure(SaveDatFile(name.isEmpty() ? QString() : path(name), GoldenImage()));
    QVERIFY(QFileInfo(path(QStringLiteral("folder.dat"))).isDir());
    QCOMPARE(ReadAll(path(QStringLiteral("plain.dat"))), QByteArray("old"));
    QCOMPARE(filesLeft(), QStringList{QStringLiteral("plain.dat")});
}

void TestDatFile::saveThatFailsHalfWayKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("sizeLimit");      // the disk refuses anything past it
    QTest::addColumn<bool>("throughALink");  // the name saved is a link to the file
    QTest::newRow("an old file: kept") << true << 4096 << false;
    QTest::newRow("no file yet: none left") << false << 4096 << false;
    QTest::newRow("a link to no file yet: the file made where it leads not left") << false << 4096 << true;
    QTest::newRow("a file-size limit below the text (ulimit -f 64): the old file kept, the process ended before")
        << true << 64 * 1024 << false;
}

void TestDatFile::saveThatFailsHalfWayKeepsTheOldFile()
{
    QFETCH(bool, oldFile);
    QFETCH(int, sizeLimit);
    QFETCH(bool, throughALink);
    const QString file = path(QStringLiteral("kept.dat"));
    const QByteArray old = oldFile ? DatFileText(EveryValueImage(1)) : QByteArray();
    if (oldFile)
        QVERIFY(WriteAll(file, old));
    const QString saved = throughALink ? path(QStringLiteral("link.dat")) : file;
    if (throughALink)
        QVERIFY(QFile::link(QStringLiteral("kept.dat"), saved));

    // Let the disk refuse anything past the limit, as a full disk would.
    std::optional<DatResult> result;
    {
        const FileSizeLimit limit(sizeLimit);
        QVERIFY(limit.ok());
        IgnoreSaveWarning();
        result = SaveDatFile(saved, GoldenImage());
    }

    ExpectSaveFailure(*result);
    QCOMPARE(ReadAll(file), old);
    // The link, which leads to no file, is not listed.
    QCOMPARE(filesLeft(), oldFile ? QStringList{QStringLiteral("kept.dat")} : QStringList{});
}

void TestDatFile::saveWithoutRootsBypass_data()
{
    const int whole = DatFileText(EveryValueImage(7)).size();
    QTest::addColumn<int>("folderMode");  // 0777: open to new files, 0555: closed, 01777: shared
    QTest::addColumn<int>("oldSize");     // the bytes of the file there before; 0: no file
    QTest::addColumn<bool>("writable");   // and the user may write it
    QTest::addColumn<int>("sizeLimit");   // no file grows past it; 0: no limit
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("inPlace");  // the file written where it is
    QTest::newRow("an open folder: another user's file is written in place, as no new file may be his")
        << 0777 << whole << true << 0 << "saved" << true;
    QTest::newRow("a folder closed to new files: the file is written in place, refused before")
        << 0555 << whole << true << 0 << "saved" << true;
    QTest::newRow("a folder closed to new files: a longer file is cut to the text's length")
        << 0555 << whole + 5000 << true << 0 << "saved" << true;
    QTest::newRow("a folder closed to new files: a read-only file is refused and kept")
        << 0555 << whole << false << 0 << "refused" << true;
    QTest::newRow("a folder closed to new files: no new file") << 0555 << 0 << true << 0 << "refused" << false;
    QTest::newRow("a folder closed to new files, the disk full half way: the old file is kept, cut before")
        << 0555 << 1152 << true << 24 * 1024 << "refused" << true;
    QTest::newRow("a folder closed to new files, a file-size limit below the text (ulimit -f 64): the old file is "
                  "kept whole, the process ended before")
        << 0555 << whole << true << 64 * 1024 << "refused" << true;
    QTest::newRow("a shared folder: another user's file is written in place, refused before")
        << 01777 << whole << true << 0 << "saved" << true;
}

void TestDatFile::saveWithoutRootsBypass()
{
    QFETCH(int, folderMode);
    QFETCH(int, oldSize);
    QFETCH(bool, writable);
    QFETCH(int, sizeLimit);
    QFETCH(QString, outcome);
    QFETCH(bool, inPlace);
    // The file in a shared folder is another user's only when the tests run
    // as root and the helper as nobody.
    if ((folderMode & S_ISVTX) != 0 && geteuid() != 0)
        QSKIP("the file of another user needs the tests to run as root");
    const QString folder = path(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("radio.dat"));
    // A whole file, its start, or a whole file and blanks after it.
    const QByteArray old = DatFileText(EveryValueImage(7)).leftJustified(oldSize, ' ', true);
    if (oldSize != 0) {
        QVERIFY(WriteAll(file, old));
        QVERIFY(QFile::setPermissions(file, kEveryoneReads | (writable ? kEveryoneWrites : QFile::Permissions())));
    }
    const ino_t before = Inode(file);

    const FolderMode reachable(dir_->path(), 0755);
    const FolderMode forTheSave(folder, folderMode);
    const HelperSave save = SaveInHelper(file, {.fileSize = sizeLimit});
    if (save.outcome.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no helper process without root's bypass of permissions: ") + save.why));

    QCOMPARE(save.outcome, outcome);
    const bool saved = outcome == QStringLiteral("saved");
    if (saved || oldSize != 0) {
        QCOMPARE(ReadAll(file), saved ? DatFileText(HelperImage()) : old);
        QCOMPARE(Inode(file) == before, inPlace);
    }
    // Nothing is left beside the file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             saved || oldSize != 0 ? QStringList{QStringLiteral("radio.dat")} : QStringList{});
}

void TestDatFile::saveThroughALinkWritesWhereTheSystemResolvesIt_data()
{
    // In the test's folder: real/sub, reached as alias too (a folder link);
    // real/x.dat and x.dat beside alias are files of their own.
    QTest::addColumn<QString>("name");     // the name saved, through alias
    QTest::addColumn<QString>("link");     // its link in real/sub, to this target
    QTest::addColumn<QString>("written");  // the file that gets the text; empty: refused
    QTest::newRow("a relative link up from a folder reached through a folder link: real/x.dat, not x.dat beside "
                  "alias, written before")
        << "alias/up.dat"
        << "../x.dat"
        << "real/x.dat";
    QTest::newRow("a link to nothing yet: its target made in real, not beside alias") << "alias/new.dat"
                                                                                      << "../made.dat"
                                                                                      << "real/made.dat";
    QTest::newRow("a chain of links") << "alias/chain.dat"
                                      << "up.dat"
                                      << "real/x.dat";
    QTest::newRow("a link to itself: refused") << "alias/loop.dat"
                                               << "loop.dat"
                                               << "";
}

void TestDatFile::saveThroughALinkWritesWhereTheSystemResolvesIt()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QString, written);
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("real/sub")));
    QVERIFY(QFile::link(QStringLiteral("real/sub"), path(QStringLiteral("alias"))));
    QVERIFY(QFile::link(QStringLiteral("../x.dat"), path(QStringLiteral("real/sub/up.dat"))));
    const QString linkName = name.section(QLatin1Char('/'), -1);
    if (linkName != QStringLiteral("up.dat"))
        QVERIFY(QFile::link(link, path(QStringLiteral("real/sub/") + linkName)));
    QVERIFY(WriteAll(path(QStringLiteral("real/x.dat")), "real x"));
    QVERIFY(WriteAll(path(QStringLiteral("x.dat")), "x beside alias"));

    if (written.isEmpty())
        IgnoreSaveWarning();
    const DatResult result = SaveDatFile(path(name), GoldenImage());
    QCOMPARE(result.ok(), !written.isEmpty());
    const QMap<QString, QByteArray> files{{QStringLiteral("real/x.dat"), "real x"},
                                          {QStringLiteral("x.dat"), "x beside alias"}};
    for (auto [file, old] : files.asKeyValueRange())
        QCOMPARE(ReadAll(path(file)), file == written ? GoldenText() : old);
    if (!files.contains(written) && !written.isEmpty())
        QCOMPARE(ReadAll(path(written)), GoldenText());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("made.dat"))));
    // The link stays a link, and nothing is left beside any of them.
    QVERIFY(QFileInfo(path(name)).isSymLink());
    QCOMPARE(filesLeft(), QStringList{QStringLiteral("x.dat")});
    QStringList inReal = QDir(path(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden);
    inReal.removeAll(QStringLiteral("made.dat"));
    QCOMPARE(inReal, QStringList{QStringLiteral("x.dat")});
}

void TestDatFile::saveWhoseFlushTheDiskRefusesKeepsTheOldFile()
{
    const QString file = path(QStringLiteral("kept.dat"));
    const QByteArray old = DatFileText(EveryValueImage(1));
    QVERIFY(WriteAll(file, old));
    flushFailsIn = QFile::encodeName(QFileInfo(dir_->path()).canonicalFilePath());
    IgnoreSaveWarning();
    const DatResult result = SaveDatFile(file, GoldenImage());
    flushFailsIn.clear();
    ExpectSaveFailure(result);
    QCOMPARE(ReadAll(file), old);
    QCOMPARE(filesLeft(), QStringList{QStringLiteral("kept.dat")});
}

void TestDatFile::flushRefusedOnceTheModeIsGivenIsReportedAsSuch()
{
    // The new file is written and put on the disk, given its mode, and then
    // the disk refuses the flush: the log says so, not that the mode was
    // refused.
    const QString file = path(QStringLiteral("kept.dat"));
    const QByteArray old = DatFileText(EveryValueImage(1));
    QVERIFY(WriteAll(file, old));
    flushFailsIn = QFile::encodeName(QFileInfo(dir_->path()).canonicalFilePath());
    flushesBeforeFailure = 1;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Cannot save the image file .*: the new file's flush to "
                                                           "the disk once given its mode failed: ")));
    const DatResult result = SaveDatFile(file, GoldenImage());
    flushFailsIn.clear();
    flushesBeforeFailure = 0;
    ExpectSaveFailure(result);
    QCOMPARE(ReadAll(file), old);
    QCOMPARE(filesLeft(), QStringList{QStringLiteral("kept.dat")});
}

void TestDatFile::inPlaceSaveWhoseFlushTheDiskRefuses_data()
{
    const int whole = DatFileText(EveryValueImage(7)).size();
    QTest::addColumn<int>("oldSize");       // the bytes of the file there before
    QTest::addColumn<int>("flushesTaken");  // the flushes the disk takes before it refuses them
    QTest::addColumn<QString>("outcome");
    QTest::newRow("the text's flush refused, and the old bytes' too: the old file may be damaged")
        << whole << 0 << "damaged";
    QTest::newRow("a longer file, the flush once cut to the text refused: the old file may be damaged, its tail gone; "
                  "saved before")
        << whole + 5000 << 1 << "damaged";
    QTest::newRow("a shorter file, nothing to cut: saved at the text's flush") << 1152 << 1 << "saved";
}

void TestDatFile::inPlaceSaveWhoseFlushTheDiskRefuses()
{
    QFETCH(int, oldSize);
    QFETCH(int, flushesTaken);
    QFETCH(QString, outcome);
    const QString file = path(QStringLiteral("radio.dat"));
    const QByteArray old = DatFileText(EveryValueImage(7)).leftJustified(oldSize, ' ', true);
    QVERIFY(WriteAll(file, old));
    flushFailsIn = QFile::encodeName(QFileInfo(dir_->path()).canonicalFilePath());
    flushesBeforeFailure = flushesTaken;
    const FileSave save = WriteInPlaceKeepingOld(file, DatFileText(HelperImage()));
    flushFailsIn.clear();
    flushesBeforeFailure = 0;
    const QMap<SaveOutcome, QString> outcomes{{SaveOutcome::Saved, QStringLiteral("saved")},
                                              {SaveOutcome::Refused, QStringLiteral("refused")},
                                              {SaveOutcome::OldFileMayBeDamaged, QStringLiteral("damaged")}};
    QCOMPARE(outcomes.value(save.outcome), outcome);
    // What the file holds as the system has it, whatever reached the disk:
    // its old bytes written back, or the text once the old tail was cut.
    QCOMPARE(ReadAll(file), flushesTaken == 0 ? old : DatFileText(HelperImage()));
    QCOMPARE(filesLeft(), QStringList{QStringLiteral("radio.dat")});
}

void TestDatFile::inPlaceSaveOverAHugeFileKeepsOnlyWhatItOverwrites_data()
{
    QTest::addColumn<int>("sizeLimit");  // no file grows past it; 0: no limit
    QTest::addColumn<QString>("outcome");
    QTest::newRow("saved: the file is then the text; the save ended for want of memory before") << 0 << "saved";
    QTest::newRow("a file-size limit below the text: refused, the file kept; the save ended for want of memory before")
        << 64 * 1024 << "refused";
}

void TestDatFile::inPlaceSaveOverAHugeFileKeepsOnlyWhatItOverwrites()
{
    QFETCH(int, sizeLimit);
    QFETCH(QString, outcome);
    // A file of 4 GiB (sparse: its first bytes, then nothing on the disk),
    // in a folder closed to new files, saved by a helper that may address
    // only 1 GiB.
    constexpr qint64 kHuge = qint64(4) << 30;
    const QString folder = path(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("radio.dat"));
    const QByteArray start = DatFileText(EveryValueImage(7)).leftJustified(100000, '.');
    QVERIFY(WriteAll(file, start));
    QCOMPARE(::truncate(qPrintable(file), kHuge), 0);
    QVERIFY(QFile::setPermissions(file, kEveryoneReads | kEveryoneWrites));

    const FolderMode reachable(dir_->path(), 0755);
    const FolderMode closed(folder, 0555);
    const HelperSave save = SaveInHelper(file, {.fileSize = sizeLimit, .addressSpace = qint64(1) << 30});
    if (save.outcome.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no helper process without root's bypass of permissions: ") + save.why));

    QCOMPARE(save.outcome, outcome);
    const QByteArray text = DatFileText(HelperImage());
    const bool saved = outcome == QStringLiteral("saved");
    QCOMPARE(QFileInfo(file).size(), saved ? text.size() : kHuge);
    std::ifstream opened(qPrintable(file), std::ios::binary);
    QByteArray first(start.size(), '\0');
    opened.read(first.data(), first.size());
    QCOMPARE(first.left(opened.gcount()), saved ? text : start);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("radio.dat")});
}

void TestDatFile::saveNeverRemovesAFileAnotherProgramPutThere_data()
{
    // The save looks at radio.dat and finds no file; just before it makes
    // one, another program puts its own there (at radio.dat itself, or
    // where radio.dat, a link to nothing yet, leads: target.dat); then the
    // save fails.
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<QString>("theirs");     // their file, made empty and written as the save goes on;
                                             // another user's empty file; another name of an empty file
    QTest::addColumn<bool>("flushRefused");  // else a file-size limit below the text makes the save fail
    QTest::newRow("their file at the name, the disk refuses the flush: kept, taken as the save's own and removed "
                  "before")
        << false << "their file" << true;
    QTest::newRow("their file at the name, a file-size limit below the text: kept, removed before")
        << false << "their file" << false;
    QTest::newRow("their file where the link leads, written during the save: kept with its data, taken as the "
                  "save's own while empty and removed before")
        << true << "their file" << true;
    QTest::newRow("another user's empty file where the link leads, the save run as root: kept, removed before")
        << true << "another user's file" << true;
    QTest::newRow("another name of an empty file where the link leads: kept, removed before")
        << true << "another name" << true;
}

void TestDatFile::saveNeverRemovesAFileAnotherProgramPutThere()
{
    QFETCH(bool, throughALink);
    QFETCH(QString, theirs);
    QFETCH(bool, flushRefused);
    const std::optional<Ownership> nobody = Account(QStringLiteral("nobody"), QStringLiteral("nogroup"), 0);
    const bool anotherUsers = theirs == QStringLiteral("another user's file");
    if (anotherUsers && (geteuid() != 0 || !nobody))
        QSKIP("a file of another user's needs the tests to run as root, and the user nobody");
    const QString file = path(QStringLiteral("radio.dat"));
    const QString their = throughALink ? path(QStringLiteral("target.dat")) : file;
    if (throughALink)
        QVERIFY(QFile::link(QStringLiteral("target.dat"), file));
    const QString elsewhere = path(QStringLiteral("elsewhere.dat"));
    if (theirs == QStringLiteral("another name"))
        QVERIFY(WriteAll(elsewhere, {}));
    const QByteArray contents = theirs == QStringLiteral("their file") ? "the other program's file" : "";

    // The save's first make meets the link, if there is one, and its next
    // goes where the link leads; the one after makes its temporary file.
    const int make = throughALink ? 2 : 1;
    const auto putTheirs = [&] {
        if (theirs == QStringLiteral("another name"))
            ::link(qPrintable(elsewhere), qPrintable(their));
        else
            WriteAll(their, {});
        if (anotherUsers)
            Own(their, *nobody);
    };
    MakeActs acts{{make, putTheirs}};
    if (!contents.isEmpty())
        acts[make + 1] = [&] { WriteAll(their, contents); };
    std::optional<DatResult> result;
    {
        const OtherProgramActing other(std::move(acts));
        const auto putBack = qScopeGuard([] { flushFailsIn.clear(); });
        std::optional<FileSizeLimit> limit;
        if (flushRefused)
            flushFailsIn = QFile::encodeName(QFileInfo(dir_->path()).canonicalFilePath());
        else
            QVERIFY(limit.emplace(64 * 1024).ok());
        IgnoreSaveWarning();
        result = SaveDatFile(file, GoldenImage());
        QVERIFY2(other.done(), "the other program never got its turn: the save made no file where it was expected");
    }

    ExpectSaveFailure(*result);
    QVERIFY2(QFileInfo(their).isFile(), "their file was removed");
    QCOMPARE(ReadAll(their), contents);
    if (anotherUsers)
        QCOMPARE(OwnershipOf(their).user, nobody->user);
    QStringList left{QStringLiteral("radio.dat")};
    if (throughALink) {
        QVERIFY(QFileInfo(file).isSymLink());
        left << QStringLiteral("target.dat");
    }
    if (theirs == QStringLiteral("another name")) {
        QCOMPARE(Inode(their), Inode(elsewhere));
        left << QStringLiteral("elsewhere.dat");
    }
    left.sort();
    QCOMPARE(filesLeft(), left);
}

void TestDatFile::saveNeverOpensAPipeOrTerminalPutWhereANewNameLeads_data()
{
    // radio.dat is a link to nothing yet (target.dat); just before the save
    // makes its file where the link leads, another program puts a pipe, or a
    // link to a terminal (a pseudo-terminal's other end), at the link's
    // target or over the link itself. Opening a serial device raises its
    // control lines, which may key a radio.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("overTheLink");  // else at the link's target
    QTest::newRow("a pipe at the link's target: never opened, opened by the make through the link before")
        << "pipe" << false;
    QTest::newRow("a terminal at the link's target: never opened, opened before") << "terminal" << false;
    QTest::newRow("a pipe over the link: never opened, opened before") << "pipe" << true;
    QTest::newRow("a terminal over the link: never opened, opened before") << "terminal" << true;
}

void TestDatFile::saveNeverOpensAPipeOrTerminalPutWhereANewNameLeads()
{
    QFETCH(QString, kind);
    QFETCH(bool, overTheLink);
    const QString file = path(QStringLiteral("radio.dat"));
    QVERIFY(QFile::link(QStringLiteral("target.dat"), file));
    const QString node = path(QStringLiteral("node"));
    std::optional<PseudoTerminal> terminal;
    if (!MakePipeOrTerminal(kind, node, terminal))
        QSKIP("no pipe or pseudo-terminal can be made here");
    const QString putAt = overTheLink ? file : path(QStringLiteral("target.dat"));

    // The save's first make meets the link; its next goes where it leads.
    const OpensWatched watched({node});
    const OtherProgramActing other({{2, [&] { ::rename(qPrintable(node), qPrintable(putAt)); }}});
    IgnoreSaveWarning();
    ExpectSaveFailure(SaveDatFile(file, GoldenImage()));
    QVERIFY2(other.done(), "the other program never got its turn: the save made no file where the link leads");
    QCOMPARE(watched.opens(), 0);
    // Nothing made is left: no regular file at all.
    const QByteArray folder = QFile::encodeName(dir_->path());
    for (const QByteArray& name : NamesIn(folder)) {
        struct stat st {};
        QCOMPARE(::lstat(folder + '/' + name, &st), 0);
        QVERIFY2(!S_ISREG(st.st_mode), name.constData());
    }
}

void TestDatFile::newFileWhoseRealPathIsTooLongIsRefusedAndNotLeftBehind_data()
{
    // The links in the deepest folder: radio.dat to the first, each to the
    // next, the last to nothing yet.
    QTest::addColumn<QByteArrayList>("links");
    QTest::newRow("a new name") << QByteArrayList{};
    QTest::newRow("a link to nothing yet: its target not left behind, left before") << QByteArrayList{"made.dat"};
    QTest::newRow("a chain of links to nothing yet: the last one's target not left behind, left before")
        << QByteArrayList{"chain.dat", "made.dat"};
}

void TestDatFile::newFileWhoseRealPathIsTooLongIsRefusedAndNotLeftBehind()
{
    QFETCH(QByteArrayList, links);
    // A chain of folders deeper than the longest path the system tells
    // (PATH_MAX), the deepest made the working folder, where a new file is
    // saved by its name alone.
    const QByteArray level(200, 'd');
    std::vector<int> folders{::open(QFile::encodeName(dir_->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    const int working = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QByteArrayList names = QByteArrayList{"radio.dat"} + links;
    const auto putBack = qScopeGuard([&folders, &level, &names, working] {
        if (::fchdir(working) != 0)
            qFatal("The working folder cannot be given back");
        ::close(working);
        for (const QByteArray& name : names)
            ::unlinkat(folders.back(), name.constData(), 0);
        for (std::size_t i = folders.size() - 1; i > 0; --i) {
            ::close(folders[i]);
            ::unlinkat(folders[i - 1], level.constData(), AT_REMOVEDIR);
        }
        ::close(folders.front());
    });
    QVERIFY(working >= 0 && folders.front() >= 0);
    for (qsizetype depth = dir_->path().size(); depth <= PATH_MAX; depth += level.size() + 1) {
        QCOMPARE(::mkdirat(folders.back(), level.constData(), 0700), 0);
        folders.push_back(::openat(folders.back(), level.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(folders.back() >= 0);
    }
    for (qsizetype i = 0; i < links.size(); ++i)
        QCOMPARE(::symlinkat(links[i].constData(), folders.back(), names[i].constData()), 0);
    QCOMPARE(::fchdir(folders.back()), 0);

    IgnoreSaveWarning();
    ExpectSaveFailure(SaveDatFile(QStringLiteral("radio.dat"), GoldenImage()));
    struct stat st {};
    QCOMPARE(::fstatat(folders.back(), names.back().constData(), &st, AT_SYMLINK_NOFOLLOW), -1);
    QCOMPARE(errno, ENOENT);
    for (qsizetype i = 0; i < links.size(); ++i) {
        QCOMPARE(::fstatat(folders.back(), names[i].constData(), &st, AT_SYMLINK_NOFOLLOW), 0);
        QVERIFY(S_ISLNK(st.st_mode));
    }
}

void TestDatFile::readThatWouldWaitIsRefusedAtOnce_data()
{
    QTest::addColumn<bool>("tracePipe");  // else a file whose reads wait, as the test program has it
    QTest::newRow("a file whose read waits: refused at once, waited on and taken before") << false;
    QTest::newRow("a kernel trace pipe, through a link: refused at once") << true;
}

void TestDatFile::readThatWouldWaitIsRefusedAtOnce()
{
    QFETCH(bool, tracePipe);
    const QString file = path(QStringLiteral("radio.dat"));
    const QByteArray old = GoldenText();
    if (tracePipe) {
        const QString pipe = QStringLiteral("/sys/kernel/tracing/trace_pipe");
        if (!QFileInfo(pipe).isReadable())
            QSKIP("no kernel trace pipe to read here: tracefs is not mounted at /sys/kernel/tracing, or the tests may "
                  "not read it");
        QVERIFY(QFile::link(pipe, file));
    } else {
        QVERIFY(WriteAll(file, old));
        struct stat st {};
        QCOMPARE(::stat(qPrintable(file), &st), 0);
        readsWait.device = st.st_dev;
        readsWait.inode = st.st_ino;
        readsWait.on = true;
    }
    const auto putBack = qScopeGuard([] { readsWait.on = false; });
    const MemoryImage before = EveryValueImage(5);
    MemoryImage image = before;

    QElapsedTimer clock;
    clock.start();
    IgnoreLoadWarning();
    const DatResult loaded = LoadDatFile(file, image);
    const FileSave saved = WriteInPlaceKeepingOld(file, DatFileText(before));
    const qint64 took = clock.elapsed();
    readsWait.on = false;

    QVERIFY2(took < std::chrono::milliseconds(kReadWait).count() / 2, "a read waited");
    ExpectLoadFailure(loaded);
    QVERIFY(image == before);
    QCOMPARE(saved.outcome, SaveOutcome::Refused);
    if (!tracePipe)
        QCOMPARE(ReadAll(file), old);
}

void TestDatFile::saveOverWhatIsNoRegularFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe: never read, never replaced") << "pipe";
    QTest::newRow("a link to a device: never replaced, written before") << "device";
}

void TestDatFile::saveOverWhatIsNoRegularFileIsRefusedAtOnce()
{
    QFETCH(QString, kind);
    const QString file = path(QStringLiteral("radio.dat"));
    const QString node = path(QStringLiteral("node"));
    if (kind == QStringLiteral("pipe")) {
        QCOMPARE(::mkfifo(qPrintable(node), 0666), 0);
    } else if (::mknod(qPrintable(node), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        QSKIP("making a device (the system's null device) needs the tests to run as root");
    }
    struct stat before {};
    QCOMPARE(::stat(qPrintable(node), &before), 0);
    QVERIFY(QFile::link(QStringLiteral("node"), file));

    IgnoreSaveWarning();
    ExpectSaveFailure(SaveDatFile(file, GoldenImage()));
    // Written in place, as where no temporary file may replace it: refused
    // unopened too.
    QCOMPARE(WriteInPlaceKeepingOld(node, GoldenText()).outcome, SaveOutcome::Refused);

    struct stat after {};
    QCOMPARE(::stat(qPrintable(node), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QVERIFY(QFileInfo(file).isSymLink());
}

void TestDatFile::nameWithNoRoomForATemporaryNameIsWrittenInPlace()
{
    // A name of 253 bytes, at most 255 in a folder: no temporary name of
    // the file's with a suffix fits beside it.
    const QString file = path(QString(249, QLatin1Char('n')) + QStringLiteral(".dat"));
    const QByteArray old = DatFileText(EveryValueImage(1)) + QByteArray(100, ' ');
    QVERIFY(WriteAll(file, old));
    const ino_t before = Inode(file);
    QVERIFY(SaveDatFile(file, GoldenImage()).ok());
    QCOMPARE(ReadAll(file), GoldenText());
    QCOMPARE(Inode(file), before);
    QCOMPARE(filesLeft().size(), 1);
}

void TestDatFile::saveKeepsTheOwnerGroupAndModeOfTheFile_data()
{
    // The file and its folder (0770) are the owner's, of the group.
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Saver>("saver");
    const Saver ofTheGroup{QStringLiteral("nobody"), QStringLiteral("nogroup"), QStringLiteral("sys")};
    QTest::newRow("a member of the file's group saves its maker's file: written in place, made his own before")
        << "daemon"
        << "sys" << 0660 << ofTheGroup;
    QTest::newRow("the owner saves his file of another group he is in: the new file given that group, his own before")
        << "nobody"
        << "sys" << 0640 << ofTheGroup;
    QTest::newRow("root saves a user's file: the new file given back to the user, root's before")
        << "nobody"
        << "nogroup" << 0640 << Saver{QStringLiteral("root"), QStringLiteral("root"), {}};
    QTest::newRow("the owner saves his set-user, set-group file: the bits kept, cleared by the write before")
        << "nobody"
        << "nogroup" << 06754 << Saver{QStringLiteral("nobody"), QStringLiteral("nogroup"), {}};
}

void TestDatFile::saveKeepsTheOwnerGroupAndModeOfTheFile()
{
    QFETCH(QString, owner);
    QFETCH(QString, group);
    QFETCH(int, mode);
    QFETCH(Saver, saver);
    if (geteuid() != 0)
        QSKIP("giving a file to another user needs the tests to run as root");
    const std::optional<Ownership> file = Account(owner, group, mode);
    const std::optional<Ownership> folder = Account(owner, group, 0770);
    if (!file || !folder || !Account(saver.user, saver.group, 0))
        QSKIP("the system has not the accounts of this test");
    const QString folderPath = path(QStringLiteral("folder"));
    const QString filePath = QDir(folderPath).filePath(QStringLiteral("radio.dat"));
    QVERIFY(QDir().mkpath(folderPath));
    QVERIFY(WriteAll(filePath, DatFileText(EveryValueImage(7))));
    QVERIFY(Own(filePath, *file));
    QVERIFY(Own(folderPath, *folder));

    const FolderMode reachable(dir_->path(), 0755);
    const HelperSave save = SaveInHelper(filePath, {}, saver);
    if (save.outcome.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no helper process as another user: ") + save.why));

    QCOMPARE(save.outcome, QStringLiteral("saved"));
    QCOMPARE(ReadAll(filePath), DatFileText(HelperImage()));
    QCOMPARE(OwnershipOf(filePath), *file);
    QCOMPARE(QDir(folderPath).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("radio.dat")});
}

void TestDatFile::saveThroughALinkTheSystemDoesNotFollowIsRefused_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("another user's link in a shared folder to the saver's file: the file untouched, written before")
        << true;
    QTest::newRow("another user's link in a shared folder to nothing yet: nothing made, made before") << false;
}

void TestDatFile::saveThroughALinkTheSystemDoesNotFollowIsRefused()
{
    QFETCH(bool, targetExists);
    // The system follows a link in a folder everyone may write, with the
    // sticky bit, only for the link's owner and the folder's.
    if (geteuid() != 0)
        QSKIP("a link of another user's needs the tests to run as root");
    if (!LinksProtected())
        QSKIP("the system follows every link here: /proc/sys/fs/protected_symlinks is not 1 (.ci/run turns it on "
              "where it may; the tests leave it alone)");
    const std::optional<Ownership> nobody = Account(QStringLiteral("nobody"), QStringLiteral("nogroup"), 0);
    if (!nobody)
        QSKIP("the system has no user nobody");
    const QString shared = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(qPrintable(shared), 01777), 0);
    const QString target = path(QStringLiteral("mine.dat"));
    if (targetExists)
        QVERIFY(WriteAll(target, "mine"));
    const QString link = QDir(shared).filePath(QStringLiteral("radio.dat"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(Own(link, *nobody));

    MemoryImage image = EveryValueImage(5);
    IgnoreLoadWarning();
    ExpectLoadFailure(LoadDatFile(link, image));
    IgnoreSaveWarning();
    ExpectSaveFailure(SaveDatFile(link, GoldenImage()));
    QCOMPARE(ReadAll(target), QByteArray(targetExists ? "mine" : ""));
    QCOMPARE(filesLeft(), targetExists ? QStringList{QStringLiteral("mine.dat")} : QStringList{});
    QCOMPARE(NamesIn(QFile::encodeName(shared)), QByteArrayList{"radio.dat"});
}

void TestDatFile::linkPutAtANewNameAfterTheLookIsFollowedOnlyAsTheSystemFollowsIt_data()
{
    // The link leads to closed/mine.dat, in the saver's own folder.
    QTest::addColumn<QString>("linkOwner");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("another user's link to the saver's file: refused, the file untouched; followed by hand and the "
                  "file replaced before")
        << "daemon" << true << "refused";
    QTest::newRow("another user's link to nothing yet: refused, nothing made; its target made by hand before")
        << "daemon" << false << "refused";
    QTest::newRow("the saver's own link to his file: the file saved, as the system follows the link")
        << "nobody" << true << "saved";
    QTest::newRow("the saver's own link to nothing yet: its target made and saved, as the system makes it")
        << "nobody" << false << "saved";
}

void TestDatFile::linkPutAtANewNameAfterTheLookIsFollowedOnlyAsTheSystemFollowsIt()
{
    QFETCH(QString, linkOwner);
    QFETCH(bool, targetExists);
    QFETCH(QString, outcome);
    // A save as nobody to a new name in a shared folder with the sticky bit
    // (root's, as the system's folder for temporary files is): the save
    // looks and finds no file; then the link's owner, who made it in
    // another folder, moves it to the name before the save makes its file
    // there.
    if (geteuid() != 0)
        QSKIP("a link of another user's needs the tests to run as root");
    const bool anotherUsers = linkOwner != QStringLiteral("nobody");
    if (anotherUsers && !LinksProtected())
        QSKIP("the system follows every link here: /proc/sys/fs/protected_symlinks is not 1 (.ci/run turns it on "
              "where it may; the tests leave it alone)");
    const std::optional<Ownership> saver = Account(QStringLiteral("nobody"), QStringLiteral("nogroup"), 0);
    const std::optional<Ownership> owner = Account(linkOwner, QStringLiteral("nogroup"), 0);
    if (!saver || !owner)
        QSKIP("the system has not the accounts of this test");
    const QString shared = path(QStringLiteral("shared"));
    const QString closed = path(QStringLiteral("closed"));
    const QString ownersFolder = path(QStringLiteral("owners"));
    for (const auto& [folder, mode] :
         {std::pair{shared, 01777}, std::pair{closed, 0700}, std::pair{ownersFolder, 0777}}) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(qPrintable(folder), mode), 0);
    }
    QVERIFY(Own(closed, *saver));
    const QString target = QDir(closed).filePath(QStringLiteral("mine.dat"));
    if (targetExists) {
        QVERIFY(WriteAll(target, "mine"));
        QVERIFY(Own(target, *saver));
    }
    const QString link = QDir(ownersFolder).filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(Own(link, *owner));
    const QString name = QDir(shared).filePath(QStringLiteral("radio.dat"));

    const FolderMode reachable(dir_->path(), 0755);
    const HelperSave save = SaveInHelper(name, {.linkMovedIn = link});
    if (save.outcome.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no helper process as another user: ") + save.why));

    QVERIFY2(!QFileInfo(link).isSymLink() && QFileInfo(name).isSymLink(),
             "the link was not moved to the name: the save never made a file there");
    QCOMPARE(save.outcome, outcome);
    const bool saved = outcome == QStringLiteral("saved");
    QCOMPARE(ReadAll(target), saved ? DatFileText(HelperImage()) : targetExists ? QByteArray("mine") : QByteArray());
    QCOMPARE(QDir(closed).entryList(QDir::Files | QDir::Hidden),
             saved || targetExists ? QStringList{QStringLiteral("mine.dat")} : QStringList{});
    QCOMPARE(NamesIn(QFile::encodeName(shared)), QByteArrayList{"radio.dat"});
}

void TestDatFile::saveWritesTheFileANameInTheSystemsBytesNames_data()
{
    // In the test's folder: a file and a folder whose names are GBK bytes,
    // reached through the links radio.dat and alias; each holds "old".
    QTest::addColumn<QString>("name");        // the name saved
    QTest::addColumn<QByteArray>("written");  // the file that gets the text
    QTest::newRow("a link to a file of a GBK name: that file written, not a new one beside it")
        << "radio.dat" << kGbkName + ".dat";
    QTest::newRow("a folder link to a folder of a GBK name: its file written, refused before")
        << "alias/radio.dat" << kGbkName + "/radio.dat";
}

void TestDatFile::saveWritesTheFileANameInTheSystemsBytesNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    const QByteArray folder = QFile::encodeName(dir_->path()) + '/';
    // QTemporaryDir removes only the names it can read as UTF-8.
    const auto removeAll = qScopeGuard([&folder] { std::filesystem::remove_all(folder.toStdString()); });
    const QByteArrayList files{kGbkName + ".dat", kGbkName + "/radio.dat"};
    QCOMPARE(::mkdir((folder + kGbkName).constData(), 0700), 0);
    for (const QByteArray& file : files)
        QVERIFY(WriteAll(folder + file, "old"));
    QCOMPARE(::symlink((kGbkName + ".dat").constData(), (folder + "radio.dat").constData()), 0);
    QCOMPARE(::symlink(kGbkName.constData(), (folder + "alias").constData()), 0);

    QVERIFY(SaveDatFile(path(name), GoldenImage()).ok());
    for (const QByteArray& file : files)
        QCOMPARE(ReadAll(folder + file), file == written ? GoldenText() : QByteArray("old"));
    QByteArrayList names{"alias", "radio.dat", kGbkName, kGbkName + ".dat"};
    std::sort(names.begin(), names.end());
    QCOMPARE(NamesIn(folder), names);
    QCOMPARE(NamesIn(folder + kGbkName), QByteArrayList{"radio.dat"});
}

void TestDatFile::pipeOrTerminalRenamedOverTheNameAfterItsLookIsNeverOpened_data()
{
    // Right after the load, or the in-place write, looked at radio.dat and
    // found a file, another program renames a pipe, or a link to a terminal
    // (a pseudo-terminal's other end), over the name, as anyone may in a
    // shared folder.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("load");  // else the in-place write
    QTest::newRow("the load, a pipe: never opened, opened and refused before") << "pipe" << true;
    QTest::newRow("the load, a terminal: never opened, opened before") << "terminal" << true;
    QTest::newRow("the in-place write, a pipe: never opened, opened before") << "pipe" << false;
    QTest::newRow("the in-place write, a terminal: never opened, opened before") << "terminal" << false;
}

void TestDatFile::pipeOrTerminalRenamedOverTheNameAfterItsLookIsNeverOpened()
{
    QFETCH(QString, kind);
    QFETCH(bool, load);
    const QString file = path(QStringLiteral("radio.dat"));
    const QByteArray old = DatFileText(EveryValueImage(1));
    QVERIFY(WriteAll(file, old));
    // The file looked at, still there under another name once the name is
    // taken from it.
    const QString lookedAt = path(QStringLiteral("looked-at.dat"));
    QCOMPARE(::link(qPrintable(file), qPrintable(lookedAt)), 0);
    const QString node = path(QStringLiteral("node"));
    std::optional<PseudoTerminal> terminal;
    if (!MakePipeOrTerminal(kind, node, terminal))
        QSKIP("no pipe or pseudo-terminal can be made here");
    MemoryImage image = EveryValueImage(5);
    std::optional<DatResult> loaded;
    FileSave written;
    {
        const OpensWatched watched({node});
        const OtherProgramActing other({}, file, [&] { ::rename(qPrintable(node), qPrintable(file)); });
        if (load)
            loaded = LoadDatFile(file, image);
        else
            written = WriteInPlaceKeepingOld(file, GoldenText());
        QVERIFY2(other.done(), "the other program never got its turn: nothing looked at the name");
        QCOMPARE(watched.opens(), 0);
    }
    // The file found at the look is the one loaded or written.
    if (load) {
        QVERIFY(loaded->ok());
        QVERIFY(image == EveryValueImage(1));
    } else {
        QVERIFY2(written.ok(), qPrintable(written.why));
        QCOMPARE(ReadAll(lookedAt), GoldenText());
    }
}

void TestDatFile::loadOfWhatALookFindsIsNoFileNeverOpensIt()
{
    // Opening a device may do something (a serial port raises its control
    // lines); a pipe shows it: its writer waits until a reader opens it.
    const QString file = path(QStringLiteral("radio.dat"));
    QCOMPARE(::mkfifo(qPrintable(file), 0666), 0);
    std::atomic<bool> opened = false;
    std::atomic<pid_t> writerThread = 0;
    std::jthread writer([name = QFile::encodeName(file), &opened, &writerThread] {
        writerThread = ::gettid();
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        opened = true;
        if (fd >= 0)
            ::close(fd);
    });
    // The writer waits in its open (its thread sleeps) before the load.
    const auto waiting = [&writerThread] {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(writerThread.load()));
        return writerThread != 0 && stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") S ");
    };
    QTRY_VERIFY(waiting());
    const MemoryImage before = EveryValueImage(5);
    MemoryImage image = before;
    IgnoreLoadWarning();
    const DatResult result = LoadDatFile(file, image);
    // Time enough for a writer that an open let go.
    QThread::msleep(100);
    const bool openedByTheLoad = opened;
    // The writer goes its way.
    const int reader = ::open(qPrintable(file), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close(reader);

    QVERIFY2(!openedByTheLoad, "the load opened the pipe");
    ExpectLoadFailure(result);
    QVERIFY(image == before);
}

// The test program, or the save helper of the tests that save as a user.
int main(int argc, char* argv[])
{
    // As the application does: a write past a file-size limit fails, in the
    // tests and in their save helper alike.
    IgnoreFileSizeSignal();
    if (argc == 6 && qstrcmp(argv[1], kSaveHelperArgument) == 0)
        return RunSaveHelper(argv[2], argv[3], argv[4], argv[5]);
    QCoreApplication app(argc, argv);
    TestDatFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dat_file.moc"
