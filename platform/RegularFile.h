#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Every file the program and its tools read is opened through here. Only a regular file is opened (a symbolic link
// is followed to what it names), and opening never waits: a FIFO, a device, a socket or a folder is refused before
// it is opened, so a FIFO cannot freeze the program and a device cannot feed it endless bytes. Reads never wait
// either, so a special file that poses as a regular one fails its read instead of hanging.

// Why a file was not opened or read; None when it was.
enum class FileRefusal {
    None,
    NoName,       // the name is empty
    Missing,      // no such file, or a folder on the way is missing
    Folder,
    Fifo,
    Device,
    Socket,
    OtherKind,    // something else that is no regular file
    SymlinkLoop,  // symbolic links that lead round in a loop
    NoAccess,     // no permission to read it
    TooLarge,     // more bytes than the reader takes
    ReadFailed,   // opened, but reading it failed
};

// The refusal as the tools print it after the file's name: "a named pipe (FIFO), not a file".
QString RefusalText(FileRefusal why);

// What a file of this mode (stat's st_mode) is, when it is no regular file: Folder, Fifo, Device, Socket or
// OtherKind; None for a regular file.
FileRefusal RefusalForMode(unsigned mode);

// Opens `path` for reading into `file` (which must not be open) when it is a regular file.
FileRefusal OpenRegularFile(const QString& path, QFile& file);

// Reads a whole regular file of at most `maxBytes` bytes into `bytes`; TooLarge when it holds more.
FileRefusal ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);
