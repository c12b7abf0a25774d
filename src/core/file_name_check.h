#pragma once
// The name check of every file dialog, the names its file list offers and
// the path it forms.

#include <QString>

struct FileNameRule {
    QString extension;  // ".dat", ".adj", ".sig" or ".menu", taken in any case
};

enum class FileNameVerdict {
    Accepted,
    BadCharacter,  // "*", "$", "\", "/" or "#" somewhere in the name
    BadExtension,  // the last characters are not the extension
};

struct FileNameCheck {
    FileNameVerdict verdict;
    QString name;  // the name without leading and trailing blanks
};

// The check of the dialogs' Confirm: blanks around the name are dropped; a
// forbidden character fails first; then the last characters, as many as the
// extension has, trimmed, must be the extension in any case (files copied
// from other systems often end in ".DAT" or ".Dat"). A name shorter than
// the extension fails.
FileNameCheck CheckFileName(const QString& boxText, const FileNameRule& rule);

// Whether a dialog's file list offers the file of this name: exactly when
// the check takes the name as it stands, so every file listed opens from the
// list. A name beginning with a dot is a name like any other to the check,
// so it is listed too (a file saved as ".dat" is not lost from sight).
bool OffersFileName(const QString& fileName, const FileNameRule& rule);

// The name on disk of the file an accepted name stands for in the
// directory. The case of the extension does not tell two files apart for
// the check, so where no entry but a directory has the name itself, the one
// file whose name differs from it only in the case of the extension is meant
// ("Radio.dat" finds "Radio.DAT"). Otherwise, none or several of them, the
// name itself.
QString NameOnDisk(const QString& directory, const QString& name, const FileNameRule& rule);

// The directory and the name joined by one "/", whether or not the
// directory already ends in a separator.
QString JoinFilePath(const QString& directory, const QString& name);
