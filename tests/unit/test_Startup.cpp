// Start-up defaults and order, and the shut-down behind both Exit commands, which lets the question editor ask first.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
using Harness = GameRig;

TEST(Startup, DefaultsWithNoFiles)
{
    // A fresh folder without settings, questions or scores, so the values below come from the
    // program itself.
    ScopedWorkDir dir;
    Harness h;
    h.game.Form_Load();
    EXPECT_EQ(h.screen.mainCaption, "Quillimor by Vellmar");
    EXPECT_EQ(h.st.gameTitle, "Quillimor by Vellmar");
    EXPECT_EQ(h.st.questionFile, "mirel.qtn");
    EXPECT_EQ(h.st.scoreFile, "mirel.scr");
    EXPECT_EQ(h.st.turnsPerGame, 10);
    EXPECT_EQ(h.st.gameLength, 180);
    EXPECT_EQ(h.st.highScoreCheck, 0);
    EXPECT_EQ(h.st.clockRunning, 0);
    EXPECT_EQ(h.st.questionCount, 0);
    EXPECT_EQ(h.screen.timerInterval, 1000);
    EXPECT_TRUE(h.screen.messageBoxes.empty());
    // An unused place in the table is a name of 20 blanks with the score 0, not an empty name. All
    // 15 places are filled that way when there is no score file.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(h.st.highNames[static_cast<size_t>(i)], QString(20, ' '));
        EXPECT_EQ(h.st.highScores[static_cast<size_t>(i)], 0);
    }
}

TEST(Startup, LoadsTheDefaultQuestionFileFromTheWorkingDirectory)
{
    ScopedWorkDir dir;
    // One record is five lines, the question and its four answers, so this file makes a
    // questionCount of 1 and the question lands at index 1.
    dir.Write("mirel.qtn", "Which metal is Au?\r\nGold\r\nSilver\r\nCopper\r\nTin\r\n");
    Harness h;
    h.game.Form_Load();
    EXPECT_EQ(h.st.questionCount, 1);
    EXPECT_EQ(h.st.questions[1], "Which metal is Au?");
}

TEST(Startup, BothExitCommandsShutDownInOrder)
{
    for (void (Game::*exitCommand)() : {&Game::Command1_Click, &Game::mnuExit_Click}) {
        ScopedWorkDir dir;
        Harness h;
        h.game.Form_Load();
        // Drops what Form_Load logged, so that the comparison sees only the calls of the exit
        // command.
        h.screen.log.clear();
        (h.game.*exitCommand)();
        // The whole log is compared, so a changed order or an extra call fails too. The editor
        // comes first because it is the step that can still stop the exit.
        EXPECT_EQ(h.screen.log,
                  QStringList({"CloseEditor", "CloseSecondaryWindows", "MinimizeMainWindow", "EndProgram"}));
    }
}

TEST(Startup, CancelInTheEditorKeepsTheProgramRunning)
{
    // The editor asks about unsaved changes before anything closes; Cancel there leaves every window as it was.
    for (void (Game::*exitCommand)() : {&Game::Command1_Click, &Game::mnuExit_Click}) {
        ScopedWorkDir dir;
        Harness h;
        h.game.Form_Load();
        h.screen.log.clear();
        // Makes the fake editor refuse to close, as after Cancel. The exit command has to stop
        // right after that answer, before EndProgram.
        h.screen.editorCloses = false;
        (h.game.*exitCommand)();
        EXPECT_EQ(h.screen.log, QStringList({"CloseEditor"}));
        EXPECT_FALSE(h.screen.ended);
    }
}
}  // namespace
