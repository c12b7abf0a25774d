#include "core/file_handle.h"

#include <QFile>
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

// The open of OpenRegularFile, as the system's file.
FileHandle OpenRegular(int folder, const QByteArray& name, int flags, QString& why)
{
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
    ::fcntl(file.fd(), F_SETFL, ::fcntl(file.fd(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

}  // namespace

bool OpenRegularFile(QFile& file, int folder, const QByteArray& name, int flags, QString& why)
{
    const QIODevice::OpenMode mode = (flags & O_ACCMODE) == O_RDONLY ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    FileHandle handle = OpenRegular(folder, name, flags, why);
    if (!handle.isOpen())
        return false;
    if (!HandOver(std::move(handle), file, mode | QIODevice::Unbuffered)) {
        why = file.errorString();
        return false;
    }
    return true;
}

bool HandOver(FileHandle handle, QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(handle.fd(), mode, QFileDevice::AutoCloseHandle))
        return false;
    handle.release();
    return true;
}

QString SystemError()
{
    return qt_error_string(errno);
}
