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

namespace {

// Whether the name, from the folder, is a regular file, as a look finds it.
bool LooksRegular(int folder, const QByteArray& name, int flags)
{
    struct statx look {};
    const int follow = (flags & O_NOFOLLOW) != 0 ? AT_SYMLINK_NOFOLLOW : 0;
    return ::statx(folder, name.constData(), follow, STATX_TYPE, &look) != 0 || S_ISREG(look.stx_mode);
}

}  // namespace

FileHandle OpenRegularFile(int folder, const QByteArray& name, int flags, QString& why)
{
    // What is no regular file at a look is not opened at all: opening a
    // serial device raises its control lines, which may key a radio. What
    // is renamed over the name after the look is checked as it is opened.
    if (!LooksRegular(folder, name, flags)) {
        why = QStringLiteral("it is not a regular file");
        return {};
    }
    FileHandle file(::openat(folder, name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) {
        why = QStringLiteral("it cannot be opened: ") + SystemError();
        return file;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = QStringLiteral("it is not a regular file");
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

QString SystemError()
{
    return qt_error_string(errno);
}
