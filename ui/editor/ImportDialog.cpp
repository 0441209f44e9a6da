#include "ui/editor/ImportDialog.h"

#include "store/ImportFormat.h"
#include "store/ImportInput.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The records an import would add, read-only; a model rather than an item widget, since a trivia archive gives
// tens of thousands of them.
class ImportPreviewModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Set(const std::vector<ImportedQuestion>* records)
    {
        beginResetModel();
        records_ = records;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !records_ ? 0 : static_cast<int>(records_->size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!records_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return QVariant();
        const QuestionRecord& r = (*records_)[static_cast<size_t>(index.row())].record;
        return index.column() == 0 ? r.question : r.answers[static_cast<size_t>(index.column() - 1)];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        if (orientation == Qt::Vertical)
            return records_ && section < rowCount(QModelIndex())
                       ? QVariant(ImportDialog::tr("line %1").arg((*records_)[static_cast<size_t>(section)].line))
                       : QVariant();
        switch (section) {
        case 0: return ImportDialog::tr("Question");
        case 1: return ImportDialog::tr("Correct answer");
        default: return ImportDialog::tr("Wrong answer %1").arg(section - 1);
        }
    }

private:
    const std::vector<ImportedQuestion>* records_ = nullptr;
};

namespace {
QString FormatName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Csv: return ImportDialog::tr("a spreadsheet file (CSV or TSV)");
    case ImportFormat::TriviaJson: return ImportDialog::tr("trivia-service JSON");
    case ImportFormat::TriviaArchive: return ImportDialog::tr("trivia-archive text");
    }
    return QString();
}

const char kDelimiters[] = {',', ';', '\t'};
}  // namespace

ImportDialog::ImportDialog(QWidget* parent, const QString& path) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportDialog"));
    name_ = QFileInfo(path).fileName();
    setWindowTitle(tr("Import %1").arg(name_));
    resize(820, 560);

    // The importer's own steps: a regular file within its budget, decoded, not binary, of a format it knows.
    const InputFile in = ReadInputFile(path);
    if (!in.ok) {
        error_ = tr("\"%1\" cannot be read: %2").arg(name_, in.error);
        return;
    }
    text_ = DecodeInputText(in.bytes).text;
    const std::optional<ImportFormat> format = LooksBinary(text_) ? std::nullopt : RecogniseImportFormat(text_);
    if (!format) {
        error_ = tr("\"%1\" cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service "
                    "JSON nor trivia-archive text.")
                     .arg(name_);
        return;
    }
    format_ = *format;

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* kind = new QLabel(FormatName(format_), this);
    kind->setTextFormat(Qt::PlainText);
    kind->setObjectName(QStringLiteral("importFormat"));
    form->addRow(tr("Read as:"), kind);
    if (IsSpreadsheet())
        BuildCsvControls(form);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("importSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    //: & marks the access key, unique within the window.
    auto* previewLabel = new QLabel(tr("&Records to add:"), this);
    layout->addWidget(previewLabel);
    preview_ = new QTableView(this);
    preview_->setObjectName(QStringLiteral("importPreview"));
    preview_->setAccessibleName(tr("Records to add"));
    previewModel_ = new ImportPreviewModel(this);
    preview_->setModel(previewModel_);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setTabKeyNavigation(false);
    preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    preview_->setWordWrap(false);
    previewLabel->setBuddy(preview_);
    layout->addWidget(preview_, 3);

    // Its access key is the P: the R is the preview's.
    //: & marks the access key, unique within the window.
    auto* findingsLabel = new QLabel(tr("What the import re&ports:"), this);
    layout->addWidget(findingsLabel);
    findings_ = new QListWidget(this);
    findings_->setObjectName(QStringLiteral("importFindings"));
    findings_->setAccessibleName(tr("What the import reports"));
    findingsLabel->setBuddy(findings_);
    layout->addWidget(findings_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: & marks the access key, unique within the window.
    add_ = buttons->addButton(tr("&Add Records"), QDialogButtonBox::AcceptRole);
    add_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    if (IsSpreadsheet()) {
        SetDelimiter(0);  // detected by the reader, a comma when it finds none
    } else {
        Recompute();
        if (!result_.ok)
            error_ = tr("\"%1\" cannot be imported: %2").arg(name_, result_.error);
    }
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::BuildCsvControls(QFormLayout* form)
{
    delimiter_ = new QComboBox(this);
    delimiter_->setObjectName(QStringLiteral("importDelimiter"));
    delimiter_->addItems({tr("Comma"), tr("Semicolon"), tr("Tab")});
    delimiter_->setAccessibleName(tr("Delimiter"));
    //: & marks the access key, unique within the window.
    form->addRow(tr("&Delimiter:"), delimiter_);
    connect(delimiter_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0)
            SetDelimiter(kDelimiters[i]);
    });

    //: & marks the access key, unique within the window.
    header_ = new QCheckBox(tr("&First row names the columns"), this);
    header_->setObjectName(QStringLiteral("importHeader"));
    form->addRow(QString(), header_);
    connect(header_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            SetFirstRowIsHeader(on);
    });

    //: & marks the access key, unique within the window.
    const QString labels[] = {tr("&Question:"), tr("&Correct answer:"), tr("Wrong answer &1:"),
                              //: & marks the access key, unique within the window.
                              tr("Wrong answer &2:"), tr("Wrong answer &3:")};
    const QString names[] = {tr("Question column"), tr("Correct answer column"), tr("Wrong answer 1 column"),
                             tr("Wrong answer 2 column"), tr("Wrong answer 3 column")};
    for (size_t field = 0; field < columns_.size(); ++field) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("importColumn(%1)").arg(field));
        box->setAccessibleName(names[field]);
        form->addRow(labels[field], box);
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                Recompute();
        });
        columns_[field] = box;
    }
}

void ImportDialog::SetDelimiter(char delimiter)
{
    if (!IsSpreadsheet())
        return;
    table_ = ReadCsv(text_, delimiter);
    filling_ = true;
    for (size_t i = 0; i < sizeof kDelimiters; ++i)
        if (kDelimiters[i] == table_.delimiter)
            delimiter_->setCurrentIndex(static_cast<int>(i));
    header_->setChecked(table_.hasHeader);
    filling_ = false;
    FillColumnChoices();
    // The columns the header names, or the usual order.
    ChooseColumn(0, table_.columns.question);
    ChooseColumn(1, table_.columns.correct);
    for (int i = 0; i < 3; ++i)
        ChooseColumn(2 + i, i < static_cast<int>(table_.columns.wrong.size())
                                ? table_.columns.wrong[static_cast<size_t>(i)]
                                : -1);
    Recompute();
}

void ImportDialog::SetFirstRowIsHeader(bool header)
{
    if (!IsSpreadsheet())
        return;
    filling_ = true;
    header_->setChecked(header);
    filling_ = false;
    FillColumnChoices();
    Recompute();
}

void ImportDialog::SetColumn(int field, int column)
{
    if (!IsSpreadsheet() || field < 0 || field >= static_cast<int>(columns_.size()))
        return;
    ChooseColumn(field, column);
    Recompute();
}

void ImportDialog::ChooseColumn(int field, int column)
{
    QComboBox* box = columns_[static_cast<size_t>(field)];
    filling_ = true;
    box->setCurrentIndex(qBound(0, column + 1, box->count() - 1));
    filling_ = false;
}

void ImportDialog::FillColumnChoices()
{
    // Each column by its number and what its first row holds, the header's name or a first record's text.
    QStringList choices{tr("(none)")};
    const QStringList first = table_.rows.empty() ? QStringList() : table_.rows.front().cells;
    for (int c = 0; c < table_.columnCount; ++c) {
        QString sample = c < first.size() ? first[c].simplified() : QString();
        if (sample.size() > 30)
            sample = sample.left(29) + QChar(0x2026);
        choices << (sample.isEmpty() ? tr("Column %1").arg(c + 1) : tr("Column %1: %2").arg(c + 1).arg(sample));
    }
    filling_ = true;
    for (QComboBox* box : columns_) {
        const int keep = box->currentIndex();
        box->clear();
        box->addItems(choices);
        box->setCurrentIndex(qBound(0, keep, box->count() - 1));
    }
    filling_ = false;
}

CsvColumns ImportDialog::ChosenColumns() const
{
    CsvColumns chosen;
    chosen.question = columns_[0]->currentIndex() - 1;
    chosen.correct = columns_[1]->currentIndex() - 1;
    chosen.wrong.clear();
    for (size_t field = 2; field < columns_.size(); ++field)
        if (columns_[field]->currentIndex() > 0)
            chosen.wrong.push_back(columns_[field]->currentIndex() - 1);
    return chosen;
}

void ImportDialog::Recompute()
{
    if (!error_.isEmpty())
        return;
    previewModel_->Set(nullptr);
    if (IsSpreadsheet())
        result_ = JudgeImportedFile(CsvRecords(table_, ChosenColumns(), header_->isChecked()));
    else
        result_ = ImportQuestionText(text_, format_);
    result_.format = format_;
    previewModel_->Set(&result_.records);

    findings_->clear();
    if (!result_.ok)
        findings_->addItem(result_.error);
    for (const ImportFinding& f : result_.findings)
        findings_->addItem(f.line > 0 ? tr("Line %1: %2").arg(f.line).arg(f.message) : f.message);

    const int n = static_cast<int>(result_.records.size());
    QString summary = tr("%n record(s) can be added.", "", n);
    if (result_.leftOut > 0)
        summary += QLatin1Char(' ') + tr("%n record(s) left out.", "", static_cast<int>(result_.leftOut));
    summary_->setText(summary);
    add_->setEnabled(n > 0);
}

std::vector<QuestionRecord> ImportDialog::Records() const
{
    std::vector<QuestionRecord> records;
    records.reserve(result_.records.size());
    for (const ImportedQuestion& q : result_.records)
        records.push_back(q.record);
    return records;
}
