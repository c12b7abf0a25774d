#pragma once
// Saving a whole file so that a failed save leaves the old one as it was.
//
// The save writes the file the path names as the system resolves it: the
// system follows the links as it looks the name up, only as a place, which
// opens nothing (a link it does not follow, such as another user's link in
// a shared folder with the sticky bit, is refused), and the file's real
// folder and its name there are taken from the file found as the system's
// bytes, whatever their encoding. Where the system finds no file, a new
// empty file is made, only where nothing is there as it is made: such a
// make opens nothing already there. Where something is there by then, the
// name is looked up through the system again. Where that still finds no
// file, a link to nothing yet is there, which the system followed: the file
// is made the same way at the link's target, read from the link itself,
// where the system follows that link for the saver too (never another
// user's link in a shared folder with the sticky bit), and is saved only
// where the name, looked up again, then leads to it. Only a file the save
// made so is its own, and it is removed again should the save fail while
// its name still holds it; whatever another program put there meanwhile is
// taken as found, and never removed. Nothing but a regular file is ever
// opened (a folder, a named pipe or a device there is refused unopened), and
// a file whose real path is longer than the system tells is refused.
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
// the old bytes they overwrite are read first and kept (only those, and the
// old length: the file may be far longer than the text), the new ones are
// written over them and put on the disk, and only then is the file cut to
// the new length and put on the disk again. A failure before the cut writes
// the kept bytes back where the new ones went and gives the file its old
// length, so the old file is kept wherever its own blocks can be written
// again; a failure once it is cut may have lost the old tail. Anything but a
// regular file is refused unopened (OpenRegularFile: a device is never
// opened; a named pipe would never give its "old bytes"), and so is a file
// whose read would wait for data (a kernel trace pipe).
FileSave WriteInPlaceKeepingOld(const QString& path, const QByteArray& bytes);

// Lets a write past the process's file-size limit (a shell's "ulimit -f")
// fail as on a full disk, so that the save reports it and keeps the old
// file: the system otherwise ends the process in the middle of the write.
// The application calls it once, as it starts.
void IgnoreFileSizeSignal();
