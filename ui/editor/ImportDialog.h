#pragma once

#include "engine/QuestionImport.h"
#include "store/ImportCsv.h"
#include "store/QuestionRecord.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTableView;
class ImportPreviewModel;

// The question editor's import: a file of another format read by the importer's own code (mirel-import's), shown
// as the records it gives before any is added. For a spreadsheet file the user chooses the delimiter, whether the
// first row names the columns, and which column holds the question, the correct answer and each wrong answer.
class ImportDialog final : public QDialog {
    Q_OBJECT
public:
    ImportDialog(QWidget* parent, const QString& path);
    ~ImportDialog() override;

    // False when the file cannot be imported at all; Error() then says why in one sentence.
    bool Readable() const { return error_.isEmpty(); }
    QString Error() const { return error_; }

    bool IsSpreadsheet() const { return format_ == ImportFormat::Csv; }
    const QuestionImport& Result() const { return result_; }
    std::vector<QuestionRecord> Records() const;

    // The choices, as the controls set them; for a spreadsheet file only.
    void SetDelimiter(char delimiter);  // 0: the one ReadCsv detects
    void SetFirstRowIsHeader(bool header);
    void SetColumn(int field, int column);  // field 0 question, 1 correct answer, 2..4 wrong answers; column -1 none
    const CsvTable& Table() const { return table_; }

private:
    void BuildCsvControls(class QFormLayout* form);
    void FillColumnChoices();
    void ChooseColumn(int field, int column);
    void Recompute();
    CsvColumns ChosenColumns() const;

    QString name_;
    QString error_;
    QString text_;
    ImportFormat format_ = ImportFormat::Csv;
    CsvTable table_;
    QuestionImport result_;

    QComboBox* delimiter_ = nullptr;
    QCheckBox* header_ = nullptr;
    std::array<QComboBox*, 5> columns_{};
    QLabel* summary_ = nullptr;
    QTableView* preview_ = nullptr;
    ImportPreviewModel* previewModel_ = nullptr;
    QListWidget* findings_ = nullptr;
    class QPushButton* add_ = nullptr;
    bool filling_ = false;
};
