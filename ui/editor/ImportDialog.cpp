#include "ui/editor/ImportDialog.h"

#include "engine/GameState.h"
#include "ui/editor/ImportPreview.h"

#include "store/ImportFormat.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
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

// The formats offered, in the order of the list.
const ImportFormat kFormats[] = {ImportFormat::Csv, ImportFormat::TriviaJson, ImportFormat::TriviaArchive,
                                 ImportFormat::Aiken, ImportFormat::Gift};

QString FormatName(ImportFormat format)
{
    switch (format) {
    //: A format of the import window's list.
    case ImportFormat::Csv: return ImportDialog::tr("Spreadsheet file (CSV or TSV)");
    //: A format of the import window's list.
    case ImportFormat::TriviaJson: return ImportDialog::tr("Trivia-service JSON");
    //: A format of the import window's list.
    case ImportFormat::TriviaArchive: return ImportDialog::tr("Trivia-archive text");
    //: A format of the import window's list: the plain text of learning platforms.
    case ImportFormat::Aiken: return ImportDialog::tr("Aiken text");
    //: A format of the import window's list: the plain text of learning platforms.
    case ImportFormat::Gift: return ImportDialog::tr("GIFT text");
    }
    return QString();
}

using Role = ImportDialog::ColumnRole;
// What a column may hold, in the order of its list.
const Role kRoles[] = {Role::None,   Role::Question, Role::Correct,   Role::Wrong,
                       Role::Choice, Role::Category, Role::Difficulty};

QString RoleName(Role role)
{
    switch (role) {
    //: What a column of a spreadsheet file holds: nothing the import reads.
    case Role::None: return ImportDialog::tr("Not read");
    case Role::Question: return ImportDialog::tr("Question");
    case Role::Correct: return ImportDialog::tr("Correct answer");
    //: What a column of a spreadsheet file holds.
    case Role::Wrong: return ImportDialog::tr("Wrong answer");
    //: What a column of a spreadsheet file holds: one of the answers, the correct one among them.
    case Role::Choice: return ImportDialog::tr("Answer to choose from");
    case Role::Category: return ImportDialog::tr("Category");
    case Role::Difficulty: return ImportDialog::tr("Difficulty");
    }
    return QString();
}

// Only one column holds each of these.
bool SingleColumn(Role role)
{
    return role == Role::Question || role == Role::Correct || role == Role::Category || role == Role::Difficulty;
}

// A cell's text shown in a list: on one line, cut short.
QString Sample(const QString& cell, qsizetype most = 30)
{
    QString sample = cell.simplified();
    return sample.size() > most ? sample.left(most - 1) + QChar(0x2026) : sample;
}

// Rows looked at for the header, as the importer looks.
constexpr int kHeaderRowsOffered = 10;
// Columns shown without scrolling.
constexpr int kColumnsShown = 5;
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
    if (!LooksBinary(text_))
        possible_ = PossibleImportFormatsUtf8(text_.toUtf8());
    if (possible_.empty()) {
        error_ = tr("\"%1\" cannot be imported: it is neither a spreadsheet file (CSV or TSV) nor trivia-service "
                    "JSON nor trivia-archive, Aiken or GIFT text.")
                     .arg(name_);
        return;
    }
    format_ = possible_.front();
    Build();
    SetFormat(format_);
    if (!IsSpreadsheet() && !result_.ok)
        error_ = tr("\"%1\" cannot be imported: %2").arg(name_, result_.error);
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
    Build();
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

void ImportDialog::Build()
{
    auto* layout = new QVBoxLayout(this);
    // The choices at their natural widths, what the columns hold beside them, so that the preview below has the
    // window's room.
    auto* choices = new QHBoxLayout;
    choices_ = new QFormLayout;
    choices_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    choices->addLayout(choices_);
    choices->addSpacing(24);
    layout->addLayout(choices);

    if (fetched_) {
        auto* kind = new QLabel(tr("questions from the trivia service"), this);
        kind->setTextFormat(Qt::PlainText);
        kind->setObjectName(QStringLiteral("importFormat"));
        choices_->addRow(tr("Read as:"), kind);
    } else {
        formatBox_ = new QComboBox(this);
        formatBox_->setObjectName(QStringLiteral("importFormat"));
        formatBox_->setAccessibleName(tr("Format"));
        for (const ImportFormat format : kFormats)
            formatBox_->addItem(FormatName(format));
        //: & marks the access key, unique within the window.
        choices_->addRow(tr("&Format:"), formatBox_);
        connect(formatBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (!filling_ && i >= 0)
                SetFormat(kFormats[i]);
        });

        encodingBox_ = new QComboBox(this);
        encodingBox_->setObjectName(QStringLiteral("importEncoding"));
        encodingBox_->setAccessibleName(tr("Encoding"));
        //: The first choice of the encoding list; %1 is the encoding the import found, as "UTF-8".
        encodingBox_->addItem(tr("As detected: %1").arg(EncodingName(detected_)));
        for (const InputEncoding encoding : kEncodings)
            encodingBox_->addItem(EncodingName(encoding));
        //: & marks the access key, unique within the window.
        choices_->addRow(tr("&Encoding:"), encodingBox_);
        connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (!filling_ && i >= 0)
                SetEncoding(i == 0 ? std::nullopt : std::optional<InputEncoding>(kEncodings[i - 1]));
        });
        BuildCsvControls(choices_, choices);
    }
    BuildFilterControls(choices_);
    choices->addStretch(1);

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
    // Room for the question even with every column shown.
    for (int c = ImportPreviewModel::Correct; c < ImportPreviewModel::Columns; ++c)
        header->resizeSection(c, c == ImportPreviewModel::Difficulty ? 80 : c == ImportPreviewModel::Repeats ? 120 : 105);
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

void ImportDialog::BuildCsvControls(QFormLayout* form, QHBoxLayout* beside)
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

    headerRow_ = new QComboBox(this);
    headerRow_->setObjectName(QStringLiteral("importHeaderRow"));
    headerRow_->setAccessibleName(tr("Header row"));
    headerRow_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    headerRow_->setMinimumContentsLength(28);
    //: The row of a spreadsheet file that names its columns; & marks the access key, unique within the window.
    form->addRow(tr("&Header row:"), headerRow_);
    connect(headerRow_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0)
            SetHeaderRow(i - 1);
    });

    // A line for each column of the file; beyond a few they scroll.
    columnsPane_ = new QWidget(this);
    auto* pane = new QVBoxLayout(columnsPane_);
    pane->setContentsMargins(0, 0, 0, 0);
    //: Over a list of the columns of a spreadsheet file; & marks the access key, unique within the window.
    auto* columnsLabel = new QLabel(tr("What the &columns hold:"), columnsPane_);
    pane->addWidget(columnsLabel);
    columnsArea_ = new QScrollArea(columnsPane_);
    columnsArea_->setObjectName(QStringLiteral("importColumns"));
    columnsArea_->setWidgetResizable(true);
    columnsArea_->setFrameShape(QFrame::NoFrame);
    columnsArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* grid = new QWidget;
    columnsGrid_ = new QGridLayout(grid);
    columnsGrid_->setContentsMargins(0, 0, 0, 0);
    columnsArea_->setWidget(grid);
    pane->addWidget(columnsArea_);
    columnsLabel->setBuddy(columnsArea_);
    //: & marks the access key, unique within the window.
    byKey_ = new QCheckBox(tr("The correct answer is &given as the number or letter of an answer"), columnsPane_);
    byKey_->setObjectName(QStringLiteral("importByKey"));
    pane->addWidget(byKey_);
    connect(byKey_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            SetAnswersByKey(on);
    });
    beside->addWidget(columnsPane_, 0, Qt::AlignTop);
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

void ImportDialog::SetFormat(ImportFormat format)
{
    if (!formatBox_)
        return;  // records fetched, of no file
    format_ = format;
    filling_ = true;
    for (size_t i = 0; i < std::size(kFormats); ++i)
        if (kFormats[i] == format)
            formatBox_->setCurrentIndex(static_cast<int>(i));
    filling_ = false;
    ShowFormatControls();
    if (IsSpreadsheet())
        SetDelimiter(0);  // detected by the reader, a comma when it finds none
    else
        Recompute();
}

void ImportDialog::ShowFormatControls()
{
    for (QWidget* control : {static_cast<QWidget*>(delimiter_), static_cast<QWidget*>(headerRow_)})
        choices_->setRowVisible(control, IsSpreadsheet());
    columnsPane_->setVisible(IsSpreadsheet());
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
    filling_ = false;
    // What each column holds as the importer tells it from the header, or the usual order; a column the table does
    // not have holds nothing.
    named_ = table_.columns;
    roles_.assign(static_cast<size_t>(table_.columnCount), Role::None);
    const auto give = [this](int column, Role role) {
        if (column >= 0 && column < table_.columnCount)
            roles_[static_cast<size_t>(column)] = role;
    };
    give(named_.question, Role::Question);
    give(named_.correct, Role::Correct);
    for (const int column : named_.wrong)
        give(column, Role::Wrong);
    for (const int column : named_.choices)
        give(column, Role::Choice);
    give(named_.category, Role::Category);
    give(named_.difficulty, Role::Difficulty);
    filling_ = true;
    byKey_->setChecked(named_.byKey);
    filling_ = false;
    FillHeaderRows();
    FillColumnChoices();
    Recompute();
}

void ImportDialog::SetHeaderRow(int row)
{
    if (!IsSpreadsheet() || !headerRow_)
        return;
    table_.hasHeader = row >= 0 && row < static_cast<int>(table_.rows.size());
    table_.headerRow = table_.hasHeader ? row : 0;
    FillHeaderRows();
    FillColumnChoices();  // named after the new header
    Recompute();
}

void ImportDialog::SetColumnRole(int column, ColumnRole role)
{
    if (!IsSpreadsheet() || column < 0 || column >= static_cast<int>(roles_.size()))
        return;
    if (SingleColumn(role))
        std::replace(roles_.begin(), roles_.end(), role, Role::None);
    roles_[static_cast<size_t>(column)] = role;
    FillColumnChoices();
    Recompute();
}

ImportDialog::ColumnRole ImportDialog::RoleOf(int column) const
{
    return column >= 0 && column < static_cast<int>(roles_.size()) ? roles_[static_cast<size_t>(column)] : Role::None;
}

void ImportDialog::SetAnswersByKey(bool byKey)
{
    if (!IsSpreadsheet() || !byKey_)
        return;
    filling_ = true;
    byKey_->setChecked(byKey);
    filling_ = false;
    Recompute();
}

void ImportDialog::FillHeaderRows()
{
    filling_ = true;
    headerRow_->clear();
    //: The choice of header row when no row names the columns.
    headerRow_->addItem(tr("(none)"));
    const int rows = qMin(static_cast<int>(table_.rows.size()), qMax(kHeaderRowsOffered, table_.headerRow + 1));
    for (int r = 0; r < rows; ++r) {
        const CsvRow& row = table_.rows[static_cast<size_t>(r)];
        headerRow_->addItem(tr("Line %1: %2").arg(row.line).arg(Sample(row.cells.join(QStringLiteral(", ")), 40)));
    }
    headerRow_->setCurrentIndex(table_.hasHeader ? table_.headerRow + 1 : 0);
    filling_ = false;
}

void ImportDialog::FillColumnChoices()
{
    // Each column by its number and what its first row holds, the header's name or a first record's text.
    filling_ = true;
    while (QLayoutItem* item = columnsGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const size_t first = table_.hasHeader ? static_cast<size_t>(table_.headerRow) : 0;
    const QStringList names = first < table_.rows.size() ? table_.rows[first].cells : QStringList();
    QWidget* grid = columnsArea_->widget();
    int lineHeight = 0;
    for (int c = 0; c < table_.columnCount; ++c) {
        const QString sample = c < names.size() ? Sample(names[c]) : QString();
        const QString name = sample.isEmpty() ? tr("Column %1").arg(c + 1) : tr("Column %1: %2").arg(c + 1).arg(sample);
        auto* label = new QLabel(name, grid);
        label->setTextFormat(Qt::PlainText);  // a text of the file, never markup or an access key
        auto* box = new QComboBox(grid);
        box->setObjectName(QStringLiteral("importColumn(%1)").arg(c));
        box->setAccessibleName(name);
        for (const Role role : kRoles)
            box->addItem(RoleName(role));
        box->setCurrentIndex(static_cast<int>(std::find(std::begin(kRoles), std::end(kRoles), RoleOf(c)) -
                                              std::begin(kRoles)));
        connect(box, &QComboBox::currentIndexChanged, this, [this, c](int i) {
            if (!filling_ && i >= 0)
                SetColumnRole(c, kRoles[i]);
        });
        columnsGrid_->addWidget(label, c, 0);
        columnsGrid_->addWidget(box, c, 1);
        lineHeight = qMax(lineHeight, qMax(box->sizeHint().height(), label->sizeHint().height()));
    }
    // The label's access key goes to the first column's choice, and the Tab key through them all after the choices
    // on the left, though they are made anew.
    QWidget* previous = difficulty_;
    for (int c = 0; c < table_.columnCount; ++c) {
        QWidget* box = grid->findChild<QComboBox*>(QStringLiteral("importColumn(%1)").arg(c));
        if (c == 0)
            columnsArea_->setFocusProxy(box);
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    QWidget::setTabOrder(previous, byKey_);
    const int lines = qMin(table_.columnCount, kColumnsShown);
    columnsArea_->setFixedHeight(lines * lineHeight + qMax(0, lines - 1) * columnsGrid_->verticalSpacing() + 2);
    grid->adjustSize();
    const bool scrolls = table_.columnCount > kColumnsShown;
    columnsArea_->setMinimumWidth(grid->sizeHint().width() +
                                  (scrolls ? columnsArea_->verticalScrollBar()->sizeHint().width() : 0));
    const bool choices = std::count(roles_.begin(), roles_.end(), Role::Choice) > 0;
    byKey_->setEnabled(choices);
    filling_ = false;
}

CsvColumns ImportDialog::Columns() const
{
    CsvColumns chosen{-1, -1, {}};
    for (int c = 0; c < static_cast<int>(roles_.size()); ++c) {
        switch (roles_[static_cast<size_t>(c)]) {
        case Role::Question: chosen.question = c; break;
        case Role::Correct: chosen.correct = c; break;
        case Role::Category: chosen.category = c; break;
        case Role::Difficulty: chosen.difficulty = c; break;
        case Role::None:
        case Role::Wrong:
        case Role::Choice: break;
        }
    }
    // Answers in the order the header numbers them, then those the user added, in the order of the columns.
    const auto ordered = [this](const std::vector<int>& named, Role role) {
        std::vector<int> columns;
        for (const int c : named)
            if (RoleOf(c) == role)
                columns.push_back(c);
        for (int c = 0; c < static_cast<int>(roles_.size()); ++c)
            if (RoleOf(c) == role && std::find(columns.begin(), columns.end(), c) == columns.end())
                columns.push_back(c);
        return columns;
    };
    chosen.wrong = ordered(named_.wrong, Role::Wrong);
    chosen.choices = ordered(named_.choices, Role::Choice);
    chosen.byKey = byKey_ && byKey_->isChecked() && !chosen.choices.empty();
    return chosen;
}

void ImportDialog::Recompute()
{
    if (!error_.isEmpty())
        return;
    previewModel_->Set(nullptr, {});
    if (IsSpreadsheet())
        result_ = JudgeImportedFile(CsvRecords(table_, Columns(), table_.hasHeader));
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
    // Told first, as the importer tells it, so that the lines below are read knowing how the file was taken.
    if (possible_.size() > 1 && format_ == possible_.front())
        //: %1 is the format the file is read as, %2 another, as "Aiken text" and "a spreadsheet file (CSV or TSV)".
        findings_->addItem(tr("Read as %1, though it could also be %2: another format can be chosen above.")
                               .arg(ImportFormatDescription(possible_[0]), ImportFormatDescription(possible_[1])));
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
