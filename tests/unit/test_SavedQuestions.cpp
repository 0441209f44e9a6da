// The game's side of the question editor: the menu command opens the editor on the current question file, and a
// save of that file reaches the bank at once between games, and only at the next game while one runs.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/Bank.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
struct Harness : GameRig {
    ScopedWorkDir dir;
    Harness()
    {
        dir.Write("mirel.qtn", QuestionFile(StemBank("Old", 3)));
        game.Form_Load();
    }
    void Save(const QByteArray& bytes, const QString& name = QStringLiteral("mirel.qtn"))
    {
        dir.Write(name, bytes);
        game.QuestionEditor_Saved(dir.Path(name));  // the editor names the file by its whole path
    }
};

TEST(SavedQuestions, TheMenuCommandOpensTheEditorOnTheCurrentFile)
{
    Harness h;
    h.st.questionFile = QStringLiteral("other.qtn");
    h.game.mnuEdit_Click();
    EXPECT_EQ(h.screen.log.back(), "OpenEditor other.qtn");
}

TEST(SavedQuestions, BetweenGamesTheBankIsReloadedAtOnce)
{
    Harness h;
    h.Save(QuestionFile(StemBank("New", 5)));
    EXPECT_EQ(h.st.questionCount, 5);
    EXPECT_EQ(h.st.questions[1], "New question 1?");
}

TEST(SavedQuestions, AnotherFileLeavesTheBankAlone)
{
    Harness h;
    h.Save(QuestionFile(StemBank("New", 5)), QStringLiteral("other.qtn"));
    EXPECT_EQ(h.st.questionCount, 3);
    EXPECT_EQ(h.st.questions[1], "Old question 1?");
}

TEST(SavedQuestions, DuringAGameTheBankWaitsForTheNextGame)
{
    for (void (Game::*end)() : {&Game::EndGame, static_cast<void (Game::*)()>(nullptr)}) {
        Harness h;
        h.random.fallback = 0.0;
        h.game.btnBegin_Click();
        ASSERT_EQ(h.st.clockRunning, 1);
        const QString asked = h.st.currentQuestion;
        h.Save(QuestionFile(StemBank("New", 5)));
        EXPECT_EQ(h.st.questionCount, 3) << "the bank changed under a running game";
        EXPECT_TRUE(h.st.questions[1].startsWith("Old"));
        EXPECT_EQ(h.st.currentQuestion, asked);

        // Ended first, or replaced by Begin while it runs: either way the next game plays the saved file.
        if (end)
            (h.game.*end)();
        EXPECT_EQ(h.st.questionCount, 3);
        h.game.btnBegin_Click();
        EXPECT_EQ(h.st.clockRunning, 1);
        EXPECT_EQ(h.st.questionCount, 5);
        EXPECT_TRUE(h.st.currentQuestion.startsWith("New")) << h.st.currentQuestion.toStdString();
    }
}

TEST(SavedQuestions, ASavedFileWithNothingToAskEndsTheGameItWasToReplace)
{
    Harness h;
    h.game.btnBegin_Click();
    h.Save("Why?\r\nA\r\nB\r\n\r\n\r\n");
    h.game.btnBegin_Click();
    EXPECT_EQ(h.st.questionCount, 1);
    EXPECT_EQ(h.st.clockRunning, 0);
    EXPECT_TRUE(h.screen.IsVisible(Control::btnBegin));
}

TEST(SavedQuestions, ChoosingAnotherFileDropsAWaitingReload)
{
    Harness h;
    h.game.btnBegin_Click();
    h.Save(QuestionFile(StemBank("New", 5)));
    h.dir.Write("chosen.qtn", QuestionFile(StemBank("Chosen", 2)));
    h.screen.onRunChooser = [&h] { h.st.questionFile = QStringLiteral("chosen.qtn"); };
    h.game.mnuQuiz_Click();
    h.game.btnBegin_Click();
    EXPECT_EQ(h.st.questionCount, 2);
    EXPECT_TRUE(h.st.currentQuestion.startsWith("Chosen"));
}
}  // namespace
