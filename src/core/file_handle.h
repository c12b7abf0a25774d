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
// regular file is kept: what a look finds to be none (a device, a named
// pipe) is not even opened, and whatever is there by the open is opened
// without waiting for a writer or taking a terminal, then checked: a named
// pipe renamed over the name a moment before is refused, never waited on.
// The file stays non-blocking, so that no read of it waits (ReadSome). Not
// open, with why for the log, where it is not.
FileHandle OpenRegularFile(int folder, const QByteArray& name, int flags, QString& why);

// Reads up to size bytes from where the file stands into data: the count
// read, 0 at its end, or -1 with why for the log. A read that would wait (a
// file the system calls regular whose data comes only as something makes it,
// such as a kernel trace pipe) is refused at once.
qint64 ReadSome(const FileHandle& file, char* data, qint64 size, QString& why);

// The text of the system's last error.
QString SystemError();
