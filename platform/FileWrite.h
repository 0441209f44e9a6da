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

// Several files written whole or not at all, as one. Each is staged first: written to a temporary file beside the
// file it replaces (beside what a symbolic link names), flushed to the disk, with the old file's permissions; the
// same files are refused as by WriteWholeFile. Only when every one is staged are they committed: each old file is
// kept under a temporary name while the new ones take their places, and put back when one of them fails, so that a
// failure anywhere, even half way through the renames, leaves no new file and every old one as it was.
//   std::vector<StagedFile> staged(n);
//   for (i ...) if (!StageFile(path[i], bytes[i], staged[i])) -> DiscardStagedFiles(staged), nothing written
//   CommitStagedFiles(staged)  -> all in place, or none
// Staging may run on several threads at once, each with its own files.
struct StagedFile {
    QString target;     // the file to be replaced or made, symbolic links followed
    QString temporary;  // the staged contents; empty until staged
};
FileWrite StageFile(const QString& path, const QByteArray& bytes, StagedFile& staged);
// On failure, `failed` (when given) is the target that could not be put in place or whose old file could not be kept.
FileWrite CommitStagedFiles(const std::vector<StagedFile>& files, QString* failed = nullptr);
// Removes what was staged and is not to be committed.
void DiscardStagedFiles(const std::vector<StagedFile>& files);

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
