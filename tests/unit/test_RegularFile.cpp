// The rule every reader opens its file by: only a regular file, never waiting; anything else is refused with what it
// really is, before it is opened. A whole-file read takes no more than it is allowed.

#include "platform/FileStamp.h"
#include "platform/RegularFile.h"
#include "support/QtPrinters.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A socket bound to a name in the folder; it is closed again, the name stays.
void MakeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof(address.sun_path));
    memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// Whether some process has the FIFO open for reading: a writer that does not wait gets ENXIO when none has.
bool HasReader(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

TEST(RegularFile, RefusesWhatIsNoRegularFileAndSaysWhatItIs)
{
    ScopedWorkDir dir;
    dir.Write("plain.txt", "text");
    dir.Write("empty.txt", "");
    QFile::link("plain.txt", dir.Path("link.txt"));
    QFile::link("missing.txt", dir.Path("dangling.txt"));
    QFile::link("loop-b", dir.Path("loop-a"));
    QFile::link("loop-a", dir.Path("loop-b"));
    QDir(dir.Path(QString())).mkdir("folder");
    MakeFifo(dir.Path("fifo"));
    MakeSocket(dir.Path("socket"));
    QFile::link("fifo", dir.Path("link-to-fifo"));
    struct Case {
        QString path;
        FileRefusal refusal;
        const char* text;
    };
    for (const Case& c : {Case{"plain.txt", FileRefusal::None, ""}, Case{"empty.txt", FileRefusal::None, ""},
                          Case{"link.txt", FileRefusal::None, ""}, Case{"", FileRefusal::NoName, "no file name"},
                          Case{"missing.txt", FileRefusal::Missing, "no such file"},
                          Case{"dangling.txt", FileRefusal::Missing, "no such file"},
                          Case{"plain.txt/inside", FileRefusal::Missing, "no such file"},
                          Case{"folder", FileRefusal::Folder, "a folder, not a file"},
                          Case{"fifo", FileRefusal::Fifo, "a named pipe (FIFO), not a file"},
                          Case{"link-to-fifo", FileRefusal::Fifo, "a named pipe (FIFO), not a file"},
                          Case{"socket", FileRefusal::Socket, "a socket, not a file"},
                          Case{"/dev/zero", FileRefusal::Device, "a device, not a file"},
                          Case{"/dev/null", FileRefusal::Device, "a device, not a file"},
                          Case{"loop-a", FileRefusal::SymlinkLoop, "a loop of symbolic links"}}) {
        QFile file;
        EXPECT_EQ(OpenRegularFile(c.path, file), c.refusal) << c.path.toStdString();
        EXPECT_EQ(RefusalText(c.refusal), QString::fromLatin1(c.text));
        EXPECT_EQ(file.isOpen(), c.refusal == FileRefusal::None) << c.path.toStdString();
    }
    // The FIFO was looked at, never opened: no reader ever held it.
    EXPECT_FALSE(HasReader(dir.Path("fifo")));
}

TEST(RegularFile, AFileWithoutReadPermissionIsRefusedAsSuch)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ScopedWorkDir dir;
    dir.Write("secret.txt", "text");
    ASSERT_TRUE(QFile::setPermissions(dir.Path("secret.txt"), QFileDevice::WriteOwner));
    QFile file;
    EXPECT_EQ(OpenRegularFile(dir.Path("secret.txt"), file), FileRefusal::NoAccess);
    EXPECT_EQ(RefusalText(FileRefusal::NoAccess), "permission denied");
}

TEST(RegularFile, AWholeReadTakesNoMoreThanAllowed)
{
    ScopedWorkDir dir;
    dir.Write("ten.txt", "0123456789");
    QByteArray bytes = "before";
    EXPECT_EQ(ReadRegularFile(dir.Path("ten.txt"), 9, bytes), FileRefusal::TooLarge);
    EXPECT_EQ(bytes, "before");  // untouched when refused
    EXPECT_EQ(ReadRegularFile(dir.Path("ten.txt"), 10, bytes), FileRefusal::None);
    EXPECT_EQ(bytes, "0123456789");
    // A file whose size the system gives as 0 is read by what it holds, still within the bound.
    EXPECT_EQ(ReadRegularFile(QStringLiteral("/proc/self/status"), 1 << 20, bytes), FileRefusal::None);
    EXPECT_TRUE(bytes.startsWith("Name:"));
    EXPECT_EQ(ReadRegularFile(QStringLiteral("/proc/self/status"), 8, bytes), FileRefusal::TooLarge);
    MakeFifo(dir.Path("fifo"));
    EXPECT_EQ(ReadRegularFile(dir.Path("fifo"), 10, bytes), FileRefusal::Fifo);
}

TEST(FileStamp, TellsAChangeOfContentsFromATouch)
{
    ScopedWorkDir dir;
    dir.Write("q.qtn", "Question?\r\n");
    const FileStamp opened = StampOf(dir.Path("q.qtn"));
    ASSERT_TRUE(opened.exists);
    EXPECT_EQ(opened.size, 11);
    dir.Write("q.qtn", "Question?\r\n");  // written again with the same bytes
    EXPECT_TRUE(StampOf(dir.Path("q.qtn")).SameContents(opened));
    dir.Write("q.qtn", "Questiom?\r\n");  // same size, other bytes
    EXPECT_FALSE(StampOf(dir.Path("q.qtn")).SameContents(opened));
    QFile::remove(dir.Path("q.qtn"));
    const FileStamp removed = StampOf(dir.Path("q.qtn"));
    EXPECT_FALSE(removed.exists);
    EXPECT_FALSE(removed.SameContents(opened));
    EXPECT_TRUE(removed.SameContents(StampOf(dir.Path("never-there.qtn"))));
    // What cannot be read is never the same as anything, itself included.
    QDir(dir.Path(".")).mkdir("folder.qtn");
    const FileStamp folder = StampOf(dir.Path("folder.qtn"));
    EXPECT_TRUE(folder.exists);
    EXPECT_FALSE(folder.SameContents(folder));
}
}  // namespace
