// The import readers as the question editor uses them: the spreadsheet reader's delimiter, rows, lines, header and
// a column choice of the user's; HTML character references; what the trivia-service JSON and trivia-archive readers
// make of odd files; recognising a format from content; and the cleaning of every imported text.

#include "engine/ImportRules.h"
#include "engine/QuestionImport.h"
#include "store/CsvHeader.h"
#include "store/ExportPlatform.h"
#include "store/HtmlEntities.h"
#include "store/ImportAiken.h"
#include "store/ImportCsv.h"
#include "store/ImportFormat.h"
#include "store/ImportGift.h"
#include "store/ImportInput.h"
#include "store/ImportTriviaArchive.h"
#include "store/ImportTriviaJson.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(ImportCsv, DetectsTheDelimiterThatSplitsRowsIntoRecords)
{
    struct Case {
        const char* text;
        char delimiter;
    };
    for (const Case& c : {
             Case{"Capital of Peru?,Lima,Quito,Bogota\r\nCapital of Chile?,Santiago,Lima,Quito\r\n", ','},
             // Every question has one comma: the commas split each row evenly too, but into too few cells.
             Case{"Who wrote Faust, part one?;Goethe;Schiller\nWhich city, in 1989, lost its wall?;Berlin;Rome\n", ';'},
             Case{"What is 1,000 plus 1?\t1,001\t1,000\r\nWhat is 2,000 plus 2?\t2,002\t2,000\r\n", '\t'},
             // A header decides, even when the rows below split more evenly otherwise.
             Case{"question;correct;wrong\r\na,b;c,d;e,f\r\n", ';'},
             // Quoted delimiters do not count.
             Case{"\"a;b;c;d\",x,y\r\n\"e;f;g;h\",x,y\r\n", ','},
             Case{"Just some words\nand some more\n", 0},
         }) {
        EXPECT_EQ(DetectCsvDelimiter(U(c.text)), c.delimiter) << c.text;
    }
}

TEST(ImportCsv, RowsKnowTheLineTheyBeginOn)
{
    const CsvTable table =
        ReadCsv(U("Question,Correct answer,Wrong answer 1\r\n\r\n\"Two\nlines?\",yes,no\rnext row,\"a\r\nb\",c\n"
                  "  \n last row , x ,\" y \""));
    EXPECT_EQ(table.delimiter, ',');
    EXPECT_TRUE(table.hasHeader);
    ASSERT_EQ(table.rows.size(), 4u);
    const std::vector<qint64> lines{table.rows[0].line, table.rows[1].line, table.rows[2].line, table.rows[3].line};
    EXPECT_EQ(lines, (std::vector<qint64>{1, 3, 5, 8}));
    EXPECT_EQ(table.rows[1].cells, QStringList({"Two\nlines?", "yes", "no"}));
    EXPECT_EQ(table.rows[2].cells, QStringList({"next row", "a\r\nb", "c"}));
    // Blanks outside quotes go; inside them they stay.
    EXPECT_EQ(table.rows[3].cells, QStringList({"last row", "x", " y "}));
    EXPECT_EQ(table.columnCount, 3);
    EXPECT_TRUE(table.findings.empty());
}

TEST(ImportCsv, AQuoteThatNeverClosesIsReported)
{
    const CsvTable table = ReadCsv(U("One question?,yes,no\n\"Unclosed question?,yes,no\nThird question?,yes,no\n"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].cells.value(0), "Unclosed question?,yes,no\nThird question?,yes,no\n");
    ASSERT_EQ(table.findings.size(), 1u);
    EXPECT_EQ(table.findings[0].line, 2);
    EXPECT_EQ(table.findings[0].message, "a quoted field that begins in this row is never closed: everything up to "
                                         "the end of the file is in it");
}

TEST(ImportCsv, HeaderNamesTheColumns)
{
    struct Case {
        QStringList cells;
        std::optional<CsvColumns> columns;
    };
    // question, correct, wrong, answer columns, by key (decided by the rows, never by the header), category,
    // difficulty
    for (const Case& c : {
             Case{{"Question", "Correct answer", "Wrong answer 1", "Wrong answer 2", "Wrong answer 3"},
                  CsvColumns{0, 1, {2, 3, 4}, {}, false, -1, -1}},
             Case{{"Category", "INCORRECT_ANSWER", "question", "Answer", "wrong-2", "Difficulty", "incorrect #3"},
                  CsvColumns{2, 3, {1, 4, 6}, {}, false, 0, 5}},
             Case{{" Right answer ", "Question:", "wrong1", "Wrong 2"}, CsvColumns{1, 0, {2, 3}, {}, false, -1, -1}},
             // A public collection: the choices are the wrong answers beside a correct one; a category with other
             // words around it, and the better of two names for one.
             Case{{"id", "question", "correct_answer", "choice_1", "choice_2", "choice_3", "difficulty",
                   "Knowledge Category", "Topic Focus"},
                  CsvColumns{1, 2, {}, {3, 4, 5}, false, 7, 6}},
             // The classroom sheet: notes after the names, answers by number, a plural "(s)".
             Case{{"Question - max 120 characters", "Answer 1 - max 75 characters", "Answer 2 - max 75 characters",
                   "Answer 3 - max 75 characters", "Answer 4 - max 75 characters",
                   "Time limit (sec) \u2013 5, 10, 20, 30, 60, 90, 120, or 240 secs",
                   "Correct answer(s) - choose at least one"},
                  CsvColumns{0, 6, {}, {1, 2, 3, 4}, false, -1, -1}},
             Case{{"question", "option1", "option2", "option3", "option4", "correct option"},
                  CsvColumns{0, 5, {}, {1, 2, 3, 4}, false, -1, -1}},
             Case{{"Question", "Option B", "Option A", "Answer"}, CsvColumns{0, 3, {}, {2, 1}, false, -1, -1}},
             // Known columns that are no answers, and a name that only begins like one.
             Case{{"Prompt", "Key", "Distractor 1", "Distractor 2", "Explanation", "Points", "Image", "Answer notes"},
                  CsvColumns{0, 1, {2, 3}, {}, false, -1, -1}},
             // "Incorrect answers" standing over three columns.
             Case{{"Question", "Correct", "Incorrect answers", "", "", "Level"},
                  CsvColumns{0, 1, {2, 3, 4}, {}, false, -1, 5}},
             // German, French and Spanish, accents or none; wrong answers in the order of their numbers.
             Case{{"Frage", "Richtige Antwort", "Falsche Antwort 1", "Falsche Antwort 2", "Kategorie",
                   "Schwierigkeit"},
                  CsvColumns{0, 1, {2, 3}, {}, false, 4, 5}},
             Case{{"\u00c9nonc\u00e9", "Bonne r\u00e9ponse", "Mauvaise reponse 2", "Mauvaise r\u00e9ponse 1",
                   "Th\u00e8me"},
                  CsvColumns{0, 1, {3, 2}, {}, false, 4, -1}},
             Case{{"Pregunta", "Respuesta 1", "Respuesta 2", "Respuesta correcta", "Categor\u00eda"},
                  CsvColumns{0, 3, {}, {1, 2}, false, 4, -1}},
             // Italian, Brazilian Portuguese, Dutch and Polish, whose "ł" has no letter without its stroke.
             Case{{"Domanda", "Risposta corretta", "Risposta errata 1", "Risposta errata 2", "Difficolt\u00e0"},
                  CsvColumns{0, 1, {2, 3}, {}, false, -1, 4}},
             Case{{"Quest\u00e3o", "Alternativa A", "Alternativa B", "Gabarito", "Disciplina"},
                  CsvColumns{0, 3, {}, {1, 2}, false, 4, -1}},
             Case{{"Vraag", "Juiste antwoord", "Foute antwoorden", "", "Onderwerp", "Nummer"},
                  CsvColumns{0, 1, {2, 3}, {}, false, 4, -1}},
             Case{{"Pytanie", "Prawid\u0142owa odpowied\u017a", "B\u0142\u0119dna odpowied\u017a 1", "Kategoria",
                   "Poziom trudno\u015bci"},
                  CsvColumns{0, 1, {2}, {}, false, 3, 4}},
             Case{{"Question", "Option A", "Option B"}, std::nullopt},
             Case{{"What is the capital of France?", "Paris", "Rome"}, std::nullopt},
         }) {
        EXPECT_EQ(ColumnsFromHeader(c.cells), c.columns) << c.cells.join(',').toStdString();
    }

    // A first row that names only the question is still not a record; the columns then go by position.
    const CsvTable table = ReadCsv(U("Question,Option A,Option B\r\nWhich is red?,Cherry,Lime\r\n"));
    EXPECT_TRUE(table.hasHeader);
    EXPECT_EQ(table.columns, ColumnsByPosition(3));
    ASSERT_EQ(table.findings.size(), 1u);
    EXPECT_EQ(table.findings[0].line, 1);
    EXPECT_EQ(CsvRecords(table).records.size(), 1u);
}

// A title and instructions above the header are no records; what the header names goes with each record.
TEST(ImportCsv, TheHeaderMayStandBelowATitle)
{
    const CsvTable table = ReadCsv(U("My quiz,,,,\r\nFill in one question a row.,,,,\r\n,,,,\r\n"
                                     "Question,Correct,Wrong,Category,Difficulty\r\n"
                                     "Which metal is Au?,Gold,Silver,Science,easy\r\n"));
    EXPECT_TRUE(table.hasHeader);
    EXPECT_EQ(table.headerRow, 3);
    EXPECT_EQ(table.columns, (CsvColumns{0, 1, {2}, {}, false, 3, 4}));
    const ImportedFile file = CsvRecords(table);
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].line, 5);
    EXPECT_EQ(file.records[0].question, "Which metal is Au?");
    EXPECT_EQ(file.records[0].category, "Science");
    EXPECT_EQ(file.records[0].difficulty, "easy");
    EXPECT_TRUE(file.findings.empty());
}

// Whether the correct answer names an answer column by number or letter is told by the rows: when every one of them
// reads as such.
TEST(ImportCsv, CorrectAnswersByNumberOrLetterOrText)
{
    struct Case {
        const char* text;
        bool byKey;
    };
    for (const Case& c : {
             Case{"Question,Answer 1,Answer 2,Correct\nA first question?,x,y,2\nA second question?,x,y,b\n", true},
             Case{"Question,Answer 1,Answer 2,Correct\nA first question?,x,y,\"1, 2\"\n", true},
             // One answer of text is enough: the correct answers are texts, and 2 is one of them.
             Case{"Question,Answer 1,Answer 2,Correct\nHow much is 1+1?,2,3,2\nWhat is red?,Sky,Cherry,Cherry\n", false},
             // A number past the answers names none of them.
             Case{"Question,Answer 1,Answer 2,Correct\nHow many legs has a spider?,6,10,8\n", false},
         }) {
        EXPECT_EQ(ReadCsv(U(c.text)).columns.byKey, c.byKey) << c.text;
    }
    struct Keys {
        const char* cell;
        int choices;
        std::vector<int> keys;
    };
    for (const Keys& k : {Keys{"2", 4, {2}}, Keys{" c ", 4, {3}}, Keys{"1,3", 4, {1, 3}}, Keys{"A; d", 4, {1, 4}},
                          Keys{"3 and 1 and 3", 4, {3, 1}}, Keys{"B oraz D", 4, {2, 4}}, Keys{"5", 4, {}},
                          Keys{"E", 4, {}}, Keys{"E", 5, {5}}, Keys{"0", 4, {}},
                          Keys{"Paris", 4, {}}, Keys{"", 4, {}}, Keys{"1.5", 4, {}}}) {
        EXPECT_EQ(AnswerKeys(U(k.cell), k.choices), k.keys) << k.cell;
    }
}

TEST(ImportCsv, RecordsFollowTheColumnsTheUserChose)
{
    const CsvTable table = ReadCsv(U("Geography;Rome;Which city is the capital of Italy?;Milan;Naples\n;;;;\n"));
    EXPECT_FALSE(table.hasHeader);
    const ImportedFile file = CsvRecords(table, CsvColumns{2, 1, {4, 0, 7}}, false);
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.records.size(), 1u);  // a row of empty cells is no record
    const ImportedRecord& r = file.records[0];
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.question, "Which city is the capital of Italy?");
    EXPECT_EQ(r.correct, "Rome");
    EXPECT_EQ(r.wrong, QStringList({"Naples", "Geography", ""}));  // a column past the row is empty
}

// What ReadCsvRecords hands over row by row, collected.
struct Streamed final : ImportReceiver {
    ImportedFile file;
    void Record(ImportedRecord&& record) override { file.records.push_back(std::move(record)); }
    void Finding(ImportFinding&& finding) override { file.findings.push_back(std::move(finding)); }
};

// Read straight from its UTF-8 without keeping the rows, a file gives the records and findings of the table reader.
TEST(ImportCsv, ReadingRowByRowGivesWhatTheTableGives)
{
    for (const char* text : {
             "Question,Correct answer,Wrong answer 1\r\n\r\n\"Two\nlines?\",yes,no\rnext row,\"a\r\nb\",c\n  \n last ,x,y",
             "Question,Option A,Option B\r\nWhich is red?,Cherry,Lime\r\n",
             "Who wrote Faust?;Goethe;Schiller\n;;;\nA second question?;yes;no;maybe;never;'=1+1\n",
             "One question?,yes,no\n\"Unclosed question?,yes,no\nThird question?,yes,no\n",
             "\"Only an unclosed quote",
             "Category\tWrong 1\tQuestion\tCorrect\r\nSpace\tMars\tWhich planet is the largest?\tJupiter\r\n",
             "Title\n\nQuestion,Answer 1,Answer 2,Answer 3,Correct\nFirst one?,a,b,c,2\nSecond one?,a,b,c,\"1,3\"\n"
             "Third one?,a,b,c,7\n",
         }) {
        const CsvTable table = ReadCsv(U(text));
        const ImportedFile whole = CsvRecords(table);
        Streamed streamed;
        ReadCsvRecords(QByteArray(text), 0, streamed);
        ASSERT_EQ(streamed.file.records.size(), whole.records.size()) << text;
        for (size_t k = 0; k < whole.records.size(); ++k) {
            const ImportedRecord& a = streamed.file.records[k];
            const ImportedRecord& b = whole.records[k];
            EXPECT_EQ(a.line, b.line) << text;
            EXPECT_EQ(a.question, b.question) << text;
            EXPECT_EQ(a.correct, b.correct) << text;
            // The table gives each record as many wrong answers as its widest row has columns; the empty ones past
            // a row's end are no answers.
            EXPECT_EQ(a.wrong, b.wrong.mid(0, a.wrong.size())) << text;
            EXPECT_TRUE(std::all_of(b.wrong.begin() + a.wrong.size(), b.wrong.end(),
                                    [](const QString& w) { return w.isEmpty(); }))
                << text;
        }
        ASSERT_EQ(streamed.file.findings.size(), whole.findings.size()) << text;
        for (size_t k = 0; k < whole.findings.size(); ++k) {
            EXPECT_EQ(streamed.file.findings[k].line, whole.findings[k].line) << text;
            EXPECT_EQ(streamed.file.findings[k].message, whole.findings[k].message) << text;
        }
    }
}

TEST(HtmlEntities, DecodesEveryKindOfCharacterReference)
{
    struct Case {
        const char* html;
        const char* text;
    };
    for (const Case& c : {
             Case{"Who&#039;s &quot;the&quot; one?", "Who's \"the\" one?"},
             Case{"&eacute;&Uuml;&szlig;&hellip;&mdash;&rsquo;&euro;", "\u00e9\u00dc\u00df\u2026\u2014\u2019\u20ac"},
             Case{"&#x2014;&#X41;&#8364;&#x1F600;", "\u2014A\u20ac\U0001F600"},
             // Names of HTML5 only, and one that stands for two characters.
             Case{"&NotNestedGreaterGreater;&bigstar;&fjlig;", "\u2aa2\u0338\u2605fj"},
             // Legacy names need no semicolon; numbers out of range become U+FFFD, 0x80 to 0x9F read as
             // Windows-1252, as browsers do.
             Case{"AT&ampT &copy 2020 &#0; &#x80; &#150;", "AT&T \u00a9 2020 \ufffd \u20ac \u2013"},
             Case{"&bogus; & &amp;amp; &#; &#x;", "&bogus; & &amp; &#; &#x;"},
             // Markup is text here: nothing is taken out.
             Case{"<b>bold</b> &lt;/textarea&gt;<script>x</script>", "<b>bold</b> </textarea><script>x</script>"},
             Case{"no references at all", "no references at all"},
         }) {
        EXPECT_EQ(DecodeHtmlEntities(U(c.html)), U(c.text)) << c.html;
    }
}

TEST(ImportTriviaJson, FindsTheLineOfEachResult)
{
    const ImportedFile file = ReadTriviaJson(U(R"({
  "response_code": 0,
  "note": {"results": [1, 2, 3]},
  "results": [
    {"type": "multiple", "question": "First question?", "correct_answer": "a",
     "incorrect_answers": ["b", "c", "d"], "category": "Science &amp; Nature", "difficulty": "hard"},
    {"type": "boolean", "question": "Second \"question\", with [brackets] {and} braces?",
     "correct_answer": "False"},
    "not a question",
    {"type": "text", "question": "Third question?", "correct_answer": "x"}
  ]
})"));
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(file.records[0].line, 5);
    EXPECT_EQ(file.records[1].line, 7);
    // The category and difficulty travel with the record, decoded like its texts.
    EXPECT_EQ(file.records[0].category, "Science & Nature");
    EXPECT_EQ(file.records[0].difficulty, "hard");
    EXPECT_EQ(file.records[1].category, "");
    // A true/false question without its list of wrong answers has the other one.
    EXPECT_EQ(file.records[1].wrong, QStringList({"True"}));
    EXPECT_EQ(file.leftOut, 2);
    ASSERT_EQ(file.findings.size(), 2u);
    EXPECT_EQ(file.findings[0].line, 9);
    EXPECT_EQ(file.findings[0].message, "result 3 is not a question (not a JSON object): it is left out");
    EXPECT_EQ(file.findings[1].line, 10);
    EXPECT_EQ(file.findings[1].message,
              "result 4 is of the type \"text\", neither \"multiple\" nor \"boolean\": it is left out");
}

TEST(ImportTriviaJson, FilesThatHoldNoQuestions)
{
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({"response_code": 1, "results": []})",
                  "the trivia service answered with response code 1 (the service has not enough questions for the "
                  "request): the file holds no questions"},
             Case{R"({"response_code": 5})",
                  "JSON, but not from a trivia service: it has no \"results\" list of questions"},
             Case{R"([{"question": "Where?"}])",
                  "JSON, but not from a trivia service: it has no \"results\" list of questions"},
             Case{"{\"results\": [\n{\"question\": \"Why\"]}", "not valid JSON: unterminated object on line 2"},
         }) {
        const ImportedFile file = ReadTriviaJson(U(c.json));
        EXPECT_FALSE(file.ok) << c.json;
        EXPECT_EQ(file.error, U(c.error)) << c.json;
    }
}

TEST(ImportTriviaJson, ReadsTheServicesBase64Encoding)
{
    // {"type":"multiple","question":"Caf&eacute; in French?","correct_answer":"Coffee","incorrect_answers":["Tea"]}
    // with every text in base64: references are not decoded, they are plain text there.
    const ImportedFile file = ReadTriviaJson(
        U(R"({"response_code":0,"results":[{"type":"bXVsdGlwbGU=","question":"Q2FmJmVhY3V0ZTsgaW4gRnJlbmNoPw==",)"
          R"("correct_answer":"Q29mZmVl","incorrect_answers":["VGVh"],"category":"RHJpbmtz"}]})"));
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].question, "Caf&eacute; in French?");
    EXPECT_EQ(file.records[0].correct, "Coffee");
    EXPECT_EQ(file.records[0].wrong, QStringList({"Tea"}));
    EXPECT_EQ(file.records[0].category, "Drinks");
}

TEST(ImportTriviaArchive, ReportsWhatItCannotPlace)
{
    const ImportedFile file = ReadTriviaArchive(U("Trivia collection, part 7\r\n"
                                                  "#Q Which planet is red?\r\n^ mars\r\nA Venus\r\nB Mars\r\n"
                                                  "stray words\r\n^ Venus\r\n\r\n"
                                                  "#Q No correct answer given?\r\nA One\r\nB Two\r\n"
                                                  "#Q Where is Timbuktu?\r\n^ Mali\r\nA Niger\r\nB Chad\r\n"));
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.records.size(), 1u);
    // No choice has the exact text of the "^" line: the one that differs only in case is correct.
    EXPECT_EQ(file.records[0].question, " Which planet is red?");
    EXPECT_EQ(file.records[0].correct, " Mars");
    EXPECT_EQ(file.records[0].wrong, QStringList({" Venus"}));
    EXPECT_EQ(file.leftOut, 2);
    std::vector<std::pair<qint64, QString>> findings;
    for (const ImportFinding& f : file.findings)
        findings.emplace_back(f.line, f.message);
    // The question of the record without a "^" line runs on over its choices: nothing tells them apart there.
    EXPECT_EQ(findings,
              (std::vector<std::pair<qint64, QString>>{
                  {1, "text before the first \"#Q\" line is ignored"},
                  {6, "neither a choice (\"A ...\") nor a new question (\"#Q ...\"): this line is ignored"},
                  {7, "a second \"^\" line in one record is ignored"},
                  {9, "no \"^\" line gives the correct answer: \"No correct answer given? A One B Two\" is left out"},
                  {12, "the correct answer \"Mali\" is none of the choices: \"Where is Timbuktu?\" is left out"}}));
}

// A record as a reader gives it, and a finding, for comparing whole files at once.
struct Rec {
    qint64 line;
    QString question, correct;
    QStringList wrong;
    QString category = {};
    friend bool operator==(const Rec& a, const Rec& b)
    {
        return a.line == b.line && a.question == b.question && a.correct == b.correct && a.wrong == b.wrong &&
               a.category == b.category;
    }
};
void PrintTo(const Rec& r, std::ostream* os)
{
    *os << r.line << ": " << r.question.toStdString() << " | " << r.correct.toStdString() << " | "
        << r.wrong.join(" / ").toStdString() << " [" << r.category.toStdString() << "]";
}
using Said = std::vector<std::pair<qint64, QString>>;

std::vector<Rec> RecordsOf(const ImportedFile& file)
{
    std::vector<Rec> out;
    for (const ImportedRecord& r : file.records)
        out.push_back({r.line, r.question, r.correct, r.wrong, r.category});
    return out;
}

Said FindingsOf(const ImportedFile& file)
{
    Said out;
    for (const ImportFinding& f : file.findings)
        out.emplace_back(f.line, f.message);
    return out;
}

TEST(ImportAiken, ChoicesWithFullStopsOrBracketsAndTheAnswersLetter)
{
    const ImportedFile file = ReadAiken(U("Which planet is the largest?\nA. Mars\nB. Jupiter\nC. Venus\nANSWER: B\n\n"
                                          "What colour is chlorophyll?\r\nA) Red\r\nB) Green\r\nanswer:  a\r\n"
                                          "Which of these is a prime number,\nwhen all is said?\nA. 4\nB. 6\nC. 7\n"
                                          "D. 8\nE. 9\nANSWER: C\n"));
    ASSERT_TRUE(file.ok);
    // A record may begin right after an answer line; the question runs on until the first choice.
    EXPECT_EQ(RecordsOf(file), (std::vector<Rec>{{1, "Which planet is the largest?", "Jupiter", {"Mars", "Venus"}},
                                                 {7, "What colour is chlorophyll?", "Red", {"Green"}},
                                                 {11, "Which of these is a prime number,\nwhen all is said?", "7",
                                                  {"4", "6", "8", "9"}}}));
    EXPECT_TRUE(file.findings.empty());
    EXPECT_EQ(file.leftOut, 0);
}

TEST(ImportAiken, ReportsRecordsItCannotMakeSenseOf)
{
    const ImportedFile file = ReadAiken(U("A question without an answer line?\nA. One\nB. Two\n\n"
                                          "A question whose answer is no choice?\nA. One\nB. Two\nANSWER: C\n\n"
                                          "A question without choices?\nANSWER: A\n\n"
                                          "What is two plus two?\nA. 4\nsome stray words\nB. 5\nANSWER: A\n"));
    EXPECT_EQ(RecordsOf(file), (std::vector<Rec>{{13, "What is two plus two?", "4", {"5"}}}));
    EXPECT_EQ(file.leftOut, 3);
    EXPECT_EQ(FindingsOf(file),
              (Said{{1, "no \"ANSWER:\" line gives the letter of the correct choice: \"A question without an answer "
                        "line?\" is left out"},
                    {5, "the answer C is none of the choices: \"A question whose answer is no choice?\" is left out"},
                    {10, "no choices (\"A. ...\") follow the question: \"A question without choices?\" is left out"},
                    {15, "neither a choice (\"A. ...\") nor the answer (\"ANSWER: A\"): this line is ignored"}}));
}

TEST(ImportGift, MultipleChoiceAndTrueFalseWithEveryEscape)
{
    const ImportedFile file = ReadGift(U(
        "// A comment, and one more\n// line of it.\n"
        "$CATEGORY: $course$/top/Science/Physics\n\n"
        "::Light:: What travels at c\\: 299 792 km/s? {=Light #Right! ~Sound #No. ~A \\~wave\\~}\n\n"
        "::Escapes::Which signs does GIFT escape? {\n"
        "  =\\~ \\= \\# \\{ \\} \\: and \\\\ #all of them\n"
        "  ~only \\{ and \\}\n"
        "}\n\n"
        "The Sun is a star. {T}\n\n"
        "The Moon is a planet.{FALSE#It is a moon.}\n\n"
        "$CATEGORY: History\n\n"
        "When did the Berlin Wall fall?{\n~%50%1990\n~%100%1989\n~%-100%1961\n=1991\n####General feedback.}\n"));
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(RecordsOf(file),
              (std::vector<Rec>{
                  {5, "What travels at c: 299 792 km/s?", "Light", {"Sound", "A ~wave~"}, "Science/Physics"},
                  {7, "Which signs does GIFT escape?", "~ = # { } : and \\", {"only { and }"}, "Science/Physics"},
                  {12, "The Sun is a star.", "True", {"False"}, "Science/Physics"},
                  {14, "The Moon is a planet.", "False", {"True"}, "Science/Physics"},
                  // A weight of less than 100 % is a wrong answer.
                  {18, "When did the Berlin Wall fall?", "1989", {"1990", "1961"}, "History"}}));
    EXPECT_EQ(FindingsOf(file), (Said{{18, "several answers are correct: the first, \"1989\", is the correct answer, "
                                           "and 1 more is left out: \"1991\""}}));
}

TEST(ImportGift, MarkupIsTakenAsThePlainTextItShows)
{
    const ImportedFile file = ReadGift(
        U("::H::[html]<p>Which <b>element</b> has the symbol <i>Fe</i>?</p><br> {=<span>Iron</span> ~Tin &amp; "
          "lead}\n\n"
          "[markdown]Which planet is **largest**, `by far`? {=*Jupiter* ~[Mars](http://mars.example) ~5 * 3}\n\n"
          "[plain]Is <b> a tag here? {=yes ~no}\n"));
    EXPECT_EQ(RecordsOf(file), (std::vector<Rec>{{1, "Which element has the symbol Fe?", "Iron", {"Tin & lead"}},
                                                 {3, "Which planet is largest, by far?", "Jupiter", {"Mars", "5 * 3"}},
                                                 {5, "Is <b> a tag here?", "yes", {"no"}}}));
}

TEST(ImportGift, OtherKindsOfQuestionAreReportedByLine)
{
    const ImportedFile file = ReadGift(U("Who wrote Faust? {=Goethe =J. W. von Goethe}\n\n"
                                         "Match the capitals. {=France -> Paris =Italy -> Rome}\n\n"
                                         "How many legs has a spider? {#8}\n\n"
                                         "Write about the sea. {}\n\n"
                                         "Moodle costs {~lots of money =nothing ~a little} to download.\n\n"
                                         "Just some words, no answers.\n\n"
                                         "An answer block {=that never ~closes\n\n"
                                         "Which one is red? {=Cherry ~Lime}\n"));
    EXPECT_EQ(RecordsOf(file), (std::vector<Rec>{{15, "Which one is red?", "Cherry", {"Lime"}}}));
    EXPECT_EQ(file.leftOut, 7);
    const Said said = FindingsOf(file);
    ASSERT_EQ(said.size(), 7u);
    const std::vector<std::pair<qint64, QString>> kinds{{1, "a short-answer question"},   {3, "a matching question"},
                                                        {5, "a numerical question"},      {7, "an essay question"},
                                                        {9, "a missing-word question"},   {11, "a description"}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(said[i].first, kinds[i].first);
        EXPECT_TRUE(said[i].second.startsWith(kinds[i].second)) << said[i].second.toStdString();
        EXPECT_TRUE(said[i].second.endsWith("is left out")) << said[i].second.toStdString();
    }
    EXPECT_EQ(said[6], (std::pair<qint64, QString>{13, "the answers that begin with \"{\" are never closed by \"}\": "
                                                       "\"An answer block\" is left out"}));
}

// What the exports write, the importer reads back to the same records: texts that look like the formats' own lines
// or hold every character they give a meaning. Records neither format can hold are left out, and said.
TEST(ExportPlatform, ReadsBackToTheSameRecords)
{
    using Q = QuestionRecord;
    const std::vector<Q> records{
        {"Which planet is the largest?", {"Jupiter", "Mars", "Venus", "Saturn"}},
        {"A. Lincoln was born in which year?", {"1809", "ANSWER: B", "B. 1812", ""}},
        {"// not a comment: $CATEGORY: none ::no title::", {"~ = # { } : \\", "{=right ~wrong}", "#5", ""}},
        {"What does \\n stand for in C?", {"a line feed", "[html]<b>bold</b>", "", ""}},
        // What GIFT would take for a matching question's pair and for a weight.
        {"Which way does the arrow point?", {"a -> b", "%50% off", "%100%", ""}},
        {"A question with no wrong answer?", {"Only this", "", "", ""}},
        {"", {"An answer without a question", "Other", "", ""}},
        {"A question without a correct answer?", {"", "Wrong", "", ""}},
    };
    const std::vector<Q> fitting(records.begin(), records.begin() + 5);
    struct Format {
        ImportFormat format;
        QByteArray (*bytes)(const std::vector<QuestionRecord>&, std::vector<size_t>*);
    };
    for (const Format& f : {Format{ImportFormat::Aiken, AikenBytes}, Format{ImportFormat::Gift, GiftBytes}}) {
        std::vector<size_t> leftOut;
        const QByteArray bytes = f.bytes(records, &leftOut);
        EXPECT_EQ(leftOut, (std::vector<size_t>{5, 6, 7}));
        EXPECT_EQ(RecogniseImportFormat(QString::fromUtf8(bytes)), f.format) << bytes.toStdString();
        const QuestionImport back = ImportQuestionText(QString::fromUtf8(bytes), f.format);
        ASSERT_TRUE(back.ok) << back.error.toStdString();
        EXPECT_TRUE(back.findings.empty()) << back.findings.front().message.toStdString();
        std::vector<Q> read;
        for (const ImportedQuestion& q : back.records)
            read.push_back(q.record);
        EXPECT_EQ(read, fitting) << bytes.toStdString();
    }
    // A line feed that a question file's text holds is a blank in the export, as the importer would make it.
    const QByteArray lf = AikenBytes({{"Two\nlines?", {"yes", "no", "", ""}}});
    EXPECT_EQ(lf, "Two lines?\r\nA. yes\r\nB. no\r\nANSWER: A\r\n\r\n");
    EXPECT_EQ(GiftBytes({{"Is 1:2 a ratio?", {"yes", "no", "", ""}}}), "[plain]Is 1\\:2 a ratio?{\r\n=yes\r\n~no\r\n}\r\n\r\n");
}

TEST(HtmlEntities, HtmlToPlainTextShowsWhatABrowserShows)
{
    struct Case {
        const char* html;
        const char* text;
    };
    for (const Case& c : {
             Case{"<p>One</p><p>two</p>", "One two"},
             Case{"a<br>b<BR/>c", "a b c"},
             Case{"<b>bold</b> and <i>it</i>alic", "bold and italic"},
             Case{"caf&eacute; &lt;tag&gt; &amp;", "caf\u00e9 <tag> &"},
             Case{"<!-- note -->x<script>alert(1)</script><style>p{}</style>y", "xy"},
             Case{"3 < 5 and 6 > 4", "3 < 5 and 6 > 4"},
             Case{"an unclosed <b tag", "an unclosed <b tag"},
             Case{"  spread \n  out  ", "spread out"},
         }) {
        EXPECT_EQ(HtmlToPlainText(U(c.html)), U(c.text)) << c.html;
    }
}

TEST(ImportFormat, RecognisedFromContent)
{
    struct Case {
        const char* text;
        std::optional<ImportFormat> format;
    };
    for (const Case& c : {
             Case{"  \r\n{\"results\": []}", ImportFormat::TriviaJson},
             Case{"[1, 2]", ImportFormat::TriviaJson},
             Case{"#Q Which?\n^ a\nA a\nB b\n", ImportFormat::TriviaArchive},
             Case{"Questions about birds, from the club\n\n#Q Which bird, if any, cannot fly?\n^ Kiwi\n",
                  ImportFormat::TriviaArchive},
             Case{"Which bird cannot fly?,Kiwi,Robin\n", ImportFormat::Csv},
             Case{"[Birds] Which one cannot fly?,Kiwi,Robin\n", ImportFormat::Csv},
             Case{"Which planet is red?\nA. Mars\nB. Venus\nANSWER: A\n", ImportFormat::Aiken},
             Case{"Which planet is red?\nA) Mars\nB) Venus\nANSWER: A\n", ImportFormat::Aiken},
             Case{"// quiz\n::Q1:: Which planet is red? {=Mars ~Venus}\n", ImportFormat::Gift},
             Case{"Which planet is red?\n{\n=Mars\n~Venus\n}\n", ImportFormat::Gift},
             Case{"The Sun is a star. {T}\n", ImportFormat::Gift},
             Case{"$CATEGORY: Space\n", ImportFormat::Gift},
             Case{"One line of text\n", std::nullopt},
             Case{"", std::nullopt},
         }) {
        EXPECT_EQ(RecogniseImportFormat(U(c.text)), c.format) << c.text;
    }
}

// The importer's own line rule, for the bytes of an input and its text alike: a line ends at CR LF, at a CR or at an
// LF, so an LF right after a CR LF ends an empty line (the game's files keep a lone LF in the text instead).
TEST(ImportInput, LinesEndAtCrLfCrOrLf)
{
    struct Case {
        QByteArray text;
        QStringList lines;
    };
    for (const Case& c : {
             Case{"a\r\nb", {"a", "b"}}, Case{"a\rb\r", {"a", "b"}}, Case{"a\nb\n", {"a", "b"}},
             Case{"a\r\n\nb", {"a", "", "b"}}, Case{"a\n\rb", {"a", "", "b"}}, Case{"a\r\r\n", {"a", ""}},
             Case{"\r\n", {""}}, Case{"", {}},
         }) {
        QStringList fromBytes, fromText;
        const QString text = QString::fromLatin1(c.text);
        for (qsizetype start = 0, next = 0; start < c.text.size(); start = next)
            fromBytes << QString::fromLatin1(c.text.mid(start, ImportLineEnd(c.text, start, next) - start));
        for (qsizetype start = 0, next = 0; start < text.size(); start = next)
            fromText << text.mid(start, ImportLineEnd(text, start, next) - start);
        EXPECT_EQ(fromBytes, c.lines) << c.text.toStdString();
        EXPECT_EQ(fromText, c.lines) << c.text.toStdString();
    }
}

TEST(ImportInput, DecodesEachEncodingAndTellsBinaryFromText)
{
    struct Case {
        QByteArray bytes;
        const char* text;
        InputEncoding encoding;
    };
    for (const Case& c : {
             Case{"caf\xC3\xA9\r\n", "caf\u00e9\r\n", InputEncoding::Utf8},
             Case{"\xEF\xBB\xBF\xEF\xBB\xBFx", "\ufeffx", InputEncoding::Utf8WithBom},
             // A character cut short at the very end is no UTF-8 either: the line is Windows-1252, none of it lost.
             Case{"caf\xC3", "caf\u00c3", InputEncoding::Windows1252},
             // After a byte-order mark, a byte that is no UTF-8 is no character.
             Case{"\xEF\xBB\xBF" "caf\xE9!", "caf\ufffd!", InputEncoding::Utf8WithBom},
             Case{QByteArray("\xFE\xFF\0a\0\xE9", 6), "a\u00e9", InputEncoding::Utf16},
             // Line by line: the UTF-8 line stays UTF-8 in a file whose other line is Windows-1252.
             Case{"caf\xE9\rcaf\xC3\xA9\nend \x80", "caf\u00e9\rcaf\u00e9\nend \u20ac", InputEncoding::Windows1252},
         }) {
        const InputText decoded = DecodeInputText(c.bytes);
        EXPECT_EQ(decoded.text, U(c.text));
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_FALSE(LooksBinary(decoded.text));
        // The readers' form of the same text.
        const InputUtf8 utf8 = DecodeInputUtf8(c.bytes);
        EXPECT_EQ(utf8.utf8, decoded.text.toUtf8());
        EXPECT_EQ(utf8.encoding, c.encoding);
        EXPECT_FALSE(LooksBinaryUtf8(utf8.utf8));
    }
    EXPECT_TRUE(LooksBinary(QString(QChar(0))));
    EXPECT_TRUE(LooksBinary(QString::fromLatin1(QByteArray::fromHex("0102030405060708090b0e0f10111213"))));
    EXPECT_FALSE(LooksBinary(U("a text with one odd \x01 control character in it")));
    EXPECT_TRUE(LooksBinaryUtf8(QByteArray("text\0", 5)));
    EXPECT_TRUE(LooksBinaryUtf8(QByteArray::fromHex("0102030405060708090b0e0f10111213")));
    EXPECT_FALSE(LooksBinaryUtf8("a text with one odd \x01 control character in it"));
}

TEST(ImportInput, ReadsWithinTheBudgetOnly)
{
    ScopedWorkDir dir;
    dir.Write("ten.csv", "0123456789");
    const InputFile fits = ReadInputFile(dir.Path("ten.csv"), 10);
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(fits.bytes, "0123456789");
    const InputFile over = ReadInputFile(dir.Path("ten.csv"), 9);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.bytes.isEmpty());
    EXPECT_EQ(over.error, "larger than 9 bytes, far more than any collection of questions: it is not read");
    EXPECT_EQ(ReadInputFile(dir.Path("missing.csv")).error, "no such file");
}

TEST(ImportRules, CleanTextsFitOnOneLine)
{
    struct Case {
        const char* raw;
        const char* clean;
    };
    for (const Case& c : {
             Case{"  two  blanks  stay  ", "two  blanks  stay"},
             Case{"line\r\nbreak", "line break"},
             Case{"tab \t and blanks\n \n around", "tab and blanks around"},
             Case{"odd\x01\x1b[31mcontrols\x7f", "odd [31mcontrols"},
             Case{"para\u2028graph\u0085end", "para graph end"},
             Case{"\ufeff\u00a0marked\u00a0", "marked"},
             Case{"\u00e9t\u00e9 \U0001F600", "\u00e9t\u00e9 \U0001F600"},
         }) {
        EXPECT_EQ(CleanImportedText(U(c.raw)), U(c.clean)) << c.raw;
    }
    // A lone surrogate (JSON can hold one) becomes the character UTF-8 can write.
    EXPECT_EQ(CleanImportedText(QString(QChar(0xD800)) + "x"), QString(QChar(0xFFFD)) + "x");
}

TEST(ImportRules, WrongAnswersAreCleanedBeforeTheyAreCompared)
{
    const ImportJudgement j = JudgeImportedRecord(
        ImportedRecord{4, "Which is the\nlargest ocean?", " Pacific ",
                       {"Pacific", "", "Atlantic", "Atlantic\t", "Indian", "Arctic", "Southern"}, {}, {}});
    ASSERT_TRUE(j.kept);
    EXPECT_EQ(j.record, (QuestionRecord{"Which is the largest ocean?", {"Pacific", "Atlantic", "Indian", "Arctic"}}));
    ASSERT_EQ(j.findings.size(), 3u);
    for (const ImportFinding& f : j.findings)
        EXPECT_EQ(f.line, 4);
    EXPECT_EQ(j.findings[2].message,
              "4 wrong answers, more than three: the first three are kept, and 1 more is left out: \"Southern\"");
}
}  // namespace
