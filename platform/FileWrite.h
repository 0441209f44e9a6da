#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every file the program and its tools write is written through here, whole or not at all: the new contents go to a
// temporary file beside it (QSaveFile), which takes the old file's place only once it is complete and on the disk,
// so a write that fails, or a program that dies, leaves the old file as it was. Only a regular file is replaced (a
// symbolic link is followed to the file it names); a folder, a FIFO, a device or a socket in its place is refused
// before anything is written, so that not even a program run as root can put a file in place of a device.

struct FileWrite {
    bool ok = false;
    // Why the file was not written, as a phrase that follows "cannot be written: " ("the disk is full", "the folder
    // is read-only", "a folder, not a file"); empty when it was written.
    QString error;
    bool taken = false;  // WriteNewFile, RenameNoReplace: something of that name is there already
    explicit operator bool() const { return ok; }
};

// Replaces `path` whole with `bytes`, or creates it.
FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes);

// Renames the file `from` to `to` in the same folder, replacing whatever file was `to`, in one step.
FileWrite RenameReplacing(const QString& from, const QString& to);

// For copies that must never take the place of anything (kept old files): both refuse a name that is taken, by
// anything at all, a dangling symbolic link included, and say so with `taken`.
// Creates `path` with `bytes` and the permissions `mode` (less the umask); a write that fails removes what it made.
FileWrite WriteNewFile(const QString& path, const QByteArray& bytes, unsigned mode = 0666);
// Renames the file `from` to `to` in the same folder, in one step.
FileWrite RenameNoReplace(const QString& from, const QString& to);

// The temporaries that saves of `path` left behind. QSaveFile writes NAME.XXXXXX beside the file (the six Xs become
// random ASCII letters of both cases) and renames it to NAME once it is complete; a program that dies in between
// leaves it there for ever. Only what is surely such a file is listed: a regular file (not a symbolic link) of this
// user, beside the file that `path` names, called exactly NAME, a dot and six letters. Six letters whose last five
// share one case ("backup", "Backup", "BACKUP") are taken for a name that someone gave a file and left alone; Qt
// makes such a name once in 16 times. Beside a NAME that holds six Xs itself nothing is listed: Qt puts its letters
// there instead.
QStringList SaveLeftovers(const QString& path);

// Removes what SaveLeftovers lists; returns how many files were removed.
int RemoveSaveLeftovers(const QString& path);
