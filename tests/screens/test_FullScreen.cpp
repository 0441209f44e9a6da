// Full screen, on three screens of Qt's offscreen platform (screens.json): one 1.5 times the designed window with
// its aspect ratio, a 3840 x 2160 one that leaves room at the sides, and a 4:3 one that leaves room above and below.
// The whole designed window is drawn at one scale there: every control where its designed place times the scale
// puts it, centred; the scene carried on round it, never white or black; the question in the lines it has at the
// designed size; clicks on what is drawn. Leaving full screen gives the designed window back exactly, and an
// ordinary window that is made larger moves and grows nothing. The secondary windows and the boxes open at the
// scale, centred on the main window and above it (the About window on its screen).

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/FittedText.h"
#include "ui/main/PictureBox.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <map>
#include <vector>

namespace {
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 554;

// The controls whose places are checked: the status bar and its texts, the question frame and its texts, pictures
// at the edges and in the middle.
const char* const kControls[] = {"Frame1",       "btnBegin",     "lblMessage", "Label7",    "lblScore",
                                 "Command1",     "Frame2",       "lblQuestion", "btnAnswer(1)", "btnAnswer(4)",
                                 "Gold(0)",      "Gold(14)",     "lep2(0)",    "lep2(6)",   "lep2(12)",
                                 "Leprechaun"};

const QString kQuestion = QStringLiteral(
    "Which of these rivers, winding for many miles past the old mill, the two bridges and the market town, reaches "
    "the sea at the harbour where the fishing boats land their catch every morning before dawn?");

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

struct Designed {
    QRect rect;  // in the client area
    int pixels;  // font size
};

class FullScreen : public Form1Fixture {
protected:
    void SetUp() override
    {
        Launch();
        ShowQuestion();
        rig->form.ShowLeprechaunFrame(4);
        rig->form.SetVisible(Control::Leprechaun, 0, true);
        QCoreApplication::processEvents();
        designedBar_ = rig->form.menuBar()->height();
        for (const char* name : kControls) {
            QWidget* control = Find(name);
            ASSERT_NE(control, nullptr) << name;
            designed_[name] = {InScene(control), control->font().pixelSize()};
        }
    }
    void TearDown() override
    {
        rig->form.CloseSecondaryWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* Find(const char* name) const { return rig->form.findChild<QWidget*>(QLatin1String(name)); }
    QWidget* Scene() const { return rig->form.centralWidget(); }
    QRect InScene(QWidget* control) const
    {
        return QRect(control->mapTo(Scene(), QPoint(0, 0)), control->size());
    }
    void ShowQuestion()
    {
        Screen& screen = rig->form;
        screen.SetCaption(Control::lblQuestion, 0, QStringLiteral("\r") + kQuestion);
        screen.SetVisible(Control::lblQuestion, 0, true);
        screen.SetVisible(Control::Frame2, 0, true);
        for (int16_t i = 1; i <= 4; ++i)
            screen.SetCaption(Control::btnAnswer, i, QStringLiteral("The river number %1").arg(i));
    }
    void EnterOn(const char* screenName)
    {
        QScreen* screen = ScreenNamed(screenName);
        ASSERT_NE(screen, nullptr) << screenName;
        rig->form.move(screen->geometry().topLeft() + QPoint(20, 20));
        QCoreApplication::processEvents();
        rig->form.SetFullScreen(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(rig->form.screen(), screen) << screenName;
        ASSERT_EQ(rig->form.geometry(), screen->geometry()) << screenName;
    }
    void Leave()
    {
        rig->form.SetFullScreen(false);
        QCoreApplication::processEvents();
    }
    // The scale and the designed client area's place in the scene that the window's size asks for.
    double ExpectedScale() const
    {
        return std::min(rig->form.width() / double(kClientWidth),
                        rig->form.height() / double(kClientHeight + designedBar_));
    }
    QRect ClientInScene(double scale) const
    {
        const QSize size(static_cast<int>(std::lround(kClientWidth * scale)),
                         static_cast<int>(std::lround(kClientHeight * scale)));
        return QRect(QPoint((Scene()->width() - size.width()) / 2, (Scene()->height() - size.height()) / 2), size);
    }
    static void ExpectNear(const QRect& actual, const QRectF& expected, const std::string& what)
    {
        EXPECT_LE(std::abs(actual.left() - expected.left()), 1.01) << what;
        EXPECT_LE(std::abs(actual.top() - expected.top()), 1.01) << what;
        EXPECT_LE(std::abs(actual.left() + actual.width() - expected.right()), 1.01) << what;
        EXPECT_LE(std::abs(actual.top() + actual.height() - expected.bottom()), 1.01) << what;
    }

    std::map<std::string, Designed> designed_;
    int designedBar_ = 0;  // the menu bar's height as designed
};

struct ScreenCase {
    const char* screen;
    double scale;  // 0: whatever fits
    bool roomAtTheSides, roomAboveAndBelow;
};

TEST_F(FullScreen, TheDesignedWindowIsDrawnAtOneScaleCentredWithTheSceneRoundIt)
{
    for (const ScreenCase& c : {ScreenCase{"one-and-a-half", 1.5, false, false}, ScreenCase{"uhd", 0, true, false},
                                ScreenCase{"four-by-three", 0, false, true}}) {
        SCOPED_TRACE(c.screen);
        EnterOn(c.screen);
        const double scale = ExpectedScale();
        if (c.scale > 0) {
            EXPECT_DOUBLE_EQ(scale, c.scale);
        }
        EXPECT_DOUBLE_EQ(rig->form.Scale(), scale);
        EXPECT_EQ(rig->form.menuBar()->height(), static_cast<int>(designedBar_ * scale));
        const QRect client = ClientInScene(scale);
        EXPECT_EQ(client.left() > 2, c.roomAtTheSides);
        EXPECT_EQ(client.top() > 2, c.roomAboveAndBelow);

        for (const char* name : kControls) {
            const Designed& d = designed_[name];
            const QRectF expected(QPointF(d.rect.topLeft()) * scale + QPointF(client.topLeft()),
                                  QSizeF(d.rect.size()) * scale);
            ExpectNear(InScene(Find(name)), expected, name);
            // The question and the answers keep their designed fonts and draw them scaled (below).
            const bool drawnScaled = std::string(name) == "lblQuestion" || std::string(name).rfind("btnAnswer", 0) == 0;
            if (!drawnScaled && d.pixels > 0) {
                EXPECT_EQ(Find(name)->font().pixelSize(), static_cast<int>(std::lround(d.pixels * scale))) << name;
            }
        }

        // Round the designed client area: sky and meadow, never white or black.
        const QImage shot = Scene()->grab().toImage();
        int whiteOrBlack = 0;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3) {
                if (client.adjusted(-1, -1, 1, 1).contains(x, y))
                    continue;
                const QRgb pixel = shot.pixel(x, y) & 0xFFFFFF;
                if (pixel == 0xFFFFFF || pixel == 0)
                    ++whiteOrBlack;
            }
        EXPECT_EQ(whiteOrBlack, 0);
        // The sky over the status bar's left end and the meadow at the bottom corners of the screen.
        EXPECT_EQ(shot.pixelColor(1, 1), QColor(82, 82, 255)) << "sky at the top-left corner";
        EXPECT_EQ(shot.pixelColor(1, shot.height() - 2), QColor(82, 255, 82)) << "meadow at the bottom-left corner";
        EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor(82, 255, 82));
        Leave();
    }
}

TEST_F(FullScreen, TheQuestionKeepsItsLinesAtTheScaledFont)
{
    auto* question = static_cast<QuestionLabel*>(Find("lblQuestion"));
    const TextFit designedFit = question->Shown();
    const int width = designed_["lblQuestion"].rect.width() - 6;  // less its sides
    const QStringList lines = WrappedText::ShownLines(designedFit.shown, designedFit.font, width);
    ASSERT_GE(lines.size(), 3);
    for (const char* screen : {"one-and-a-half", "uhd", "four-by-three"}) {
        SCOPED_TRACE(screen);
        EnterOn(screen);
        const double scale = rig->form.Scale();
        // The frame decided as at the designed size, and draws that at the scale.
        EXPECT_EQ(question->Shown().shown, designedFit.shown);
        EXPECT_EQ(question->Shown().font.pixelSize(), designedFit.font.pixelSize());
        const QStringList scaled = WrappedText::ShownLines(designedFit.shown, designedFit.font, width, scale);
        EXPECT_EQ(scaled, lines);
        // Each line fits the scaled box at the scaled font.
        QFont font = designedFit.font;
        font.setPixelSize(static_cast<int>(font.pixelSize() * scale));
        EXPECT_GE(font.pixelSize(), std::lround(designedFit.font.pixelSize() * scale) - 1);
        const QFontMetricsF metrics(font);
        for (const QString& line : scaled)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), question->width() - 2) << line.toStdString();
        Leave();
    }
}

TEST_F(FullScreen, ClicksLandOnWhatIsDrawn)
{
    std::vector<int16_t> peeks;
    QObject::connect(&rig->form, &Form1::leprechaunClicked, [&](int16_t i) { peeks.push_back(i); });
    EnterOn("uhd");
    const double scale = rig->form.Scale();
    const QRect client = ClientInScene(scale);
    rig->form.SetVisible(Control::lep2, 9, true);
    QCoreApplication::processEvents();
    const auto at = [&](const char* name) {
        const QRect d = designed_[name].rect;
        return client.topLeft() + (QPointF(d.center()) * scale).toPoint();
    };
    // Each answer where it is drawn (a click on one is answered by the game, end to end in tests/e2e).
    for (const char* name : {"btnAnswer(1)", "btnAnswer(4)", "lblQuestion", "btnBegin", "Command1"})
        EXPECT_EQ(Scene()->childAt(at(name)), Find(name)) << name;
    const auto click = [&](const char* name) {
        QWidget* target = Scene()->childAt(at(name));
        ASSERT_NE(target, nullptr) << name;
        const QPoint local = target->mapFrom(Scene(), at(name));
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    };
    designed_["lep2(9)"] = {QRect(136, 514, 103, 41), 0};
    click("lep2(9)");
    ASSERT_EQ(peeks.size(), 1);
    EXPECT_EQ(peeks[0], 9);
    // What is cut off at the designed edge takes no click: the part of lep2(12) beyond the client area.
    rig->form.SetVisible(Control::lep2, 12, true);
    const QPoint beyond = client.bottomRight() + QPoint(20, 20);
    EXPECT_EQ(Scene()->childAt(beyond), nullptr);
}

TEST_F(FullScreen, LeavingGivesBackTheDesignedWindowAndTheOrdinaryWindowNeverGrows)
{
    const QSize client = Scene()->size();
    ASSERT_EQ(client, QSize(kClientWidth, kClientHeight));
    EnterOn("uhd");
    Leave();
    EXPECT_FALSE(rig->form.isFullScreen());
    EXPECT_EQ(Scene()->size(), client);
    EXPECT_DOUBLE_EQ(rig->form.Scale(), 1.0);
    for (const char* name : kControls) {
        EXPECT_EQ(InScene(Find(name)), designed_[name].rect) << name;
        EXPECT_EQ(Find(name)->font().pixelSize(), designed_[name].pixels) << name;
        EXPECT_TRUE(Find(name)->mask().isEmpty()) << name;
    }

    // Larger, as a window: nothing moves or grows, and beyond the landscape's 800 x 600 the background is white.
    rig->form.resize(1000, 760);
    QCoreApplication::processEvents();
    for (const char* name : kControls)
        EXPECT_EQ(InScene(Find(name)), designed_[name].rect) << name;
    const QImage shot = Scene()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(900, 300), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(300, 650), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(796, 580), QColor(82, 255, 82));  // the landscape beyond the designed client area
}

TEST_F(FullScreen, KeysAndTheMenuItemSwitchItAndSayWhetherItIsOn)
{
    std::vector<bool> changes;
    QObject::connect(&rig->form, &Form1::fullScreenChanged, [&](bool on) { changes.push_back(on); });
    rig->form.activateWindow();
    QCoreApplication::processEvents();
    const auto key = [&](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &rig->form;
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    };
    auto* item = rig->form.findChild<QAction*>(QStringLiteral("mnuFullScreen"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->shortcut().isEmpty());
    EXPECT_FALSE(item->isCheckable());
    const auto description = [&] {
        auto* options = rig->form.findChild<QMenu*>(QStringLiteral("mnuOptions"));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(options);
        for (int i = 0; menu && i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name) == QLatin1String("Full Screen"))
                return menu->child(i)->text(QAccessible::Description);
        return QStringLiteral("<no item>");
    };
    EXPECT_EQ(description(), "Full screen is off");

    key(Qt::Key_F11);
    EXPECT_TRUE(rig->form.IsFullScreen());
    EXPECT_EQ(description(), "Full screen is on");
    key(Qt::Key_F11);
    EXPECT_FALSE(rig->form.IsFullScreen());
    key(Qt::Key_Escape);  // not full screen: nothing
    EXPECT_FALSE(rig->form.IsFullScreen());

    item->trigger();
    EXPECT_TRUE(rig->form.IsFullScreen());
    // While a window of the game is open, Esc is not the main window's.
    rig->form.OpenAbout();
    rig->form.activateWindow();
    key(Qt::Key_Escape);
    EXPECT_TRUE(rig->form.IsFullScreen());
    rig->form.CloseSecondaryWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig->form.activateWindow();
    key(Qt::Key_Escape);
    EXPECT_FALSE(rig->form.IsFullScreen());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));  // what the preferences keep
}

TEST_F(FullScreen, SecondaryWindowsOpenAtTheScaleCentredOnTheMainWindowAndAboveIt)
{
    EnterOn("uhd");
    const double scale = rig->form.Scale();
    rig->form.OpenHighScores(QStringLiteral("Scores"));
    QCoreApplication::processEvents();
    QWidget* scores = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form6") && w->isVisible())
            scores = w;
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->parentWidget(), &rig->form);
    // A dialog of the main window: the window system keeps it above its owner.
    EXPECT_EQ(scores->windowType(), Qt::Dialog);
    ASSERT_NE(scores->windowHandle(), nullptr);
    EXPECT_EQ(scores->windowHandle()->transientParent(), rig->form.windowHandle());
    EXPECT_EQ(scores->screen(), rig->form.screen());
    const QPoint offset = scores->frameGeometry().center() - rig->form.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    EXPECT_EQ(scores->size(), QSize(static_cast<int>(std::lround(453 * scale)),
                                    static_cast<int>(std::lround(287 * scale))));
    QWidget* ok = scores->findChild<QWidget*>(QStringLiteral("Command1"));
    ExpectNear(ok->geometry(), QRectF(QPointF(208, 256) * scale, QSizeF(65, 25) * scale), "OK");

    // Back to the window: the open window follows, at the designed size.
    Leave();
    EXPECT_EQ(scores->size(), QSize(453, 287));
    EXPECT_EQ(ok->geometry(), QRect(208, 256, 65, 25));
}

TEST_F(FullScreen, TheAboutWindowAndTheBoxesOpenAtTheScale)
{
    EnterOn("uhd");
    const double scale = rig->form.Scale();
    rig->form.OpenAbout();
    QCoreApplication::processEvents();
    QWidget* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmAbout") && w->isVisible())
            about = w;
    ASSERT_NE(about, nullptr);
    // Centred on the main window's screen, its pictures drawn at the size they are shown at.
    const QPoint offset = about->frameGeometry().center() - rig->form.screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    EXPECT_EQ(about->size(), QSize(static_cast<int>(std::lround(490 * scale)),
                                   static_cast<int>(std::lround(237 * scale))));
    auto* leprechaun = about->findChild<QLabel*>(QStringLiteral("Image2"));
    ASSERT_NE(leprechaun, nullptr);
    EXPECT_EQ(leprechaun->pixmap().size(), leprechaun->size());
    EXPECT_GT(leprechaun->width(), 150 * 3);
    rig->form.CloseSecondaryWindows();

    // The wrong-answer box: its text at the scaled font, centred on the main window.
    QFont shown;
    QPoint boxOffset(1000, 1000);
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown = box->font();
        boxOffset = box->frameGeometry().center() - rig->form.frameGeometry().center();
        box->close();
    });
    rig->form.MessageBox(QStringLiteral("Wrong"), QStringLiteral("The answer is the river."));
    const QFont designed = QApplication::font();
    if (designed.pixelSize() > 0) {
        EXPECT_EQ(shown.pixelSize(), static_cast<int>(std::lround(designed.pixelSize() * scale)));
    } else {
        EXPECT_DOUBLE_EQ(shown.pointSizeF(), designed.pointSizeF() * scale);
    }
    EXPECT_LE(boxOffset.manhattanLength(), 2) << boxOffset.x() << "," << boxOffset.y();
}
}  // namespace
