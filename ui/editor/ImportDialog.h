#pragma once

#include "engine/QuestionImport.h"
#include "store/ImportCsv.h"
#include "store/ImportInput.h"
#include "store/QuestionRecord.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableView;
class ImportFilter;
class ImportPreviewModel;

// The question editor's import: a file of another format read by the importer's own code (mirel-import's), shown
// as the records it gives before any is added. The format and the encoding are shown and can be chosen; for a
// spreadsheet file the user chooses the delimiter, the row that names the columns, and what each column holds, as
// the importer tells it from the header: the question, the correct answer (its text, or the number or letter of one
// of the answer columns), wrong answers, answers to choose from, the category and the difficulty. Each record has a
// tick; one that repeats a question of the quiz or of the import starts unticked. Records that carry a category or a
// difficulty (the trivia service's, GIFT's $CATEGORY, a spreadsheet's columns) show them, and can be filtered by
// them. The ticked records (of the filter) are added to the quiz, or written as new question files.
class ImportDialog final : public QDialog {
    Q_OBJECT
public:
    // `quiz`: the records of the quiz they would be added to.
    ImportDialog(QWidget* parent, const QString& path, const std::vector<QuestionRecord>& quiz = {});
    // The records fetched from the trivia service (`title` names where from), with the same checks and choices.
    ImportDialog(QWidget* parent, const QuestionImport& fetched, const QString& title,
                 const std::vector<QuestionRecord>& quiz);
    ~ImportDialog() override;

    // False when the file cannot be imported at all; Error() then says why in one sentence.
    bool Readable() const { return error_.isEmpty(); }
    QString Error() const { return error_; }

    ImportFormat Format() const { return format_; }
    bool IsSpreadsheet() const { return format_ == ImportFormat::Csv; }
    const QuestionImport& Result() const { return result_; }
    // The records to add: those ticked, of the category and difficulty chosen.
    std::vector<QuestionRecord> Records() const;
    std::vector<ImportedQuestion> Chosen() const;  // the same, with their categories
    ImportPreviewModel& Preview() const { return *previewModel_; }

    // The choices, as the controls set them.
    void SetFormat(ImportFormat format);  // a file read as another format than the one recognised
    InputEncoding Encoding() const { return encoding_; }
    void SetEncoding(std::optional<InputEncoding> encoding);  // none: as detected
    void SetFilter(const QString& category, const QString& difficulty);  // empty: any

    // For a spreadsheet file only.
    void SetDelimiter(char delimiter);  // 0: the one ReadCsv detects; what the columns hold is told again
    void SetHeaderRow(int row);         // the row (of Table().rows) that names the columns, -1 none
    // What a column holds. A column of a role that only one column has takes it from the column that had it.
    enum class ColumnRole { None, Question, Correct, Wrong, Choice, Category, Difficulty };
    void SetColumnRole(int column, ColumnRole role);
    ColumnRole RoleOf(int column) const;
    // The correct answer names one of the answer columns by number or letter instead of giving its text.
    void SetAnswersByKey(bool byKey);
    CsvColumns Columns() const;  // as chosen, for CsvRecords
    const CsvTable& Table() const { return table_; }

    // Where the records go: into the quiz, into new question files of at most 100 records each, or into a new file
    // for each category (records that carry categories only).
    enum class Destination { Quiz, Files, Categories };
    Destination Where() const;
    void SetWhere(Destination where);

private:
    void Begin(const std::vector<QuestionRecord>& quiz);
    void Build();
    void BuildCsvControls(QFormLayout* form, QHBoxLayout* beside);  // what the columns hold goes beside the form
    void BuildFilterControls(QFormLayout* form);
    void ShowFormatControls();
    void FillHeaderRows();
    void FillColumnChoices();
    void Recompute();
    void Summarise();

    QString name_;
    QString error_;
    QByteArray bytes_;
    QString text_;
    InputEncoding detected_ = InputEncoding::Utf8;
    InputEncoding encoding_ = InputEncoding::Utf8;
    ImportFormat format_ = ImportFormat::Csv;
    std::vector<ImportFormat> possible_;  // the formats the file could be, the one recognised first
    bool fetched_ = false;                // records from the trivia service, not a file
    CsvTable table_;
    CsvColumns named_;                     // as the importer told the columns: the order of answers
    std::vector<ColumnRole> roles_;        // of each column of table_
    QuestionImport result_;
    QSet<QString> quizQuestions_;
    int quizRecords_ = 0;

    QFormLayout* choices_ = nullptr;
    QComboBox* formatBox_ = nullptr;
    QComboBox* encodingBox_ = nullptr;
    QComboBox* delimiter_ = nullptr;
    QComboBox* headerRow_ = nullptr;
    QWidget* columnsPane_ = nullptr;  // what each column holds
    QScrollArea* columnsArea_ = nullptr;
    QGridLayout* columnsGrid_ = nullptr;
    QCheckBox* byKey_ = nullptr;
    QComboBox* category_ = nullptr;
    QComboBox* difficulty_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableView* preview_ = nullptr;
    ImportPreviewModel* previewModel_ = nullptr;
    ImportFilter* filter_ = nullptr;
    QListWidget* findings_ = nullptr;
    QRadioButton* toQuiz_ = nullptr;
    QRadioButton* toFiles_ = nullptr;
    QRadioButton* toCategories_ = nullptr;
    QPushButton* add_ = nullptr;
    bool filling_ = false;
};
