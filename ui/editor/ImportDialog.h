#pragma once

#include "engine/QuestionImport.h"
#include "store/ImportCsv.h"
#include "store/ImportInput.h"
#include "store/QuestionRecord.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class ImportFilter;
class ImportPreviewModel;

// The question editor's import: a file of another format read by the importer's own code (mirel-import's), shown
// as the records it gives before any is added. The encoding is shown and can be chosen; for a spreadsheet file the
// user chooses the delimiter, whether the first row names the columns, and which column holds the question, the
// correct answer and each wrong answer. Each record has a tick; one that repeats a question of the quiz or of the
// import starts unticked. Records of the trivia service show their category and difficulty, which can filter them.
// The ticked records (of the filter) are added to the quiz, or written as question files of 100 records each.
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

    bool IsSpreadsheet() const { return format_ == ImportFormat::Csv; }
    const QuestionImport& Result() const { return result_; }
    // The records to add: those ticked, of the category and difficulty chosen.
    std::vector<QuestionRecord> Records() const;
    std::vector<ImportedQuestion> Chosen() const;  // the same, with their categories
    ImportPreviewModel& Preview() const { return *previewModel_; }

    // The choices, as the controls set them.
    InputEncoding Encoding() const { return encoding_; }
    void SetEncoding(std::optional<InputEncoding> encoding);  // none: as detected
    void SetDelimiter(char delimiter);  // 0: the one ReadCsv detects; for a spreadsheet file only
    void SetFirstRowIsHeader(bool header);
    void SetColumn(int field, int column);  // field 0 question, 1 correct answer, 2..4 wrong answers; column -1 none
    void SetFilter(const QString& category, const QString& difficulty);  // empty: any
    const CsvTable& Table() const { return table_; }

    // Where the records go: into the quiz, into new question files of at most 100 records each, or into a new file
    // for each category (records that carry categories only).
    enum class Destination { Quiz, Files, Categories };
    Destination Where() const;
    void SetWhere(Destination where);

private:
    void Begin(const std::vector<QuestionRecord>& quiz);
    void Build(const QString& readAs);
    void BuildCsvControls(QFormLayout* form);
    void BuildFilterControls(QFormLayout* form);
    void Decode();
    void FillColumnChoices();
    void ChooseColumn(int field, int column);
    void Recompute();
    void Summarise();
    CsvColumns ChosenColumns() const;

    QString name_;
    QString error_;
    QByteArray bytes_;
    QString text_;
    InputEncoding detected_ = InputEncoding::Utf8;
    InputEncoding encoding_ = InputEncoding::Utf8;
    ImportFormat format_ = ImportFormat::Csv;
    bool fetched_ = false;  // records from the trivia service, not a file
    CsvTable table_;
    QuestionImport result_;
    QSet<QString> quizQuestions_;
    int quizRecords_ = 0;

    QComboBox* encodingBox_ = nullptr;
    QComboBox* delimiter_ = nullptr;
    QCheckBox* header_ = nullptr;
    std::array<QComboBox*, 5> columns_{};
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
