// The help viewer: the document from the working directory or the installed data directory, opened at its
// contents; a missing document reported in one plain sentence; links and pictures that stay inside the document and
// its folder; one viewer at most; a running game left alone.

#include "support/Bank.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/Picture.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/Scaling.h"
#include "ui/dialogs/HelpViewer.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPixmap>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

namespace {
// A closed window is deleted by a posted DeferredDelete event, which
// QCoreApplication::processEvents() does not deliver. Sending these events by hand, with a null
// receiver for every object of this thread, makes the deletion happen at once instead of in some
// later test.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The number makes each paragraph's text distinct within its tag: Filler("Bird", 2) gives "Bird
// paragraph 0" and "Bird paragraph 1".
QByteArray Filler(const char* tag, int paragraphs)
{
    QByteArray html;
    for (int i = 0; i < paragraphs; ++i)
        html += "<p>" + QByteArray(tag) + " paragraph " + QByteArray::number(i) + "</p>\n";
    return html;
}

// A help document: a long preface, the contents with links of every kind, and a chapter far below.
QByteArray Document(bool withContents = true)
{
    // Sixty paragraphs come before the contents so that they begin below the first screen; opening
    // there then shows as a scroll value above 0.
    QByteArray html = "<html><head><title>Help</title></head><body>\n<h1>Quillimor</h1>\n" + Filler("Preface", 60);
    // Leaving out the heading takes away the "contents" anchor and nothing else, so the links and
    // chapters stay the same in both forms.
    if (withContents)
        html += "<h2><a name=\"contents\">Contents</a></h2>\n";
    // The first two links lead into the document, one by a bare fragment and one by its own file
    // name plus a fragment. The others point to the web, a neighbouring file, a local file, a mail
    // address and a program.
    html += "<p><a href=\"#birds\">Birds</a> <a href=\"Mirel.hlp#rules\">Rules</a> <a href=\"https://example.org/\">web</a>"
            " <a href=\"other.html\">other</a> <a href=\"file:///etc/passwd\">passwords</a>"
            " <a href=\"mailto:someone@example.org\">mail</a> <a href=\"/usr/bin/xterm\">program</a></p>\n";
    // The text after each chapter heading is needed as well: a view scrolls no further than its
    // end, so a heading with too little below it could never become the top line.
    html += Filler("Middle", 60) + "<h2><a name=\"birds\">Birds</a></h2>\n" + Filler("Bird", 60);
    // This place is marked by an id where the others use a named anchor, so both ways to mark a
    // link's target are covered.
    html += "<h2 id=\"rules\">Rules</h2>\n" + Filler("Rule", 60) + "</body></html>\n";
    return html;
}

// Each test gets its own working directory, a visible owner window and an empty slot for the
// viewer. Members are destroyed in reverse order, so the slot goes before the owner and the
// directory goes last.
class HelpTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    QWidget owner;
    WindowSlot<HelpViewer> help;

    void SetUp() override
    {
        // The viewer's title is expected to be built from this one, with "--Help" added.
        owner.setWindowTitle("Quillimor by Vellmar");
        owner.setGeometry(20, 20, 400, 300);
        owner.show();
    }
    void TearDown() override
    {
        // The viewer is closed and its deletion carried out while the owner still exists, so no
        // pending event reaches into the next test.
        help.Close();
        DeleteClosedWindows();
    }
    // Opens the document as the program does, then lets pending events run so that layout and
    // scrolling have settled before a test measures them. The result is null when no visible
    // viewer was found; the viewer stays a child of the owner and must not be deleted by the
    // caller.
    QTextBrowser* Open(const QString& name = "Mirel.hlp")
    {
        OpenHelpViewer(help, &owner, name);
        QTextBrowser* viewer = Viewer();
        QCoreApplication::processEvents();
        return viewer;
    }
    QTextBrowser* Viewer() const
    {
        // A viewer that was closed but not yet deleted is still a child of the owner under the
        // same object name. Checking visibility passes over it.
        for (QTextBrowser* viewer : owner.findChildren<QTextBrowser*>("HelpViewer"))
            if (viewer->isVisible())
                return viewer;
        return nullptr;
    }
    // Takes the paragraph at a point 10 pixels inside the viewport's top left corner and returns
    // its whole text, even if only part of it is in view. The tests use it to tell which heading
    // the view was scrolled to.
    static QString TopLine(QTextBrowser* viewer)
    {
        return viewer->cursorForPosition(QPoint(10, 10)).block().text();
    }
};

TEST_F(HelpTest, OpensTheDocumentAtItsContents)
{
    dir.Write("Mirel.hlp", Document());
    QTextBrowser* viewer = Open();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowTitle(), "Quillimor by Vellmar--Help");
    EXPECT_EQ(viewer->documentTitle(), "Help");
    EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
    EXPECT_EQ(TopLine(viewer), "Contents");
}

TEST_F(HelpTest, WithoutAContentsPlaceItOpensAtTheTop)
{
    dir.Write("Mirel.hlp", Document(false));
    QTextBrowser* viewer = Open();
    EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
    EXPECT_EQ(TopLine(viewer), "Quillimor");
}

TEST_F(HelpTest, ContentsNearTheTopOpenWithTheTitleInView)
{
    dir.Write("Mirel.hlp", "<html><body><h1>Quillimor</h1><p>A short preface.</p>"
                           "<h2><a name=\"contents\">Contents</a></h2>" + Filler("Chapter", 80) + "</body></html>");
    QTextBrowser* viewer = Open();
    EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
    EXPECT_EQ(TopLine(viewer), "Quillimor");
    EXPECT_GT(viewer->verticalScrollBar()->maximum(), 0);  // the document is longer than the view
}

// The help document that comes with the game, at the viewer's opening size: its title in view, no line wider than
// the viewer, and every text in the program's one face.
// The English document and each language's, every one in assets/i18n.
TEST_F(HelpTest, TheShippedDocumentsOpenAtTheirTitleFitTheirWidthAndUseOneFace)
{
    // Each language is kept as a path prefix: the first entry adds nothing and leads to
    // assets/Mirel.hlp, while a folder named xx becomes "i18n/xx/" and leads to
    // assets/i18n/xx/Mirel.hlp.
    QStringList languages{QString()};
    const QDir translated(QStringLiteral(MIREL_SOURCE_DIR "/assets/i18n"));
    for (const QString& language : translated.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        languages << QStringLiteral("i18n/%1/").arg(language);
    // Without this check a wrong or empty translations folder would pass unnoticed, with only the
    // first document tested.
    ASSERT_GT(languages.size(), 1);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        QFile shipped(QStringLiteral(MIREL_SOURCE_DIR "/assets/") + language + "Mirel.hlp");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        dir.Write("Mirel.hlp", shipped.readAll());
        QTextBrowser* viewer = Open();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->size(), QSize(600, 450));
        EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
        EXPECT_EQ(TopLine(viewer), "Quillimor by Vellmar");
        EXPECT_LE(viewer->document()->size().width(), viewer->viewport()->width());
        QCoreApplication::processEvents();
        EXPECT_EQ(viewer->horizontalScrollBar()->maximum(), 0);
        QStringList faces;
        // The faces are gathered fragment by fragment, since each run of text can carry its own
        // font. QFontInfo reports the font really used, not the one asked for, so a substituted
        // face shows up too.
        for (QTextBlock block = viewer->document()->begin(); block.isValid(); block = block.next())
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QString face = QFontInfo(it.fragment().charFormat().font()).family();
                if (!faces.contains(face))
                    faces << face;
            }
        EXPECT_EQ(faces, QStringList({"Liberation Sans"}));
        // The next language must start from a new viewer at its opening size, not from one reused
        // with its old state.
        help.Close();
        DeleteClosedWindows();
    }
}

TEST_F(HelpTest, FromTheInstalledDataDirectoryWhenNotInTheWorkingDirectory)
{
    // A name of its own, so that no other test ever sees this document there.
    const QString name = QString("DataDirectory-%1.hlp").arg(QCoreApplication::applicationPid());
    const QString data = QCoreApplication::applicationDirPath() + "/../share/quillimor";
    ASSERT_TRUE(QDir().mkpath(data));
    QFile installed(data + "/" + name);
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write("<p>Installed <b>help</b></p>");
    // Closing writes the buffered bytes out, so the viewer finds the complete file.
    installed.close();
    QTextBrowser* viewer = Open(name);
    EXPECT_EQ(viewer->toPlainText(), "Installed help");
    // The working directory's copy comes first.
    dir.Write(name, "<p>Local help</p>");
    // The viewer is still open here, so this also shows that opening again reads the document
    // anew.
    viewer = Open(name);
    EXPECT_EQ(viewer->toPlainText(), "Local help");
    installed.remove();
    QDir(data).rmdir(".");
}

// Two failures are told apart by their sentence: nothing under that name "could not be found",
// while a folder under that name "could not be read". In both cases the viewer still opens, and
// the sentence takes the document's place.
TEST_F(HelpTest, AMissingDocumentIsReportedInOnePlainSentence)
{
    QTextBrowser* viewer = Open();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->toPlainText(), "The help document \"Mirel.hlp\" could not be found.");
    EXPECT_TRUE(owner.isVisible());
    help.Close();
    DeleteClosedWindows();

    QDir(dir.Path("")).mkdir("Mirel.hlp");  // there, but no document
    viewer = Open();
    EXPECT_EQ(viewer->toPlainText(), "The help document \"Mirel.hlp\" could not be read.");
}

TEST_F(HelpTest, ADocumentFromAnotherSystemStillReads)
{
    // These bytes are not valid UTF-8, so they must be read as Windows-1252, where E9 is é and 96
    // is the en dash. In Latin-1 the byte 96 would be a control character, so the dash tells the
    // two encodings apart.
    dir.Write("Mirel.hlp", "<p>Caf\xe9 au lait \x96 and more</p>");
    EXPECT_EQ(Open()->toPlainText(), QString::fromUtf8("Café au lait – and more"));
    // EF BB BF is the UTF-8 byte order mark, which must not appear in the text; C3 A9 is é in
    // UTF-8.
    dir.Write("Mirel.hlp", "\xEF\xBB\xBF<p>Caf\xC3\xA9</p>");
    EXPECT_EQ(Open()->toPlainText(), QString::fromUtf8("Café"));
}

TEST_F(HelpTest, LinksLeadOnlyToPlacesInTheDocument)
{
    dir.Write("Mirel.hlp", Document());
    // The file really exists, so its link has to be refused because it leads away, not because
    // nothing is there.
    dir.Write("other.html", "<p>Another page</p>");
    QTextBrowser* viewer = Open();
    const QString text = viewer->toPlainText();
    const int atContents = viewer->verticalScrollBar()->value();
    for (const char* away : {"https://example.org/", "other.html", "file:///etc/passwd", "mailto:someone@example.org",
                             "/usr/bin/xterm", "javascript:alert(1)", "#no-such-place-here"}) {
        // Emitting the signal directly tests the viewer's handler for any address, without needing
        // a link of that kind in view.
        emit viewer->anchorClicked(QUrl(away));
        EXPECT_EQ(viewer->toPlainText(), text) << away;
        EXPECT_EQ(viewer->verticalScrollBar()->value(), atContents) << away;
    }
    // An empty source shows that QTextBrowser has not navigated anywhere by itself.
    EXPECT_TRUE(viewer->source().isEmpty());

    emit viewer->anchorClicked(QUrl("#birds"));
    EXPECT_EQ(TopLine(viewer), "Birds");
    emit viewer->anchorClicked(QUrl("Mirel.hlp#rules"));  // the document by its own name
    EXPECT_EQ(TopLine(viewer), "Rules");
}

TEST_F(HelpTest, AClickOnAWebLinkChangesNothing)
{
    dir.Write("Mirel.hlp", Document());
    QTextBrowser* viewer = Open();
    const QString text = viewer->toPlainText();
    const int atContents = viewer->verticalScrollBar()->value();
    // The search finds the link's own text, as "web" occurs nowhere earlier in the document's
    // text. The cursor it returns is null when there is no match.
    QTextCursor link = viewer->document()->find("web");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 1);  // inside the link's text
    const QPoint at = viewer->cursorRect(link).center();
    // Proves that the point lies on the link; otherwise the click below could miss it and the test
    // would pass for nothing.
    ASSERT_EQ(viewer->anchorAt(at), "https://example.org/");
    // QTextBrowser follows a link on release after a press, so both events are sent. The button
    // state differs: the left button counts as held during the press and no longer during the
    // release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewer->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewer->viewport(), &event);
    }
    EXPECT_EQ(viewer->toPlainText(), text);
    EXPECT_EQ(viewer->verticalScrollBar()->value(), atContents);
    EXPECT_TRUE(viewer->source().isEmpty());
}

TEST_F(HelpTest, PicturesComeOnlyFromTheDocumentsFolder)
{
    QTemporaryDir elsewhere;
    QFile outside(elsewhere.filePath("outside.png"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(Picture(Qt::blue, "PNG", QSize(4, 4)));
    outside.close();
    dir.Write("inside.png", Picture(Qt::blue, "PNG", QSize(4, 4)));
    QDir(dir.Path("")).mkdir("pictures");
    dir.Write("pictures/deeper.png", Picture(Qt::blue, "PNG", QSize(4, 4)));
    // The link's own path is inside the folder but its target is not, so it is refused only if
    // symbolic links are resolved before the folder is compared.
    QFile::link(outside.fileName(), dir.Path("link.png"));
    dir.Write("Mirel.hlp", "<p><img src=\"inside.png\"> <img src=\"pictures/deeper.png\"></p>");
    QTextBrowser* viewer = Open();
    // Climbs out of the document's folder by a relative path, so that the "../" form is tried
    // beside the absolute one.
    const QString sibling = "../" + QFileInfo(elsewhere.path()).fileName() + "/outside.png";
    struct Case {
        QUrl url;
        bool loads;
    };
    for (const Case& c : {Case{QUrl("inside.png"), true}, Case{QUrl("pictures/deeper.png"), true},
                          Case{QUrl::fromLocalFile(dir.Path("inside.png")), true}, Case{QUrl(sibling), false},
                          Case{QUrl::fromLocalFile(outside.fileName()), false}, Case{QUrl("link.png"), false},
                          Case{QUrl("https://example.org/a.png"), false}, Case{QUrl("qrc:/pictures/lep-0.svg"), false},
                          Case{QUrl("missing.png"), false}}) {
        // A refused picture is still an answer, so that Qt does not go and load it itself: one transparent pixel.
        const QVariant resource = viewer->loadResource(QTextDocument::ImageResource, c.url);
        ASSERT_EQ(resource.userType(), QMetaType::QPixmap) << c.url.toString().toStdString();
        // One comparison covers both outcomes: a loaded picture is 4 by 4, and any other size
        // means refused, which must match the case's flag.
        EXPECT_EQ(qvariant_cast<QPixmap>(resource).size() == QSize(4, 4), c.loads) << c.url.toString().toStdString();
    }
    // The same file that loads as a picture is refused when asked for as a page: the kind of
    // resource counts, not just the place.
    const QVariant page = viewer->loadResource(QTextDocument::HtmlResource, QUrl("inside.png"));
    EXPECT_EQ(qvariant_cast<QPixmap>(page).size(), QSize(1, 1));
}

TEST_F(HelpTest, OneViewerAtMostThatOpensAgainAtTheContents)
{
    dir.Write("Mirel.hlp", Document());
    QTextBrowser* viewer = Open();
    emit viewer->anchorClicked(QUrl("#birds"));
    ASSERT_EQ(TopLine(viewer), "Birds");
    EXPECT_EQ(Open(), viewer);
    EXPECT_EQ(TopLine(viewer), "Contents");
    // This search does not filter by visibility, so a hidden second viewer would be counted too.
    EXPECT_EQ(owner.findChildren<QTextBrowser*>("HelpViewer").size(), 1);
    // QPointer turns null when its object is deleted, which lets the test look at the old viewer
    // afterwards without touching freed memory.
    QPointer<QTextBrowser> old = viewer;
    // Closed through the window itself, as a user would do it, not through the slot; the slot must
    // notice and make a new viewer on the next opening.
    viewer->close();
    QTextBrowser* fresh = Open();
    EXPECT_NE(fresh, old.data());
    DeleteClosedWindows();
    EXPECT_TRUE(old.isNull());
}

TEST_F(HelpTest, AtAnotherScaleItStaysAtThePlaceItShows)
{
    dir.Write("Mirel.hlp", Document());
    QTextBrowser* viewer = Open();
    emit viewer->anchorClicked(QUrl("#birds"));
    ASSERT_EQ(TopLine(viewer), "Birds");
    const QFont before = viewer->font();
    Scaling::Apply(owner, 2);
    // Scaling is applied to the owner only; this call makes the open viewer take over the new
    // size.
    help.FollowOwner();
    EXPECT_GT(QFontInfo(viewer->font()).pixelSize(), QFontInfo(before).pixelSize());
    // The chapter is in view still: within a screen of where it begins.
    QTextBlock birds = viewer->document()->begin();
    // Only the chapter heading has exactly this text: the link of the same name shares its
    // paragraph with the other links.
    while (birds.isValid() && birds.text() != "Birds")
        birds = birds.next();
    ASSERT_TRUE(birds.isValid());
    const double top = viewer->document()->documentLayout()->blockBoundingRect(birds).top();
    // The block's top and the scroll value are both pixels from the start of the document, so they
    // can be compared directly.
    EXPECT_NEAR(viewer->verticalScrollBar()->value(), top, viewer->viewport()->height());
}

TEST(HelpInGame, OpeningItLeavesTheGameAlone)
{
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", QuestionFile(NumberedBank(6)));
    dir.Write("Mirel.hlp", Document());
    FakeClock clock;
    FakeRandom random;
    Form1Rig rig(clock, random);
    rig.form.findChild<QPushButton*>("btnBegin")->click();
    // The game clock must be running before help opens, or the same check afterwards would prove
    // nothing.
    ASSERT_EQ(rig.state.clockRunning, 1);
    rig.form.findChild<QAction*>("mnuMirelHelp")->trigger();
    QPointer<QTextBrowser> viewer = rig.form.findChild<QTextBrowser*>("HelpViewer");
    ASSERT_FALSE(viewer.isNull());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(rig.state.clockRunning, 1);
    EXPECT_TRUE(rig.form.ControlWidget(Control::Frame2)->isVisible());
    // With no modal window active, the help does not block input to the game.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Leaving through the menu while help is open must take the viewer along, which the QPointer
    // shows once deferred deletions are delivered.
    rig.form.findChild<QAction*>("mnuExit")->trigger();
    DeleteClosedWindows();
    EXPECT_TRUE(viewer.isNull());
}
}  // namespace
