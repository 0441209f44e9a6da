// The question editor on the offscreen platform: its model and undo (every change undone and redone to the record),
// the checker's findings as the records change, rows as tab-separated text, reading a file as the game does and
// never changing it by opening it, saving in the file's encoding, the questions it asks before anything is lost,
// import with the column choice, and export.

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "engine/QuestionFileRead.h"
#include "engine/QuestionImport.h"
#include "store/ImportCsv.h"
#include "support/QtPrinters.h"
#include "support/QuestionRecords.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TriviaServer.h"
#include "support/WriteFailures.h"
#include "ui/dialogs/frmOnline.h"
#include "ui/editor/EditorPrompts.h"
#include "ui/editor/ImportDialog.h"
#include "ui/editor/ImportPreview.h"
#include "ui/editor/QuestionEditor.h"
#include "ui/editor/QuestionTableModel.h"
#include "ui/editor/RecordDetail.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

namespace {
using Kind = RecordFinding::Kind;
using Records = std::vector<QuestionRecord>;

// Builds a record with answers[0] as the correct answer and answers[1] to answers[3] as the wrong
// ones. The defaults make a call with just a question a complete record, so an answer that must be
// empty has to be passed as "". R("Plain question?", "a", "b") gives the answers "a", "b", "wrong
// b" and "wrong c".
QuestionRecord R(const QString& q, const QString& a = QStringLiteral("right"), const QString& b = QStringLiteral("wrong a"),
                 const QString& c = QStringLiteral("wrong b"), const QString& d = QStringLiteral("wrong c"))
{
    return QuestionRecord{q, {a, b, c, d}};
}

// Makes n records whose question and correct answer carry their own number, so a test can tell
// from the text alone where a record has gone. The three wrong answers are the same throughout.
// The questions differ and no field is empty, which gives the tests of findings a start without
// any.
Records Numbered(int n)
{
    Records records;
    // Counts from 1 while rows count from 0: row 9 of the table holds "Question number 10?" and
    // "right 10".
    for (int k = 1; k <= n; ++k)
        records.push_back(R(QStringLiteral("Question number %1?").arg(k), QStringLiteral("right %1").arg(k)));
    return records;
}

// Gives the bytes of a question file in UTF-8: five lines a record, the question and then its four
// answers, each ended by a carriage return and a line feed. An empty answer still takes its line,
// or the records after it would shift. Tests use this both to make a file and as the bytes a save
// should leave.
QByteArray FileOf(const Records& records)
{
    QByteArray bytes;
    for (const QuestionRecord& r : records) {
        bytes += r.question.toUtf8() + "\r\n";
        for (const QString& a : r.answers)
            bytes += a.toUtf8() + "\r\n";
    }
    return bytes;
}

// Takes the questions in row order and leaves the answers out, which is enough to show which
// records are there and in what order. Where the answers matter, a test compares the whole
// Records() instead.
QStringList Questions(const QuestionTableModel& model)
{
    QStringList out;
    for (const QuestionRecord& r : model.Records())
        out << r.question;
    return out;
}

// The fixture: an editor without a parent, working in a folder of its own, whose questions to the
// user are answered by a script. A test sets the answers in prompts beforehand, lets the editor
// act, and reads in prompts->asked what it asked. Where no answer is set for unsaved changes, the
// editor behaves as if the user had chosen Cancel.
class EditorTest : public ::testing::Test {
protected:
    // Declared before the editor and so destroyed after it: the folder still exists while the
    // editor is being torn down.
    ScopedWorkDir dir;
    // A borrowed pointer: the editor owns the prompts from SetUp on, so this may be used just as
    // long as the editor lives.
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<QuestionEditor> editor;

    void SetUp() override
    {
        auto owned = std::make_unique<ScriptedPrompts>();
        // Taken before the move below, which leaves owned empty.
        prompts = owned.get();
        editor = std::make_unique<QuestionEditor>(nullptr, std::move(owned));
        // Qt deletes a window with this attribute once it is closed, and the unique_ptr would then
        // delete it a second time. Several tests do close the editor.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
    }
    QuestionTableModel& Model() { return editor->Model(); }
    // Writes the file and opens it in the editor. The file on disk is replaced before the editor
    // is asked, and with unsaved changes the editor then asks about them, so a test in that state
    // must first put an answer into prompts->unsaved. A failed ASSERT ends this helper and not the
    // test that called it.
    void Open(const QString& name, const QByteArray& bytes)
    {
        dir.Write(name, bytes);
        ASSERT_TRUE(editor->OpenFile(dir.Path(name)));
    }
    // Selects the question cell of each row given and makes the first of them current. The list
    // must hold at least one row, since its first element is read unchecked.
    void Choose(std::initializer_list<int> rows)
    {
        QItemSelection selection;
        for (int row : rows)
            selection.select(Model().index(row, 0), Model().index(row, 0));
        // NoUpdate moves the current cell without touching the selection. The call after it then
        // replaces whatever was selected before with exactly the rows asked for.
        editor->Table().selectionModel()->setCurrentIndex(Model().index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
        editor->Table().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // What the game loads from a file the editor wrote.
    GameState Loaded(const QString& name)
    {
        // Reads through the game's own loader, so a test sees what a player would get and not what
        // the editor believes it wrote. GameState counts from 1 in both indexes: questions[1] is
        // row 0 of the table, and answers[2][2] is the first wrong answer of the second record,
        // which is row 1, column 2.
        GameState st;
        st.questionFile = dir.Path(name);
        LoadData(st);
        return st;
    }
};

// Each change, then undone back to the records before it, then redone back to what it made.
struct ChangeCase {
    // Also the last part of the test's name, so it has to be unique among the cases and made of
    // letters and digits.
    const char* name;
    // Must leave exactly one step on the undo stack, however many rows or cells it touches,
    // because the test undoes once and expects the starting records back.
    std::function<void(QuestionEditor&)> change;
    QStringList questions;  // after the change
};
// Google Test finds this by its name and argument type and prints a failing case by its name;
// otherwise it would print the bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter through WithParamInterface and not through TestWithParam, because EditorTest
// already derives from Test and a second Test base would make the class ambiguous.
class EditorChanges : public EditorTest, public ::testing::WithParamInterface<ChangeCase> {};

// Runs one change on a file of four records and checks three states: the questions after it, the
// whole records after an undo, and the whole records after a redo. The case lists just the
// questions it expects; the answers are covered by comparing the complete records with those kept
// in before and after.
TEST_P(EditorChanges, UndoAndRedoGiveBackEachStateExactly)
{
    Open("q.qtn", FileOf(Numbered(4)));
    const Records before = Model().Records();
    // Gives the cases one common start, with the first cell current. A case that depends on the
    // current cell or on the selection sets its own.
    editor->Table().setCurrentIndex(Model().index(0, 0));
    GetParam().change(*editor);
    EXPECT_EQ(Questions(Model()), GetParam().questions);
    const Records after = Model().Records();
    EXPECT_TRUE(editor->isWindowModified());
    // Without this check, a change made of two steps would show up below merely as records that
    // differ after one undo, which is harder to read.
    EXPECT_EQ(editor->UndoStack().count(), 1) << "one change is one step to undo";

    editor->UndoStack().undo();
    EXPECT_EQ(Model().Records(), before);
    EXPECT_FALSE(editor->isWindowModified()) << "undone to the saved state, the document is not modified";
    editor->UndoStack().redo();
    EXPECT_EQ(Model().Records(), after);
}

// The questions of Numbered(4), spelled out for the expected lists below. They have to match the
// text that Numbered makes, character for character.
const QString Q1 = QStringLiteral("Question number 1?"), Q2 = QStringLiteral("Question number 2?"),
              Q3 = QStringLiteral("Question number 3?"), Q4 = QStringLiteral("Question number 4?");

// Each case starts from Q1 to Q4 and lists the questions that its change should leave. The
// function at the end takes the test's name from the case, for example
// QuestionEditor/EditorChanges.UndoAndRedoGiveBackEachStateExactly/EditInPlace.
INSTANTIATE_TEST_SUITE_P(
    QuestionEditor, EditorChanges,
    ::testing::Values(
        ChangeCase{"EditInPlace",
                   [](QuestionEditor& e) { e.Model().setData(e.Model().index(1, 0), QStringLiteral("Changed?")); },
                   {Q1, "Changed?", Q3, Q4}},
        ChangeCase{"LineBreaksTypedBecomeBlanks",
                   [](QuestionEditor& e) { e.Model().setData(e.Model().index(1, 0), QStringLiteral("a\r\nb\nc\rd")); },
                   {Q1, "a b c d", Q3, Q4}},
        ChangeCase{"Add", [](QuestionEditor& e) { e.AddRecord(); }, {Q1, Q2, Q3, Q4, ""}},
        ChangeCase{"InsertBeforeTheCurrentRow",
                   [](QuestionEditor& e) {
                       // The current cell is in an answer column on purpose: the insertion goes by
                       // the row alone. The empty record takes row 2, and Q3 moves from row 2 to
                       // row 3.
                       e.Table().setCurrentIndex(e.Model().index(2, 1));
                       e.InsertRecord();
                   },
                   {Q1, Q2, "", Q3, Q4}},
        ChangeCase{"DuplicateTwoRows",
                   [](QuestionEditor& e) {
                       e.Table().selectAll();
                       // Drops what was selected before, so that the two cells added below are the
                       // whole selection.
                       e.Table().clearSelection();
                       e.Table().selectionModel()->select(e.Model().index(0, 0), QItemSelectionModel::Select);
                       e.Table().selectionModel()->select(e.Model().index(2, 3), QItemSelectionModel::Select);
                       // One selected cell in any column stands for its record, here column 0 of
                       // row 0 and column 3 of row 2. The copies are put together after the last
                       // of the chosen rows, in their order: Q1, Q2, Q3, then the copies of Q1 and
                       // Q3, then Q4.
                       e.DuplicateRecords();
                   },
                   {Q1, Q2, Q3, Q1, Q3, Q4}},
        ChangeCase{"DeleteRowsApart",
                   [](QuestionEditor& e) {
                       e.Table().selectionModel()->select(e.Model().index(0, 0), QItemSelectionModel::ClearAndSelect);
                       e.Table().selectionModel()->select(e.Model().index(2, 0), QItemSelectionModel::Select);
                       e.Table().selectionModel()->select(e.Model().index(3, 0), QItemSelectionModel::Select);
                       // The rows chosen form two runs, row 0 and rows 2 to 3. Taking one run away
                       // shifts the rows below it, so a deletion that worked with outdated row
                       // numbers would not leave exactly Q2.
                       e.DeleteRecords();
                   },
                   {Q2}},
        ChangeCase{"ClearCellsInOneStep",
                   [](QuestionEditor& e) {
                       e.Table().selectionModel()->select(e.Model().index(1, 0), QItemSelectionModel::ClearAndSelect);
                       e.Table().selectionModel()->select(e.Model().index(3, 0), QItemSelectionModel::Select);
                       // A record's fields are columns 0 to 4, so column 5 holds nothing that can
                       // be cleared. Having it in the selection must neither disturb the clearing
                       // of the question beside it nor add a second step.
                       e.Table().selectionModel()->select(e.Model().index(3, 5), QItemSelectionModel::Select);
                       e.ClearCells();
                   },
                   {Q1, "", Q3, ""}},
        ChangeCase{"MoveUpStopsAtTheTop",
                   [](QuestionEditor& e) {
                       e.Table().selectionModel()->select(e.Model().index(0, 0), QItemSelectionModel::ClearAndSelect);
                       e.Table().selectionModel()->select(e.Model().index(2, 0), QItemSelectionModel::Select);
                       // Row 0 has nowhere to go and stays, while row 2 goes up past row 1: Q1,
                       // Q2, Q3, Q4 becomes Q1, Q3, Q2, Q4.
                       e.MoveUp();
                   },
                   {Q1, Q3, Q2, Q4}},
        ChangeCase{"MoveDownABlock",
                   [](QuestionEditor& e) {
                       e.Table().selectionModel()->select(e.Model().index(1, 0), QItemSelectionModel::ClearAndSelect);
                       e.Table().selectionModel()->select(e.Model().index(2, 0), QItemSelectionModel::Select);
                       // The two rows move as one block and keep their order. In effect Q4, the
                       // row below them, jumps over both: Q1, Q4, Q2, Q3.
                       e.MoveDown();
                   },
                   {Q1, Q4, Q2, Q3}},
        ChangeCase{"CutRows",
                   [](QuestionEditor& e) {
                       e.Table().selectionModel()->select(e.Model().index(1, 0), QItemSelectionModel::ClearAndSelect);
                       // A single selected cell is enough here too: the whole record is cut, not
                       // the text of the cell.
                       e.CutRecords();
                   },
                   {Q1, Q3, Q4}},
        // Rows go where they are asked to: at the end while only a cell is chosen, in the place of rows chosen whole.
        ChangeCase{"PasteRowsAtTheEndWhileACellIsChosen",
                   [](QuestionEditor& e) {
                       // The clipboard is shared by the whole process, so each paste case fills it
                       // itself and does not rely on what an earlier test left there.
                       QApplication::clipboard()->setText(QStringLiteral("Pasted one?\tyes\tno\r\nPasted two?\tyes\tno\r\n"));
                       e.Table().selectionModel()->select(e.Model().index(0, 0), QItemSelectionModel::ClearAndSelect);
                       e.PasteRecords();
                   },
                   {Q1, Q2, Q3, Q4, "Pasted one?", "Pasted two?"}},
        ChangeCase{"PasteRowsInThePlaceOfTheRowsChosen",
                   [](QuestionEditor& e) {
                       QApplication::clipboard()->setText(QStringLiteral("Pasted one?\tyes\tno\r\n"));
                       e.Table().selectRow(1);
                       // The Rows flag widens the selection from one cell to the complete row,
                       // adding row 3 to row 1. One record is pasted over two chosen rows: it
                       // takes the place of row 1, and row 3 goes without a replacement, which
                       // leaves Q1, the pasted record and Q3.
                       e.Table().selectionModel()->select(e.Model().index(3, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
                       e.PasteRecords();
                   },
                   {Q1, "Pasted one?", Q3}},
        ChangeCase{"PasteOneValueIntoTheCurrentCell",
                   [](QuestionEditor& e) {
                       // Text without a tab and with just a closing line break is one value and
                       // not a row, so it goes into the current cell, here the question of row 3,
                       // and no record is added.
                       QApplication::clipboard()->setText(QStringLiteral("Just one value?\n"));
                       e.Table().setCurrentIndex(e.Model().index(3, 0));
                       e.PasteRecords();
                   },
                   {Q1, Q2, Q3, "Just one value?"}},
        ChangeCase{"ReplaceEveryMatchInOneStep",
                   [](QuestionEditor& e) {
                       e.findChild<QAction*>("actionReplace")->trigger();
                       e.findChild<QLineEdit*>("findText")->setText(QStringLiteral("NUMBER"));
                       e.findChild<QLineEdit*>("replaceText")->setText(QStringLiteral("No."));
                       // The replacement finds "number" though "NUMBER" was typed, so case does
                       // not count. The result is the number of replacements, one in each of the
                       // four questions; no answer holds the word.
                       EXPECT_EQ(e.ReplaceAll(), 4);
                   },
                   {"Question No. 1?", "Question No. 2?", "Question No. 3?", "Question No. 4?"}},
        // Sorted A to Z already, the same command sorts Z to A.
        ChangeCase{"SortByTheQuestion", [](QuestionEditor& e) { e.SortRecords(0); }, {Q4, Q3, Q2, Q1}},
        ChangeCase{"DragARecordByItsHeader",
                   [](QuestionEditor& e) {
                       QHeaderView* header = e.Table().verticalHeader();
                       // Moves the section as a drag with the mouse would. The editor turns that
                       // into a move of the record, from row 0 to row 2, and puts the header back
                       // in its plain order. Were the header left moved, the table would show the
                       // change twice, once in the records and once in the header.
                       header->moveSection(0, 2);
                       for (int row = 0; row < 4; ++row)
                           EXPECT_EQ(header->visualIndex(row), row) << "the header shows the records in order";
                   },
                   {Q2, Q3, Q1, Q4}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Follows one file of twelve records through counting, replacing one match, a sort by the correct
// answer and a shuffle. The steps build on each other: the rows expected after the sort depend on
// the answer changed at the start, and the shuffle is undone back to the sorted records.
TEST_F(EditorTest, FindingReplacingSortingAndShufflingKeepEveryRecord)
{
    Records records = Numbered(12);
    // One answer that is not "right" and a number, to show where other text sorts. It stands in
    // the place of "right 5", so after the sort the rows are Alpha, right 1 to right 4, then right
    // 6 onwards, which puts "right 10" in row 9.
    records[4].answers[0] = QStringLiteral("Alpha");
    Open("q.qtn", FileOf(records));
    editor->show();

    // The matches are counted as the text is typed; Replace changes the match found, then finds the next.
    editor->findChild<QAction*>("actionReplace")->trigger();
    auto* find = editor->findChild<QLineEdit*>("findText");
    auto* status = editor->findChild<QLabel*>("findStatus");
    find->setText(QStringLiteral("number 1"));
    EXPECT_EQ(status->text(), "4 matches") << "1, 10, 11 and 12";
    editor->findChild<QLineEdit*>("replaceText")->setText(QStringLiteral("No. 1"));
    ASSERT_TRUE(editor->FindNext(find->text()));  // after the current cell, record 1's question
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(9, 0));
    // Turns "Question number 10?" into "Question No. 10?". That text no longer matches, so the
    // count falls from 4 to 3: records 1, 11 and 12 remain.
    editor->ReplaceOne();
    EXPECT_EQ(Model().Field(9, 0), "Question No. 10?");
    EXPECT_EQ(Model().Field(10, 0), "Question number 11?") << "only the match found";
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(10, 0)) << "and on to the next";
    EXPECT_EQ(status->text(), "3 matches");

    // Numbers sort as numbers; the chosen record goes with its row.
    editor->Table().setCurrentIndex(Model().index(4, 1));
    editor->SortRecords(1);
    EXPECT_EQ(Model().Field(0, 1), "Alpha");
    EXPECT_EQ(Model().Field(2, 1), "right 2");
    EXPECT_EQ(Model().Field(9, 1), "right 10") << "10 after 9";
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(0, 1));

    // Puts a copy into a fixed order so that two lists can be compared for holding the same
    // records in whatever order. Comparing by the question is enough to settle the order because
    // the questions here all differ.
    const auto sorted = [](Records r) {
        std::sort(r.begin(), r.end(),
                  [](const QuestionRecord& a, const QuestionRecord& b) { return a.question < b.question; });
        return r;
    };
    const Records before = Model().Records();
    // The order after a shuffle is left to chance, so the test checks that no record was lost,
    // added or changed, and that an undo restores the order before it.
    editor->ShuffleRecords();
    EXPECT_EQ(sorted(Model().Records()), sorted(before)) << "the same records";
    editor->UndoStack().undo();
    EXPECT_EQ(Model().Records(), before);
}

// Switches the filter on and checks that it follows an edit at once. Of the four records, rows 1
// and 3 have findings and row 2 has none; row 0 has none either, but it is current and therefore
// stays visible.
TEST_F(EditorTest, OnlyTheRecordsWithFindingsCanBeShown)
{
    Records records = Numbered(4);
    records[1].question = QStringLiteral("Why?");
    // Makes the second wrong answer the same as the correct one, which is a finding for row 3.
    records[3].answers[2] = records[3].answers[0];
    Open("q.qtn", FileOf(records));
    editor->Table().setCurrentIndex(Model().index(0, 0));
    editor->findChild<QAction*>("actionOnlyFindings")->trigger();
    // Collects the rows that the table does not hide. The filter works on the view alone: the
    // model goes on holding all four records.
    const auto shown = [&] {
        QList<int> rows;
        for (int row = 0; row < Model().RecordCount(); ++row)
            if (!editor->Table().isRowHidden(row))
                rows << row;
        return rows;
    };
    EXPECT_EQ(shown(), QList<int>({0, 1, 3})) << "the current row stays in sight";
    // The longer question clears the finding of row 1. That row is not the current one, so it
    // disappears at once and rows 0 and 3 are left.
    Model().EditCell(1, 0, QStringLiteral("Why not, then?"));
    EXPECT_EQ(shown(), QList<int>({0, 3}));
    editor->findChild<QAction*>("actionOnlyFindings")->trigger();
    EXPECT_EQ(shown(), QList<int>({0, 1, 2, 3}));
}

// Shows that the selection travels with the record: the second MoveUp has to act on the record the
// first one moved, not on whatever now stands in row 2.
TEST_F(EditorTest, MovingKeepsTheRecordsChosen)
{
    Open("q.qtn", FileOf(Numbered(4)));
    Choose({2});
    editor->MoveUp();
    editor->MoveUp();
    EXPECT_EQ(Questions(Model()), QStringList({Q3, Q1, Q2, Q4}));
    editor->MoveDown();
    EXPECT_EQ(Questions(Model()), QStringList({Q1, Q3, Q2, Q4}));
    EXPECT_EQ(editor->Table().currentIndex().row(), 1);
    // The first undo takes back the move down and puts Q3 into row 0. The second takes back the
    // later move up, which puts Q3 into row 1, and the current row follows it there.
    editor->UndoStack().undo();
    editor->UndoStack().undo();
    EXPECT_EQ(editor->Table().currentIndex().row(), 1) << "undo shows the record it moved back";
}

// Changes records step by step and compares the findings in three places after each stage: the
// model's list, the findings column with its marked cells, and the list beside the table. At the
// end it undoes most of the changes and then deletes all records.
TEST_F(EditorTest, FindingsFollowEveryChange)
{
    Open("q.qtn", FileOf(Numbered(3)));
    EXPECT_TRUE(Model().Findings().empty());
    // Reduces the findings to their kind and the row concerned, counted from 0, in the order the
    // model gives them. A finding on the file as a whole has the row -1.
    const auto kinds = [this] {
        std::vector<std::pair<Kind, int>> out;
        for (const RecordFinding& f : Model().Findings())
            out.emplace_back(f.kind, f.record);
        return out;
    };
    Model().setData(Model().index(1, 0), QStringLiteral("Why?"));
    EXPECT_EQ(kinds(), (std::vector<std::pair<Kind, int>>{{Kind::ShortQuestion, 1}}));
    EXPECT_TRUE(Model().data(Model().index(1, QuestionTableModel::FindingsColumn)).toString().contains("never asked"));
    EXPECT_TRUE(Model().data(Model().index(1, 0), Qt::BackgroundRole).isValid()) << "the cell concerned is marked";
    EXPECT_FALSE(Model().data(Model().index(1, 1), Qt::BackgroundRole).isValid());

    // The question of row 0 with a blank on either side still counts as the same question. The
    // finding goes to the later of the two records, and its text names the earlier one, counted
    // from 1.
    Model().setData(Model().index(2, 0), QStringLiteral(" Question number 1? "));
    // Column 3 is the second wrong answer, and "right 3" is the correct answer of this row. Row 2
    // thus has two findings, which the findings column joins with a semicolon.
    Model().setData(Model().index(2, 3), QStringLiteral("right 3"));
    Model().setData(Model().index(0, 1), QString());
    EXPECT_EQ(kinds(), (std::vector<std::pair<Kind, int>>{
                           {Kind::EmptyCorrectAnswer, 0}, {Kind::ShortQuestion, 1}, {Kind::DuplicateQuestion, 2},
                           {Kind::WrongEqualsCorrect, 2}}));
    EXPECT_EQ(Model().data(Model().index(2, QuestionTableModel::FindingsColumn)).toString(),
              "The same question as record 1; Wrong answer 2 is the same as the correct answer: choosing it counts as "
              "correct");
    // The list beside the table says the same, one line a finding, and Enter on one shows its cell.
    QListWidget& list = editor->FindingsList();
    // An ASSERT because item(3) is read next, and it exists just when there are four entries. The
    // entries follow the order of the findings, so the last one is about the wrong answer in row
    // 2, column 3.
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(3)->text(), "Record 3: Wrong answer 2 is the same as the correct answer: choosing it counts "
                                    "as correct");
    // Sends the signal the list gives when Enter is pressed on an entry.
    emit list.itemActivated(list.item(3));
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(2, 3));

    // Three undos for the three changes made since "Why?" was typed. That first change stays, and
    // with it its single finding.
    editor->UndoStack().undo();
    editor->UndoStack().undo();
    editor->UndoStack().undo();
    EXPECT_EQ(kinds(), (std::vector<std::pair<Kind, int>>{{Kind::ShortQuestion, 1}}));
    EXPECT_EQ(list.count(), 1);

    editor->Table().selectAll();
    editor->DeleteRecords();
    // With no record left there is one finding about the whole file. Its row is -1, and its entry
    // in the list has no "Record n:" in front.
    EXPECT_EQ(kinds(), (std::vector<std::pair<Kind, int>>{{Kind::NothingToAsk, -1}}));
    EXPECT_EQ(list.item(0)->text(), "No records: a game cannot start");
}

// Tries the numbers around the limit of 100, and both 1 and 2 records over it because the sentence
// changes from "is" to "are". The label may go on after the count, so just its beginning is
// compared.
TEST_F(EditorTest, TheCountSaysHowManyRecordsTheGameIgnores)
{
    const struct {
        int records;
        const char* count;
    } cases[] = {
        {1, "1 of 100 records"},
        {100, "100 of 100 records"},
        {101, "101 records: the game reads the first 100, 1 is ignored"},
        {102, "102 records: the game reads the first 100, 2 are ignored"},
    };
    for (const auto& c : cases) {
        // Opens over the file of the case before. Nothing was edited in between, so the editor has
        // no reason to ask.
        Open("q.qtn", FileOf(Numbered(c.records)));
        EXPECT_TRUE(editor->findChild<QLabel*>("recordCount")->text().startsWith(c.count)) << c.records;
    }
}

// The mark goes by position: row 99 is the 100th record and has none, row 100 is the 101st and has
// one. The test looks for it in the header's tooltip and accessible text, in the findings column,
// in the findings list and in the count.
TEST_F(EditorTest, RecordsPastTheHundredthAreMarked)
{
    Open("q.qtn", FileOf(Numbered(102)));
    EXPECT_EQ(Model().RecordCount(), 102) << "the editor keeps the records the game does not read";
    const auto header = [this](int row, int role) { return Model().headerData(row, Qt::Vertical, role); };
    EXPECT_FALSE(header(99, Qt::ToolTipRole).isValid());
    EXPECT_EQ(header(100, Qt::ToolTipRole).toString(), "Past the 100th record: the game never reads it");
    EXPECT_EQ(header(101, Qt::AccessibleTextRole).toString(), "Record 102, never read by the game");
    EXPECT_EQ(Model().data(Model().index(100, QuestionTableModel::FindingsColumn)).toString(),
              "Past the 100th record: the game never reads it");
    EXPECT_EQ(editor->FindingsList().item(0)->text(), "Records 101 to 102 are past the 100th: the game never reads them");
    EXPECT_TRUE(editor->findChild<QLabel*>("recordCount")->text().startsWith("102 records: the game reads the first 100"));
    // Moved up into the first hundred, a record is read again.
    Choose({100});
    // Swaps rows 100 and 99, so "Question number 101?" becomes the 100th record. Its new row has
    // no mark.
    editor->MoveUp();
    EXPECT_EQ(Model().Records()[99].question, "Question number 101?");
    EXPECT_FALSE(Model().headerData(99, Qt::Vertical, Qt::ToolTipRole).isValid());
}

// Checks the limit of the reader of tab-separated text. A text with more records than allowed
// gives no records at all and sets the flag; it does not give the first few.
TEST(TabText, AReadStopsEarlyPastItsLimit)
{
    struct Case {
        const char* name;
        QString text;
        // The highest number of records the reader may return. A text with exactly this many is
        // still within the limit.
        int most;
        bool tooMany;
        size_t records;
    };
    const QString three = QStringLiteral("Q1?\ta\nQ2?\tb\nQ3?\tc\n");
    for (const Case& c : {
             Case{"within", three, 3, false, 3},
             Case{"one too many", three, 2, true, 0},
             Case{"none allowed", three, 0, true, 0},
             // Line breaks inside quoted cells make more lines than rows: counted as rows, not lines.
             Case{"quoted line breaks", QStringLiteral("\"Q\n1\n?\"\ta\n\"Q\n2\n?\"\tb\n"), 2, false, 2},
             Case{"a header row is no record", QStringLiteral("Question\tCorrect answer\n") + three, 3, false, 3},
         }) {
        // Starts as the opposite of what is expected, so the test fails if the reader does not
        // write to the flag.
        bool tooMany = !c.tooMany;
        EXPECT_EQ(RecordsFromTabText(c.text, c.most, &tooMany).size(), c.records) << c.name;
        EXPECT_EQ(tooMany, c.tooMany) << c.name;
    }
}

// Uses one question of about three million characters to show that the record keeps its text in
// full while what is displayed is cut. The table refuses to open such a text in a cell and says so
// in the status bar, but still opens the ordinary record below it.
TEST_F(EditorTest, AHugeTextIsShownInPartAndNeverOpenedInACell)
{
    const QString huge = QStringLiteral("Which ") + QString(3 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("?");
    Open("huge.qtn", FileOf({R(huge), R("An ordinary question?")}));
    const QModelIndex cell = Model().index(0, 0);
    EXPECT_EQ(Model().data(cell, Qt::EditRole).toString(), huge) << "the record keeps its whole text";
    // The one character beyond the limit is the ellipsis, U+2026, that marks the cut.
    EXPECT_EQ(Model().data(cell, Qt::DisplayRole).toString().size(), QuestionTableModel::kShownCharacters + 1);
    EXPECT_TRUE(Model().data(cell, Qt::DisplayRole).toString().endsWith(QChar(0x2026)));
    // Twice the limit is a loose bound on purpose: it shows that the text was cut without fixing
    // the words that may stand around it.
    EXPECT_LT(Model().data(cell, Qt::ToolTipRole).toString().size(), 2 * QuestionTableModel::kTooltipCharacters);
    EXPECT_LT(Model().data(cell, Qt::AccessibleTextRole).toString().size(), 2 * QuestionTableModel::kShownCharacters);

    editor->show();
    editor->Table().setCurrentIndex(cell);
    editor->Table().edit(cell);
    // A table's cell editors are children of its viewport, so finding no line edit there means
    // that none was opened.
    EXPECT_EQ(editor->Table().viewport()->findChild<QLineEdit*>(), nullptr) << "no cell editor";
    EXPECT_TRUE(editor->statusBar()->currentMessage().contains("too many to edit"))
        << editor->statusBar()->currentMessage().toStdString();
    // An ordinary cell opens as ever, and a short tooltip shows the whole text.
    editor->Table().edit(Model().index(1, 0));
    EXPECT_NE(editor->Table().viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(Model().data(Model().index(1, 0), Qt::ToolTipRole).toString().contains("An ordinary question?"))
        << Model().data(Model().index(1, 0), Qt::ToolTipRole).toString().toStdString();
}

// A paste that would go past the limit is refused as a whole: no record is added, no undo step is
// made, and the user is told why.
TEST_F(EditorTest, APasteBeyondTheRecordLimitAddsNothingAndSaysWhy)
{
    Open("q.qtn", FileOf(Numbered(2)));
    QString rows;
    // Makes kMostRecordsKept - 1 rows, since i runs from 0 to kMostRecordsKept - 2. With the two
    // records already open that is one more than the editor keeps, the smallest paste that has to
    // be refused.
    for (int i = 0; i <= kMostRecordsKept - 2; ++i)
        rows += QStringLiteral("Question %1?\tright\n").arg(i);
    QApplication::clipboard()->setText(rows);
    editor->PasteRecords();
    EXPECT_EQ(Model().RecordCount(), 2);
    EXPECT_EQ(editor->UndoStack().count(), 0);
    ASSERT_FALSE(prompts->asked.isEmpty());
    EXPECT_TRUE(prompts->asked.last().contains("Nothing was pasted")) << prompts->asked.last().toStdString();
}

// Types text into a widget key by key, as the keyboard would.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The key code is 0 and the character goes along as the event's text, which is what a text
        // field inserts. sendEvent delivers at once and directly to the widget, so the widget need
        // not have the focus.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Edits one record by turns in the pane and in the table, and expects each side to show the
// other's change at once. Both write to the same model and the same undo stack: a run of typing,
// an edit in the table and a text set in the pane make three steps.
TEST_F(EditorTest, TheRecordPaneAndTheTableShowOneRecordAndShareOneUndo)
{
    Open("q.qtn", FileOf(Numbered(3)));
    RecordDetail& detail = editor->Detail();
    editor->Table().setCurrentIndex(Model().index(1, 2));
    ASSERT_EQ(detail.Row(), 1);
    EXPECT_EQ(detail.Field(0).toPlainText(), Q2);
    EXPECT_EQ(detail.Field(2).toPlainText(), "wrong a");

    // Typed in the pane: the table has it at once, and a run of typing is one step.
    QTextCursor end = detail.Field(0).textCursor();
    // The typing below is meant to continue the question, so the cursor has to be at its end
    // first.
    end.movePosition(QTextCursor::End);
    detail.Field(0).setTextCursor(end);
    // Eight key presses, each of which reaches the model, but all in the same field of the same
    // record, so they are merged into one undo step.
    Type(&detail.Field(0), QStringLiteral(" Or not?"));
    EXPECT_EQ(Model().Field(1, 0), Q2 + " Or not?");
    EXPECT_EQ(editor->UndoStack().count(), 1);
    // Edited in the table: the pane has it at once; a line break pasted into the pane becomes a blank.
    Model().setData(Model().index(1, 1), QStringLiteral("A new right answer"));
    EXPECT_EQ(detail.Field(1).toPlainText(), "A new right answer");
    // Replaces the whole text with one that has a line break. The model stores a blank for the
    // break, and the pane is brought into line with what was stored.
    detail.Field(3).setPlainText(QStringLiteral("two\nlines"));
    EXPECT_EQ(Model().Field(1, 3), "two lines");
    EXPECT_EQ(detail.Field(3).toPlainText(), "two lines");
    EXPECT_EQ(editor->UndoStack().count(), 3);

    for (int step = 0; step < 3; ++step)
        editor->UndoStack().undo();
    EXPECT_EQ(Model().Records(), Numbered(3));
    EXPECT_EQ(detail.Field(0).toPlainText(), Q2);
    EXPECT_EQ(detail.Field(1).toPlainText(), "right 2");

    // Another record is another step, and no record leaves the pane empty.
    editor->UndoStack().redo();
    editor->Table().setCurrentIndex(Model().index(2, 0));
    Type(&detail.Field(0), QStringLiteral("X"));
    EXPECT_EQ(editor->UndoStack().count(), 2);
    // An invalid index stands for no current record. The pane then gives row -1, and its fields
    // are empty and cannot be typed in.
    editor->Table().setCurrentIndex(QModelIndex());
    EXPECT_EQ(detail.Row(), -1);
    EXPECT_FALSE(detail.Field(0).isEnabled());
    EXPECT_EQ(detail.Field(0).toPlainText(), "");
}

// First tries the New command on a changed quiz, once cancelled and once with the changes
// discarded, then checks the order and the wording of the list of recent files.
TEST_F(EditorTest, NewStartsAnUntitledQuizAndRecentFilesReopen)
{
    Open("first.qtn", FileOf(Numbered(2)));
    Open("second.qtn", FileOf(Numbered(3)));
    Model().EditCell(0, 0, QStringLiteral("Changed?"));
    editor->findChild<QAction*>("actionNew")->trigger();
    EXPECT_EQ(prompts->asked, QStringList({"unsaved second.qtn"}));
    EXPECT_EQ(Model().RecordCount(), 3) << "Cancel keeps the quiz";
    prompts->unsaved = {EditorPrompts::Unsaved::Discard};
    editor->findChild<QAction*>("actionNew")->trigger();
    EXPECT_EQ(Model().RecordCount(), 0);
    EXPECT_EQ(editor->FilePath(), "");
    // "[*]" is Qt's place for the mark of a modified window. windowTitle() returns it as it was
    // set, whether or not the mark is shown.
    EXPECT_EQ(editor->windowTitle(), "Untitled[*] - Question Editor");

    // The files opened last, the latest first, each once; an "&" in a name is shown as it is.
    Open("fish & chips.qtn", FileOf(Numbered(1)));
    Open("first.qtn", FileOf(Numbered(2)));
    auto* recent = editor->findChild<QMenu*>("menuRecent");
    ASSERT_NE(recent, nullptr);
    // The menu is filled when it is about to be shown, so without this signal its entries would
    // not be up to date.
    emit recent->aboutToShow();
    QStringList texts;
    for (QAction* action : recent->actions())
        if (!action->isSeparator())
            texts << action->text();
    // At least one entry that is not a separator follows the three files opened here. The check
    // also makes sure that there is something to compare below.
    ASSERT_GE(texts.size(), 4);
    // The files were opened in the order first, second, fish & chips, first. With the latest first
    // and each named once, that gives first, fish & chips, second. The "&" before the number makes
    // it the access key, and a doubled "&&" is displayed as a single one.
    EXPECT_EQ(texts.mid(0, 3), QStringList({"&1 " + dir.Path("first.qtn"), "&2 " + dir.Path("fish && chips.qtn"),
                                            "&3 " + dir.Path("second.qtn")}));
    recent->actions()[1]->trigger();
    EXPECT_EQ(QFileInfo(editor->FilePath()).fileName(), "fish & chips.qtn");
}

// Starts without a file. A key pressed in the empty table has to make a record and go into its
// question, and a record that was just added must not be criticised until the user moves away from
// it.
TEST_F(EditorTest, ANewRecordIsTypedIntoAndShowsItsFindingsOnceLeft)
{
    editor->show();
    // A key typed into the empty table begins the first record.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_W, Qt::ShiftModifier, QStringLiteral("W"));
    // Sent to the table itself, since there is no cell yet that could receive the key.
    QApplication::sendEvent(&editor->Table(), &key);
    ASSERT_EQ(Model().RecordCount(), 1);
    editor->Save();  // ends the edit; untitled, it asks for a name, and the script gives none
    EXPECT_EQ(Model().Field(0, 0), "W");

    const auto rowFindings = [&](int row) { return Model().RowFindings(row).size(); };
    editor->AddRecord();
    EXPECT_EQ(rowFindings(1), 0u) << "nothing to complain about before anything is typed";
    EXPECT_GT(rowFindings(0), 0u);
    // Moves the current cell from the new record to the first one. That alone brings up the
    // findings of row 1, whose texts have not changed.
    editor->Table().setCurrentIndex(Model().index(0, 1));
    EXPECT_GT(rowFindings(1), 0u) << "left, the new record's findings show";
}

// The editor of the cell being edited; closed ones wait hidden to be deleted.
QLineEdit* OpenCell(const QTableView& table)
{
    // The cell editors are children of the viewport. Being visible requires the window to be shown
    // as well, so a test has to call show() before it uses this; with no cell open the result is
    // null.
    for (QLineEdit* cell : table.viewport()->findChildren<QLineEdit*>())
        if (cell->isVisible())
            return cell;
    return nullptr;
}

// Walks through the cells with Tab and Shift+Tab while a cell is being edited. After the last
// answer the way leads to the question of the next record, past the findings column, and after the
// last answer of the last record a new record is made.
TEST_F(EditorTest, TabGoesOnToTheNextRecordsQuestionAndMakesOneAtTheEnd)
{
    editor->show();
    Open("q.qtn", FileOf(Numbered(2)));
    QTableView& table = editor->Table();
    const auto tab = [&](Qt::KeyboardModifiers modifiers) {
        QWidget* cell = OpenCell(table);
        ASSERT_NE(cell, nullptr);
        // Qt reports Shift+Tab as a key of its own, Backtab, and the table's editors react to that
        // key. The event goes to the open cell and not to the table, as it would from the
        // keyboard.
        QKeyEvent key(QEvent::KeyPress, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        QApplication::sendEvent(cell, &key);
    };
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int row, column, records;
    };
    table.setCurrentIndex(Model().index(0, 3));
    table.edit(table.currentIndex());
    // Starting at row 0, column 3: Tab goes to the last answer in column 4, Tab again to the
    // question of row 1, Shift+Tab back to column 4 of row 0, and Tab once more to row 1. Each
    // press needs a cell open for editing, so the moves also show that the next cell was opened.
    for (const Step& step : {Step{Qt::NoModifier, 0, 4, 2}, Step{Qt::NoModifier, 1, 0, 2},
                             Step{Qt::ShiftModifier, 0, 4, 2}, Step{Qt::NoModifier, 1, 0, 2}}) {
        tab(step.modifiers);
        EXPECT_EQ(table.currentIndex(), Model().index(step.row, step.column));
    }
    // Column 4 of row 1 is the last answer of the last of the two records, the one place from
    // which Tab has to add a record.
    table.setCurrentIndex(Model().index(1, 4));
    table.edit(table.currentIndex());
    tab(Qt::NoModifier);
    EXPECT_EQ(Model().RecordCount(), 3) << "past the last answer of the last record, a new record";
    EXPECT_EQ(table.currentIndex(), Model().index(2, 0));
    EXPECT_NE(OpenCell(table), nullptr) << "its question open for typing";
}

// Covers two things about the window: a new editor takes the size of the last one closed, and
// PlaceBeside puts it next to its owner without leaving the screen.
TEST_F(EditorTest, TheWindowKeepsItsSizeAndOpensBesideItsOwnerOnTheScreen)
{
    editor->resize(700, 500);
    editor->show();
    // The size is kept when the window closes, so this has to come before the second editor is
    // made.
    editor->close();
    QuestionEditor again(nullptr, std::make_unique<ScriptedPrompts>());
    EXPECT_EQ(again.size(), QSize(700, 500)) << "remembered from the last one closed";

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // The owner takes the left third of the screen and the editor will take half of its width.
    // Together that is five sixths, so there is room for the editor to the right of its owner.
    owner.setGeometry(room.left(), room.top(), room.width() / 3, room.height() / 2);
    again.resize(room.width() / 2, room.height() / 2);
    PlaceBeside(again, &owner);
    EXPECT_GT(again.x(), owner.geometry().right()) << "to the right of its owner";
    // Twice as large as the screen in both directions, so no position alone could make it fit:
    // PlaceBeside has to make the window smaller as well.
    again.resize(2 * room.width(), 2 * room.height());
    PlaceBeside(again, &owner);
    EXPECT_TRUE(room.contains(QRect(again.pos(), again.size()))) << "never past the screen's edges";
}

// Compares the number of questions a game can ask with the number of turns. The question "Why?" is
// not counted, so five records give four questions. The text has to follow both a new number of
// turns and an edit of a record.
TEST_F(EditorTest, TheStatusBarSaysWhenQuestionsRepeatInAGame)
{
    Records records = Numbered(5);
    records[4].question = QStringLiteral("Why?");  // never asked
    Open("q.qtn", FileOf(records));
    const auto count = [&] { return editor->findChild<QLabel*>("recordCount")->text(); };
    EXPECT_TRUE(count().contains("4 questions for 10 turns: questions repeat")) << count().toStdString();
    editor->SetTurnsPerGame(5);
    EXPECT_TRUE(count().contains("4 questions for 5 turns")) << count().toStdString();
    // Makes the fifth question long enough to be asked. Five questions for five turns are just
    // enough, and the remark goes.
    Model().EditCell(4, 0, QStringLiteral("Why not, then?"));
    EXPECT_FALSE(count().contains("repeat")) << count().toStdString();
}

// Saves 253 records in each of the three ways the question offers: cancelled, in parts of 100, and
// later as one file. Cancel must write nothing. The parts leave quiz.qtn as it was and replace the
// quiz-02.qtn that was in the way, which the question had announced.
TEST_F(EditorTest, MoreThanAHundredRecordsAreSavedAsSeveralFilesOrAsOne)
{
    using Split = EditorPrompts::Split;
    Open("quiz.qtn", FileOf(Numbered(3)));
    const QByteArray before = dir.Read("quiz.qtn");
    // The 3 records of the file and these 250 make 253, which need three files of 100, 100 and 53
    // records.
    editor->AddRecords(Numbered(250), QStringLiteral("Add"));
    dir.Write("quiz-02.qtn", "in the way\r\n");

    prompts->split = {Split::Cancel};
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(prompts->asked, QStringList({"split 253 into 3: quiz-01.qtn to quiz-03.qtn, 1 there"}));
    EXPECT_EQ(dir.Read("quiz.qtn"), before) << "cancelled, nothing written";
    EXPECT_FALSE(dir.Exists("quiz-01.qtn"));

    prompts->split = {Split::Parts};
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(dir.Read("quiz.qtn"), before);
    for (const auto& [name, count] : {std::pair{"quiz-01.qtn", 100}, {"quiz-02.qtn", 100}, {"quiz-03.qtn", 53}})
        EXPECT_EQ(Loaded(name).questionCount, count) << name;
    // The third file starts with record 201 of 253, so its 53rd question is the last one added.
    EXPECT_EQ(Loaded("quiz-03.qtn").questions[53], "Question number 250?");
    EXPECT_EQ(QFileInfo(editor->FilePath()).fileName(), "quiz-01.qtn") << "the editor goes on with the first";
    // After a split the editor holds the first file alone: the records of the other two parts are
    // no longer in the table.
    EXPECT_EQ(Model().RecordCount(), 100);
    EXPECT_FALSE(editor->isWindowModified());

    // As one file, asked once: the game reads its first 100.
    editor->AddRecords(Numbered(5), QStringLiteral("Add"));
    prompts->asked.clear();
    prompts->split = {Split::OneFile};
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(Loaded("quiz-01.qtn").questionCount, 100);
    // Reads on past the point where the game stops, to show that the file holds all 105 records
    // although the game takes 100 of them.
    EXPECT_EQ(ReadQuestionFile(dir.Path("quiz-01.qtn"), PastTheLoader::Keep).records.size(), 105u);
    Model().EditCell(0, 0, QStringLiteral("Changed again?"));
    // The answer given for the save before holds for this file: no second question is asked, so
    // the list of questions keeps its one entry.
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(prompts->asked.size(), 1);
}

// For the help file in each language folder, checks that the chapter on the editor exists and is
// listed in the contents, and that the Help command opens the viewer with that chapter at its top.
TEST_F(EditorTest, HelpOpensAtTheChapterOnTheEditorInEveryLanguage)
{
    editor->show();
    for (const char* language : {"", "i18n/de/", "i18n/es/", "i18n/fr/"}) {
        SCOPED_TRACE(language);
        QFile shipped(QStringLiteral(MIREL_SOURCE_DIR "/assets/") + QLatin1String(language) + "Mirel.hlp");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QByteArray html = shipped.readAll();
        const qsizetype chapter = html.indexOf("<h2><a name=\"editing\">");
        ASSERT_GE(chapter, 0);
        ASSERT_GE(html.indexOf("<a href=\"#editing\">"), 0) << "listed in the contents";
        // The opening tags searched for above are 22 characters long, so the title starts 22 bytes
        // after them and runs up to the closing tag of the link. Changing the text of that search
        // means changing both numbers here.
        const QString title =
            QString::fromUtf8(html.mid(chapter + 22, html.indexOf("</a>", chapter) - chapter - 22));
        // Put into the working folder, where the editor takes its help from, so each turn shows
        // another language.
        dir.Write("Mirel.hlp", html);
        editor->findChild<QAction*>("actionHelp")->trigger();
        auto* viewer = editor->findChild<QTextBrowser*>();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->isVisible());
        // Lets the viewer lay out its text and scroll to the chapter before the text at its top is
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(viewer->cursorForPosition(QPoint(4, 4)).block().text(), title) << "the chapter at the top";
        viewer->close();
        // Carries out the deletion that closing the viewer has left pending, so that the next turn
        // finds its own viewer and not the one just closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Checks the text the editor puts on the clipboard: records written and read back must be equal, a
// table copied from a spreadsheet must be understood, and Copy must take the chosen rows and no
// others.
TEST_F(EditorTest, RowsTravelAsTabSeparatedText)
{
    const Records records = {R("Tabs\tand \"quotes\"?", "=1+1", "-40", "'kept'", ""), R("Plain question?", "a", "b")};
    const QString text = RecordsAsTabText(records);
    // Compares the first line alone. The cell with a tab and quotes is put in quotes with its own
    // quotes doubled, "=1+1" gets an apostrophe so that a spreadsheet does not calculate it, and
    // the empty last answer leaves a tab at the end.
    EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0),
              "\"Tabs\tand \"\"quotes\"\"?\"\t'=1+1\t-40\t'kept'\t") << "formulas guarded, a plain number not";
    // The apostrophe added in front of "=1+1" has to go again on reading, while those that belong
    // to "'kept'" have to stay.
    EXPECT_EQ(RecordsFromTabText(text), records);
    // As a spreadsheet copies them: a header row, columns in another order, a cell with a line break, extra columns.
    const Records pasted = RecordsFromTabText(
        QStringLiteral("Category\tQuestion\tCorrect answer\tWrong 1\tWrong 2\r\nSea\t\"Is the sea\nsalty?\"\tYes\tNo\t\r\n"));
    ASSERT_EQ(pasted.size(), 1u);
    // The header decides which column is which, so the category is passed over. The line break
    // within the question becomes a blank, and the third wrong answer, for which there is no
    // column, is empty.
    EXPECT_EQ(pasted[0], R("Is the sea salty?", "Yes", "No", "", ""));

    Open("q.qtn", FileOf(Numbered(3)));
    Choose({0, 2});
    editor->CopyRecords();
    EXPECT_EQ(RecordsFromTabText(QApplication::clipboard()->text()), (Records{Model().Records()[0], Model().Records()[2]}));
}

// Searches from the current cell onwards through questions and answers, without regard to case,
// and goes round at either end of the table.
TEST_F(EditorTest, FindGoesThroughEveryTextAndWrapsAround)
{
    Open("q.qtn", FileOf(Numbered(3)));
    editor->Table().setCurrentIndex(Model().index(0, 0));
    EXPECT_TRUE(editor->FindNext(QStringLiteral("RIGHT 3")));
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(2, 1));
    // The search starts from row 2, column 1. Nothing after that cell holds the word, so the next
    // match is in the first record.
    EXPECT_TRUE(editor->FindNext(QStringLiteral("number")));
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(0, 0)) << "past the last record it goes on from the first";
    // The second argument turns the search round. From the first cell, going backwards leads to
    // the last record.
    EXPECT_TRUE(editor->FindNext(QStringLiteral("number"), true));
    EXPECT_EQ(editor->Table().currentIndex(), Model().index(2, 0));
    EXPECT_FALSE(editor->FindNext(QStringLiteral("leprechaun")));
}

// Opens a file with mixed encodings, a lone line feed and an incomplete last record. It checks the
// records read, the notes about the file, and that opening has left the file's bytes alone.
TEST_F(EditorTest, ReadsAFileAsTheGameDoesAndLeavesItAsItWas)
{
    // Windows-1252 and UTF-8 lines, a lone line feed, a last record cut short.
    const QByteArray bytes = "Caf\xE9 or tea?\r\nTea\r\nCaf\xE9\r\n\r\n\r\nIs \xC3\xA9 UTF-8?\r\nyes\r\nno\r\n\r\n\r\n"
                             "Line one\nstill one?\r\nA\r\nB";
    Open("mixed.qtn", bytes);
    const QFileInfo before(dir.Path("mixed.qtn"));
    ASSERT_EQ(Model().RecordCount(), 3);
    EXPECT_EQ(Model().Records()[0], R(QString::fromUtf8("Caf\xC3\xA9 or tea?"), "Tea", QString::fromUtf8("Caf\xC3\xA9"), "", ""));
    // The encoding is judged line by line: this line is valid UTF-8 and is read as such, although
    // the two lines that are not make the file count as Windows-1252.
    EXPECT_EQ(Model().Records()[1].question, QString::fromUtf8("Is \xC3\xA9 UTF-8?"));
    // A lone line feed does not end a line, so it stays inside the question. The two answers that
    // the file no longer has are empty.
    EXPECT_EQ(Model().Records()[2], R("Line one\nstill one?", "A", "B", "", ""));
    // The table shows the line feed as a visible arrow, U+21B5, while the record itself keeps the
    // line feed.
    EXPECT_EQ(Model().data(Model().index(2, 0)).toString(), QString::fromUtf8("Line one\xE2\x86\xB5still one?"));
    EXPECT_TRUE(editor->IsWindows1252());
    const QString notes = editor->FileNotes().join('|');
    EXPECT_TRUE(notes.contains("Windows-1252: 2 lines are not valid UTF-8")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("Line 11 (record 3, question) holds a line feed")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("The file ends inside record 3")) << notes.toStdString();
    EXPECT_EQ(editor->windowTitle(), "mixed.qtn[*] - Question Editor");
    EXPECT_FALSE(editor->isWindowModified());

    EXPECT_EQ(dir.Read("mixed.qtn"), bytes);
    EXPECT_EQ(QFileInfo(dir.Path("mixed.qtn")).lastModified(), before.lastModified());
    // No second file may have appeared either, such as a backup or a temporary file.
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files), QStringList({"mixed.qtn"}));
}

// Three cases of opening something that holds no questions: a file that does not exist yet, a
// folder, and a file too short for the game to read.
TEST_F(EditorTest, OpeningWhatIsNoQuestionFile)
{
    // A file to be opens empty and is made by the first save.
    ASSERT_TRUE(editor->OpenFile(dir.Path("new.qtn")));
    EXPECT_EQ(Model().RecordCount(), 0);
    EXPECT_FALSE(dir.Exists("new.qtn"));
    editor->AddRecord();
    Model().setData(Model().index(0, 0), QStringLiteral("A new question?"));
    ASSERT_TRUE(editor->Save());
    // One question and four empty answers still make five lines, as the format requires.
    EXPECT_EQ(dir.Read("new.qtn"), "A new question?\r\n\r\n\r\n\r\n\r\n");

    // A folder is refused and the open document stays.
    QDir(dir.Path(QString())).mkdir("folder.qtn");
    // The refusal comes with a message, and the document opened before stays as it is, with its
    // path and its record.
    EXPECT_FALSE(editor->OpenFile(dir.Path("folder.qtn")));
    EXPECT_EQ(prompts->asked.back(), "told \"folder.qtn\" cannot be opened: a folder, not a file.");
    EXPECT_EQ(editor->FilePath(), dir.Path("new.qtn"));
    EXPECT_EQ(Model().RecordCount(), 1);

    // The game loads nothing from a file of one byte, and neither does the editor.
    Open("tiny.qtn", "x");
    EXPECT_EQ(Model().RecordCount(), 0);
    EXPECT_EQ(editor->FileNotes(), QStringList({"The file has only 1 byte: the game loads no questions from it."}));
}

// Saves a Windows-1252 file twice. As long as its characters exist in that encoding the file keeps
// it; with the first one that does not, the editor asks, and the whole file goes over to UTF-8 or
// is not written at all.
TEST_F(EditorTest, SavesInTheGamesFormatAndTheFilesEncoding)
{
    Open("cp.qtn", "Caf\xE9 or tea?\r\nTea\r\nCaf\xE9\r\n\r\n\r\n");
    // This accented letter exists in Windows-1252, where it is the single byte E8, so the file can
    // be saved without a question.
    Model().setData(Model().index(0, 3), QString::fromUtf8("Cr\xC3\xA8me"));
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(dir.Read("cp.qtn"), "Caf\xE9 or tea?\r\nTea\r\nCaf\xE9\r\nCr\xE8me\r\n\r\n") << "still Windows-1252";
    EXPECT_FALSE(editor->isWindowModified());
    EXPECT_TRUE(editor->FileNotes().isEmpty()) << "what reading the old file met is no longer so";
    EXPECT_TRUE(prompts->asked.isEmpty());

    // A character Windows-1252 does not have: the editor asks, and Cancel writes nothing.
    Model().setData(Model().index(0, 4), QString::fromUtf8("\xC5\x81\xC3\xB3""d\xC5\xBA"));
    prompts->saveUtf8 = false;
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(prompts->asked, QStringList({"utf8 cp.qtn"}));
    EXPECT_EQ(dir.Read("cp.qtn"), "Caf\xE9 or tea?\r\nTea\r\nCaf\xE9\r\nCr\xE8me\r\n\r\n");
    EXPECT_TRUE(editor->isWindowModified());
    prompts->saveUtf8 = true;
    ASSERT_TRUE(editor->Save());
    // Not just the new answer is written in UTF-8: the accented letters that were single bytes
    // before now take two bytes each.
    EXPECT_EQ(dir.Read("cp.qtn"), QString::fromUtf8("Caf\xC3\xA9 or tea?\r\nTea\r\nCaf\xC3\xA9\r\nCr\xC3\xA8me\r\n"
                                                    "\xC5\x81\xC3\xB3""d\xC5\xBA\r\n").toUtf8());
    EXPECT_FALSE(editor->IsWindows1252());

    // What the game loads from it is what the editor showed.
    const GameState st = Loaded("cp.qtn");
    EXPECT_EQ(st.questionCount, 1);
    EXPECT_EQ(st.answers[1][4], QString::fromUtf8("\xC5\x81\xC3\xB3""d\xC5\xBA"));
}

// Save has to take over the text of a cell that is still open. Here the text sits in the line edit
// and has not reached the model when Save is called.
TEST_F(EditorTest, SavingInTheMiddleOfTypingSavesWhatWasTyped)
{
    Open("q.qtn", FileOf(Numbered(2)));
    editor->show();
    editor->Table().edit(Model().index(1, 2));
    auto* cell = editor->Table().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    cell->setText(QStringLiteral("typed, not yet entered"));
    ASSERT_TRUE(editor->Save());
    // Row 1, column 2 of the table is answers[2][2] for the game, which counts both from 1.
    EXPECT_EQ(Loaded("q.qtn").answers[2][2], "typed, not yet entered");
    EXPECT_FALSE(editor->isWindowModified());
}

// Undo from the menu while a cell is being typed in takes back the typing as one step, and the step before it next;
// the typed text never lands in the record after it was undone.
TEST_F(EditorTest, UndoInTheMiddleOfTypingTakesBackTheTyping)
{
    Open("q.qtn", FileOf(Numbered(2)));
    editor->show();
    auto* undo = editor->findChild<QAction*>(QStringLiteral("actionUndo"));
    ASSERT_NE(undo, nullptr);
    // An earlier step that must survive the first undo. Without it, taking back one step too many
    // would go unnoticed.
    ASSERT_TRUE(Model().setData(Model().index(0, 1), QStringLiteral("first change")));
    editor->Table().edit(Model().index(1, 2));
    auto* cell = editor->Table().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    cell->setText(QStringLiteral("typed, not yet entered"));
    // Ends the typing first, which makes it a step of its own, and then takes that step back. The
    // cell is as it was, and the change in the other record stays.
    undo->trigger();
    EXPECT_EQ(Model().Records()[1].answers[1], "wrong a");
    EXPECT_EQ(Model().Records()[0].answers[0], "first change");
    // A closed cell editor is deleted through the event queue. The pending deletions are carried
    // out here so that the search below cannot find an editor that is already closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor->Table().viewport()->findChild<QLineEdit*>(), nullptr) << "the cell's editor is closed";
    // Takes back the change made before the typing. The records are then those of the file, so the
    // window is no longer marked as modified.
    undo->trigger();
    EXPECT_EQ(Model().Records()[0].answers[0], "right 1");
    EXPECT_FALSE(editor->isWindowModified());
}

// The Edit menu's entries name the step they take back or do again, and stand alone when there is none.
TEST_F(EditorTest, UndoAndRedoEntriesNameTheirStep)
{
    Open("q.qtn", FileOf(Numbered(2)));
    auto* undo = editor->findChild<QAction*>(QStringLiteral("actionUndo"));
    auto* redo = editor->findChild<QAction*>(QStringLiteral("actionRedo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo");
    ASSERT_TRUE(Model().setData(Model().index(1, 0), QStringLiteral("Changed question?")));
    // The entry names the record as the user counts it, from 1: row 1 is Record 2.
    EXPECT_EQ(undo->text(), "&Undo Edit Record 2");
    undo->trigger();
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo Edit Record 2");
}

// Saves under a name that contains the very characters Qt uses for the modified mark. The old file
// stays unchanged, the signal gives the new path once, and the title shows the name as it is.
TEST_F(EditorTest, SaveAsWritesTheNewFileAndNamesTheWindowAfterIt)
{
    Open("q.qtn", FileOf(Numbered(2)));
    Model().setData(Model().index(0, 0), QStringLiteral("Changed [*] question?"));
    prompts->savePath = dir.Path("copy [*].qtn");
    QStringList saved;
    QObject::connect(editor.get(), &QuestionEditor::saved, [&saved](const QString& path) { saved << path; });
    ASSERT_TRUE(editor->SaveAs());
    EXPECT_EQ(saved, QStringList({dir.Path("copy [*].qtn")}));
    EXPECT_EQ(dir.Read("q.qtn"), FileOf(Numbered(2)));
    EXPECT_EQ(Loaded("copy [*].qtn").questions[1], "Changed [*] question?");
    // Qt displays a doubled "[*][*]" as a plain "[*]", so the one in the name is doubled, and the
    // single one after the name remains as the place of the mark.
    EXPECT_EQ(editor->windowTitle(), "copy [*][*].qtn[*] - Question Editor") << "a [*] in the name is not the mark";
}

// Goes through the three answers to the question about unsaved changes: Cancel, Save and Discard,
// each for opening another file or closing the window.
TEST_F(EditorTest, ChangesAreNeverDroppedWithoutAsking)
{
    Open("q.qtn", FileOf(Numbered(2)));
    dir.Write("other.qtn", FileOf(Numbered(5)));
    Model().setData(Model().index(0, 0), QStringLiteral("Changed question?"));

    // Cancel: another file is not opened, the window does not close.
    EXPECT_FALSE(editor->OpenFile(dir.Path("other.qtn")));
    editor->show();
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Model().Records()[0].question, "Changed question?");
    EXPECT_EQ(prompts->asked, QStringList({"unsaved q.qtn", "unsaved q.qtn"}));

    // Save, then the other file opens; Discard drops the changes.
    prompts->unsaved = {EditorPrompts::Unsaved::Save};
    // The order matters: the changed records must be in q.qtn before the other file takes their
    // place in the editor.
    EXPECT_TRUE(editor->OpenFile(dir.Path("other.qtn")));
    EXPECT_EQ(Loaded("q.qtn").questions[1], "Changed question?");
    EXPECT_EQ(Model().RecordCount(), 5);
    Model().setData(Model().index(0, 0), QStringLiteral("Dropped?"));
    prompts->unsaved = {EditorPrompts::Unsaved::Discard};
    EXPECT_TRUE(editor->close());
    // other.qtn still has its first bytes, so the change made to it in the editor was dropped and
    // not written on closing.
    EXPECT_EQ(dir.Read("other.qtn"), FileOf(Numbered(5)));
}

// Another program writes the file while the editor has it open: in place, or by writing a new file and renaming it
// over the old one, as most editors save.
void ChangeOnDisk(const ScopedWorkDir& dir, const QString& name, const QByteArray& bytes, bool byRename)
{
    // The two ways differ for a program that watches the file. Written in place, the file stays
    // the same one with new bytes; after a rename, another file stands under the old name, and a
    // watch on the former file can end.
    if (!byRename) {
        dir.Write(name, bytes);
        return;
    }
    dir.Write(name + ".new", bytes);
    // std::rename replaces the target on POSIX systems, whereas QFile::rename refuses when the new
    // name exists.
    ASSERT_EQ(std::rename(QFile::encodeName(dir.Path(name + ".new")).constData(),
                          QFile::encodeName(dir.Path(name)).constData()),
              0);
}

// Lets the event loop run, without spinning, until `done` or a few seconds have passed.
bool Eventually(const std::function<bool()>& done)
{
    // Gives up after five seconds. The condition is tested about every 20 ms and once more at the
    // end, so it is called many times and must not change anything itself.
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        // A nested event loop sleeps until the timer ends it, and in the meantime delivers the
        // notices about changed files that the tests wait for.
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return done();
}

// Another program replaces the file while the editor has changes of its own, and Save has to ask
// before it writes. The cases go through Cancel, Overwrite and Save As. At the end come two saves
// that must not ask, because the contents on disk are what the editor last read or wrote.
TEST_F(EditorTest, AChangeOnDiskIsNeverOverwrittenUnasked)
{
    const QByteArray theirs = FileOf(Numbered(1));
    struct Case {
        const char* name;
        // The scripted answers to the question about the changed file. An empty list counts as
        // Cancel.
        std::deque<EditorPrompts::ChangedOnDisk> answers;
        bool saved;
        QByteArray file;  // q.qtn afterwards; empty: the editor's records
    };
    using Answer = EditorPrompts::ChangedOnDisk;
    for (const Case& c : {Case{"cancel", {}, false, theirs}, Case{"overwrite", {Answer::Overwrite}, true, {}},
                          Case{"save as", {Answer::SaveAs}, true, theirs}}) {
        SCOPED_TRACE(c.name);
        // The Cancel case leaves its change unsaved, so opening the file for the next case would
        // otherwise be refused.
        prompts->unsaved = {EditorPrompts::Unsaved::Discard};
        Open("q.qtn", FileOf(Numbered(3)));
        prompts->asked.clear();
        Model().EditCell(0, 0, QStringLiteral("Mine, typed in the editor?"));
        // Taken before the file is changed from outside: these are the bytes that Overwrite should
        // leave in q.qtn and Save As in other.qtn.
        const QByteArray mine = FileOf(Model().Records());
        ChangeOnDisk(dir, "q.qtn", theirs, false);
        prompts->changedOnDisk = c.answers;
        prompts->savePath = dir.Path("other.qtn");
        EXPECT_EQ(editor->Save(), c.saved);
        EXPECT_EQ(prompts->asked, QStringList({"changed q.qtn"}));
        EXPECT_EQ(dir.Read("q.qtn"), c.file.isEmpty() ? mine : c.file) << "nothing written on cancel";
        EXPECT_EQ(editor->isWindowModified(), !c.saved);
        if (c.answers == std::deque<Answer>{Answer::SaveAs}) {
            EXPECT_EQ(dir.Read("other.qtn"), mine);
            EXPECT_EQ(QFileInfo(editor->FilePath()).fileName(), "other.qtn");
        }
    }

    // A file only touched, or saved by the editor itself, has not changed: no question.
    Open("touched.qtn", FileOf(Numbered(2)));
    Model().EditCell(1, 0, QStringLiteral("Edited question?"));
    // Puts a new file with the same bytes in place of the old one. As no question follows, a new
    // file or a new time does not count as a change; the contents do.
    ChangeOnDisk(dir, "touched.qtn", FileOf(Numbered(2)), true);
    prompts->asked.clear();
    ASSERT_TRUE(editor->Save());
    Model().EditCell(1, 0, QStringLiteral("Edited again?"));
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(prompts->asked, QStringList());
}

// Checks what the editor does by itself when its file changes on disk. With nothing unsaved it
// offers to read the file again; after a refusal it does not repeat the offer but still protects
// the file on saving; with unsaved changes it just reports in the status bar.
TEST_F(EditorTest, AFileChangedOnDiskIsOfferedForReadingAgainWhileNothingIsUnsaved)
{
    editor->show();
    Open("q.qtn", FileOf(Numbered(3)));
    // The second rename shows that the watch was set up again after the first one: a watch tied to
    // the file first opened would miss it.
    for (const bool byRename : {false, true, true}) {
        SCOPED_TRACE(byRename ? "replaced by a rename" : "written in place");
        // One record more in each turn, so the count tells when the new contents have arrived: 4,
        // 5 and then 6. The 6 is still there after the refusal below.
        const int records = Model().RecordCount() + 1;
        prompts->asked.clear();
        ChangeOnDisk(dir, "q.qtn", FileOf(Numbered(records)), byRename);
        EXPECT_TRUE(Eventually([&] { return Model().RecordCount() == records; }))
            << "the watch outlives a replacement of the file";
        EXPECT_EQ(prompts->asked, QStringList({"reload q.qtn"}));
        EXPECT_FALSE(editor->isWindowModified());
    }

    // Declined: the editor keeps what it shows, asks no more about that change, and asks before a save replaces it.
    prompts->reload = false;
    prompts->asked.clear();
    ChangeOnDisk(dir, "q.qtn", FileOf(Numbered(1)), true);
    EXPECT_TRUE(Eventually([&] { return !prompts->asked.isEmpty(); }));
    // Looks at the disk once more by hand. The change already refused must not be offered a second
    // time.
    editor->CheckDisk();
    EXPECT_EQ(prompts->asked, QStringList({"reload q.qtn"}));
    EXPECT_EQ(Model().RecordCount(), 6);
    Model().EditCell(0, 0, QStringLiteral("Mine?"));
    // The refusal was about reading the file, not about replacing it, so the save asks its own
    // question. With no answer set, nothing is written.
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(prompts->asked.last(), "changed q.qtn");

    // With changes unsaved, and for a removed file, the status bar says what happened.
    prompts->asked.clear();
    ChangeOnDisk(dir, "q.qtn", FileOf(Numbered(2)), false);
    EXPECT_TRUE(Eventually([&] { return editor->statusBar()->currentMessage().contains("changed by another"); }));
    QFile::remove(dir.Path("q.qtn"));
    EXPECT_TRUE(Eventually([&] { return editor->statusBar()->currentMessage().contains("removed"); }))
        << editor->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(prompts->asked, QStringList());
    EXPECT_EQ(Model().Records()[0].question, "Mine?");
}

// The editor read just the beginning of this file, so a save would lose the rest. It writes after
// the user has agreed and leaves the file as it was otherwise.
TEST_F(EditorTest, APartlyReadFileIsReplacedOnlyWhenTheUserSaysSo)
{
    // More than the game reads: the budget cuts the file inside a record.
    QByteArray big = FileOf(Numbered(2));
    // Two complete records and then 16 MiB in a single line: the limit of 16 MiB is reached within
    // that line, which is the question of a third record.
    big += QByteArray(16 * 1024 * 1024, 'x');
    Open("big.qtn", big);
    EXPECT_TRUE(editor->FileNotes().front().contains("past the first 16 MiB")) << editor->FileNotes().front().toStdString();
    prompts->savePart = false;
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(QFileInfo(dir.Path("big.qtn")).size(), big.size());
    prompts->savePart = true;
    EXPECT_TRUE(editor->Save());
    EXPECT_LT(QFileInfo(dir.Path("big.qtn")).size(), big.size());
}

// Imports a sheet whose header does not name the columns in a way the window understands, with the
// user's choices made through the dialog's methods. It then checks cancelling and a file of no
// known format.
TEST_F(EditorTest, ImportsASpreadsheetWithTheColumnsTheUserChooses)
{
    Open("q.qtn", FileOf(Numbered(1)));
    dir.Write("sheet.csv", "Wrong;Question;Right\r\nBergen;Capital of Norway?;Oslo\r\nLyon;Capital of France?;Paris\r\n"
                           "x;Why?;y\r\n");
    prompts->importPath = dir.Path("sheet.csv");
    // Stands in for showing the dialog: it receives the window the editor has built, acts on it as
    // the user would, and returns true for OK or false for Cancel.
    prompts->run = [](QDialog& d) {
        auto& dialog = static_cast<ImportDialog&>(d);
        EXPECT_TRUE(dialog.IsSpreadsheet());
        EXPECT_EQ(dialog.Table().delimiter, ';');
        // No header names the correct answer here: the user says the first row is a header and picks the columns.
        dialog.SetHeaderRow(0);
        dialog.SetColumnRole(1, ImportDialog::ColumnRole::Question);
        dialog.SetColumnRole(2, ImportDialog::ColumnRole::Correct);
        dialog.SetColumnRole(0, ImportDialog::ColumnRole::Wrong);
        EXPECT_EQ(dialog.RoleOf(0), ImportDialog::ColumnRole::Wrong) << "the question moved to column 2";
        // The third row has "Why?" as its question and is left out, so two of the three rows are
        // added to the one record already there.
        EXPECT_EQ(dialog.Result().leftOut, 1) << "the game never asks \"Why?\"";
        return true;
    };
    editor->ImportFile();
    ASSERT_EQ(Model().RecordCount(), 3);
    EXPECT_EQ(Model().Records()[1], R("Capital of Norway?", "Oslo", "Bergen", "", ""));
    EXPECT_EQ(Model().Records()[2], R("Capital of France?", "Paris", "Lyon", "", ""));
    editor->UndoStack().undo();
    EXPECT_EQ(Model().RecordCount(), 1) << "an import is one step to undo";

    // Cancelled, nothing is added; a file of no known format is said in one sentence.
    prompts->run = [](QDialog&) { return false; };
    editor->ImportFile();
    EXPECT_EQ(Model().RecordCount(), 1);
    dir.Write("notes.txt", "just some words\r\n");
    prompts->importPath = dir.Path("notes.txt");
    editor->ImportFile();
    EXPECT_EQ(prompts->asked.back(), "told \"notes.txt\" cannot be imported: it is neither a spreadsheet file (CSV or "
                                     "TSV) nor trivia-service JSON nor trivia-archive, Aiken or GIFT text.");
}

// Opens the import window on its own, without the editor's command. The service's JSON has HTML
// entities in its texts, which are decoded, and a question of two answers leaves the last two
// wrong answers empty.
TEST_F(EditorTest, ImportsTriviaServiceJson)
{
    dir.Write("otdb.json", R"({"response_code":0,"results":[{"type":"boolean","question":"Is &quot;Au&quot; gold?",
        "correct_answer":"True","incorrect_answers":["False"]}]})");
    ImportDialog dialog(nullptr, dir.Path("otdb.json"));
    ASSERT_TRUE(dialog.Readable()) << dialog.Error().toStdString();
    EXPECT_FALSE(dialog.IsSpreadsheet());
    EXPECT_EQ(dialog.Records(), Records({R("Is \"Au\" gold?", "True", "False", "", "")}));
}

// What the import window would add from a file, with each record's category and difficulty, and what it reports, are
// what mirel-import makes of the same file by its own reading (the importer's note on a file of two possible
// formats aside, which the window says in its own words).
void ExpectAsTheImporterReadsIt(const ImportDialog& dialog, const QString& path)
{
    // Reads the file a second time, independently of the window, and compares format, records and
    // findings one by one. A failed ASSERT ends this helper and not the calling test. The sizes
    // are compared first because the loop reads both lists by the same index.
    const QuestionImport tool = ImportQuestionFile(path);
    ASSERT_TRUE(tool.ok) << tool.error.toStdString();
    EXPECT_EQ(dialog.Format(), tool.format);
    const QuestionImport& shown = dialog.Result();
    ASSERT_EQ(shown.records.size(), tool.records.size());
    for (size_t k = 0; k < tool.records.size(); ++k) {
        SCOPED_TRACE(tool.records[k].line);
        EXPECT_EQ(shown.records[k].line, tool.records[k].line);
        EXPECT_EQ(shown.records[k].record, tool.records[k].record);
        EXPECT_EQ(shown.records[k].category, tool.records[k].category);
        EXPECT_EQ(shown.records[k].difficulty, tool.records[k].difficulty);
    }
    QStringList reported, said;
    for (const ImportFinding& f : tool.findings)
        if (!(f.line == 0 && f.message.startsWith("read as ")))
            reported << QStringLiteral("%1: %2").arg(f.line).arg(f.message);
    for (const ImportFinding& f : shown.findings)
        said << QStringLiteral("%1: %2").arg(f.line).arg(f.message);
    EXPECT_EQ(said, reported);
    EXPECT_EQ(shown.leftOut, tool.leftOut);
}

QStringList ListItems(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// Aiken and GIFT text are previewed as the other formats are: their records with ticks, a repeat unticked, what the
// reader reports by line, and GIFT's categories, which filter the records and can make a file each.
TEST_F(EditorTest, TheImportWindowShowsAikenAndGiftText)
{
    dir.Write("quiz.gift", "// Rivers and hills of Kestrow\r\n"
                           "$CATEGORY: $course$/top/Rivers\r\n\r\n"
                           "::r1:: Which river runs through Vell? {=Vell Water ~Tine ~Ash}\r\n\r\n"
                           "Write a line on the delta of the Tine. {}\r\n\r\n"
                           "$CATEGORY: Hills\r\n\r\n"
                           "Which hill is the highest? {=Quill Fell ~Mar Knott}\r\n\r\n"
                           "Which river runs through Vell? {=Vell Water ~Marrow}\r\n");
    ImportDialog gift(nullptr, dir.Path("quiz.gift"));
    ASSERT_TRUE(gift.Readable()) << gift.Error().toStdString();
    ExpectAsTheImporterReadsIt(gift, dir.Path("quiz.gift"));
    EXPECT_EQ(gift.Format(), ImportFormat::Gift);
    EXPECT_EQ(gift.findChild<QComboBox*>("importFormat")->currentText(), "GIFT text");
    EXPECT_FALSE(gift.findChild<QWidget*>("importColumns")->isVisibleTo(&gift)) << "no columns to choose";
    ImportPreviewModel& preview = gift.Preview();
    ASSERT_EQ(preview.rowCount(), 3);
    EXPECT_EQ(preview.data(preview.index(0, ImportPreviewModel::Category), Qt::DisplayRole), "Rivers");
    EXPECT_EQ(preview.data(preview.index(1, ImportPreviewModel::Category), Qt::DisplayRole), "Hills");
    EXPECT_FALSE(gift.findChild<QTableView*>("importPreview")->isColumnHidden(ImportPreviewModel::Category));
    EXPECT_EQ(preview.data(preview.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked) << "a repeat";
    const QStringList findings = ListItems(*gift.findChild<QListWidget*>("importFindings"));
    ASSERT_FALSE(findings.isEmpty());
    EXPECT_TRUE(findings.front().startsWith("Line 6: ")) << findings.front().toStdString();
    EXPECT_EQ(gift.findChild<QComboBox*>("importCategory")->count(), 3) << "any, Rivers, Hills";
    gift.SetFilter(QStringLiteral("Hills"), QString());
    // Two records have the category Hills, but the second is the repeat and has no tick, so the
    // filter and the ticks together leave one.
    ASSERT_EQ(gift.Records().size(), 1u);
    EXPECT_EQ(gift.Records().front(), R("Which hill is the highest?", "Quill Fell", "Mar Knott", "", ""));
    EXPECT_TRUE(gift.findChild<QRadioButton*>("importToCategories")->isVisibleTo(&gift));

    // The letter after ANSWER names the correct choice, which moves to the front; the others keep
    // their order. A choice may be written "C)" as well as "C.". The second question has no wrong
    // answer and is left out.
    dir.Write("quiz.txt", "Which river runs through Vell?\r\nA. Tine\r\nB. Vell Water\r\nC) Ash\r\nANSWER: B\r\n\r\n"
                          "What is two and two?\r\nA. four\r\nANSWER: A\r\n");
    ImportDialog aiken(nullptr, dir.Path("quiz.txt"));
    ASSERT_TRUE(aiken.Readable()) << aiken.Error().toStdString();
    ExpectAsTheImporterReadsIt(aiken, dir.Path("quiz.txt"));
    EXPECT_EQ(aiken.Records(), Records({R("Which river runs through Vell?", "Vell Water", "Tine", "Ash", "")}));
    EXPECT_EQ(aiken.Result().leftOut, 1) << "a question without a wrong answer";
    // Aiken text has no categories, so the column for them would be empty and is hidden.
    EXPECT_TRUE(aiken.findChild<QTableView*>("importPreview")->isColumnHidden(ImportPreviewModel::Category));
}

// A file that could be read in two formats is read as the importer reads it, which the window says; the user may
// choose the other, and the choices of that format appear.
TEST_F(EditorTest, TheImportWindowReadsAFileInTheFormatChosen)
{
    // Each question and choice has commas in it, so the text could also be taken for rows of a
    // spreadsheet.
    dir.Write("both.txt", "Which river, of three, runs through Vell?\r\nA. Tine, the long one\r\nB. Vell Water, the short "
                          "one\r\nC. Ash, the old one\r\nANSWER: B\r\n");
    ImportDialog dialog(nullptr, dir.Path("both.txt"));
    ASSERT_TRUE(dialog.Readable()) << dialog.Error().toStdString();
    ExpectAsTheImporterReadsIt(dialog, dir.Path("both.txt"));
    EXPECT_EQ(dialog.Format(), ImportFormat::Aiken);
    auto* findings = dialog.findChild<QListWidget*>("importFindings");
    ASSERT_GT(findings->count(), 0);
    EXPECT_EQ(findings->item(0)->text(), "Read as Aiken text, though it could also be a spreadsheet file (CSV or TSV): "
                                         "another format can be chosen above.");
    EXPECT_FALSE(dialog.findChild<QWidget*>("importColumns")->isVisibleTo(&dialog));

    dialog.SetFormat(ImportFormat::Csv);
    EXPECT_TRUE(dialog.IsSpreadsheet());
    EXPECT_TRUE(dialog.findChild<QWidget*>("importColumns")->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.findChild<QComboBox*>("importFormat")->currentText(), "Spreadsheet file (CSV or TSV)");
    ASSERT_FALSE(dialog.Result().records.empty());
    // Read as a spreadsheet, the first line is cut at its commas, and the question is what stands
    // before the first one.
    EXPECT_EQ(dialog.Result().records.front().record.question, "Which river");
    // The fourth entry of the list is Aiken text, as the next check shows. Choosing it has to
    // bring back the same record as at first, with nothing left from the reading as a spreadsheet.
    dialog.findChild<QComboBox*>("importFormat")->setCurrentIndex(3);  // as the user chooses from the list
    EXPECT_EQ(dialog.Format(), ImportFormat::Aiken);
    EXPECT_EQ(dialog.Records(), Records({R("Which river, of three, runs through Vell?", "Vell Water, the short one",
                                           "Tine, the long one", "Ash, the old one", "")}));
}

// A spreadsheet's header tells what each column holds as it tells the importer; the window shows it column by
// column, and what it adds is what mirel-import would write.
TEST_F(EditorTest, TheImportWindowTellsTheColumnsAsTheImporterDoes)
{
    using Role = ImportDialog::ColumnRole;
    // A classroom sheet: a title above the header, four answers, a time limit, and the correct one by its number
    // or letter; several correct ones, and one that names no answer.
    dir.Write("class.csv", "Class 5b: rivers and hills,,,,,,\r\n"
                           "Question,Answer 1,Answer 2,Answer 3,Answer 4,Time limit,Correct answer(s)\r\n"
                           "Which river runs through Vell?,Tine,Vell Water,Ash,Marrow,20,2\r\n"
                           "Which of these are hills?,Quill Fell,Mar Knott,Vell Water,Ash,30,\"1,2\"\r\n"
                           "Which sea lies east of Kestrow?,Grey Sea,Tarr,Aln,Oss,20,B\r\n"
                           "What is the capital of Kestrow?,Vell,Mar,Quill,Or,20,5\r\n");
    ImportDialog sheet(nullptr, dir.Path("class.csv"));
    ASSERT_TRUE(sheet.Readable()) << sheet.Error().toStdString();
    // Compares with the importer before anything is chosen by hand: what follows changes the roles
    // of the columns, and the two would then differ.
    ExpectAsTheImporterReadsIt(sheet, dir.Path("class.csv"));
    EXPECT_EQ(sheet.findChild<QComboBox*>("importHeaderRow")->currentText(),
              "Line 2: Question, Answer 1, Answer 2, Answer 3,\u2026");
    const std::vector<Role> roles{Role::Question, Role::Choice, Role::Choice, Role::Choice,
                                  Role::Choice,   Role::None,   Role::Correct};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(sheet.RoleOf(c), roles[static_cast<size_t>(c)]) << "column " << c + 1;
    auto* timeLimit = sheet.findChild<QComboBox*>("importColumn(5)");
    // Names of the boxes count the columns from 0, while the accessible name tells the user
    // "Column 6", counted from 1.
    ASSERT_NE(timeLimit, nullptr);
    EXPECT_EQ(timeLimit->currentText(), "Not read");
    EXPECT_EQ(timeLimit->accessibleName(), "Column 6: Time limit");
    EXPECT_TRUE(sheet.findChild<QCheckBox*>("importByKey")->isChecked());
    // Three of the four rows become records: the last one gives 5 as its correct answer, and there
    // are just four to choose from.
    ASSERT_EQ(sheet.Records().size(), 3u);
    EXPECT_EQ(sheet.Records()[0], R("Which river runs through Vell?", "Vell Water", "Tine", "Ash", "Marrow"));
    // "1,2" makes the first two answers correct. The first of them becomes the correct answer, and
    // the second is left out altogether, since as a wrong answer it would be false. That leaves
    // two wrong answers and an empty one.
    EXPECT_EQ(sheet.Records()[1], R("Which of these are hills?", "Quill Fell", "Vell Water", "Ash", ""));
    EXPECT_EQ(sheet.Records()[2], R("Which sea lies east of Kestrow?", "Tarr", "Grey Sea", "Aln", "Oss"));
    // The user's word: the correct answer as it is written, a choice taken as a wrong answer, no header at all.
    sheet.SetAnswersByKey(false);
    // Without the key, the cell is taken as the text of the answer, so the correct answer is the
    // digit itself.
    EXPECT_EQ(sheet.Records()[0].answers[0], "2");
    sheet.SetAnswersByKey(true);
    sheet.SetColumnRole(4, Role::None);
    EXPECT_EQ(sheet.Records()[0], R("Which river runs through Vell?", "Vell Water", "Tine", "Ash", ""));
    EXPECT_TRUE(sheet.Columns().choices == std::vector<int>({1, 2, 3}));
    // There can be just one column for the correct answer: giving the role to column 5 takes it
    // away from column 6.
    sheet.SetColumnRole(5, Role::Correct);
    EXPECT_EQ(sheet.RoleOf(6), Role::None) << "one correct-answer column";
    sheet.SetHeaderRow(-1);
    EXPECT_FALSE(sheet.Table().hasHeader);

    // Answers to choose from beside a correct answer written out, a difficulty and a category, and columns that are
    // not read.
    dir.Write("bank.csv", "id,question,correct_answer,choice_1,choice_2,choice_3,difficulty,Knowledge Category,Topic Focus\r\n"
                          "1,Which river runs through Vell?,Vell Water,Tine,Vell Water,Ash,easy,Geography,Rivers\r\n"
                          "2,Which hill is the highest?,Quill Fell,Mar Knott,Oss Brow,Quill Fell,hard,Geography,Hills\r\n"
                          "3,Who wrote the Kestrow Chronicle?,Aln of Tarr,Mar the Elder,Oss,Aln of Tarr,medium,History,"
                          "Books\r\n");
    ImportDialog bank(nullptr, dir.Path("bank.csv"));
    ASSERT_TRUE(bank.Readable()) << bank.Error().toStdString();
    ExpectAsTheImporterReadsIt(bank, dir.Path("bank.csv"));
    const std::vector<Role> named{Role::None,   Role::Question, Role::Correct,    Role::Choice,  Role::Choice,
                                  Role::Choice, Role::Difficulty, Role::Category, Role::None};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(bank.RoleOf(c), named[static_cast<size_t>(c)]) << "column " << c + 1;
    EXPECT_FALSE(bank.findChild<QCheckBox*>("importByKey")->isChecked());
    ASSERT_EQ(bank.Records().size(), 3u);
    // The correct answer is written out and also stands among the three choices. It is removed
    // from them, so two wrong answers remain and the third is empty.
    EXPECT_EQ(bank.Records()[1], R("Which hill is the highest?", "Quill Fell", "Mar Knott", "Oss Brow", ""));
    ImportPreviewModel& preview = bank.Preview();
    EXPECT_EQ(preview.data(preview.index(2, ImportPreviewModel::Category), Qt::DisplayRole), "History");
    EXPECT_EQ(preview.data(preview.index(2, ImportPreviewModel::Difficulty), Qt::DisplayRole), "medium");
    EXPECT_EQ(bank.findChild<QComboBox*>("importCategory")->count(), 3) << "any, Geography, History";
    bank.SetFilter(QStringLiteral("Geography"), QStringLiteral("hard"));
    EXPECT_EQ(bank.Records().size(), 1u);
    EXPECT_TRUE(bank.findChild<QRadioButton*>("importToCategories")->isVisibleTo(&bank));
    // The topic instead of the category.
    bank.SetFilter(QString(), QString());
    // Giving the category's role to the topic column takes it from column 7, and the records get
    // their categories anew from the topic.
    bank.SetColumnRole(8, Role::Category);
    EXPECT_EQ(bank.RoleOf(7), Role::None);
    EXPECT_EQ(bank.Chosen()[2].category, "Books");

    // Tab goes on from the choices on the left through each column's, in order, though they are made anew.
    QStringList order;
    QWidget* at = bank.findChild<QComboBox*>("importDifficulty");
    for (int k = 0; k < 10; ++k) {
        // The focus chain is a ring of all the window's widgets, also those that Tab does not stop
        // at, such as labels; these are passed over. Ten steps from the difficulty box must give
        // the nine column boxes and then the box for the key.
        do
            at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus));
        order << at->objectName();
    }
    EXPECT_EQ(order, QStringList({"importColumn(0)", "importColumn(1)", "importColumn(2)", "importColumn(3)",
                                  "importColumn(4)", "importColumn(5)", "importColumn(6)", "importColumn(7)",
                                  "importColumn(8)", "importByKey"}));
}

// Checks which records the window leaves unticked by itself and that the user's ticks decide in
// the end. One of the four rows is already in the quiz, and the last repeats the second apart from
// blanks around the question.
TEST_F(EditorTest, TheImportWindowTicksOffRepeatsAndTheUserTicksTheRest)
{
    Open("q.qtn", FileOf({R("Capital of Norway?", "Oslo")}));
    dir.Write("sheet.csv", "Capital of Norway?,Oslo,Bergen\r\nCapital of France?,Paris,Lyon\r\n"
                           "Capital of Spain?,Madrid,Seville\r\n  Capital of France?,Paris,Nice\r\n");
    prompts->importPath = dir.Path("sheet.csv");
    prompts->run = [](QDialog& d) {
        auto& dialog = static_cast<ImportDialog&>(d);
        ImportPreviewModel& preview = dialog.Preview();
        EXPECT_EQ(preview.Repeating(), 2);
        const auto repeats = [&](int row) {
            return preview.data(preview.index(row, ImportPreviewModel::Repeats), Qt::DisplayRole).toString();
        };
        EXPECT_EQ(repeats(0), "already in the quiz");
        EXPECT_EQ(repeats(1), "");
        EXPECT_EQ(repeats(3), "repeats line 2") << "blanks around a question aside";
        EXPECT_EQ(preview.data(preview.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(preview.data(preview.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
        // The user ticks a repeat back on and another one off, as a click on the box does.
        EXPECT_TRUE(preview.setData(preview.index(3, 0), Qt::Checked, Qt::CheckStateRole));
        // Of the four rows, 0 stays off as a repeat, 1 was on from the start, 2 is switched off
        // here, and 3 was switched on above. Rows 1 and 3 are added, so the same question stands
        // in the quiz twice by the user's choice.
        EXPECT_TRUE(preview.setData(preview.index(2, 0), Qt::Unchecked, Qt::CheckStateRole));
        EXPECT_TRUE(dialog.findChild<QLabel*>("importSummary")->text().contains("2 records chosen"));
        return true;
    };
    editor->ImportFile();
    EXPECT_EQ(Questions(Model()), QStringList({"Capital of Norway?", "Capital of France?", "Capital of France?"}));
}

TEST_F(EditorTest, TheImportWindowReadsTheEncodingAndDelimiterChosen)
{
    // Windows-1252 with semicolons; read as a comma file first, every record has one column only.
    dir.Write("sheet.csv", "Caf\xE9 or tea?;Tea;Caf\xE9;Water;Milk\r\nWhich river runs here?;Vell;Tine;Marrow;Ash\r\n");
    ImportDialog dialog(nullptr, dir.Path("sheet.csv"));
    ASSERT_TRUE(dialog.Readable());
    EXPECT_EQ(dialog.Encoding(), InputEncoding::Windows1252) << "shown as detected";
    EXPECT_EQ(dialog.Records().front(), R("Caf\u00E9 or tea?", "Tea", "Caf\u00E9", "Water", "Milk"));
    dialog.SetDelimiter(',');
    // With a comma as the delimiter there is one column, which is the question. The correct answer
    // becomes -1, for none, and the list of wrong answers is empty.
    EXPECT_TRUE(dialog.Columns() == (CsvColumns{0, -1, {}}))
        << "a column the table lacks is none, never the last one in its place";
    EXPECT_NE(dialog.findChild<QComboBox*>("importColumn(0)"), nullptr);
    EXPECT_EQ(dialog.findChild<QComboBox*>("importColumn(1)"), nullptr);
    dialog.SetDelimiter(';');
    EXPECT_EQ(dialog.Records().size(), 2u);
    EXPECT_EQ(dialog.Records().front().answers[3], "Milk");

    // Read in another encoding at the user's word: the same bytes as UTF-8 lose their é.
    dialog.SetEncoding(InputEncoding::Utf8);
    // In Windows-1252 the accented letter is the single byte E9, which is not valid UTF-8 here, so
    // it turns into the replacement character U+FFFD.
    EXPECT_EQ(dialog.Encoding(), InputEncoding::Utf8);
    EXPECT_EQ(dialog.Records().front().question, "Caf\uFFFD or tea?");
    EXPECT_EQ(dialog.Table().delimiter, ';') << "the delimiter chosen stays";
    // No value means that the encoding is detected again, which brings back the first reading.
    dialog.SetEncoding(std::nullopt);
    EXPECT_EQ(dialog.Records().front().question, "Caf\u00E9 or tea?");

    QByteArray utf16("\xFF\xFE");
    // Copies the two bytes of each character as they lie in memory, which on a little-endian
    // machine is the order that the mark FF FE stands for.
    for (const QChar c : QStringLiteral("\u00BFQu\u00E9 tal?;Bien;Mal\r\n"))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    dir.Write("unicode.txt", utf16.mid(2));  // as saved without its byte-order mark
    ImportDialog unicode(nullptr, dir.Path("unicode.txt"));
    ASSERT_TRUE(unicode.Readable()) << unicode.Error().toStdString();
    EXPECT_EQ(unicode.Encoding(), InputEncoding::Utf16) << "found, though no mark says so";
    unicode.SetDelimiter(';');
    ASSERT_EQ(unicode.Records().size(), 1u);
    EXPECT_EQ(unicode.Records().front().question, "\u00BFQu\u00E9 tal?");
}

// An import that would make the quiz longer than the game reads is announced in the window, and
// can go into new files instead. The quiz then stays at its 40 records.
TEST_F(EditorTest, AnImportPastAHundredRecordsIsSaidAndCanBeWrittenAsFilesOf100)
{
    Open("q.qtn", FileOf(Numbered(40)));
    QByteArray sheet;
    for (int k = 1; k <= 250; ++k)
        sheet += "Imported question " + QByteArray::number(k) + "?,right,wrong\r\n";
    dir.Write("trivia.csv", sheet);
    dir.Write("trivia-01.qtn", "taken\r\n");
    prompts->importPath = dir.Path("trivia.csv");
    prompts->run = [](QDialog& d) {
        auto& dialog = static_cast<ImportDialog&>(d);
        const QString summary = dialog.findChild<QLabel*>("importSummary")->text();
        // 40 records in the quiz and 250 in the sheet make 290.
        EXPECT_TRUE(summary.contains("the quiz has 290 records, but the game reads only the first 100"))
            << summary.toStdString();
        dialog.SetWhere(ImportDialog::Destination::Files);
        EXPECT_TRUE(dialog.findChild<QLabel*>("importSummary")->text().contains("3 new question files"));
        return true;
    };
    editor->ImportFile();
    EXPECT_EQ(Model().RecordCount(), 40) << "the quiz is left as it is";
    EXPECT_EQ(dir.Read("trivia-01.qtn"), "taken\r\n") << "no file is replaced";
    for (const auto& [name, count] :
         {std::pair{"trivia 2-01.qtn", 100}, {"trivia 2-02.qtn", 100}, {"trivia 2-03.qtn", 50}})
        EXPECT_EQ(Loaded(name).questionCount, count) << name;
    EXPECT_EQ(Loaded("trivia 2-03.qtn").questions[50], "Imported question 250?");
}

// The editor's writers of several files write them together or not at all: whatever stops one of them, no new file
// remains, every old one is as it was, and the editor says so.
TEST_F(EditorTest, SeveralFilesAreWrittenAllOrNone)
{
    const auto files = [&] { return QDir(dir.Path(QString())).entryList({"*.qtn"}, QDir::Files); };
    Open("quiz.qtn", FileOf(Numbered(3)));
    const QByteArray before = dir.Read("quiz.qtn");
    Records many = Numbered(250);
    // Fifty questions get 400 more characters, at least 20,000 bytes in all, which is over the
    // limit of 16,384 set below. They all fall into the third file, since three records of the
    // quiz stand before them. The first two files hold about 6,000 bytes each.
    for (size_t k = 200; k < many.size(); ++k)
        many[k].question += QString(400, QLatin1Char('x'));  // the third file is the largest by far
    editor->AddRecords(many, QStringLiteral("Add"));
    dir.Write("quiz-02.qtn", "in the way\r\n");
    prompts->split = {EditorPrompts::Split::Parts};
    {
        // The limit holds until the end of this block, so it covers the save and not the files
        // that the test writes later.
        const FileSizeLimit limit(16 * 1024);  // the first two files fit, the third does not
        EXPECT_FALSE(editor->Save());
    }
    EXPECT_EQ(prompts->asked.back(), "told \"quiz-03.qtn\" could not be written: the file would be larger than the "
                                     "system allows. None of the files was written, and those that were there are as "
                                     "they were.");
    EXPECT_EQ(files(), QStringList({"quiz-02.qtn", "quiz.qtn"}));
    // This file had to be replaced by the second part, which would have fitted. It has its old
    // contents because the third part failed.
    EXPECT_EQ(dir.Read("quiz-02.qtn"), "in the way\r\n");
    EXPECT_EQ(dir.Read("quiz.qtn"), before);
    EXPECT_TRUE(editor->isWindowModified()) << "nothing is saved";
    EXPECT_EQ(QFileInfo(editor->FilePath()).fileName(), "quiz.qtn");

    // New files of 100 from an import, into a folder that takes no new file.
    editor->UndoStack().undo();
    QByteArray sheet;
    for (int k = 1; k <= 150; ++k)
        sheet += "Imported question " + QByteArray::number(k) + "?,right,wrong\r\n";
    dir.Write("trivia.csv", sheet);
    prompts->importPath = dir.Path("trivia.csv");
    prompts->run = [](QDialog& d) {
        static_cast<ImportDialog&>(d).SetWhere(ImportDialog::Destination::Files);
        return true;
    };
    {
        const ReadOnlyPath lock(dir.Path(QString()));
        // On some systems the folder can still be written to, and the import would then succeed.
        // The rest of the test is skipped there.
        if (!lock.Active())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        editor->ImportFile();
    }
    EXPECT_EQ(prompts->asked.back(), "told \"trivia-01.qtn\" could not be written: the folder is read-only. None of "
                                     "the files was written, and those that were there are as they were.");
    EXPECT_EQ(files(), QStringList({"quiz-02.qtn", "quiz.qtn"}));

    // A file for each category: the second category's file is too large to be written, and the first is not kept.
    QByteArray json = R"({"response_code":0,"results":[)";
    // Ten short questions of one category and twenty of another with 900 extra characters each.
    // The second file needs more than 18,000 bytes and goes over the limit, while the first would
    // fit.
    for (int k = 1; k <= 30; ++k)
        json += QByteArray(k > 1 ? "," : "") + R"({"category":")" + (k <= 10 ? "Art" : "Science") +
                R"(","type":"boolean","question":"Question )" + QByteArray::number(k) + " " +
                QByteArray(k <= 10 ? 0 : 900, 'y') + R"(?","correct_answer":"True","incorrect_answers":["False"]})";
    dir.Write("otdb.json", json + "]}");
    prompts->importPath = dir.Path("otdb.json");
    prompts->run = [](QDialog& d) {
        static_cast<ImportDialog&>(d).SetWhere(ImportDialog::Destination::Categories);
        return true;
    };
    {
        const FileSizeLimit limit(16 * 1024);
        editor->ImportFile();
    }
    EXPECT_EQ(prompts->asked.back(), "told \"Science.qtn\" could not be written: the file would be larger than the "
                                     "system allows. None of the files was written, and those that were there are as "
                                     "they were.");
    EXPECT_EQ(files(), QStringList({"quiz-02.qtn", "quiz.qtn"}));
    EXPECT_EQ(Model().RecordCount(), 3) << "nor is anything added to the quiz";
}

// Two categories that make the same safe file name get one file each, the second numbered.
TEST_F(EditorTest, CategoriesOfTheSameFileNameGetAFileEach)
{
    // Neither a colon nor a slash is kept in a file name, so "Art: Film" and "Art/Film" both
    // become "Art Film".
    dir.Write("otdb.json", R"({"response_code":0,"results":[
        {"category":"Art: Film","type":"boolean","question":"Is a film art?","correct_answer":"True",
         "incorrect_answers":["False"]},
        {"category":"Art/Film","type":"boolean","question":"Is a still a film?","correct_answer":"False",
         "incorrect_answers":["True"]}]})");
    dir.Write("Art Film 2.qtn", "taken\r\n");
    prompts->importPath = dir.Path("otdb.json");
    prompts->run = [](QDialog& d) {
        static_cast<ImportDialog&>(d).SetWhere(ImportDialog::Destination::Categories);
        return true;
    };
    editor->ImportFile();
    EXPECT_EQ(Loaded("Art Film.qtn").questions[1], "Is a film art?");
    // The second category cannot have the plain name, which the first one has, nor the number 2,
    // which is taken by a file already there, so it gets 3.
    EXPECT_EQ(Loaded("Art Film 3.qtn").questions[1], "Is a still a film?");
    EXPECT_EQ(dir.Read("Art Film 2.qtn"), "taken\r\n");
}

TEST_F(EditorTest, TriviaServiceRecordsShowTheirCategoryAndDifficultyAndFilterByThem)
{
    dir.Write("otdb.json", R"({"response_code":0,"results":[
        {"category":"Science","difficulty":"easy","type":"boolean","question":"Is water wet?",
         "correct_answer":"True","incorrect_answers":["False"]},
        {"category":"History","difficulty":"hard","type":"boolean","question":"Was Rome built in a day?",
         "correct_answer":"False","incorrect_answers":["True"]},
        {"category":"Science","difficulty":"hard","type":"boolean","question":"Is the sun a star?",
         "correct_answer":"True","incorrect_answers":["False"]}]})");
    ImportDialog dialog(nullptr, dir.Path("otdb.json"));
    ASSERT_TRUE(dialog.Readable()) << dialog.Error().toStdString();
    ImportPreviewModel& preview = dialog.Preview();
    EXPECT_EQ(preview.data(preview.index(1, ImportPreviewModel::Category), Qt::DisplayRole), "History");
    EXPECT_EQ(preview.data(preview.index(1, ImportPreviewModel::Difficulty), Qt::DisplayRole), "hard");
    auto* categories = dialog.findChild<QComboBox*>("importCategory");
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->count(), 3) << "any, Science, History";
    dialog.SetFilter(QStringLiteral("Science"), QString());
    EXPECT_EQ(dialog.Records().size(), 2u);
    dialog.SetFilter(QStringLiteral("Science"), QStringLiteral("hard"));
    ASSERT_EQ(dialog.Records().size(), 1u);
    EXPECT_EQ(dialog.Records().front().question, "Is the sun a star?");
    // The filter also works on what the table shows, not just on the records that would be added.
    EXPECT_EQ(dialog.findChild<QTableView*>("importPreview")->model()->rowCount(), 1) << "only those are shown";

    // One new file for each category, named after it with a safe name, never over a file that is there.
    dir.Write("Science.qtn", "taken\r\n");
    Open("quiz.qtn", FileOf(Numbered(2)));
    prompts->importPath = dir.Path("otdb.json");
    prompts->run = [](QDialog& d) {
        static_cast<ImportDialog&>(d).SetWhere(ImportDialog::Destination::Categories);
        return true;
    };
    editor->ImportFile();
    EXPECT_EQ(Model().RecordCount(), 2);
    EXPECT_EQ(dir.Read("Science.qtn"), "taken\r\n");
    EXPECT_EQ(Loaded("Science 2.qtn").questionCount, 2);
    EXPECT_EQ(Loaded("Science 2.qtn").questions[2], "Is the sun a star?");
    EXPECT_EQ(Loaded("History.qtn").questionCount, 1);
}

// Takes questions from a server inside the test all the way into the quiz. The editor runs two
// dialogs one after the other, the one that fetches and then the import window, and the scripted
// function tells them apart by counting its calls.
TEST_F(EditorTest, QuestionsFetchedOnlineAreCheckedInTheImportWindowAndAddedAsOneStep)
{
    TriviaServer server;
    server.SampleBank();
    ASSERT_TRUE(server.Listen());
    editor->SetTriviaService(server.Base(), TriviaFetch::Timing{20, 3000});
    Open("q.qtn", FileOf(Numbered(2)));
    QString repeated;
    int windows = 0;
    prompts->run = [&](QDialog& d) {
        if (++windows == 1) {
            // The online window: the quiz-maker chooses once the list of categories is there, and gets them.
            auto& online = static_cast<frmOnline&>(d);
            QTimer player;
            // The categories arrive while the dialog is running its own event loop, so a timer
            // looks again and again until the list holds more than one entry. It stops itself
            // before choosing, so the questions are asked for once.
            QObject::connect(&player, &QTimer::timeout, [&] {
                if (online.findChild<QComboBox*>("cboCategory")->count() < 2)
                    return;
                player.stop();
                online.ChooseCategory(17);
                online.ChooseAmount(10);
                online.GetQuestions();
            });
            player.start(10);
            // Closes the dialog after ten seconds if nothing has come, so a failure ends the test
            // and does not leave it waiting.
            QTimer::singleShot(10000, &online, &QDialog::reject);
            return online.exec() == QDialog::Accepted;
        }
        // Then the import window, with its checks, on what was fetched.
        auto& dialog = static_cast<ImportDialog&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Add Questions from the Trivia Service: Science & Nature");
        EXPECT_EQ(dialog.Preview().rowCount(), 8);
        EXPECT_EQ(dialog.Preview().data(dialog.Preview().index(0, ImportPreviewModel::Category), Qt::DisplayRole),
                  "Science & Nature");
        dialog.Preview().SetTicked(0, false);
        // Remembers the question of the second row. With the first row unticked it is the first to
        // be added, and must turn up right after the two records of the quiz, in row 2.
        repeated = dialog.Preview().Record(1).record.question;
        return true;
    };
    editor->GetQuestionsOnline();
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(Model().RecordCount(), 2 + 7) << "the unticked one left out";
    EXPECT_EQ(Model().Field(2, 0), repeated);
    EXPECT_EQ(editor->UndoStack().count(), 1);
    EXPECT_EQ(editor->UndoStack().undoText(), "Add 7 Records from the Trivia Service");
    editor->UndoStack().undo();
    EXPECT_EQ(Model().RecordCount(), 2);
}

// Exports as comma-separated and as tab-separated text and reads both back. The contents are
// chosen to be awkward: a formula as an answer, and a question with a comma, quotes and a
// semicolon.
TEST_F(EditorTest, ExportsASpreadsheetThatReadsBackToTheSameRecords)
{
    const Records records = {R("Is 1 + 1 = 2?", "=2", "3", "", ""), R("Comma, \"quote\"; semicolon?", "yes", "no")};
    dir.Write("q.qtn", FileOf(records));
    ASSERT_TRUE(editor->OpenFile(dir.Path("q.qtn")));
    for (const char* name : {"out.csv", "out.tsv"}) {
        prompts->exportPath = dir.Path(name);
        editor->ExportFile();
        // Takes the byte-order mark off first, so that it does not become part of the first cell.
        const CsvTable table = ReadCsv(QString::fromUtf8(dir.Read(name)).remove(QChar(0xFEFF)));
        EXPECT_EQ(table.delimiter, QString(name).endsWith("tsv") ? '\t' : ',');
        const ImportedFile file = CsvRecords(table);
        ASSERT_EQ(file.records.size(), 2u) << name;
        // The answer comes back as it was in the quiz, whatever the export puts in front of it to
        // keep a spreadsheet from calculating it.
        EXPECT_EQ(file.records[0].correct, "=2");
        EXPECT_EQ(file.records[1].question, "Comma, \"quote\"; semicolon?");
    }
    EXPECT_FALSE(editor->isWindowModified());
}

// Each format of the export, chosen by the file's suffix, or by the type of file chosen in the dialog for a name of
// no suffix the editor knows; read back by the importer, each gives the records it holds. A record that Aiken and
// GIFT text cannot hold is left out, and the editor says which.
TEST_F(EditorTest, ExportsToEveryFormatThatReadsBackToTheSameRecords)
{
    const Records records = {
        R("Is 1 + 1 = 2?", "=2", "3", "", ""),
        R("Which of {these} ~ marks # does GIFT: escape?", "all = of them", "~none", "#one", "a:b"),
        R("Who knows the answer here?", "", "a guess", "", ""),
        R("Comma, \"quote\"; semicolon?", "yes", "no"),
        R("Only the correct answer here?", "alone", "", "", ""),
        R("A. looks like a choice?", "ANSWER: B", "B. also", "", ""),
    };
    Open("quiz.qtn", FileOf(records));
    // The records with both a correct and a wrong answer. The spreadsheet formats write all six,
    // but the importer drops the other two on reading, so each format has to give back these four.
    const Records held = {records[0], records[1], records[3], records[5]};
    const QString leftOut = "told 4 records exported to %1. 2 records without a correct answer or a wrong answer "
                            "(records 3, 5) are left out: %2 wants both.";
    struct Case {
        const char* name;
        EditorExport chosen;
        ImportFormat read;
        // Null for the spreadsheet formats, which leave nothing out: the editor then has nothing
        // to tell and reports six records, not four.
        const char* told;  // the format named when records are left out
    };
    for (const Case& c : {
             Case{"out.csv", EditorExport::Gift, ImportFormat::Csv, nullptr},  // the name's suffix counts first
             Case{"out.TSV", EditorExport::Csv, ImportFormat::Csv, nullptr},
             Case{"out.txt", EditorExport::Csv, ImportFormat::Aiken, "Aiken text"},
             Case{"out.gift", EditorExport::Aiken, ImportFormat::Gift, "GIFT text"},
             Case{"out.quiz", EditorExport::Gift, ImportFormat::Gift, "GIFT text"},
             Case{"out", EditorExport::Aiken, ImportFormat::Aiken, "Aiken text"},
         }) {
        SCOPED_TRACE(c.name);
        prompts->asked.clear();
        prompts->exportPath = dir.Path(c.name);
        prompts->exportChosen = c.chosen;
        editor->ExportFile();
        const QuestionImport back = ImportQuestionFile(dir.Path(c.name));
        ASSERT_TRUE(back.ok) << back.error.toStdString();
        EXPECT_EQ(back.format, c.read);
        Records read;
        for (const ImportedQuestion& q : back.records)
            read.push_back(q.record);
        EXPECT_EQ(read, held);
        if (c.told)
            EXPECT_EQ(prompts->asked, QStringList{leftOut.arg(c.name, c.told)});
        else
            EXPECT_TRUE(prompts->asked.isEmpty()) << prompts->asked.join(' ').toStdString();
        EXPECT_TRUE(editor->statusBar()->currentMessage().startsWith(c.told ? "4 records exported" : "6 records "
                                                                                                     "exported"));
    }
    // Four tabs separate the five fields of a line, and there are seven lines: the header and six
    // records.
    EXPECT_EQ(dir.Read("out.TSV").count('\t'), 4 * 7) << "tab-separated";
    // The next export offers the format of the last one.
    editor->ExportFile();
    // The last case chose Aiken text, so that type is offered now, and the suggested name is that
    // of the open quiz with the suffix of that type.
    EXPECT_EQ(prompts->exportOffered, EditorExport::Aiken);
    EXPECT_EQ(QFileInfo(prompts->exportSuggested).fileName(), "quiz.txt");
    EXPECT_FALSE(editor->isWindowModified());

    // With no record that the format holds, nothing is written.
    Open("short.qtn", FileOf({R("Only the correct answer here?", "alone", "", "", "")}));
    prompts->asked.clear();
    prompts->exportPath = dir.Path("short.gift");
    editor->ExportFile();
    EXPECT_EQ(prompts->asked, QStringList{"told Nothing was exported: GIFT text wants a question with a correct answer "
                                          "and a wrong answer, and no record of the quiz has both."});
    EXPECT_FALSE(dir.Exists("short.gift"));
}

// The export's own file dialog: the type of file offered first, and a name that follows the type chosen.
TEST_F(EditorTest, TheExportDialogGivesTheNameTheSuffixOfTheTypeChosen)
{
    // A type of -1 leaves the list as it is. Of the others, 1 is tab-separated text and 3 is GIFT
    // text, by their places in the list.
    struct Case {
        const char* typed;  // typed over the name offered; none: the name offered
        int type;           // the type then chosen in the dialog's list, by its place
        const char* path;
        EditorExport chosen;
    };
    for (const Case& c : {Case{nullptr, -1, "quiz.txt", EditorExport::Aiken},
                          Case{nullptr, 3, "quiz.gift", EditorExport::Gift},
                          Case{nullptr, 1, "quiz.tsv", EditorExport::Tsv},
                          Case{"notes", 3, "notes.gift", EditorExport::Gift},
                          Case{"notes.dat", -1, "notes.dat", EditorExport::Aiken}}) {
        SCOPED_TRACE(c.path);
        EditorPrompts prompts;
        EditorPrompts::ExportTarget target;
        WithModalBox(
            [&] { target = prompts.AskExportPath(editor.get(), dir.Path("quiz.txt"), EditorExport::Aiken); },
            [&](QWidget* box) {
                auto* dialog = qobject_cast<QFileDialog*>(box);
                ASSERT_NE(dialog, nullptr);
                // Names that Qt gives to the parts of its own file dialog. A dialog of the system
                // would not have them, so the checks below would fail there.
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
                ASSERT_NE(name, nullptr);
                ASSERT_NE(types, nullptr);
                EXPECT_EQ(name->text(), "quiz.txt");
                EXPECT_EQ(types->currentText(), "Aiken text, for learning platforms (*.txt)");
                if (c.typed)
                    name->setText(c.typed);
                if (c.type >= 0) {
                    // Setting the index from code does not send the signals that a choice by the
                    // user sends, so both are sent by hand afterwards. The dialog and the prompts
                    // may react to either.
                    types->setCurrentIndex(c.type);
                    // As the user's choice does.
                    emit types->activated(c.type);
                    emit types->textActivated(types->currentText());
                }
                // QFileDialog makes accept() protected, while it is public in QDialog. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();  // as its Save button does
            },
            "the export's file dialog");
        EXPECT_EQ(target.path, dir.Path(c.path));
        EXPECT_EQ(target.chosen, c.chosen);
    }
}

// Checks which file the editor would open by itself in a given folder: the one named in the
// settings, or mirel.qtn where the settings are absent or give none.
TEST(CurrentQuestionFile, IsTheFileTheGameWouldPlayHere)
{
    struct Case {
        const char* settings;
        const char* file;
    };
    for (const Case& c : {Case{nullptr, "mirel.qtn"}, Case{"quiz: other.qtn\r\n", "other.qtn"},
                          // The game stops reading at a logo it cannot load, and so does the editor.
                          Case{"logo: missing.bmp\r\nquiz: after.qtn\r\n", "mirel.qtn"}}) {
        // A new working folder for each case, so the settings of one do not reach the next. The
        // settings and the name returned are relative to that folder.
        ScopedWorkDir dir;
        if (c.settings)
            dir.Write("Mirel.ini", c.settings);
        EXPECT_EQ(CurrentQuestionFile(), c.file) << (c.settings ? c.settings : "no settings file");
    }
}

// Goes through the menus and requires an access key for each entry, different from the others in
// the same menu. The list of keys starts anew with each menu, since the same key may be used in
// two of them.
TEST_F(EditorTest, EveryCommandIsReachableByKeyboardAndEveryControlNamed)
{
    for (QAction* menu : editor->menuBar()->actions()) {
        EXPECT_TRUE(menu->text().contains('&')) << menu->text().toStdString();
        QStringList keys;
        for (QAction* action : menu->menu()->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            ASSERT_GE(amp, 0) << text.toStdString() << " has no access key";
            // The character after the "&" is the access key. It is put in lower case because the
            // keyboard makes no difference between "S" and "s" there.
            const QString key = text.mid(amp + 1, 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " shares its access key in its menu";
            keys << key;
        }
    }
    for (const char* name : {"records", "findings", "findText"})
        EXPECT_FALSE(editor->findChild<QWidget*>(name)->accessibleName().isEmpty()) << name;
}
}  // namespace
