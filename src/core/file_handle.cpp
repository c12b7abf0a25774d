#include "core/file_handle.h"

#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // The file held before closes as old goes.
    const FileHandle old(std::exchange(fd_, std::exchange(other.fd_, -1)));
    return *this;
}

FileHandle OpenRegularFile(int folder, const QByteArray& name, int flags, QString& why)
{
    // Nothing but a regular file is ever opened: opening a serial device
    // raises its control lines, which may key a radio, and a named pipe
    // waits for a writer. The name is opened as a place only, which opens
    // nothing, and what is there is looked at through it.
    const FileHandle place(::openat(folder, name.constData(), O_PATH | (flags & O_NOFOLLOW) | O_CLOEXEC));
    if (!place.isOpen()) {
        why = QStringLiteral("it cannot be opened: ") + SystemError();
        return {};
    }
    struct stat found {};
    if (::fstat(place.fd(), &found) != 0 || !S_ISREG(found.st_mode)) {
        why = QStringLiteral("it is not a regular file");
        return {};
    }
    // The place holds that regular file for good, whatever another program
    // renames over the name since: the file is opened again through the
    // place, not the name (its permissions checked as for any open).
    FileHandle file(::open(ProcPath(place).constData(), (flags & ~O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) {
        why = QStringLiteral("it cannot be opened: ") + SystemError();
        return file;
    }
    // A /proc that is not the system's own would have led elsewhere.
    struct stat opened {};
    if (::fstat(file.fd(), &opened) != 0 || opened.st_dev != found.st_dev || opened.st_ino != found.st_ino) {
        why = QStringLiteral("it is not the file found at the name");
        return {};
    }
    // It stays non-blocking: a regular file's read never waits, and one the
    // system calls regular whose read would wait is refused (ReadSome).
    return file;
}

qint64 ReadSome(const FileHandle& file, char* data, qint64 size, QString& why)
{
    ssize_t got = 0;
    do {
        got = ::read(file.fd(), data, static_cast<size_t>(size));
    } while (got < 0 && errno == EINTR);
    if (got >= 0)
        return got;
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        why = QStringLiteral("its read would wait for data, which may never come (it is no file on a disk)");
    else
        why = QStringLiteral("it cannot be read: ") + SystemError();
    return -1;
}

QByteArray ProcPath(const FileHandle& file)
{
    return "/proc/self/fd/" + QByteArray::number(file.fd());
}

QString SystemError()
{
    return qt_error_string(errno);
}
