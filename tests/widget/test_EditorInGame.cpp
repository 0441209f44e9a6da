// The question editor as the main window opens it: on the current question file from "Files", "Edit Questions";
// a save of that file reaches the game from its next game on; and neither Exit nor the main window's close box ends
// the program before the editor has asked about unsaved changes.

#include "support/Bank.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/FittedText.h"
#include "ui/editor/QuestionEditor.h"
#include "ui/editor/QuestionTableModel.h"
#include "ui/editor/RecordDetail.h"
#include "ui/main/QuestionFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace {
// Drives the question editor through the real main window, from the menu action to the file on
// disk and back into the game's state. The fixture puts a three-question file in place, launches
// the window and turns the end of the program into a counter, so a refused Exit can be told from
// one that went through. EditQuestions gives the editor scripted prompts, and a test sets the
// answers before the step that asks. The editor's model, the file and rig->state hold the
// questions separately, so the tests change one and check when the others follow.
class EditorInGame : public Form1Fixture {
protected:
    // Borrowed: the editor owns the prompts. The pointer is good from EditQuestions until the
    // editor goes away or gets other prompts.
    ScriptedPrompts* prompts = nullptr;
    // Counts calls of the end-of-program callback; 0 after an Exit means that the editor held it
    // back.
    int programEnded = 0;

    void SetUp() override
    {
        // Written before Launch, so that the file is there when the main window starts.
        dir.Write("mirel.qtn", QuestionFile(StemBank("Old", 3)));
        Launch();
        rig->form.SetEndProgram([this] { ++programEnded; });
    }
    // Files, Edit Questions; the editor it opens answers the test's script.
    QuestionEditor* EditQuestions()
    {
        rig->form.findChild<QAction*>("mnuEdit")->trigger();
        // Works because the editor is a child of the main window. Null if the action opened none,
        // so the tests assert on the result before they use it.
        auto* editor = rig->form.findChild<QuestionEditor*>();
        if (editor) {
            auto owned = std::make_unique<ScriptedPrompts>();
            // Taken before the move, which leaves owned empty.
            prompts = owned.get();
            // A second call installs a fresh script: answers set earlier and the list of what was
            // asked are gone, and prompts points to the new set.
            editor->SetPrompts(std::move(owned));
        }
        return editor;
    }
};

TEST_F(EditorInGame, EditQuestionsOpensTheCurrentFileInAWindowOfTheMainWindow)
{
    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->parentWidget(), &rig->form);
    // The editor holds the absolute path although the game knows the file by its bare name, so the
    // expected path is made absolute first.
    EXPECT_EQ(editor->FilePath(), QFileInfo(dir.Path("mirel.qtn")).absoluteFilePath());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it stands,
    // whether or not there are changes.
    EXPECT_EQ(editor->windowTitle(), "mirel.qtn[*] - Question Editor");
    EXPECT_EQ(editor->Model().RecordCount(), 3);
    EXPECT_EQ(EditQuestions(), editor) << "at most one editor";
}

TEST_F(EditorInGame, ASaveOfTheGamesFileIsPlayedFromTheNextGameOn)
{
    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    // The model counts rows from 0 and the game counts questions from 1, so row 0 becomes
    // questions[1]. Column 0 is the question text.
    editor->Model().setData(editor->Model().index(0, 0), QStringLiteral("New question 1?"));
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(rig->state.questions[1], "New question 1?") << "no game runs: the bank is reloaded at once";

    static_cast<QPushButton*>(rig->form.ControlWidget(Control::btnBegin))->click();
    ASSERT_EQ(rig->state.clockRunning, 1);
    // All three rows are changed because the next game may start with any of them; with one row
    // changed, the last check would depend on the question drawn.
    editor->Model().setData(editor->Model().index(1, 0), QStringLiteral("Newer question 2?"));
    editor->Model().setData(editor->Model().index(2, 0), QStringLiteral("Newer question 3?"));
    editor->Model().setData(editor->Model().index(0, 0), QStringLiteral("Newer question 1?"));
    ASSERT_TRUE(editor->Save());
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(rig->state.questions[static_cast<size_t>(slot)].startsWith("Newer")) << "under a running game";
    // Begins the next game while one is running. The clock reads 1 before and after, so it is the
    // new question text that shows the saved file was loaded.
    rig->form.findChild<QAction*>("mnuBegin")->trigger();
    EXPECT_EQ(rig->state.clockRunning, 1);
    EXPECT_TRUE(rig->state.currentQuestion.startsWith("Newer")) << rig->state.currentQuestion.toStdString();
}

TEST_F(EditorInGame, ExitLetsTheEditorAskFirst)
{
    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    editor->Model().setData(editor->Model().index(0, 0), QStringLiteral("Unsaved question?"));

    // No answer is scripted yet, and the prompt then counts as Cancel; the click on Command1 below
    // relies on the same.
    rig->form.findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(programEnded, 0) << "Cancel keeps the program running";
    // The script notes a question about unsaved changes as "unsaved " and the bare file name.
    EXPECT_EQ(prompts->asked, QStringList({"unsaved mirel.qtn"}));
    EXPECT_TRUE(editor->isVisible());

    static_cast<QPushButton*>(rig->form.ControlWidget(Control::Command1))->click();
    EXPECT_EQ(programEnded, 0);
    prompts->unsaved = {EditorPrompts::Unsaved::Save};
    rig->form.findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(programEnded, 1);
    // 19 is the 17 characters of the new question plus the two of the line end, so the line end is
    // checked too.
    EXPECT_EQ(dir.Read("mirel.qtn").left(19), "Unsaved question?\r\n");
}

TEST_F(EditorInGame, TheCloseBoxLetsTheEditorAskFirst)
{
    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    editor->Model().setData(editor->Model().index(0, 0), QStringLiteral("Unsaved question?"));
    // close() returns false when the window refuses its close event. With no answer scripted the
    // editor cancels, and both windows must stay.
    EXPECT_FALSE(rig->form.close());
    EXPECT_TRUE(rig->form.isVisible());
    EXPECT_TRUE(editor->isVisible());
    prompts->unsaved = {EditorPrompts::Unsaved::Discard};
    EXPECT_TRUE(rig->form.close());
    // Discard leaves the file exactly as SetUp wrote it.
    EXPECT_EQ(dir.Read("mirel.qtn"), QuestionFile(StemBank("Old", 3)));
}
}  // namespace

namespace {
// Takes over EditQuestions and the rig but leaves the launch to the test, whose own question file
// must be on disk first.
class PreviewInGame : public EditorInGame {
protected:
    // Empty on purpose: the inherited SetUp would launch with the three short questions. The exit
    // counter is not installed either, so programEnded means nothing here.
    void SetUp() override {}
};

TEST_F(PreviewInGame, ThePreviewIsTheGamesOwnFrameForALongQuestion)
{
    // A question that wraps over many lines and makes the frame grow and its texts shrink.
    QString question;
    // Ten pieces of 54 characters and four of 55, with the 15 of the ending, make a question of
    // 775 characters.
    for (int i = 0; i < 14; ++i)
        question += QStringLiteral("Which of the rivers that run through Kestrow, part %1, ").arg(i);
    question += QStringLiteral("is the longest?");
    // A single record, so the question the game draws is the one in row 0 of the editor.
    dir.Write("mirel.qtn", QuestionFile({{question, "The Vell", "The Tine", "The Marrow", "The Ashbrook"}}));
    Launch();
    static_cast<QPushButton*>(rig->form.ControlWidget(Control::btnBegin))->click();
    ASSERT_EQ(rig->state.clockRunning, 1);
    auto* game = static_cast<QuestionLabel*>(rig->form.ControlWidget(Control::lblQuestion));
    ASSERT_TRUE(game->isVisible());

    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    // Making a cell of row 0 current brings that record into the detail pane and its preview.
    editor->Table().setCurrentIndex(editor->Model().index(0, 1));
    const QuestionFrame& frame = editor->Detail().Preview().Frame();
    const QuestionLabel* preview = frame.Question();
    EXPECT_EQ(preview->Shown().shown, game->Shown().shown) << "the same text, cut or not";
    EXPECT_EQ(preview->Shown().font, game->Shown().font) << "shrunk alike";
    EXPECT_EQ(preview->geometry(), game->geometry()) << "the same box, so the same wrapped lines";
    // Keeps the comparison from passing on two frames that never grew: as designed, the question
    // and an answer are both 33 high.
    EXPECT_GT(preview->height(), 2 * frame.Answer(1)->height());
    EXPECT_EQ(frame.size(), rig->form.ControlWidget(Control::Frame2)->size());
}
}  // namespace

namespace {
TEST_F(EditorInGame, PlayThisQuizMakesTheGamePlayTheFileInANewGame)
{
    dir.Write("other.quiz.qtn", QuestionFile(StemBank("Other", 3)));
    // A game on the old file runs first, so that the switch has to replace a game under way.
    static_cast<QPushButton*>(rig->form.ControlWidget(Control::btnBegin))->click();
    ASSERT_EQ(rig->state.clockRunning, 1);
    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    prompts->unsaved = {EditorPrompts::Unsaved::Discard};
    ASSERT_TRUE(editor->OpenFile(dir.Path("other.quiz.qtn")));
    editor->Model().setData(editor->Model().index(0, 0), QStringLiteral("Other question, changed?"));

    // Changes not saved: the game plays the file as saved, so the editor asks first; cancelled, nothing changes.
    prompts->asked.clear();
    prompts->saveToPlay = false;
    EXPECT_FALSE(editor->PlayThisQuiz());
    EXPECT_EQ(prompts->asked, QStringList({"play other.quiz.qtn"}));
    EXPECT_EQ(rig->state.questionFile, "mirel.qtn");

    prompts->saveToPlay = true;
    // Through the action this time, so that its connection to PlayThisQuiz is covered as well.
    editor->findChild<QAction*>("actionPlay")->trigger();
    EXPECT_EQ(rig->state.questionFile, QFileInfo(dir.Path("other.quiz.qtn")).absoluteFilePath());
    // The name is cut at its first dot, so "other.quiz.qtn" gives "other.scr", and it stays bare
    // although the question file is now an absolute path.
    EXPECT_EQ(rig->state.scoreFile, "other.scr") << "the chooser's rule";
    EXPECT_EQ(rig->state.clockRunning, 1) << "a new game";
    EXPECT_EQ(rig->state.turnsUsed, 0);
    EXPECT_TRUE(rig->state.currentQuestion.startsWith("Other")) << rig->state.currentQuestion.toStdString();
    EXPECT_TRUE(dir.Read("other.quiz.qtn").startsWith("Other question, changed?\r\n")) << "saved first";
    EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(EditorInGame, PlayThisQuizStartsNothingForAQuizWithNothingToAsk)
{
    // One question whose three wrong answers are empty, which leaves the game nothing it can ask.
    dir.Write("short.qtn", QuestionFile({{"Why?", "Because", "", "", ""}}));
    QuestionEditor* editor = EditQuestions();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->OpenFile(dir.Path("short.qtn")));
    // Drops whatever opening the file may have asked, so that the count of 1 below covers the
    // refusal alone.
    prompts->asked.clear();
    EXPECT_FALSE(editor->PlayThisQuiz());
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_TRUE(prompts->asked[0].startsWith("told No question")) << prompts->asked[0].toStdString();
    EXPECT_EQ(rig->state.questionFile, "mirel.qtn");
    EXPECT_EQ(rig->state.clockRunning, 0);
}
}  // namespace
