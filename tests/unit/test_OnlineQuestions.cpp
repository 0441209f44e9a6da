// The game's side of the questions fetched online: they become a new question file in the working folder, named
// after their category and never over an existing file, and the game plays it as if the file had been chosen in
// the question-file chooser; a file that cannot be written changes nothing.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "engine/QuestionFileChoice.h"
#include "store/QuestionRecord.h"
#include "support/Bank.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
// The records come from the same StemBank that the tests pass to QuestionFile, so the file the
// game writes can be compared byte for byte with the expected one. With n at 5, Fetched("New", 5)
// must end up as QuestionFile(StemBank("New", 5)).
std::vector<QuestionRecord> Fetched(const QString& stem, int n)
{
    std::vector<QuestionRecord> records;
    for (const Record& r : StemBank(stem, n))
        records.push_back({r.question, {r.a1, r.a2, r.a3, r.a4}});
    return records;
}

// The question file must be written before Form_Load runs, because the start-up loads it. Each
// test therefore begins with the three "Old" questions and the score file mirel.scr.
struct Harness : GameRig {
    ScopedWorkDir dir;
    Harness()
    {
        dir.Write("mirel.qtn", QuestionFile(StemBank("Old", 3)));
        game.Form_Load();
    }
    // A game under way with a score that would enter the high-score table if it ended normally.
    void PlayingForAHighScore()
    {
        // The score and the count of correct answers are set after the click, so whatever starting
        // a game does to them cannot undo the values. ASSERT_EQ leaves only this helper when it
        // fails; the calling test goes on.
        game.btnBegin_Click();
        ASSERT_EQ(st.clockRunning, 1);
        st.score = 5000;
        st.correctCount = 10;
    }
};

TEST(OnlineQuestions, TheMenuCommandOpensTheWindowUnderTheGamesTitle)
{
    Harness h;
    h.PlayingForAHighScore();
    h.game.mnuOnline_Click();
    // The check on the last log entry shows that opening the window is the final thing the command
    // asks of the screen.
    EXPECT_EQ(h.screen.log.back(), "OpenOnlineQuestions Quillimor by Vellmar--Get Questions Online");
    EXPECT_EQ(h.st.clockRunning, 1) << "opening the window is no reason to end the game";
}

TEST(OnlineQuestions, FetchedQuestionsBecomeANewFileThatTheGamePlaysAsIfChosen)
{
    Harness h;
    h.PlayingForAHighScore();
    // The call comes in the middle of a game, so it has to write the file, end the running game
    // and load the new bank, all before it returns.
    h.game.OnlineQuestions_Fetched(QStringLiteral("General Knowledge"), Fetched("New", 5));

    EXPECT_EQ(h.dir.Read("General Knowledge.qtn"), QuestionFile(StemBank("New", 5)));
    EXPECT_EQ(h.dir.Read("mirel.qtn"), QuestionFile(StemBank("Old", 3))) << "the old file was touched";
    // The question file is kept as an absolute path, the score file as a bare name with the ending
    // changed to .scr.
    EXPECT_EQ(h.st.questionFile, QDir(h.dir.Path(QString())).absoluteFilePath("General Knowledge.qtn"));
    EXPECT_EQ(h.st.scoreFile, "General Knowledge.scr");
    // Ended as the chooser ends it: at once, without the high-score check.
    EXPECT_EQ(h.st.clockRunning, 0);
    // A score of 5000 would bring up the name prompt if the high-score check ran, so an empty list
    // of input boxes proves that it was skipped.
    EXPECT_TRUE(h.screen.inputBoxes.empty());
    EXPECT_FALSE(h.screen.IsVisible(Control::Frame2));
    EXPECT_EQ(h.st.questionCount, 5);
    ASSERT_EQ(h.screen.onlineOutcomes.size(), 1u);
    EXPECT_TRUE(h.screen.onlineOutcomes[0].first);
    const QString& said = h.screen.onlineOutcomes[0].second;
    EXPECT_EQ(said, "5 questions written to \"General Knowledge.qtn\", which the game plays from now on.");

    // A new game shows that the bank in use was replaced and not just the file name: the question
    // asked must come from the "New" records.
    h.game.btnBegin_Click();
    EXPECT_TRUE(h.st.currentQuestion.startsWith("New question")) << h.st.currentQuestion.toStdString();
}

TEST(OnlineQuestions, AFileThatCannotBeWrittenChangesNothing)
{
    Harness h;
    h.PlayingForAHighScore();
    // The question on display is remembered because a reload could leave the count and file names
    // looking right and still change the question being asked.
    const QString asked = h.st.currentQuestion;
    {
        // The limit holds only inside this block. It is gone before the second call, so that call
        // fails because of its empty list of questions and not for lack of space.
        const FileSizeLimit full(16);  // as on a full disk: the write fails part way
        h.game.OnlineQuestions_Fetched(QStringLiteral("General Knowledge"), Fetched("New", 5));
    }
    h.game.OnlineQuestions_Fetched(QStringLiteral("Art"), {});

    // The pattern with a star after .qtn, together with the hidden files, also catches a
    // half-written temporary file with a longer name, not only a finished General Knowledge.qtn.
    EXPECT_EQ(QDir(h.dir.Path(QString())).entryList({"*.qtn*"}, QDir::Files | QDir::Hidden), QStringList{"mirel.qtn"});
    EXPECT_TRUE(h.st.questionFile.endsWith("mirel.qtn"));
    EXPECT_EQ(h.st.scoreFile, "mirel.scr");
    EXPECT_EQ(h.st.clockRunning, 1);
    EXPECT_EQ(h.st.currentQuestion, asked);
    EXPECT_EQ(h.st.questionCount, 3);
    // Both failures are reported to the window, one outcome for each call, with false as the first
    // member.
    ASSERT_EQ(h.screen.onlineOutcomes.size(), 2u);
    EXPECT_FALSE(h.screen.onlineOutcomes[0].first);
    EXPECT_TRUE(h.screen.onlineOutcomes[0].second.startsWith(
        "The questions could not be written to \"General Knowledge.qtn\": "))
        << h.screen.onlineOutcomes[0].second.toStdString();
    EXPECT_FALSE(h.screen.onlineOutcomes[1].first);
}

TEST(OnlineQuestions, AFileOfAnyCategoryAndAFileWhoseNameIsTakenGetNamesOfTheirOwn)
{
    Harness h;
    h.dir.Write("Mixed Questions.qtn", "mine\r\n");
    // An empty category stands for questions of any category and takes the name "Mixed Questions".
    // As that file exists, the new one gets the number 2, and the score file follows the numbered
    // name, so the two files do not share their scores.
    h.game.OnlineQuestions_Fetched(QString(), Fetched("Any", 2));
    EXPECT_EQ(h.dir.Read("Mixed Questions.qtn"), "mine\r\n");
    EXPECT_EQ(h.dir.Read("Mixed Questions 2.qtn"), QuestionFile(StemBank("Any", 2)));
    EXPECT_EQ(h.st.scoreFile, "Mixed Questions 2.scr");
}

TEST(OnlineQuestions, NewFilesHaveSafeNamesAndNeverTakeAnExistingOnesPlace)
{
    // The existing entries are made first, then the title is turned into a name. An entry that
    // ends in a slash is made as a folder.
    struct Case {
        QStringList existing;
        QString title;
        QString name;
    };
    // The name is cut at 64 UTF-16 units, not counting the ending. The emoji takes two units, so
    // after 63 letters only half of it would fit; it is dropped whole and 63 letters remain.
    const QString sixtyFour(64, QLatin1Char('x'));
    const std::vector<Case> cases = {
        {{}, "General Knowledge", "General Knowledge.qtn"},
        {{"General Knowledge.qtn"}, "General Knowledge", "General Knowledge 2.qtn"},
        {{"General Knowledge.qtn", "General Knowledge 2.qtn"}, "General Knowledge", "General Knowledge 3.qtn"},
        {{}, "Entertainment: Video Games", "Entertainment Video Games.qtn"},
        {{}, "Science & Nature", "Science & Nature.qtn"},
        {{}, "../../etc/passwd", "etc passwd.qtn"},
        {{}, "St. Patrick's <Day>?", "St Patrick's Day.qtn"},
        {{}, "Tab\tand\nline", "Tab and line.qtn"},
        {{}, "Música y Café 東京 😀", "Música y Café 東京 😀.qtn"},
        {{}, "  ", "Mixed Questions.qtn"},
        {{}, "...", "Mixed Questions.qtn"},
        {{}, sixtyFour + "yyyy", sixtyFour + ".qtn"},
        {{}, QString(63, QLatin1Char('x')) + "😀", QString(63, QLatin1Char('x')) + ".qtn"},
        {{"Art.qtn/"}, "Art", "Art 2.qtn"},  // a folder of that name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        ScopedWorkDir dir;
        for (const QString& e : c.existing) {
            if (e.endsWith('/'))
                QDir(dir.Path(QString())).mkdir(e.chopped(1));
            else
                dir.Write(e, "x");
        }
        // The function only picks a free name. With "General Knowledge.qtn" and "General Knowledge
        // 2.qtn" in the folder the answer is the name with 3; the title "..." leaves nothing
        // usable and falls back to the third argument.
        const QString path = NewQuestionFileName(dir.Path(QString()), c.title, QStringLiteral("Mixed Questions"));
        EXPECT_EQ(path, QDir(dir.Path(QString())).absoluteFilePath(c.name));
    }
    // A link that points nowhere is taken as well: a file written through it would appear where it points.
    ScopedWorkDir dir;
    // Qt reports a link without a target as not existing, so a plain test for existence would call
    // Art.qtn free. The name has to count as taken because the link itself is there.
    ASSERT_TRUE(QFile::link(dir.Path("gone/elsewhere.qtn"), dir.Path("Art.qtn")));
    EXPECT_TRUE(NewQuestionFileName(dir.Path(QString()), "Art", "Mixed").endsWith("/Art 2.qtn"));
}

TEST(OnlineQuestions, QuestionsThatComeWhileAHighScoreIsNamedWaitUntilItIsSaved)
{
    Harness h;
    h.PlayingForAHighScore();
    h.screen.inputAnswers = {"Ann"};
    // The callback runs while EndGame is still waiting for the name, which puts the arrival of the
    // questions right between the end of the game and the saving of its score.
    h.screen.onInputBox = [&] {
        h.game.OnlineQuestions_Fetched(QStringLiteral("Art"), Fetched("New", 5));
        EXPECT_EQ(h.st.scoreFile, "mirel.scr") << "the file changed under the name prompt";
    };
    // This flag makes EndGame run the high-score check; without it no prompt would open and the
    // callback would not run.
    h.st.highScoreCheck = 1;  // the clock ran out
    h.game.EndGame();

    // The score was earned with the old questions, so it must land in mirel.scr. Switching files
    // at once would have put Ann into Art.scr.
    EXPECT_TRUE(h.dir.Read("mirel.scr").startsWith("Ann\r\n")) << h.dir.Read("mirel.scr").toStdString();
    EXPECT_FALSE(h.dir.Exists("Art.scr"));
    EXPECT_TRUE(h.screen.log.contains("OpenHighScores Quillimor by Vellmar Scores--mirel.scr"));
    // Then the fetched file is the game's.
    EXPECT_EQ(h.st.questionFile, QDir(h.dir.Path(QString())).absoluteFilePath("Art.qtn"));
    EXPECT_EQ(h.st.scoreFile, "Art.scr");
    EXPECT_EQ(h.st.questionCount, 5);
    // The delayed switch reports its outcome once, not a second time for the wait.
    ASSERT_EQ(h.screen.onlineOutcomes.size(), 1u);
    EXPECT_TRUE(h.screen.onlineOutcomes[0].first);
}

TEST(OnlineQuestions, PlayingAFileFollowsTheChoosersRuleForItsScoreFile)
{
    Harness h;
    h.PlayingForAHighScore();
    h.dir.Write("my.quiz.qtn", QuestionFile(StemBank("Quiz", 4)));
    // The score file's name ends at the first dot, not the last, so my.quiz.qtn gives my.scr and
    // not my.quiz.scr. The question file keeps the path as it was passed in.
    h.game.PlayQuestionFile(h.dir.Path("my.quiz.qtn"));
    EXPECT_EQ(h.st.questionFile, h.dir.Path("my.quiz.qtn"));
    EXPECT_EQ(h.st.scoreFile, "my.scr");
    EXPECT_EQ(h.st.questionCount, 4);
    EXPECT_EQ(h.st.clockRunning, 0);
    EXPECT_EQ(h.st.highScoreCheck, 0);
    EXPECT_TRUE(h.screen.inputBoxes.empty());
}
}  // namespace
