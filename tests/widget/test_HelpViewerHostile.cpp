// The help viewer against hostile documents: it loads the document and the pictures and style sheets inside the
// document's own folder, after resolving symbolic links, and nothing else, neither by itself nor by Qt; a picture or
// style sheet that is a FIFO or a device is never opened; a document too large or nested too deeply for Qt to lay
// out quickly is refused with one sentence. What the viewer opens is recorded at the C library, where Qt opens files
// too, so a file that Qt loads behind the viewer's back shows up here. The census of the markup is checked against
// Qt's own reading of it.

#include "support/Picture.h"
#include "support/QtPrinters.h"
#include "store/HelpMarkup.h"
#include "ui/Scaling.h"
#include "ui/dialogs/HelpViewer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Every file opened while recording, by its full path once symbolic links are resolved. A file on the bait list is
// not opened at all: a FIFO would hang the test and a device would feed it without end, so the attempt is only
// recorded and refused.
namespace opened {
std::mutex mutex;
bool recording = false;
std::set<std::string> bait;
std::vector<std::string> paths;

std::string Resolved(int dirfd, const char* path)
{
    std::string full = path;
    if (path[0] != '/' && dirfd != AT_FDCWD)
        return full;  // relative to some other folder: kept as given
    char buffer[PATH_MAX];
    if (::realpath(path, buffer))
        full = buffer;
    return full;
}

// True when the open may go ahead.
bool Note(int dirfd, const char* path)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!recording || !path)
        return true;
    const std::string full = Resolved(dirfd, path);
    paths.push_back(full);
    return bait.count(full) == 0;
}

template <typename Open>
Open Next(const char* name)
{
    return reinterpret_cast<Open>(::dlsym(RTLD_NEXT, name));
}
}  // namespace opened

extern "C" {
using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);

#define MIREL_RECORDED_OPEN(name)                                                   \
    int name(const char* path, int flags, ...)                                      \
    {                                                                               \
        static const OpenFunction next = opened::Next<OpenFunction>(#name);        \
        mode_t mode = 0;                                                            \
        if (flags & (O_CREAT | O_TMPFILE)) {                                        \
            va_list args;                                                           \
            va_start(args, flags);                                                  \
            mode = static_cast<mode_t>(va_arg(args, int));                          \
            va_end(args);                                                           \
        }                                                                           \
        if (!opened::Note(AT_FDCWD, path)) {                                        \
            errno = EACCES;                                                         \
            return -1;                                                              \
        }                                                                           \
        return next(path, flags, mode);                                             \
    }
#define MIREL_RECORDED_OPENAT(name)                                                 \
    int name(int dirfd, const char* path, int flags, ...)                           \
    {                                                                               \
        static const OpenAtFunction next = opened::Next<OpenAtFunction>(#name);    \
        mode_t mode = 0;                                                            \
        if (flags & (O_CREAT | O_TMPFILE)) {                                        \
            va_list args;                                                           \
            va_start(args, flags);                                                  \
            mode = static_cast<mode_t>(va_arg(args, int));                          \
            va_end(args);                                                           \
        }                                                                           \
        if (!opened::Note(dirfd, path)) {                                           \
            errno = EACCES;                                                         \
            return -1;                                                              \
        }                                                                           \
        return next(dirfd, path, flags, mode);                                      \
    }
MIREL_RECORDED_OPEN(open)
MIREL_RECORDED_OPEN(open64)
MIREL_RECORDED_OPENAT(openat)
MIREL_RECORDED_OPENAT(openat64)
}

namespace {
QByteArray Repeat(const QByteArray& unit, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

QByteArray Nest(const QByteArray& open, const QByteArray& close, int depth)
{
    return Repeat(open, depth) + "deep" + Repeat(close, depth);
}

const QString kTooLarge = QStringLiteral("The help document \"Mirel.hlp\" is too large or too deeply nested to be shown.");
const QString kNotRead = QStringLiteral("The help document \"Mirel.hlp\" could not be read.");

// The folder of the help document with good and bad neighbours, and a folder outside it holding what a document must
// not reach. The document's folder is the working directory while the test runs.
class HostileHelp : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString previous = QDir::currentPath();
    QWidget owner;
    WindowSlot<HelpViewer> help;

    QString At(const QString& name) const { return QDir(root.path()).filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(At(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        file.write(bytes);
    }
    static std::string Canonical(const QString& path)
    {
        return QFileInfo(path).canonicalFilePath().toStdString();
    }

    void SetUp() override
    {
        QDir(root.path()).mkpath("help/pictures");
        QDir(root.path()).mkpath("outside");
        Write("help/inside.png", Picture(Qt::blue, "PNG", QSize(4, 4)));
        Write("help/pictures/deeper.png", Picture(Qt::blue, "PNG", QSize(4, 4)));
        Write("help/inside.css", "p { color: green }");
        Write("help/huge.css", "td { padding: 100000000px }");
        Write("help/margins.css", "p { margin-top: 99999px }");
        Write("help/m&argins.css", "p { margin-top: 99999px }");
        Write("help/imports.css", "@import url(margins.css);");
        Write("outside/secret.png", Picture(Qt::blue, "PNG", QSize(4, 4)));
        Write("outside/secret.css", "p { color: red }");
        QFile::link("../outside/secret.png", At("help/link-out.png"));
        QFile::link("../outside", At("help/linked-folder"));
        QFile::link("inside.png", At("help/link-in.png"));
        QFile::link("/dev/zero", At("help/zero.png"));
        QFile::link("loop-b.png", At("help/loop-a.png"));
        QFile::link("loop-a.png", At("help/loop-b.png"));
        ASSERT_EQ(::mkfifo(At("help/fifo.png").toLocal8Bit().constData(), 0600), 0);
        ASSERT_EQ(::mkfifo(At("help/fifo.css").toLocal8Bit().constData(), 0600), 0);
        QDir::setCurrent(At("help"));
        {
            std::lock_guard<std::mutex> lock(opened::mutex);
            opened::bait = {Canonical(At("outside/secret.png")), Canonical(At("outside/secret.css")),
                            Canonical(At("help/fifo.png")), Canonical(At("help/fifo.css")), "/dev/zero",
                            "/etc/shadow", "/etc/group"};
        }
        owner.setGeometry(20, 20, 400, 300);
        owner.show();
    }
    void TearDown() override
    {
        help.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previous);
        std::lock_guard<std::mutex> lock(opened::mutex);
        opened::bait.clear();
    }

    // Opens the viewer on the document, lays it out whole and paints it; returns the viewer and what was opened.
    QTextBrowser* Show(std::vector<std::string>& paths)
    {
        {
            std::lock_guard<std::mutex> lock(opened::mutex);
            opened::paths.clear();
            opened::recording = true;
        }
        OpenHelpViewer(help, &owner, QStringLiteral("Mirel.hlp"));
        QTextBrowser* viewer = owner.findChild<QTextBrowser*>(QStringLiteral("HelpViewer"));
        if (viewer) {
            viewer->document()->pageCount();
            viewer->grab();
        }
        QCoreApplication::processEvents();
        std::lock_guard<std::mutex> lock(opened::mutex);
        opened::recording = false;
        paths = opened::paths;
        return viewer;
    }

    // What was opened inside the test's folders, by name below them, and which bait was reached for.
    void Split(const std::vector<std::string>& paths, std::set<std::string>& ours, std::set<std::string>& bait)
    {
        const std::string top = Canonical(root.path()) + "/";
        for (const std::string& path : paths) {
            if (opened::bait.count(path))
                bait.insert(path);
            else if (path.compare(0, top.size(), top) == 0)
                ours.insert(path.substr(top.size()));
        }
    }
};

struct HelpCase {
    const char* name;
    QByteArray html;
    std::set<std::string> opened;  // below the test's folder
    QString sentence;              // the viewer's sentence instead of the document; empty when it is shown
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HostileDocuments : public HostileHelp, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HostileDocuments, OpenOnlyTheDocumentAndWhatLiesInItsFolder)
{
    const HelpCase& c = GetParam();
    QByteArray html = c.html;
    html.replace("ROOT", QFile::encodeName(Canonical(root.path()).c_str()));
    Write("help/Mirel.hlp", html);
    std::vector<std::string> paths;
    QTextBrowser* viewer = Show(paths);
    ASSERT_NE(viewer, nullptr);
    std::set<std::string> ours, bait;
    Split(paths, ours, bait);
    EXPECT_EQ(ours, c.opened);
    EXPECT_TRUE(bait.empty()) << *bait.begin();
    if (c.sentence.isEmpty())
        EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("Shown")));
    else
        EXPECT_EQ(viewer->toPlainText(), c.sentence);
}

const std::set<std::string> kDocumentOnly = {"help/Mirel.hlp"};

INSTANTIATE_TEST_SUITE_P(
    HelpViewer, HostileDocuments,
    ::testing::Values(
        HelpCase{"PicturesAndStyleSheetInsideLoad",
                 "<html><head><link rel=stylesheet type=text/css href=\"inside.css\"></head><p>Shown</p>"
                 "<img src=\"inside.png\">"
                 "<img src=\"pictures/deeper.png\"><img src=\"link-in.png\">",
                 {"help/Mirel.hlp", "help/inside.css", "help/inside.png", "help/pictures/deeper.png"}, {}},
        HelpCase{"PicturesOutside",
                 "<p>Shown</p><img src=\"../outside/secret.png\"><img src=\"ROOT/outside/secret.png\">"
                 "<img src=\"file://ROOT/outside/secret.png\"><img src=\"/etc/shadow\">"
                 "<img src=\"../../../../../../../../etc/group\"><img src=\"qrc:/pictures/lep-0.svg\">"
                 "<img src=\"data:image/png;base64,iVBORw0KGgo=\">",
                 kDocumentOnly, {}},
        HelpCase{"StyleSheetsAndBackgroundsOutside",
                 "<html><head><link rel=stylesheet type=text/css href=\"../outside/secret.css\">"
                 "<style>@import url(\"/etc/shadow\");"
                 "@import url(\"../outside/secret.css\"); p { background-image: url(/etc/group) }</style></head>"
                 "<body background=\"../outside/secret.png\"><table background=\"/etc/group\"><tr>"
                 "<td background=\"../outside/secret.png\">Shown</td></tr></table></body></html>",
                 kDocumentOnly, {}},
        HelpCase{"SymbolicLinksOut",
                 "<html><head><link rel=stylesheet type=text/css href=\"linked-folder/secret.css\"></head>"
                 "<p>Shown</p><img src=\"link-out.png\">"
                 "<img src=\"linked-folder/secret.png\">",
                 kDocumentOnly, {}},
        HelpCase{"DevicesAndFifos",
                 "<html><head><link rel=stylesheet type=text/css href=\"fifo.css\"></link>"
                 "<link rel=stylesheet type=text/css href=\"/dev/zero\"></head><p>Shown</p>"
                 "<img src=\"fifo.png\"><img src=\"/dev/zero\"><img src=\"zero.png\"><img src=\"loop-a.png\">",
                 kDocumentOnly, {}},
        HelpCase{"TablesNestedTwenty", Nest("<table><tr><td>", "</td></tr></table>", 20), kDocumentOnly, kTooLarge},
        HelpCase{"TablesNestedFiveThousand", Nest("<table><tr><td>", "</td></tr></table>", 5000), kDocumentOnly,
                 kTooLarge},
        HelpCase{"DivisionsNestedTwoHundredThousand", Nest("<div>", "</div>", 200000), kDocumentOnly, kTooLarge},
        HelpCase{"BoldItalicNested", Nest("<b><i>", "</i></b>", 100000), kDocumentOnly, kTooLarge},
        HelpCase{"AHugeDocument", Repeat("<p>Shown again and again, a help text that goes on and on.</p>\n", 280000),
                 kDocumentOnly, kTooLarge},
        HelpCase{"AnEnormousSpan", "<table><tr><td rowspan=2000000000>Shown</td></tr></table>", kDocumentOnly,
                 kTooLarge},
        // Lengths that overflow Qt's layout, which then never ends.
        HelpCase{"AnEnormousCellPadding", "<table cellpadding=100000000><tr><td>Shown</td></tr></table>",
                 kDocumentOnly, kTooLarge},
        // Pictures stacked beyond what Qt's fixed-point layout can take, which then never ends: as the document
        // asks for them, or as their own shape makes them. Side by side within the bound they show.
        HelpCase{"PicturesStackedHigh", "<p>Shown</p>" + Repeat("<img src=inside.png height=99999>", 85),
                 kDocumentOnly, kTooLarge},
        HelpCase{"PicturesStackedHighByTheirOwnShape", "<p>Shown</p>" + Repeat("<img src=inside.png width=99999>", 85),
                 {"help/Mirel.hlp", "help/inside.png"}, kTooLarge},
        HelpCase{"PicturesWithinTheBound", "<p>Shown</p>" + Repeat("<img src=inside.png height=99999>", 5),
                 {"help/Mirel.hlp", "help/inside.png"}, {}},
        HelpCase{"AStyleSheetWithAnEnormousLength",
                 "<html><head><link rel=stylesheet type=text/css href=\"huge.css\"></head><table><tr><td>Shown</td>"
                 "</tr></table></html>",
                 {"help/Mirel.hlp", "help/huge.css"}, {}},
        // Lengths of a style that Qt's layout stacks up past where it ends, each within the bound of a length by
        // itself: margins, ems, line heights (also negative ones, and a plain number, which is hundreds of percent),
        // cell paddings by the table and by the cell, a font, frames, and pictures on lines of a proportional height.
        HelpCase{"MarginsStackedHigh", "<p>Shown</p>" + Repeat("<p style=\"margin-top: 99999px\">x</p>", 85),
                 kDocumentOnly, kTooLarge},
        HelpCase{"MarginsInEmStackedHigh", "<p>Shown</p>" + Repeat("<p style=\"margin-top: 99999em\">x</p>", 10),
                 kDocumentOnly, kTooLarge},
        HelpCase{"LinesStackedHigh", "<p>Shown</p><p style=\"line-height: 99999px\">" + Repeat("x<br>", 85) + "</p>",
                 kDocumentOnly, kTooLarge},
        HelpCase{"LinesOfANegativeHeight",
                 "<p>Shown</p><p style=\"line-height: -99999\">" + Repeat("x<br>", 85) + "</p>", kDocumentOnly,
                 kTooLarge},
        HelpCase{"LinesOfAHugeFont", "<p>Shown</p><p style=\"font-size: 16000px\">" + Repeat("x<br>", 500) + "</p>",
                 kDocumentOnly, kTooLarge},
        HelpCase{"CellPaddingsStackedHigh",
                 "<p>Shown</p><table cellpadding=99999>" + Repeat("<tr><td>x</td></tr>", 85) + "</table>",
                 kDocumentOnly, kTooLarge},
        HelpCase{"CellsPaddedHigh",
                 "<p>Shown</p><table>" + Repeat("<tr><td style=\"padding: 99999px\">x</td></tr>", 85) + "</table>",
                 kDocumentOnly, kTooLarge},
        HelpCase{"FramesStackedHigh",
                 "<p>Shown</p>" +
                     Repeat("<table style=\"-qt-table-type: frame; margin: 99999px\"><tr><td>x</td></tr></table>", 85),
                 kDocumentOnly, kTooLarge},
        HelpCase{"PicturesOnHighLines",
                 "<p>Shown</p><p style=\"line-height: 10000%\">" + Repeat("<img src=inside.png height=999><br>", 85) +
                     "</p>",
                 kDocumentOnly, kTooLarge},
        // The same by style sheets: the document's own, one it links and one that imports another.
        HelpCase{"MarginsByAStyleSheet",
                 "<style>p { margin-top: 99999px }</style><p>Shown</p>" + Repeat("<p>x</p>", 85), kDocumentOnly,
                 kTooLarge},
        HelpCase{"MarginsByALinkedStyleSheet",
                 "<head><link rel=stylesheet type=text/css href=margins.css></head><p>Shown</p>" +
                     Repeat("<p>x</p>", 85),
                 {"help/Mirel.hlp", "help/margins.css"}, kTooLarge},
        HelpCase{"MarginsByAnImportedStyleSheet",
                 "<style>@import \"imports.css\";</style><p>Shown</p>" + Repeat("<p>x</p>", 85),
                 {"help/Mirel.hlp", "help/imports.css", "help/margins.css"}, kTooLarge},
        // A style sheet named so that the check reads another name than Qt: Qt never gets it, and the layout ends.
        HelpCase{"AStyleSheetTheCheckCannotName",
                 "<head><link rel=stylesheet type=text/css href=\"m&amp;argins.css\"></head><p>Shown</p>" +
                     Repeat("<p>x</p>", 85),
                 kDocumentOnly, {}},
        // Within the bound, or asked of Qt in units and properties it does not lay out by, they show.
        HelpCase{"MarginsWithinTheBound", "<p>Shown</p>" + Repeat("<p style=\"margin-top: 99999px\">x</p>", 5),
                 kDocumentOnly, {}},
        HelpCase{"LengthsQtLaysNothingOutBy",
                 "<p>Shown</p>" +
                     Repeat("<p style=\"margin-top: 99999pt; height: 99999px; line-height: 99999em; "
                            "font-size: 99999%\">x<br>x</p>",
                            85) +
                     Repeat("<table height=99999%><tr><td height=99999>x</td></tr></table>", 85),
                 kDocumentOnly, {}}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST_F(HostileHelp, ADocumentThatIsNoRegularFileIsNeverOpened)
{
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    for (const Case& c : {Case{"fifo", [&] { ::mkfifo(At("help/Mirel.hlp").toLocal8Bit().constData(), 0600); }},
                          Case{"device", [&] { QFile::link("/dev/zero", At("help/Mirel.hlp")); }},
                          Case{"loop", [&] { QFile::link("Mirel.hlp", At("help/Mirel.hlp")); }}}) {
        QFile::remove(At("help/Mirel.hlp"));
        c.make();
        {
            std::lock_guard<std::mutex> lock(opened::mutex);
            opened::bait.insert(Canonical(At("help/Mirel.hlp")));
        }
        std::vector<std::string> paths;
        QTextBrowser* viewer = Show(paths);
        ASSERT_NE(viewer, nullptr) << c.name;
        std::set<std::string> ours, bait;
        Split(paths, ours, bait);
        EXPECT_TRUE(ours.empty() && bait.empty()) << c.name;
        EXPECT_EQ(viewer->toPlainText(), kNotRead) << c.name;
        help.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HostileHelp, PicturesTheCheckCannotNameStillEndTheirLayout)
{
    // A name with a named entity, which the census leaves as written and Qt reads as "&": the check finds no such
    // picture, so the pictures seem low, while the picture Qt loads is 100 times as high as it is wide. The layout
    // stops stacking them at the bound.
    Write("help/thin&tall.png", Picture(Qt::blue, "PNG", QSize(1, 100)));
    Write("help/Mirel.hlp", "<p>Shown</p>" + Repeat("<img src=\"thin&amp;tall.png\" width=1000>", 85));
    std::vector<std::string> paths;
    QTextBrowser* viewer = Show(paths);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("Shown")));
    // Qt lays a paragraph of pictures out one picture higher than their sum.
    EXPECT_LE(viewer->document()->size().height(), HelpMarkupLimits::kPictureHeight + 101000);
}

TEST_F(HostileHelp, ADocumentIsCheckedAgainAtEveryScale)
{
    // Text of the largest font steps up, one word to a line: within the bound at the viewer's own size, beyond it at
    // four times that, where a viewer a few words wide would never end its layout.
    Write("help/Mirel.hlp", "<p>Shown</p><p><font size=7>" + Repeat("a ", 30000) + "</font></p>");
    std::vector<std::string> paths;
    QTextBrowser* viewer = Show(paths);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->toPlainText().startsWith(QStringLiteral("Shown")));
    Scaling::Apply(owner, 4);
    help.FollowOwner();
    EXPECT_EQ(viewer->toPlainText(), kTooLarge);
    viewer->resize(30, viewer->height());
    viewer->document()->pageCount();
    viewer->grab();
    // Back at its own size, the document is shown again.
    Scaling::Apply(owner, 1);
    help.FollowOwner();
    EXPECT_TRUE(viewer->toPlainText().startsWith(QStringLiteral("Shown")));
}

TEST_F(HostileHelp, LoadsAtMost256PicturesPerDocument)
{
    // More distinct pictures than a document may load (as pictures and as backgrounds): the first ones are read, the
    // rest are not even opened.
    QByteArray html = "<p>Shown</p>";
    for (int i = 0; i < 200; ++i)
        html += "<img src=\"inside.png?" + QByteArray::number(i) + "\">";
    html += "<table><tr>";
    for (int i = 200; i < 300; ++i)
        html += "<td background=\"inside.png?" + QByteArray::number(i) + "\">x</td>";
    html += "</tr></table>";
    Write("help/Mirel.hlp", html);
    std::vector<std::string> paths;
    ASSERT_NE(Show(paths), nullptr);
    const auto reads = std::count(paths.begin(), paths.end(), Canonical(At("help/inside.png")));
    EXPECT_EQ(reads, 256);
}

// How deep Qt nests the tables of a document it has read: the census must never count fewer.
int TableDepth(QTextFrame* frame)
{
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, (qobject_cast<QTextTable*>(child) ? 1 : 0) + TableDepth(child));
    return deepest;
}

TEST(HelpMarkupCensus, NeverCountsFewerNestedTablesThanQtBuilds)
{
    for (const char* html : {"<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>",
                             "<td><td><td>x", "<tr><td><tr><td>x", "<table><tr><td><p><td><table><td>x",
                             "<t&#97;ble><tr><td><t&#x61;ble><tr><td>x", "<table><caption><table><tr><td>x",
                             "<table><tbody><tr><td><table><thead><tr><th>x<td>y",
                             "<table><tr><td><b><table><tr><td><i><table><tr><td>x", "<div><td><div><td><div><td>x"}) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(html));
        EXPECT_GE(TakeHelpMarkupCensus(QString::fromUtf8(html)).tableDepth, TableDepth(document.rootFrame())) << html;
    }
}

// The pictures the census finds are the ones Qt lays out, by the same names and with the same width and height: the
// viewer checks a document's pictures by them.
TEST(HelpMarkupCensus, FindsThePicturesQtLaysOut)
{
    auto side = [](const QTextImageFormat& f, QTextFormat::Property p) {
        return f.hasProperty(p) ? QString::number(f.doubleProperty(p)) : QStringLiteral("-");
    };
    for (const char* html :
         {"<p>a<img src=a.png height=99999>b<IMG SRC=\"b c.png\" width=3></p>", "<img src=a width=50% height=' 77 '>",
          "<img src=a width=12px height=1e3><img source=b height=3 height=4 width=-5>",
          "<img src=\"a&#46;png\"><img src='a&#46;png'><img src=a&#x2e;b&#9;c>",
          "<table><tr><td><img src=t.png height=2></td></tr></table><ul><li><img src=l.png width=4>",
          "<img src=a style='width: 300px; height: 40px'><img height=7><imgx src=c>",
          "<!-- <img src=hidden> --><div title='<img src=quoted>'><img src=\"x\"/></div>"}) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(html));
        QStringList qt, census;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                    qt << f.name() + " " + side(f, QTextFormat::ImageWidth) + " x " + side(f, QTextFormat::ImageHeight);
                }
        for (const HelpPicture& p : TakeHelpMarkupCensus(QString::fromUtf8(html)).pictures)
            census << p.name + " " + (p.width ? QString::number(*p.width) : "-") + " x " +
                          (p.height ? QString::number(*p.height) : "-");
        EXPECT_EQ(census, qt) << html;
    }
}

// Every length Qt's rich text gives a height by, in every unit it reads, is counted: the height the census finds is
// never less than Qt lays the document out at, one word to a line (a viewer one pixel wide), with the pictures'
// heights as the census asks them of the viewer. The lengths are large, so that the text's own lines hide nothing.
TEST(HelpMarkupCensus, NeverCountsLessHeightThanQtLaysOut)
{
    const QByteArray lines = Repeat("x<br>", 20);
    const QByteArray words = Repeat("ab ", 20);
    const QByteArray rows = Repeat("<tr><td>x</td></tr>", 10);
    const QList<QByteArray> documents = {
        // Margins of blocks, lists, rules, tables and captions: pixels, plain numbers, percentages (which Qt takes
        // for pixels), ems and exes by the application's font or by the font the same style sets, and shorthands.
        Repeat("<p style='margin-top: 5000px'>x</p>", 20),
        Repeat("<p style='margin-bottom: 5000'>x</p>", 20),
        Repeat("<div style='margin-top: 5000%'>x</div>", 20),
        Repeat("<p style='margin-top: 300em'>x</p>", 20),
        Repeat("<p style='margin-bottom: 600EX'>x</p>", 20),
        Repeat("<p style='margin-top: 30em; font-size: 300px'>x</p>", 20),
        Repeat("<p style='margin: 5000px 0'>x</p>", 20),
        Repeat("<p style='margin: 0 0 5000px'>x</p>", 20),
        Repeat("<p style='margin: 0, 5000px'>x</p>", 20),
        Repeat("<p style='margin-top: .5e4px !important'>x</p>", 20),
        "<ul>" + Repeat("<li style='margin-top: 5000px'>x", 20) + "</ul>",
        Repeat("<ul style='margin-bottom: 5000px'><li>x</ul>", 20),
        Repeat("<hr style='margin-top: 5000px'>", 20),
        Repeat("<h1 style='margin-top: 5000px'>x</h1>", 20),
        Repeat("<blockquote style='margin-bottom: 5000px'>x</blockquote>", 20),
        "<dl>" + Repeat("<dt style='margin-top: 5000px'>t<dd style='margin-top: 5000px'>x", 10) + "</dl>",
        Repeat("<table style='margin-top: 5000px'><caption style='margin-top: 5000px'>c</caption>" + rows + "</table>",
               5),
        Repeat("<table style='-qt-table-type: frame; margin: 5000px; border-width: 5000px'><tr><td>x</td></tr>"
               "</table>",
               5),
        // Line heights: pixels, percentages, plain numbers (hundreds of percent), with Qt's own line height types
        // that turn one into another, negative ones, and on the text of a division or the body.
        "<p style='line-height: 5000px'>" + lines + "</p>",
        "<p style='line-height: 10000%'>" + lines + "</p>",
        "<p style='line-height: 100'>" + lines + "</p>",
        "<p style='line-height: 5000%; -qt-line-height-type: line-distance'>" + lines + "</p>",
        "<p style='-qt-line-height-type: fixed; line-height: 5000'>" + lines + "</p>",
        "<p style='line-height: 5000px; -qt-line-height-type: proportional'>" + lines + "</p>",
        "<p style='line-height: -5000px'>" + lines + "</p>",
        "<div style='line-height: 5000px'>" + lines + "</div>",
        "<body style='line-height: 5000px'>" + lines + "</body>",
        "<table><tr><td style='line-height: 5000px'>" + lines + "</td></tr></table>",
        "<pre style='line-height: 5000px'>" + Repeat("x\n", 20) + "</pre>",
        // Font sizes in pixels and points, in shorthand, inherited, and inside a word; Qt's own steps up.
        "<p style='font-size: 3000px'>" + words + "</p>",
        "<p style='font-size: 2000pt'>" + words + "</p>",
        "<p style='font: bold 3000px serif'>" + words + "</p>",
        "<div style='font-size: 3000px'><p>" + words + "</p><ul><li>" + words + "</ul></div>",
        "<p>" + Repeat("a<span style='font-size: 3000px'>b</span>c ", 20) + "</p>",
        "<p style='font-size: 3000px'>" + Repeat("&#x4e00;", 20) + "</p>",
        "<p><font size=7>" + Repeat("ab ", 2000) + "</font></p>",
        "<h1>" + Repeat("ab ", 2000) + "</h1>",
        // Tables by their attributes and their style: padding, spacing, borders, the least height; cells by theirs.
        "<table cellpadding=5000>" + rows + "</table>",
        "<table cellspacing=5000>" + rows + "</table>",
        "<table border=5000>" + rows + "</table>",
        "<table border=1000 cellpadding=1000 cellspacing=1000>" + rows + "</table>",
        "<table style='border-width: 5000px; border-style: solid'>" + rows + "</table>",
        "<table style='border-width: 300em; border-style: solid'>" + rows + "</table>",
        Repeat("<table height=5000><tr><td>x</td></tr></table>", 20),
        "<table>" + Repeat("<tr><td style='padding: 5000px'>x</td></tr>", 10) + "</table>",
        "<table>" + Repeat("<tr><th style='padding-bottom: 300em'>x</th></tr>", 10) + "</table>",
        "<table>" + Repeat("<tr><td style='border: 5000px solid red'>x</td></tr>", 10) + "</table>",
        "<table>" + Repeat("<tr><td style='border-top-width: 5000px; border-style: solid'>x</td></tr>", 10) +
            "</table>",
        Repeat("<td style='padding: 5000px'>lone", 10),
        // Style sheets: by the element's name in any case, by class, for all, inside @media, behind a comment.
        "<style>p { margin-top: 5000px }</style>" + Repeat("<p>x</p>", 20),
        "<style>P, li { margin-top: 5000px }</style>" + Repeat("<p>x</p>", 20),
        "<style>.c { line-height: 5000px }</style>" + Repeat("<p class=c>x</p>", 20),
        "<style>div p:first-child { margin-bottom: 5000px }</style><div>" + Repeat("<p>x</p>", 20) + "</div>",
        "<style>* { margin-top: 5000px }</style>" + Repeat("<p>x</p>", 20),
        "<style>@media screen { p { margin-top: 5000px } }</style>" + Repeat("<p>x</p>", 20),
        "<style>/* } */ p { margin-top: 5000px }</style>" + Repeat("<p>x</p>", 20),
        "<style>td { padding: 5000px }</style><table>" + rows + "</table>",
        // Pictures on lines of a proportional height, which multiplies theirs.
        Repeat("<p style='line-height: 1000%'><img src=none width=10 height=300></p>", 10),
        "<p style='line-height: 5000px'>" + Repeat("<img src=none width=10 height=10><br>", 20) + "</p>",
    };
    const QScreen* screen = QGuiApplication::primaryScreen();
    for (const QByteArray& bytes : documents) {
        const QString html = QString::fromUtf8(bytes);
        QTextDocument document;
        document.setTextWidth(1);
        document.setHtml(html);
        HelpTextMetrics metrics;
        metrics.text = QFontInfo(document.defaultFont()).pixelSize();
        metrics.application = QFontInfo(QFont()).pixelSize();
        metrics.dpi = screen ? screen->logicalDotsPerInchY() : 96;
        const HelpMarkupCensus census = TakeHelpMarkupCensus(html, metrics);
        double pictures = 0;
        for (const HelpPicture& picture : census.pictures)
            pictures += picture.height.value_or(0) * picture.lineFactor;
        EXPECT_LE(document.size().height(), census.height + pictures) << bytes.left(120).toStdString();
    }
}
}  // namespace
