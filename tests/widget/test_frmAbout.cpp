// The About window: its layout and colours, the designed and the configured logo and description, Enter and Esc
// closing it, one window at most, centred on the screen; and loading the configured logo from a file.

#include "engine/GameState.h"
#include "support/Bank.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/Picture.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/UserPicture.h"
#include "ui/dialogs/frmAbout.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace {
// Opens the About window through a WindowSlot on a small owner widget and checks its children by
// object name, and their drawing by pixels of a grabbed image. A test first sets the fixture's
// GameState and logo, then calls Open(), which hands both to OpenAboutWindow and returns the
// visible window. Closing hides a window at once but leaves the object waiting for its deferred
// deletion; DeleteClosedWindows delivers that event by hand, as these tests run no event loop that
// would. The last tests load logos from files in a working directory of their own and open the
// window inside the whole game.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Red all over, so a single pixel read back from a grab tells whether this picture was drawn,
// whatever size it was stretched to.
const QByteArray kRedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<rect width="40" height="20" fill="#ff0000"/></svg>)";

// The colour in the middle of a child widget as it is drawn on the window.
QColor ColourAt(QWidget* window, const char* child)
{
    // The child must exist and sit directly on the window: its geometry is read without a null
    // check and taken as window coordinates.
    QWidget* widget = window->findChild<QWidget*>(child);
    const QImage shot = window->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // The grab is in device pixels, the geometry in logical ones. Image1 at (92, 5) with 239 x 96
    // has its centre at (211, 52), which is pixel (422, 104) at a ratio of 2.
    return shot.pixelColor((widget->geometry().center() * dpr));
}

class AboutTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    GameState st;
    QWidget owner;
    WindowSlot<frmAbout> about;
    QImage logo;  // what the settings file configured

    void SetUp() override
    {
        st.gameTitle = "Quillimor by Vellmar";
        owner.setGeometry(0, 0, 200, 150);
        owner.show();
    }
    // The window is a child of the owner and reached through the slot, so it is closed and deleted
    // here, while both still exist.
    void TearDown() override
    {
        about.Close();
        DeleteClosedWindows();
    }
    // Looks the window up again instead of relying on the call, so the result is null when nothing
    // became visible.
    QDialog* Open()
    {
        OpenAboutWindow(about, &owner, st, logo);
        return Window();
    }
    // A closed window keeps its name and its parent until it is deleted, so the visibility test is
    // what tells the current one from a leftover.
    QDialog* Window() const
    {
        for (QDialog* window : owner.findChildren<QDialog*>("frmAbout"))
            if (window->isVisible())
                return window;
        return nullptr;
    }
    // Needs an open window, since Window() is used unchecked; an unknown name gives null.
    QLabel* Label(const char* name) const { return Window()->findChild<QLabel*>(name); }
};

TEST_F(AboutTest, LayoutAsDesigned)
{
    QDialog* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "About Quillimor by Vellmar");
    EXPECT_EQ(window->size(), QSize(490, 237));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // a fixed frame
    const Qt::WindowFlags flags = window->windowFlags();
    // The mask strips the hint bits, leaving the window type alone to compare.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->parentWidget(), &owner);  // owned: no task bar entry of its own
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));

    struct Place {
        const char* name;
        QRect rect;
    };
    for (const Place& p : {Place{"Image1", {92, 5, 239, 96}}, Place{"Image2", {332, 1, 150, 150}},
                           Place{"lblDescription", {32, 118, 299, 54}}, Place{"Line1(0)", {8, 176, 370, 2}},
                           Place{"Line1(1)", {8, 176, 371, 1}}, Place{"cmdOK", {203, 207, 84, 23}}}) {
        QWidget* widget = window->findChild<QWidget*>(p.name);
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.rect) << p.name;
    }
    EXPECT_TRUE(Label("Image1")->hasScaledContents());
    EXPECT_FALSE(Label("Image2")->hasScaledContents());

    QLabel* description = Label("lblDescription");
    EXPECT_EQ(description->textFormat(), Qt::PlainText);
    EXPECT_TRUE(description->wordWrap());
    EXPECT_EQ(description->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(description->palette().color(QPalette::WindowText), QColor(0x00, 0x40, 0x00));

    // The rule: grey on top of white, one etched line.
    const QImage shot = window->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // Line1(0) is 2 pixels high and fills rows 176 and 177 in white; Line1(1), 1 pixel high,
    // covers row 176 in grey. Row 178 is the window's green again.
    EXPECT_EQ(shot.pixelColor(QPoint(100, 176) * dpr), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(shot.pixelColor(QPoint(100, 177) * dpr), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(QPoint(100, 178) * dpr), QColor(0x80, 0xFF, 0x80));

    auto* ok = window->findChild<QPushButton*>("cmdOK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(ok->font().pixelSize(), 11);
    EXPECT_EQ(ok->palette().color(QPalette::Button), QColor(0x00, 0xC0, 0x00));
    // The test of the closing keys sends them to the focused widget, so it depends on there being
    // one from the start.
    EXPECT_EQ(window->focusWidget(), ok);
}

TEST_F(AboutTest, TheDesignedTextAndVersionFitTheirBoxes)
{
    Open();
    for (const char* name : {"lblDescription", "lblVersion"}) {
        QLabel* label = Label(name);
        ASSERT_NE(label, nullptr) << name;
        ASSERT_FALSE(label->text().isEmpty()) << name;
        // The text is wrapped at the label's width, but the result is not clipped to the label: a
        // text needing one line too many comes back taller than the box and fails the check.
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(QPoint(0, 0), label->size()), Qt::TextWordWrap | Qt::AlignHCenter,
                                               label->text());
        EXPECT_LE(needed.height(), label->height()) << name;
        EXPECT_LE(needed.width(), label->width()) << name;
        // bottom() is the last row inside: the description, from 118 and 54 high, ends at 171.
        EXPECT_LT(label->geometry().bottom(), 176) << name;  // above the rule
    }
    EXPECT_TRUE(Label("lblDescription")->text().contains("Kestrow"));
    EXPECT_TRUE(Label("lblVersion")->text().startsWith("Version "));
}

TEST_F(AboutTest, ShowsTheDesignedLogoAndTextWhenNothingIsConfigured)
{
    ASSERT_NE(Open(), nullptr);
    const QString designed = Label("lblDescription")->text();
    EXPECT_FALSE(Label("Image1")->pixmap().isNull());
    EXPECT_FALSE(Label("Image2")->pixmap().isNull());
    // Values loaded but not marked as configured change nothing.
    dir.Write("red.png", Picture(Qt::red, "PNG"));
    // Fills the logo image but leaves aboutLogoSet false; that flag, not the presence of a
    // picture, decides what is shown.
    ASSERT_TRUE(LoadConfiguredAboutLogo("red.png", logo));
    st.aboutDescription = "not shown";
    // Without closing and deleting the first window, Open() would find it still there and prove
    // nothing about a new one.
    about.Close();
    DeleteClosedWindows();
    QDialog* again = Open();
    EXPECT_EQ(Label("lblDescription")->text(), designed);
    EXPECT_NE(ColourAt(again, "Image1"), QColor(Qt::red));
}

TEST_F(AboutTest, ConfiguredLogoAndDescriptionReplaceTheDesignedOnesAtEveryOpening)
{
    dir.Write("red.png", Picture(Qt::red, "PNG"));
    ASSERT_TRUE(LoadConfiguredAboutLogo("red.png", logo));
    st.aboutLogoSet = true;
    st.aboutDescriptionSet = true;
    // Tags and an ampersand show whether the text is taken literally; as rich text the tags would
    // vanish and turn into bold type.
    st.aboutDescription = "A quiz for <b>Tom & Jerry</b>";
    // The second round builds a new window, so it fails if the first opening used up the
    // configured logo or text.
    for (int opening = 0; opening < 2; ++opening) {
        QDialog* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ColourAt(window, "Image1"), QColor(Qt::red)) << opening;  // stretched over the whole box
        const QImage shot = window->grab().toImage();
        const QRect box = Label("Image1")->geometry();
        EXPECT_EQ(shot.pixelColor(box.topLeft() * shot.devicePixelRatio()), QColor(Qt::red));
        // bottomRight() of a QRect is the last pixel inside it, here (330, 100), so both corners
        // belong to the picture and not to the window around it.
        EXPECT_EQ(shot.pixelColor(box.bottomRight() * shot.devicePixelRatio()), QColor(Qt::red));
        EXPECT_EQ(Label("lblDescription")->text(), "A quiz for <b>Tom & Jerry</b>");
        EXPECT_EQ(Label("lblDescription")->textFormat(), Qt::PlainText);
        window->findChild<QPushButton*>("cmdOK")->click();
        DeleteClosedWindows();
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(AboutTest, EmptyConfiguredValuesLeaveTheBoxesEmpty)
{
    // An empty path counts as a successful load. With the flag set, the box then has no pixmap and
    // lets the window's green show, instead of falling back to the designed logo.
    ASSERT_TRUE(LoadConfiguredAboutLogo("", logo));
    st.aboutLogoSet = true;
    st.aboutDescriptionSet = true;
    st.aboutDescription = "";
    QDialog* window = Open();
    EXPECT_TRUE(Label("Image1")->pixmap().isNull());
    EXPECT_EQ(ColourAt(window, "Image1"), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(Label("lblDescription")->text(), "");
}

TEST_F(AboutTest, EnterEscAndTheCloseBoxCloseIt)
{
    struct Way {
        const char* name;
        std::function<void(QDialog*)> close;
    };
    // Makes a closer for one key. The key is captured by value because the inner function outlives
    // this call.
    auto key = [](Qt::Key k) {
        return [k](QDialog* window) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            // Sent to the focused button as a real key press would be; a key the button ignores is
            // passed on by Qt to its parent, the dialog.
            QApplication::sendEvent(window->focusWidget(), &press);
        };
    };
    for (const Way& way : {Way{"Enter", key(Qt::Key_Enter)}, Way{"Return", key(Qt::Key_Return)},
                           Way{"Esc", key(Qt::Key_Escape)}, Way{"CloseBox", [](QDialog* w) { w->close(); }}}) {
        // A QPointer turns null when its object is deleted, which is how closed and deleted are
        // told apart below.
        QPointer<QDialog> window = Open();
        ASSERT_FALSE(window.isNull()) << way.name;
        way.close(window);
        // Closed at once: "About" opens a new window even before Qt has deleted the old one.
        EXPECT_FALSE(window->isVisible()) << way.name;
        // The old window is still allocated here, so a different address really means a new window
        // and not reused memory.
        QDialog* next = Open();
        EXPECT_NE(next, window.data()) << way.name;
        DeleteClosedWindows();
        EXPECT_TRUE(window.isNull()) << way.name;
        // Closes the second window too, so that the next way starts with none open.
        about.Close();
        DeleteClosedWindows();
    }
}

TEST_F(AboutTest, AboutWhileOpenChangesNothing)
{
    QDialog* window = Open();
    // Serves as a marker: rebuilding or refilling the window would overwrite it.
    Label("lblDescription")->setText("left as it was");
    window->move(10, 20);
    st.gameTitle = "Other";
    EXPECT_EQ(Open(), window);
    EXPECT_EQ(Label("lblDescription")->text(), "left as it was");
    EXPECT_EQ(window->windowTitle(), "About Quillimor by Vellmar");
    EXPECT_EQ(window->pos(), QPoint(10, 20));
    // Counts hidden windows as well, so a second one that was created but not shown would be
    // noticed.
    EXPECT_EQ(owner.findChildren<QDialog*>("frmAbout").size(), 1);
}

TEST_F(AboutTest, OpensCentredOnTheScreenNotOnTheOwner)
{
    QDialog* window = Open();
    // The owner is 200 x 150 at the corner (0, 0), so a window centred on it would be far from the
    // middle of any ordinary screen.
    const QPoint offset = window->geometry().center() - owner.screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 3) << offset.x() << "," << offset.y();  // halves of odd sizes
}

TEST(ConfiguredAboutLogo, LoadsWhatQtCanReadAndRefusesTheRest)
{
    ScopedWorkDir dir;
    dir.Write("logo.png", Picture(Qt::red, "PNG"));
    dir.Write("logo.bmp", Picture(Qt::red, "BMP"));
    dir.Write("logo.svg", kRedSvg);
    dir.Write("logo.txt", "not a picture at all");
    dir.Write("empty.bmp", "");
    // A folder with a picture's name exists as a path but cannot be read as a file, which a mere
    // test for existence would miss.
    QDir(dir.Path("")).mkdir("folder.bmp");
    QImage logo;
    struct Case {
        const char* path;
        bool loads;
    };
    for (const Case& c : {Case{"logo.png", true}, Case{"logo.bmp", true}, Case{"logo.svg", true}, Case{"", true},
                          Case{"missing.bmp", false}, Case{"logo.txt", false}, Case{"empty.bmp", false},
                          Case{"folder.bmp", false}, Case{"no/such/folder/logo.bmp", false}})
        EXPECT_EQ(LoadConfiguredAboutLogo(c.path, logo), c.loads) << c.path;
    EXPECT_TRUE(LoadConfiguredAboutLogo(dir.Path("logo.png"), logo));  // a full path as well as one from here
}

TEST_F(AboutTest, AFailedLoadKeepsTheEarlierLogo)
{
    dir.Write("logo.svg", kRedSvg);
    ASSERT_TRUE(LoadConfiguredAboutLogo("logo.svg", logo));
    // The image is passed by reference, so a failing load has to leave it alone; the red of the
    // first load must still be drawn below.
    ASSERT_FALSE(LoadConfiguredAboutLogo("missing.bmp", logo));
    st.aboutLogoSet = true;
    EXPECT_EQ(ColourAt(Open(), "Image1"), QColor(Qt::red));
}

TEST(AboutInGame, OpeningItLeavesTheGameRunning)
{
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", QuestionFile(NumberedBank(6)));
    FakeClock clock;
    FakeRandom random;
    Form1Rig rig(clock, random);
    rig.form.findChild<QPushButton*>("btnBegin")->click();
    // The clock must be running beforehand, or the same check after opening the window would say
    // nothing.
    ASSERT_EQ(rig.state.clockRunning, 1);
    rig.form.findChild<QAction*>("mnuAbout")->trigger();
    auto* about = rig.form.findChild<QDialog*>("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Quillimor by Vellmar");
    EXPECT_EQ(rig.state.clockRunning, 1);
    EXPECT_TRUE(rig.form.ControlWidget(Control::Frame2)->isVisible());
    QPointer<QDialog> open = about;
    rig.form.findChild<QAction*>("mnuExit")->trigger();
    DeleteClosedWindows();
    // Leaving the game has to take the open About window with it; the QPointer becomes null once
    // it is deleted.
    EXPECT_TRUE(open.isNull());
}
}  // namespace
