// When a box or a window closes: the main window has the keyboard again, also where no window manager gives it back
// (the offscreen platform gives it back to nobody, as a bare X server does); and the program ends when its last open
// window is closed, which need not be the main window.

#include "support/Bank.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"
#include "ui/LastWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Makes window the active one, as a click on it would.
void Activate(QWidget* window)
{
    window->activateWindow();
    WaitFor([window] { return QApplication::activeWindow() == window; }, "the window to become the active one");
    ASSERT_EQ(QApplication::activeWindow(), window);
}

// The secondary windows and how the player opens each.
struct Window {
    const char* name;
    const char* objectName;
    const char* action;
};
const Window kWindows[] = {
    {"options", "Form4", "mnuGameLength"},
    {"high scores", "Form6", "mnuScores"},
    {"About", "frmAbout", "mnuAbout"},
    {"help", "HelpViewer", "mnuMirelHelp"},
};

class ClosingWindows : public Form1Fixture {
protected:
    void SetUp() override
    {
        dir.Write("mirel.qtn", QuestionFile(NumberedBank(3)));
        dir.Write("Mirel.hlp", "<h1>Help</h1><p><a name=\"contents\">Contents</a></p>");
        Launch();
        Activate(&rig->form);
    }
    QWidget* Open(const Window& w)
    {
        rig->form.findChild<QAction*>(QLatin1String(w.action))->trigger();
        for (QWidget* window : rig->form.findChildren<QWidget*>(QLatin1String(w.objectName)))
            if (window->isVisible())
                return window;
        return nullptr;
    }
    // Runs a modal box from the game and closes it, by `close`, once it is up and has the keyboard.
    void CloseTheBox(const std::function<void()>& show, const std::function<void(QWidget*)>& close)
    {
        WithModalBox(show, close, "the box",
                     [](QWidget* box) { return box->isVisible() && QApplication::activeWindow() == box; });
    }
};

TEST_F(ClosingWindows, TheKeyboardComesBackAfterEverySecondaryWindow)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        QWidget* window = Open(w);
        ASSERT_NE(window, nullptr);
        Activate(window);
        window->close();
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), &rig->form);
    }
}

TEST_F(ClosingWindows, TheKeyboardComesBackAfterEveryBox)
{
    Screen& screen = rig->form;
    const auto closeBox = [](QWidget* box) { box->close(); };
    CloseTheBox([&] { screen.MessageBox("WRONG!  The correct answer is:", "right 1"); }, closeBox);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &rig->form);
    CloseTheBox([&] { screen.InputBox("Quillimor by Vellmar", "Your name?", ""); }, closeBox);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &rig->form);
    CloseTheBox([&] { rig->form.findChild<QAction*>("mnuQuiz")->trigger(); }, closeBox);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &rig->form);
}

TEST_F(ClosingWindows, TheProgramEndsWithItsLastOpenWindow)
{
    int ends = 0;
    const QuitWithTheLastWindow rule(*qApp, [&ends] { ++ends; });
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        ends = 0;
        rig->form.show();
        QPointer<QWidget> window = Open(w);
        ASSERT_FALSE(window.isNull());
        // The main window closed first: the other window stays, and so does the program.
        rig->form.close();
        Settle();
        EXPECT_FALSE(rig->form.isVisible());
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(ends, 0);
        // Then the last one.
        window->close();
        Settle();
        EXPECT_EQ(ends, 1);
    }
    // A secondary window closed first leaves the program running in the main window; the main window last ends it.
    ends = 0;
    rig->form.show();
    Open(kWindows[2])->close();
    Settle();
    EXPECT_EQ(ends, 0);
    rig->form.close();
    Settle();
    EXPECT_EQ(ends, 1);
}

TEST_F(ClosingWindows, AGameInAClosedMainWindowStopsWithIt)
{
    const QuitWithTheLastWindow rule(*qApp, [] {});
    rig->form.findChild<QPushButton*>("btnBegin")->click();
    ASSERT_EQ(rig->state.clockRunning, 1);
    QWidget* about = Open(kWindows[2]);
    rig->form.close();
    Settle();
    // Its clock no longer ticks: the game cannot end later and ask for a name with nothing of it on screen.
    EXPECT_FALSE(rig->form.Timer1()->isActive());
    EXPECT_TRUE(about->isVisible());
    // Nor is the keyboard handed to the closed window.
    Activate(about);
    about->close();
    Settle();
    EXPECT_NE(QApplication::activeWindow(), &rig->form);
    EXPECT_FALSE(rig->form.isVisible());
}
}  // namespace
