// The writer that every file the program writes goes through: the bytes are written whole, or it says why not in
// words a player or a tool user understands, and then the old file and its folder stay exactly as they were; nothing
// that is no regular file is ever replaced. And the leftovers of saves that died half way, told apart from files
// that only look like them.

#include "platform/FileWrite.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QStringList Listing(const ScopedWorkDir& dir, const QString& folder = QString())
{
    QDir d(dir.Path(folder));
    d.setSorting(QDir::Name);
    return d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

mode_t Kind(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

TEST(WholeFileWrite, WritesTheBytesWholeAndFollowsALinkToItsFile)
{
    ScopedWorkDir dir;
    const QByteArray bytes("Ann\r\n 1650 \r\n\0NUL\n", 19);
    ASSERT_TRUE(WriteWholeFile(dir.Path("new.txt"), bytes));
    EXPECT_EQ(dir.Read("new.txt"), bytes);
    dir.Write("old.txt", "a much longer old content\r\n");
    ASSERT_TRUE(WriteWholeFile(dir.Path("old.txt"), "short"));
    EXPECT_EQ(dir.Read("old.txt"), "short");

    QDir(dir.Path(QString())).mkdir("elsewhere");
    dir.Write("elsewhere/target.txt", "old");
    ASSERT_TRUE(QFile::link("elsewhere/target.txt", dir.Path("link.txt")));
    const FileWrite written = WriteWholeFile(dir.Path("link.txt"), "through the link");
    EXPECT_TRUE(written.ok);
    EXPECT_TRUE(written.error.isEmpty());
    EXPECT_EQ(Kind(dir.Path("link.txt")), mode_t(S_IFLNK));
    EXPECT_EQ(dir.Read("elsewhere/target.txt"), "through the link");
    EXPECT_EQ(Listing(dir), QStringList({"elsewhere", "link.txt", "new.txt", "old.txt"}));
    EXPECT_EQ(Listing(dir, "elsewhere"), QStringList({"target.txt"}));
}

struct FailCase {
    const char* name;
    const char* file;  // written, relative to the folder
    std::function<bool(ScopedWorkDir&)> make;  // what stands in the way; false when this machine cannot make it
    const char* readOnly;                      // made read-only during the write: "" the folder; nullptr nothing
    bool sizeLimit;                            // the write runs into a limit of 4 bytes a file, as on a full disk
    const char* error;
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

bool Fifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }
bool Socket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || static_cast<size_t>(name.size()) >= sizeof(address.sun_path))
        return false;
    memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}
// A device of its own (the null device's numbers), so that a writer that replaced it would not harm the machine's;
// only root may make one.
bool Device(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

class WholeFileWriteFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(WholeFileWriteFails, SaysWhyAndLeavesEverythingAsItWas)
{
    const FailCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("old.txt", "old\r\n");
    if (c.make && !c.make(dir))
        GTEST_SKIP() << "this machine cannot make it for this user";
    const QStringList before = Listing(dir);
    const mode_t kind = Kind(dir.Path(c.file));
    FileWrite written;
    {
        std::optional<ReadOnlyPath> lock;
        if (c.readOnly) {
            lock.emplace(dir.Path(c.readOnly));
            if (!lock->Active())
                GTEST_SKIP() << "this file system cannot make a file read-only";
        }
        std::optional<FileSizeLimit> limit;
        if (c.sizeLimit)
            limit.emplace(4);
        written = WriteWholeFile(c.file[0] ? dir.Path(c.file) : QString(), "new contents\r\n");
    }
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, c.error);
    EXPECT_EQ(Listing(dir), before) << "nothing is made, nothing is left behind";
    EXPECT_EQ(dir.Read("old.txt"), "old\r\n");
    EXPECT_EQ(Kind(dir.Path(c.file)), kind) << "what stands there stays what it was";
}

const auto kMakeFolder = [](ScopedWorkDir& dir) { return QDir(dir.Path(QString())).mkdir("folder"); };

INSTANTIATE_TEST_SUITE_P(
    FileWrite, WholeFileWriteFails,
    ::testing::Values(
        FailCase{"NoName", "", nullptr, nullptr, false, "no file name"},
        FailCase{"FolderInItsPlace", "folder", kMakeFolder, nullptr, false, "a folder, not a file"},
        FailCase{"FifoInItsPlace", "fifo", [](ScopedWorkDir& d) { return Fifo(d.Path("fifo")); }, nullptr,
                 false, "a named pipe (FIFO), not a file"},
        FailCase{"LinkToAFifo", "link",
                 [](ScopedWorkDir& d) { return Fifo(d.Path("fifo")) && QFile::link("fifo", d.Path("link")); },
                 nullptr, false, "a named pipe (FIFO), not a file"},
        FailCase{"SocketInItsPlace", "socket", [](ScopedWorkDir& d) { return Socket(d.Path("socket")); }, nullptr,
                 false, "a socket, not a file"},
        FailCase{"LinkToADevice", "link",
                 [](ScopedWorkDir& d) { return Device(d.Path("device")) && QFile::link("device", d.Path("link")); },
                 nullptr, false, "a device, not a file"},
        FailCase{"LoopOfLinks", "loop-a",
                 [](ScopedWorkDir& d) {
                     return QFile::link("loop-b", d.Path("loop-a")) && QFile::link("loop-a", d.Path("loop-b"));
                 },
                 nullptr, false, "a loop of symbolic links"},
        FailCase{"MissingFolder", "no/such/folder/new.txt", nullptr, nullptr, false, "no such folder"},
        FailCase{"ReadOnlyFile", "old.txt", nullptr, "old.txt", false, "the file is read-only"},
        FailCase{"ReadOnlyFolder", "old.txt", nullptr, "", false, "the folder is read-only"},
        FailCase{"NewFileInAReadOnlyFolder", "new.txt", nullptr, "", false, "the folder is read-only"},
        FailCase{"FileSizeLimit", "old.txt", nullptr, nullptr, true,
                 "the file would be larger than the system allows"}),
    [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST(RenameReplacing, ReplacesAFileInOneStepAndSaysWhyNot)
{
    ScopedWorkDir dir;
    dir.Write("a", "A");
    dir.Write("b", "B");
    ASSERT_TRUE(RenameReplacing(dir.Path("a"), dir.Path("b")));
    EXPECT_EQ(Listing(dir), QStringList({"b"}));
    EXPECT_EQ(dir.Read("b"), "A");
    QDir(dir.Path(QString())).mkdir("folder");
    EXPECT_EQ(RenameReplacing(dir.Path("b"), dir.Path("folder")).error, "a folder, not a file");
    EXPECT_EQ(dir.Read("b"), "A");
}

// Kept copies never take the place of anything: every kind of thing already there under the name stays as it was.
TEST(NoReplace, BothRefuseANameThatIsTakenByAnything)
{
    ScopedWorkDir dir;
    dir.Write("file", "mine");
    QDir(dir.Path(QString())).mkdir("folder");
    ASSERT_TRUE(QFile::link("file", dir.Path("link")));
    ASSERT_TRUE(QFile::link("nowhere", dir.Path("dangling")));
    const QStringList before = Listing(dir);
    for (const char* name : {"file", "folder", "link", "dangling"}) {
        dir.Write("source", "copy");
        for (const FileWrite& written : {WriteNewFile(dir.Path(name), "copy"),
                                         RenameNoReplace(dir.Path("source"), dir.Path(name))}) {
            EXPECT_FALSE(written.ok) << name;
            EXPECT_TRUE(written.taken) << name;
            EXPECT_EQ(written.error, "something of that name is there already") << name;
        }
        EXPECT_EQ(dir.Read("source"), "copy") << name;
        QFile::remove(dir.Path("source"));
        EXPECT_EQ(Listing(dir), before) << name;
        EXPECT_EQ(dir.Read("file"), "mine") << name;
        EXPECT_EQ(Kind(dir.Path("dangling")), mode_t(S_IFLNK)) << name;
    }
    EXPECT_FALSE(dir.Exists("nowhere")) << "the dangling link's target is not made";
}

TEST(NoReplace, MakesTheFileOnAFreeNameOrSaysWhyNotAndLeavesNothing)
{
    ScopedWorkDir dir;
    const QByteArray bytes("Ann\r\n 1650 \r\n\0NUL", 18);
    FileWrite written = WriteNewFile(dir.Path("copy"), bytes, 0600);
    ASSERT_TRUE(written.ok);
    EXPECT_FALSE(written.taken);
    EXPECT_EQ(dir.Read("copy"), bytes);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.Path("copy")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(RenameNoReplace(dir.Path("copy"), dir.Path("moved")));
    EXPECT_EQ(Listing(dir), QStringList({"moved"}));
    EXPECT_EQ(dir.Read("moved"), bytes);

    EXPECT_EQ(WriteNewFile(dir.Path("no/such/folder/copy"), "x").error, "no such folder");
    EXPECT_EQ(RenameNoReplace(dir.Path("moved"), dir.Path("no/such/folder/moved")).error, "no such folder");
    EXPECT_EQ(WriteNewFile(QString(), "x").error, "no file name");
    {
        const FileSizeLimit limit(4);  // the copy is cut off part way, as on a full disk
        written = WriteNewFile(dir.Path("cut"), bytes);
    }
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.taken);
    EXPECT_EQ(written.error, "the file would be larger than the system allows");
    {
        ReadOnlyPath lock(dir.Path(QString()));
        if (lock.Active()) {
            EXPECT_EQ(WriteNewFile(dir.Path("new"), "x").error, "the folder is read-only");
            EXPECT_EQ(RenameNoReplace(dir.Path("moved"), dir.Path("new")).error, "the folder is read-only");
        }
    }
    EXPECT_EQ(Listing(dir), QStringList({"moved"})) << "nothing is left of what failed";
}

TEST(SaveLeftovers, ListsOnlyWhatIsSurelyATemporaryOfThatFile)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "table");
    const QStringList leftovers{"mirel.scr.QzXwVb", "mirel.scr.abcDef", "mirel.scr.AbcdeF"};
    const QStringList others{
        "mirel.scr.bak",      // the kept old file
        "mirel.scr.backup",   // six letters that read as a word: someone named that file
        "mirel.scr.Backup",   //
        "mirel.scr.BACKUP",   //
        "mirel.scr.aBCDEF",   // nor does a name whose last five letters share their case
        "mirel.scr.AbCdE1",   // Qt's letters hold no digit
        "mirel.scr.AbCdEfG",  // nor seven of them
        "mirel.scrXAbCdEf",   // no dot
        "geo.scr.QzXwVb",     // another file's
        "mirel.scr.QzXwVb.bak",
    };
    for (const QString& name : leftovers + others)
        dir.Write(name, "x");
    QDir(dir.Path(QString())).mkdir("mirel.scr.FoLdEr");
    ASSERT_TRUE(QFile::link("mirel.scr.bak", dir.Path("mirel.scr.LiNkEd")));
    if (::geteuid() == 0) {
        dir.Write("mirel.scr.NoTmIn", "x");
        ASSERT_EQ(::chown(QFile::encodeName(dir.Path("mirel.scr.NoTmIn")).constData(), 65534, 65534), 0);
    }
    QStringList expected;
    for (const QString& name : leftovers)
        expected << dir.Path(name);
    expected.sort();
    EXPECT_EQ(SaveLeftovers(dir.Path("mirel.scr")), expected);
    EXPECT_EQ(SaveLeftovers("mirel.scr"), expected) << "a name relative to the working folder finds the same";

    EXPECT_EQ(RemoveSaveLeftovers(dir.Path("mirel.scr")), leftovers.size());
    for (const QString& name : leftovers)
        EXPECT_FALSE(dir.Exists(name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(dir.Exists(name)) << name.toStdString();
    EXPECT_TRUE(dir.Exists("mirel.scr.FoLdEr"));
    EXPECT_TRUE(QFileInfo(dir.Path("mirel.scr.LiNkEd")).isSymLink());
    EXPECT_EQ(dir.Read("mirel.scr"), "table");
}

TEST(SaveLeftovers, AreLookedForWhereQtPutsThem)
{
    ScopedWorkDir dir;
    // Beside the file a link names, where QSaveFile writes.
    QDir(dir.Path(QString())).mkdir("real");
    dir.Write("real/mirel.scr", "table");
    dir.Write("real/mirel.scr.QzXwVb", "x");
    dir.Write("mirel.scr.QzXwVb", "x");
    ASSERT_TRUE(QFile::link("real/mirel.scr", dir.Path("mirel.scr")));
    EXPECT_EQ(SaveLeftovers(dir.Path("mirel.scr")), QStringList({dir.Path("real/mirel.scr.QzXwVb")}));
    // A name that holds six Xs is Qt's pattern itself: its letters go there, and nothing beside it is a leftover.
    dir.Write("XXXXXX.scr", "table");
    dir.Write("XXXXXX.scr.QzXwVb", "x");
    EXPECT_TRUE(SaveLeftovers(dir.Path("XXXXXX.scr")).isEmpty());

    // The pattern is Qt's own: temporaries made from NAME.XXXXXX, as QSaveFile makes them, are all found, except
    // the few whose letters read like a word.
    int found = 0, made = 0;
    for (; made < 64; ++made) {
        QTemporaryFile temporary(dir.Path("real/mirel.scr.XXXXXX"));
        temporary.setAutoRemove(false);
        ASSERT_TRUE(temporary.open());
        const QString letters = temporary.fileName().right(6);
        ASSERT_EQ(temporary.fileName(), dir.Path("real/mirel.scr.") + letters);
        const bool wordLike = letters.mid(1) == letters.mid(1).toLower() || letters.mid(1) == letters.mid(1).toUpper();
        const bool listed = SaveLeftovers(dir.Path("real/mirel.scr")).contains(temporary.fileName());
        EXPECT_EQ(listed, !wordLike) << letters.toStdString();
        found += listed ? 1 : 0;
        QFile::remove(temporary.fileName());
    }
    EXPECT_GT(found, made / 2);
}
}  // namespace
