#pragma once
// Saving a whole file so that a failed save leaves the old one as it was.
//
// The save writes the file the path names as the system resolves it: the
// system follows the links as it opens the name (a link it does not follow,
// such as another user's link in a shared folder with the sticky bit, is
// refused), and the file's real folder and its name there are taken from
// the open file as the system's bytes, whatever their encoding. A name of
// no file yet (or a link to nothing yet) is made an empty file the same
// way, and removed again should the save fail. Anything there that is not
// a regular file (a folder, a named pipe, a device) is refused.
//
// The text goes into a temporary file beside the file, which gets the
// file's owner, group and mode, is put on the disk (a flush the disk
// refuses is a failure) and only then replaces the file. Where the folder
// refuses the temporary file, its name, or its replacing the file (a shared
// folder with the sticky bit, the file another user's; a name too long for
// a temporary name beside it), or where the temporary file may not be given
// the file's owner and group (the saver not root, the file another user's;
// a file system that keeps owners of its own), but the file itself may be
// written, the file is written in place (WriteInPlaceKeepingOld). The mode
// is given once the text is written, which would clear its set-user and
// set-group bits.

#include <QByteArray>
#include <QString>

enum class SaveOutcome {
    Saved,
    Refused,              // the old file, if any, is as it was
    OldFileMayBeDamaged,  // written in place, and not even its old bytes could be written back
};

struct FileSave {
    SaveOutcome outcome = SaveOutcome::Saved;
    QString why;  // what went wrong, for the log
    bool ok() const { return outcome == SaveOutcome::Saved; }
};

// The path's bytes for the system are QFile::encodeName's.
FileSave SaveKeepingOld(const QString& path, const QByteArray& bytes);

// Writes the bytes over the regular file the path names (it is not made):
// its old bytes are read first, the new ones written over them, and only
// then is the file cut to the new length and put on the disk; a failure at
// any step writes the old bytes back and gives the file its old length, so
// the old file is kept wherever its own blocks can be written again. What
// the path names is checked before and as it is opened: anything but a
// regular file is refused at once (a device is not even opened; a named
// pipe would never give its "old bytes").
FileSave WriteInPlaceKeepingOld(const QString& path, const QByteArray& bytes);
