#pragma once
// An open file of the system's, closed when its handle goes, and the open and
// the reads of a regular file that never wait.

#include <QByteArray>
#include <QString>

#include <utility>

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd)
        : fd_(fd)
    {
    }
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {
    }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The file, no longer closed by the handle.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// Opens the name, from the folder (AT_FDCWD: the working folder), with the
// flags (O_RDONLY or O_RDWR, and O_NOFOLLOW where a link as the last name is
// refused; else the links are followed as the system follows them). Only a
// regular file is opened at all: the name is first opened only as a place,
// which opens no device or pipe, and what the system found there is opened
// to be read or written only where it is a regular file, as itself (a file
// cannot change its kind), whatever is renamed over the name meanwhile. The
// file stays non-blocking, so that no read of it waits (ReadSome). Not open,
// with why for the log, where it is not.
FileHandle OpenRegularFile(int folder, const QByteArray& name, int flags, QString& why);

// Reads up to size bytes from where the file stands into data: the count
// read, 0 at its end, or -1 with why for the log. A read that would wait (a
// file the system calls regular whose data comes only as something makes it,
// such as a kernel trace pipe) is refused at once.
qint64 ReadSome(const FileHandle& file, char* data, qint64 size, QString& why);

// The path under which the system shows the open file (/proc/self/fd), as
// a link to it: opened, it opens the very file again, whatever its name.
QByteArray ProcPath(const FileHandle& file);

// The text of the system's last error.
QString SystemError();
