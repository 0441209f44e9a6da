#include "ui/editor/ImportDialog.h"

#include "engine/GameState.h"
#include "ui/editor/ImportPreview.h"

#include "store/ImportFormat.h"

#include <QButtonGroup>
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
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const char kDelimiters[] = {',', ';', '\t'};

QString EncodingName(InputEncoding encoding)
{
    switch (encoding) {
    case InputEncoding::Utf8: return QStringLiteral("UTF-8");
    case InputEncoding::Utf8WithBom: return ImportDialog::tr("UTF-8 with a byte-order mark");
    case InputEncoding::Windows1252: return QStringLiteral("Windows-1252");
    case InputEncoding::Utf16: return QStringLiteral("UTF-16");
    }
    return QString();
}

// The encodings offered after "as detected", in the order of the list.
const InputEncoding kEncodings[] = {InputEncoding::Utf8, InputEncoding::Windows1252, InputEncoding::Utf16};
}  // namespace

ImportDialog::ImportDialog(QWidget* parent, const QString& path, const std::vector<QuestionRecord>& quiz)
    : QDialog(parent)
{
    name_ = QFileInfo(path).fileName();
    setWindowTitle(tr("Import %1").arg(name_));
    Begin(quiz);

    // The importer's own steps: a regular file within its budget, decoded, not binary, of a format it knows.
    const InputFile in = ReadInputFile(path);
    if (!in.ok) {
        error_ = tr("\"%1\" cannot be read: %2").arg(name_, in.error);
        return;
    }
    bytes_ = in.bytes;
    InputText decoded = DecodeInputText(bytes_);
    // Text that reads as binary may be UTF-16 saved without its byte-order mark, the NUL of every other byte the
    // high half of Latin letters.
    if (LooksBinary(decoded.text)) {
        InputText utf16 = DecodeInputTextAs(bytes_, InputEncoding::Utf16);
        if (!LooksBinary(utf16.text))
            decoded = std::move(utf16);
    }
    text_ = decoded.text;
    detected_ = encoding_ = decoded.encoding;
    const std::optional<ImportFormat> format = LooksBinary(text_) ? std::nullopt : RecogniseImportFormat(text_);
    if (!format) {
        error_ = tr("\"%1\" cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service "
                    "JSON nor trivia-archive text.")
                     .arg(name_);
        return;
    }
    format_ = *format;
    Build(ImportFormatDescription(format_));
    if (IsSpreadsheet()) {
        SetDelimiter(0);  // detected by the reader, a comma when it finds none
    } else {
        Recompute();
        if (!result_.ok)
            error_ = tr("\"%1\" cannot be imported: %2").arg(name_, result_.error);
    }
}

ImportDialog::ImportDialog(QWidget* parent, const QuestionImport& fetched, const QString& title,
                           const std::vector<QuestionRecord>& quiz)
    : QDialog(parent)
{
    name_ = title;
    //: Title of the import window for questions fetched online; %1 names them, as "Science & Nature".
    setWindowTitle(tr("Add Questions from the Trivia Service: %1").arg(title));
    Begin(quiz);
    fetched_ = true;
    format_ = ImportFormat::TriviaJson;
    result_ = fetched;
    Build(tr("questions from the trivia service"));
    Recompute();
}

void ImportDialog::Begin(const std::vector<QuestionRecord>& quiz)
{
    setObjectName(QStringLiteral("ImportDialog"));
    setSizeGripEnabled(true);
    // Room for the preview, within the screen it opens on.
    QSize size(1000, 720);
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr)
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
    resize(size);
    quizRecords_ = static_cast<int>(quiz.size());
    for (const QuestionRecord& r : quiz)
        quizQuestions_.insert(r.question.trimmed());
}

void ImportDialog::Build(const QString& readAs)
{
    auto* layout = new QVBoxLayout(this);
    // The choices in two columns at their natural widths, so that the preview below has the window's room.
    auto* choices = new QHBoxLayout;
    auto* left = new QFormLayout;
    left->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* right = new QFormLayout;
    right->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    choices->addLayout(left);
    choices->addSpacing(24);
    choices->addLayout(right);
    choices->addStretch(1);
    layout->addLayout(choices);
    auto* kind = new QLabel(readAs, this);
    kind->setTextFormat(Qt::PlainText);
    kind->setObjectName(QStringLiteral("importFormat"));
    left->addRow(tr("Read as:"), kind);

    if (!fetched_) {
        encodingBox_ = new QComboBox(this);
        encodingBox_->setObjectName(QStringLiteral("importEncoding"));
        encodingBox_->setAccessibleName(tr("Encoding"));
        //: The first choice of the encoding list; %1 is the encoding the import found, as "UTF-8".
        encodingBox_->addItem(tr("As detected: %1").arg(EncodingName(detected_)));
        for (const InputEncoding encoding : kEncodings)
            encodingBox_->addItem(EncodingName(encoding));
        //: & marks the access key, unique within the window.
        left->addRow(tr("&Encoding:"), encodingBox_);
        connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (!filling_ && i >= 0)
                SetEncoding(i == 0 ? std::nullopt : std::optional<InputEncoding>(kEncodings[i - 1]));
        });
    }
    if (IsSpreadsheet())
        BuildCsvControls(left);
    if (IsSpreadsheet()) {
        //: & marks the access key, unique within the window.
        const QString labels[] = {tr("&Question:"), tr("&Correct answer:"), tr("Wrong answer &1:"),
                                  //: & marks the access key, unique within the window.
                                  tr("Wrong answer &2:"), tr("Wrong answer &3:")};
        for (size_t field = 0; field < columns_.size(); ++field)
            right->addRow(labels[field], columns_[field]);
    } else {
        BuildFilterControls(right);
    }

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("importSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    //: & marks the access key, unique within the window.
    auto* previewLabel = new QLabel(tr("&Records to add (untick those to leave out):"), this);
    layout->addWidget(previewLabel);
    preview_ = new QTableView(this);
    preview_->setObjectName(QStringLiteral("importPreview"));
    preview_->setAccessibleName(tr("Records to add"));
    previewModel_ = new ImportPreviewModel(this);
    filter_ = new ImportFilter(this);
    filter_->setSourceModel(previewModel_);
    preview_->setModel(filter_);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setTabKeyNavigation(false);
    preview_->setWordWrap(false);
    preview_->setAlternatingRowColors(true);
    QHeaderView* header = preview_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(ImportPreviewModel::Question, QHeaderView::Stretch);
    for (int c = ImportPreviewModel::Correct; c < ImportPreviewModel::Columns; ++c)
        header->resizeSection(c, c == ImportPreviewModel::Repeats ? 150 : 120);
    previewLabel->setBuddy(preview_);
    layout->addWidget(preview_, 6);
    connect(previewModel_, &ImportPreviewModel::ticksChanged, this, &ImportDialog::Summarise);

    auto* tickRow = new QHBoxLayout;
    //: Button under the import preview; & marks the access key, unique within the window.
    auto* tickAll = new QPushButton(tr("Tic&k All"), this);
    //: Button under the import preview; & marks the access key, unique within the window.
    auto* tickNone = new QPushButton(tr("U&ntick All"), this);
    tickAll->setAutoDefault(false);
    tickNone->setAutoDefault(false);
    connect(tickAll, &QPushButton::clicked, this, [this] { previewModel_->TickAll(true); });
    connect(tickNone, &QPushButton::clicked, this, [this] { previewModel_->TickAll(false); });
    tickRow->addWidget(tickAll);
    tickRow->addWidget(tickNone);
    tickRow->addStretch(1);
    layout->addLayout(tickRow);

    // Its access key is the P: the R is the preview's.
    //: & marks the access key, unique within the window.
    auto* findingsLabel = new QLabel(tr("What the import re&ports:"), this);
    layout->addWidget(findingsLabel);
    findings_ = new QListWidget(this);
    findings_->setObjectName(QStringLiteral("importFindings"));
    findings_->setAccessibleName(tr("What the import reports"));
    findingsLabel->setBuddy(findings_);
    layout->addWidget(findings_, 1);

    //: Where imported records go; & marks the access key, unique within the window.
    toQuiz_ = new QRadioButton(tr("Add them to the qui&z"), this);
    toQuiz_->setObjectName(QStringLiteral("importToQuiz"));
    //: Where imported records go; & marks the access key, unique within the window.
    toFiles_ = new QRadioButton(tr("Write them as ne&w question files of at most 100 records each"), this);
    toFiles_->setObjectName(QStringLiteral("importToFiles"));
    //: Where imported records go; & marks the access key, unique within the window.
    toCategories_ = new QRadioButton(tr("Write a new question file f&or each category, named after it"), this);
    toCategories_->setObjectName(QStringLiteral("importToCategories"));
    toQuiz_->setChecked(true);
    auto* where = new QButtonGroup(this);
    where->addButton(toQuiz_);
    where->addButton(toFiles_);
    where->addButton(toCategories_);
    connect(where, &QButtonGroup::buttonToggled, this, &ImportDialog::Summarise);
    layout->addWidget(toQuiz_);
    layout->addWidget(toFiles_);
    layout->addWidget(toCategories_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: & marks the access key, unique within the window.
    add_ = buttons->addButton(tr("&Add Records"), QDialogButtonBox::AcceptRole);
    add_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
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

    const QString names[] = {tr("Question column"), tr("Correct answer column"), tr("Wrong answer 1 column"),
                             tr("Wrong answer 2 column"), tr("Wrong answer 3 column")};
    for (size_t field = 0; field < columns_.size(); ++field) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("importColumn(%1)").arg(field));
        box->setAccessibleName(names[field]);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(28);
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                Recompute();
        });
        columns_[field] = box;
    }
}

void ImportDialog::BuildFilterControls(QFormLayout* form)
{
    // Filled once the records are read; shown only when they carry categories or difficulties.
    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("importCategory"));
    category_->setAccessibleName(tr("Category"));
    difficulty_ = new QComboBox(this);
    difficulty_->setObjectName(QStringLiteral("importDifficulty"));
    difficulty_->setAccessibleName(tr("Difficulty"));
    //: & marks the access key, unique within the window.
    form->addRow(tr("Ca&tegory:"), category_);
    //: & marks the access key, unique within the window.
    form->addRow(tr("Difficult&y:"), difficulty_);
    const auto chosen = [this] {
        if (!filling_)
            SetFilter(category_->currentData().toString(), difficulty_->currentData().toString());
    };
    connect(category_, &QComboBox::currentIndexChanged, this, chosen);
    connect(difficulty_, &QComboBox::currentIndexChanged, this, chosen);
}

void ImportDialog::SetEncoding(std::optional<InputEncoding> encoding)
{
    if (!encodingBox_)
        return;  // nothing to read again
    const InputText decoded = encoding ? DecodeInputTextAs(bytes_, *encoding) : DecodeInputText(bytes_);
    text_ = decoded.text;
    encoding_ = decoded.encoding;
    filling_ = true;
    int index = 0;
    for (size_t i = 0; encoding && i < std::size(kEncodings); ++i)
        if (kEncodings[i] == *encoding)
            index = static_cast<int>(i) + 1;
    encodingBox_->setCurrentIndex(index);
    filling_ = false;
    if (IsSpreadsheet()) {
        // The same delimiter, read again in the new encoding.
        const int chosen = delimiter_->currentIndex();
        SetDelimiter(chosen >= 0 ? kDelimiters[chosen] : 0);
    } else {
        Recompute();
    }
}

void ImportDialog::SetFilter(const QString& category, const QString& difficulty)
{
    if (!filter_)
        return;
    filter_->Choose(category, difficulty);
    if (category_) {
        filling_ = true;
        category_->setCurrentIndex(qMax(0, category_->findData(category)));
        difficulty_->setCurrentIndex(qMax(0, difficulty_->findData(difficulty)));
        filling_ = false;
    }
    Summarise();
}

ImportDialog::Destination ImportDialog::Where() const
{
    if (toFiles_ && toFiles_->isChecked())
        return Destination::Files;
    if (toCategories_ && toCategories_->isChecked() && toCategories_->isEnabled())
        return Destination::Categories;
    return Destination::Quiz;
}

void ImportDialog::SetWhere(Destination where)
{
    if (!toQuiz_)
        return;
    (where == Destination::Files ? toFiles_ : where == Destination::Categories ? toCategories_ : toQuiz_)
        ->setChecked(true);
    Summarise();
}

void ImportDialog::SetDelimiter(char delimiter)
{
    if (!IsSpreadsheet() || !delimiter_)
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
    if (!IsSpreadsheet() || !header_)
        return;
    filling_ = true;
    header_->setChecked(header);
    filling_ = false;
    FillColumnChoices();
    Recompute();
}

void ImportDialog::SetColumn(int field, int column)
{
    if (!IsSpreadsheet() || !header_ || field < 0 || field >= static_cast<int>(columns_.size()))
        return;
    ChooseColumn(field, column);
    Recompute();
}

void ImportDialog::ChooseColumn(int field, int column)
{
    QComboBox* box = columns_[static_cast<size_t>(field)];
    filling_ = true;
    // A column the table does not have is no column: never the last one in its place.
    box->setCurrentIndex(column >= 0 && column + 1 < box->count() ? column + 1 : 0);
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
        box->setCurrentIndex(keep < box->count() ? qMax(0, keep) : 0);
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
    previewModel_->Set(nullptr, {});
    if (IsSpreadsheet())
        result_ = JudgeImportedFile(CsvRecords(table_, ChosenColumns(), header_->isChecked()));
    else if (!fetched_)
        result_ = ImportQuestionText(text_, format_);
    result_.format = format_;
    previewModel_->Set(&result_.records, quizQuestions_);
    if (category_) {
        // The categories and difficulties the records carry, each once, in the order met.
        QStringList categories, difficulties;
        for (const ImportedQuestion& q : result_.records) {
            if (!q.category.isEmpty() && !categories.contains(q.category))
                categories << q.category;
            if (!q.difficulty.isEmpty() && !difficulties.contains(q.difficulty))
                difficulties << q.difficulty;
        }
        filling_ = true;
        for (auto [box, values] : {std::pair{category_, &categories}, std::pair{difficulty_, &difficulties}}) {
            box->clear();
            //: The first choice of the category and difficulty filters.
            box->addItem(tr("(any)"), QString());
            for (const QString& value : *values)
                box->addItem(value, value);
        }
        filling_ = false;
        const bool categorised = previewModel_->HasCategories(), graded = previewModel_->HasDifficulties();
        category_->setEnabled(categorised);
        difficulty_->setEnabled(graded);
        filter_->Choose(QString(), QString());
    }
    preview_->setColumnHidden(ImportPreviewModel::Category, !previewModel_->HasCategories());
    toCategories_->setVisible(previewModel_->HasCategories());
    toCategories_->setEnabled(previewModel_->HasCategories());
    preview_->setColumnHidden(ImportPreviewModel::Difficulty, !previewModel_->HasDifficulties());

    findings_->clear();
    if (!result_.ok)
        findings_->addItem(result_.error);
    for (const ImportFinding& f : result_.findings)
        findings_->addItem(f.line > 0 ? tr("Line %1: %2").arg(f.line).arg(f.message) : f.message);
    Summarise();
}

void ImportDialog::Summarise()
{
    if (!summary_)
        return;
    const int n = static_cast<int>(result_.records.size());
    const int chosen = static_cast<int>(Records().size());
    QString summary = tr("%n record(s) can be added.", "", n);
    if (result_.leftOut > 0)
        summary += QLatin1Char(' ') + tr("%n record(s) left out.", "", static_cast<int>(result_.leftOut));
    if (previewModel_->Repeating() > 0)
        summary += QLatin1Char(' ') +
                   tr("%n repeat(s) a question already asked and start(s) unticked.", "", previewModel_->Repeating());
    summary += QLatin1Char(' ') + tr("%n record(s) chosen.", "", chosen);
    // The game reads 100 records of a file: past that, the quiz-maker should know, and may split instead.
    if (Where() == Destination::Quiz && quizRecords_ + chosen > GameState::kMaxRecords && chosen > 0)
        summary += QLatin1Char(' ') + tr("With them the quiz has %n record(s), but the game reads only the first 100 "
                                         "of a file: write them as new question files instead, or save the quiz as "
                                         "several files.",
                                         "", quizRecords_ + chosen);
    else if (Where() == Destination::Files && chosen > 0)
        summary += QLatin1Char(' ') + tr("They make %n new question file(s).", "",
                                         (chosen + GameState::kMaxRecords - 1) / GameState::kMaxRecords);
    else if (Where() == Destination::Categories && chosen > 0) {
        QSet<QString> categories;
        for (const ImportedQuestion& q : Chosen())
            categories.insert(q.category);
        summary += QLatin1Char(' ') + tr("They are of %n categor(y/ies), each written to a file of its own.", "",
                                         static_cast<int>(categories.size()));
    }
    summary_->setText(summary);
    add_->setEnabled(chosen > 0);
    //: The import window's button, when the records go into new files; & marks the access key.
    add_->setText(Where() == Destination::Quiz ? tr("&Add Records") : tr("Wr&ite Files"));
}

std::vector<QuestionRecord> ImportDialog::Records() const
{
    std::vector<QuestionRecord> records;
    for (const ImportedQuestion& q : Chosen())
        records.push_back(q.record);
    return records;
}

std::vector<ImportedQuestion> ImportDialog::Chosen() const
{
    std::vector<ImportedQuestion> chosen;
    if (!previewModel_)
        return chosen;
    for (int row = 0; row < previewModel_->rowCount(); ++row)
        if (previewModel_->Ticked(row) && filter_->Accepts(row))
            chosen.push_back(previewModel_->Record(row));
    return chosen;
}
