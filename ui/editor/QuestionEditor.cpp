/*
 * Builds the window in which a quiz's records are edited, and carries out its record commands. A
 * command first commits the cell being edited, then reads the selection, mostly through
 * ChosenRows, and changes the records through the model, which shares one undo stack with the
 * window. The model's signals come back to rebuild the findings list, the count and the selection,
 * and the stack's clean state drives the modified mark in the title. NewDocument swaps in a whole
 * document and starts its undo history afresh. The constructor depends on its order: stack, model,
 * table, and only then the connections to the table's selection.
 */
#include "ui/editor/QuestionEditor.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "engine/QuestionFileChoice.h"
#include "engine/QuestionFileRead.h"
#include "store/QuestionRecord.h"
#include "ui/Pictures.h"
#include "ui/Preferences.h"
#include "ui/UserPicture.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/editor/EditorPrompts.h"
#include "ui/editor/QuestionTableModel.h"
#include "ui/editor/RecordDetail.h"
#include "ui/editor/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kRecordRole = Qt::UserRole;      // a finding's row in the findings list, -1 for none
constexpr int kFieldRole = Qt::UserRole + 1;   // and its column

// The records of the rows, in the order given.
std::vector<QuestionRecord> RecordsOf(const QuestionTableModel& model, const QList<int>& rows)
{
    // Copies, not references: DuplicateRecords hands the result straight back to the same model,
    // whose own vector grows while they are inserted.
    std::vector<QuestionRecord> records;
    for (int row : rows)
        records.push_back(model.Records()[static_cast<size_t>(row)]);
    return records;
}

}  // namespace

// The null `prompts` makes the other constructor create a plain EditorPrompts.
QuestionEditor::QuestionEditor(QWidget* owner) : QuestionEditor(owner, nullptr) {}

// Takes over `prompts`, or makes the default one for null, so prompts_ can be used without a check
// from here on.
QuestionEditor::QuestionEditor(QWidget* owner, std::unique_ptr<EditorPrompts> prompts)
    : SecondaryWindow<QMainWindow>(owner, Qt::Window, Pictures::Icon(QStringLiteral("icon-program")),
                                   Escape::LeavesItOpen),
      prompts_(prompts ? std::move(prompts) : std::make_unique<EditorPrompts>())
{
    setObjectName(QStringLiteral("QuestionEditor"));
    // The stack comes before the model, which takes a reference to it, and the model before
    // BuildWindow, which gives it to the table.
    stack_ = new QUndoStack(this);
    model_ = new QuestionTableModel(*stack_, this);
    BuildWindow();
    BuildMenus();
    connect(stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(model_, &QuestionTableModel::findingsChanged, this, &QuestionEditor::RebuildFindings);
    // A change of findings can change which rows the filter lets through, so it is applied again,
    // but only while the filter is on.
    connect(model_, &QuestionTableModel::findingsChanged, this, [this] {
        if (onlyFindings_)
            ApplyFilter();
    });
    connect(model_, &QuestionTableModel::touched, this, &QuestionEditor::ShowRows);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &QuestionEditor::UpdateCount);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &QuestionEditor::UpdateCount);
    connect(model_, &QAbstractItemModel::modelReset, this, &QuestionEditor::UpdateCount);
    // The selection model exists because BuildWindow has called setModel. Setting another model on
    // the table would give it a new selection model, and these connections would stay with the old
    // one.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &QuestionEditor::UpdateActions);
    // The current cell counts as well as the selection, since ChosenRows falls back on it when
    // nothing is selected.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &QuestionEditor::UpdateActions);
    // A new record's findings show once its author has gone on to another.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Moving between the cells of the fresh record keeps it fresh; only a current index on
        // another row, or none (row -1), ends that.
        if (model_->FreshRow() >= 0 && current.row() != model_->FreshRow())
            model_->SetFreshRow(-1);
    });
    watcher_ = new QFileSystemWatcher(this);
    diskCheck_ = new QTimer(this);
    diskCheck_->setSingleShot(true);
    // Each signal of the watcher starts the 200 ms anew, so a burst gives one check: signals at 0,
    // 50 and 120 ms lead to a single CheckDisk at about 320 ms.
    diskCheck_->setInterval(200);
    connect(diskCheck_, &QTimer::timeout, this, &QuestionEditor::CheckDisk);
    // qOverload picks the start() without an interval; the path the signal carries is dropped, as
    // CheckDisk takes none.
    connect(watcher_, &QFileSystemWatcher::fileChanged, diskCheck_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, diskCheck_, qOverload<>(&QTimer::start));
    // Starts as an untitled, empty document, so title, encoding, findings and count are filled in
    // before the window is shown.
    NewDocument(QString(), {}, false, {}, QString());
    // The size remembered, with 1040 by 760 as the fallback passed in, is raised in either
    // direction to what the layout needs at least.
    resize(Preferences::EditorSize(QSize(1040, 760)).expandedTo(minimumSizeHint()));
}

// Defined here, not in the header, because the unique_ptr can only delete EditorPrompts where that
// type is complete.
QuestionEditor::~QuestionEditor() = default;

// The header only declares RecordTable, so its conversion to the base class QTableView has to
// happen here.
QTableView& QuestionEditor::Table() const { return *table_; }

// Commands call this before they read rows or cells, so that they work on the text just typed and
// no open cell editor is left over rows that are about to move.
void QuestionEditor::CommitEdit() { table_->CommitEdit(); }

void QuestionEditor::SetPrompts(std::unique_ptr<EditorPrompts> prompts)
{
    // Null is ignored and the present prompts stay, which keeps prompts_ usable without a check.
    if (prompts)
        prompts_ = std::move(prompts);
}

// Needs model_ to exist. Widgets made without a parent here get one when a layout, the splitter or
// the status bar takes them in.
void QuestionEditor::BuildWindow()
{
    table_ = new RecordTable([this] { AddRecord(); },
                             tr("No questions yet. To begin, type a question, paste rows copied from a spreadsheet "
                                "(Ctrl+V), import a file (Ctrl+I), or get questions online (File menu)."));
    table_->setObjectName(QStringLiteral("records"));
    table_->setAccessibleName(tr("Records"));
    table_->setAccessibleDescription(tr("One row a record: the question, the correct answer, three wrong answers "
                                        "and what the checker finds"));
    table_->setModel(model_);
    // The delegate calls back with the cell whose text is too long to edit; the message gives its
    // length and stays for eight seconds.
    table_->setItemDelegate(new RecordDelegate(table_, [this](const QModelIndex& index) {
        statusBar()->showMessage(
            tr("This text has %n character(s), too many to edit: paste another text over it, or empty it with "
               "Delete.",
               "", static_cast<int>(index.data(Qt::EditRole).toString().size())),
            8000);
    }));
    // Single cells can be selected, which ClearCells needs; commands on whole records reduce the
    // cells to their rows in ChosenRows.
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table, so that the keyboard reaches the findings and the find bar; arrows move in it, and Tab
    // inside a cell being edited goes on to the next cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A record is dragged by its row's header to another place: the header only shows where it was dropped, the
    // move itself is an undoable reordering of the records.
    table_->verticalHeader()->setSectionsMovable(true);
    // `from` and `to` are visual positions. For a row dragged from 2 to 5, moveSection(5, 2) puts
    // the header back in the records' order, and RowDragged(2, 5) then moves the record itself.
    // Without the step back, the header's order and the model's would both be changed.
    connect(table_->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (undoingDrag_)
            return;
        {
            // Moving the section back emits sectionMoved again; the guard makes that inner call
            // return at once instead of undoing the undoing.
            const QScopedValueRollback<bool> guard(undoingDrag_, true);
            table_->verticalHeader()->moveSection(to, from);
        }
        RowDragged(from, to);
    });
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // The question, the longest text of a record, takes the width the window has to spare.
    QHeaderView* header = table_->horizontalHeader();
    // The call without a column sets the mode of every section, so the question's Stretch has to
    // come after it. Both need the model set already, since the header has no sections before
    // that.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(QuestionTableModel::QuestionColumn, QHeaderView::Stretch);
    // Otherwise the findings, as the last column, would share the spare width with the question.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(60);
    for (int c = QuestionTableModel::CorrectColumn; c <= QuestionTableModel::Wrong3Column; ++c)
        header->resizeSection(c, 120);
    header->resizeSection(QuestionTableModel::FindingsColumn, 160);

    findBar_ = new QWidget;
    findBar_->setObjectName(QStringLiteral("findBar"));
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(4, 2, 4, 2);
    //: & marks the access key, unique within the window.
    auto* findLabel = new QLabel(tr("F&ind:"), findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setObjectName(QStringLiteral("findText"));
    findText_->setAccessibleName(tr("Find"));
    findText_->setClearButtonEnabled(true);
    findLabel->setBuddy(findText_);
    //: & marks the access key, unique within the window.
    auto* next = new QPushButton(tr("&Next"), findBar_);
    //: & marks the access key, unique within the window.
    auto* previous = new QPushButton(tr("&Previous"), findBar_);
    auto* hide = new QToolButton(findBar_);
    hide->setText(tr("Close"));
    hide->setAccessibleName(tr("Close the find bar"));
    findStatus_ = new QLabel(findBar_);
    // Plain text keeps a label from taking text with angle brackets for markup.
    findStatus_->setTextFormat(Qt::PlainText);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    //: & marks the access key, unique within the window.
    auto* replaceLabel = new QLabel(tr("Replace &with:"), findBar_);
    replaceText_ = new QLineEdit(findBar_);
    replaceText_->setObjectName(QStringLiteral("replaceText"));
    replaceText_->setAccessibleName(tr("Replace with"));
    replaceText_->setClearButtonEnabled(true);
    replaceLabel->setBuddy(replaceText_);
    //: & marks the access key, unique within the window.
    auto* replace = new QPushButton(tr("Rep&lace"), findBar_);
    replace->setObjectName(QStringLiteral("replace"));
    //: & marks the access key, unique within the window.
    auto* replaceAll = new QPushButton(tr("Replace &All"), findBar_);
    replaceAll->setObjectName(QStringLiteral("replaceAll"));
    auto* grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(previous, 0, 3);
    grid->addWidget(findStatus_, 0, 4);
    grid->addWidget(hide, 0, 5);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceText_, 1, 1);
    grid->addWidget(replace, 1, 2);
    grid->addWidget(replaceAll, 1, 3);
    grid->setColumnStretch(1, 1);
    findLayout->addLayout(grid);
    // Kept together so that the replacing half of the bar can be shown or hidden apart from the
    // finding half.
    replaceRow_ = {replaceLabel, replaceText_, replace, replaceAll};
    // The matches are counted again at each change of the text; moving to a match waits for Enter
    // or a button.
    connect(findText_, &QLineEdit::textChanged, this, &QuestionEditor::CountMatches);
    connect(replace, &QPushButton::clicked, this, [this] { ReplaceOne(); });
    connect(replaceAll, &QPushButton::clicked, this, [this] { ReplaceAll(); });
    connect(findText_, &QLineEdit::returnPressed, this, [this] { FindNext(findText_->text()); });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(findText_->text()); });
    connect(previous, &QPushButton::clicked, this, [this] { FindNext(findText_->text(), true); });
    // The focus goes to the table explicitly, since the widget that had it may be hidden with the
    // bar.
    const auto closeFind = [this] {
        findBar_->hide();
        table_->setFocus();
    };
    connect(hide, &QToolButton::clicked, this, closeFind);
    auto* escape = new QAction(findBar_);
    escape->setShortcut(Qt::Key_Escape);
    // Escape closes the bar only while the focus is within it; in a cell being edited the key
    // keeps its own meaning.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, closeFind);
    findBar_->addAction(escape);
    findBar_->hide();

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(table_);
    topLayout->addWidget(findBar_);

    auto* bottom = new QWidget;
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 4, 4, 0);
    //: & marks the access key, unique within the window.
    auto* findingsLabel = new QLabel(tr("Fin&dings (Enter shows the record):"), bottom);
    findingsList_ = new QListWidget(bottom);
    findingsList_->setObjectName(QStringLiteral("findings"));
    findingsList_->setAccessibleName(tr("Findings"));
    findingsLabel->setBuddy(findingsList_);
    bottomLayout->addWidget(findingsLabel);
    bottomLayout->addWidget(findingsList_);
    connect(findingsList_, &QListWidget::itemActivated, this, &QuestionEditor::FindingActivated);

    // Made without a parent; the splitter becomes its owner below.
    detail_ = new RecordDetail(*model_, nullptr);
    // With no current cell, as in an empty quiz, the detail pane is told -1 in place of a row.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, detail_,
            [this](const QModelIndex& current) { detail_->ShowRecord(current.isValid() ? current.row() : -1); });

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("panes"));
    splitter->addWidget(top);
    splitter->addWidget(detail_);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 1);
    // No pane can be dragged down to nothing, so the findings and the detail stay in sight.
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    countLabel_ = new QLabel;
    countLabel_->setObjectName(QStringLiteral("recordCount"));
    countLabel_->setTextFormat(Qt::PlainText);
    encodingLabel_ = new QLabel;
    encodingLabel_->setObjectName(QStringLiteral("encoding"));
    encodingLabel_->setTextFormat(Qt::PlainText);
    countLabel_->setContentsMargins(8, 0, 8, 0);
    encodingLabel_->setContentsMargins(8, 0, 8, 0);
    // Permanent widgets stay visible beside the passing messages of showMessage, which would cover
    // ordinary ones.
    statusBar()->addPermanentWidget(countLabel_);
    statusBar()->addPermanentWidget(encodingLabel_);
}

QString QuestionEditor::DisplayName() const
{
    return path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName();
}

QString QuestionEditor::SuggestedPath() const
{
    // An untitled document gets a name in the working directory; this only builds the path and
    // creates nothing.
    return path_.isEmpty() ? QDir::current().filePath(QStringLiteral("questions.qtn")) : path_;
}

void QuestionEditor::UpdateTitle()
{
    // "[*]" in a file's own name is not the modified mark: doubled, Qt shows it as it is.
    QString name = DisplayName();
    // For a file named a[*].qtn the title becomes "a[*][*].qtn[*] - Question Editor": the pair is
    // shown as one literal [*], and the last one is the place of the modified mark.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] - Question Editor").arg(name));
    setWindowModified(!stack_->isClean());
}

void QuestionEditor::ShowEncoding()
{
    // The accessible name is made from the text just set, so the text has to be set first.
    encodingLabel_->setText(windows1252_ ? tr("Windows-1252") : tr("UTF-8"));
    encodingLabel_->setAccessibleName(tr("Saved in %1").arg(encodingLabel_->text()));
}

void QuestionEditor::SetTurnsPerGame(int turns)
{
    turnsPerGame_ = turns;
    // The turns matter only to the warning about repeated questions, which is part of the count's
    // text.
    UpdateCount();
}

void QuestionEditor::UpdateCount()
{
    const int n = model_->RecordCount();
    // The file's notes count too, so the number equals the entries RebuildFindings puts in the
    // list.
    const int findings = static_cast<int>(model_->Findings().size()) + static_cast<int>(notes_.size());
    // Zero or less while the game reads every record. Were kMaxRecords 100, a quiz of 130 would
    // give 30 here, and the text would tell that 30 are ignored.
    const int ignored = n - GameState::kMaxRecords;
    QString text;
    if (ignored <= 0)
        //: %n records of the %1 the game reads from a file; in English the noun goes with %1, always plural.
        text = tr("%n of %1 record(s)", "", n).arg(GameState::kMaxRecords);
    else
        //: %1 is more than %2, the records the game reads; %n of them are ignored.
        text = tr("%1 records: the game reads the first %2, %n ignored", "", ignored)
                   .arg(n)
                   .arg(GameState::kMaxRecords);
    text += QStringLiteral("  \u00B7  ") + tr("%n finding(s)", "", findings);
    // Fewer questions to ask than a game has turns: the game asks some of them twice.
    int askable = 0;
    // Only the records the game reads are looked at: an askable question past kMaxRecords cannot
    // fill a turn.
    for (int row = 0; row < qMin(n, static_cast<int>(GameState::kMaxRecords)); ++row)
        askable += IsAskableQuestion(model_->Field(row, 0)) ? 1 : 0;
    // With 10 turns, 7 askable questions give the warning and 10 do not. None at all gives no
    // warning either, as there is nothing to repeat.
    if (askable > 0 && askable < turnsPerGame_)
        //: %n questions the game can ask, %1 the turns of a game (5, 10 or 15).
        text += QStringLiteral("  \u00B7  ") +
                tr("%n question(s) for %1 turns: questions repeat", "", askable).arg(turnsPerGame_);
    countLabel_->setText(text);
    countLabel_->setAccessibleName(text);
    UpdateActions();
}

// Runs after changes of the selection, of the current cell and of the records, since each can
// leave no row chosen or choose the first one.
void QuestionEditor::UpdateActions()
{
    const bool chosen = !ChosenRows().isEmpty();
    for (QAction* action : rowActions_)
        action->setEnabled(chosen);
}

// Replaces the whole document without asking; callers settle unsaved changes beforehand. The
// document's own fields are set before the records, so that slots run by the model's signals
// meanwhile already read the new notes.
void QuestionEditor::NewDocument(const QString& path, std::vector<QuestionRecord> records, bool windows1252,
                                 QStringList notes, QString partial)
{
    path_ = path;
    oneFileChosen_ = false;
    windows1252_ = windows1252;
    notes_ = std::move(notes);
    partial_ = std::move(partial);
    // Put first, so that the findings list opens with the reason why only part of the file is
    // held.
    if (!partial_.isEmpty())
        notes_.prepend(partial_);
    // The old steps refer to rows of the old records, so they have to go before the new ones come
    // in.
    stack_->clear();
    model_->SetRecords(std::move(records));
    // The document as loaded is the unmodified state; UpdateTitle reads it just below.
    stack_->setClean();
    ShowEncoding();
    UpdateTitle();
    // Called outright because the notes may have changed even where the model's findings have not;
    // it updates the count as well.
    RebuildFindings();
    if (model_->RecordCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
}

void QuestionEditor::closeEvent(QCloseEvent* event)
{
    // SettleChanges is false when the user stays with unsaved changes: the event is ignored, which
    // keeps the window open.
    if (!SettleChanges()) {
        event->ignore();
        return;
    }
    // A maximized or full-screen size is not stored, since the next editor would take it for its
    // normal size.
    if (isVisible() && !isMaximized() && !isFullScreen())
        Preferences::SetEditorSize(size());
    SecondaryWindow<QMainWindow>::closeEvent(event);
}

void QuestionEditor::RebuildFindings()
{
    // Spares a repaint for each entry while the list is emptied and filled; it has to be switched
    // on again at the end.
    findingsList_->setUpdatesEnabled(false);
    findingsList_->clear();
    // An item made with the list as its parent is appended to it at once. The two roles carry the
    // target that FindingActivated reads back.
    const auto add = [this](const QString& text, int row, int field) {
        auto* item = new QListWidgetItem(text, findingsList_);
        item->setData(kRecordRole, row);
        item->setData(kFieldRole, field);
    };
    for (const QString& note : notes_)
        add(tr("File: %1").arg(note), -1, 0);
    const int n = model_->RecordCount();
    for (const RecordFinding& f : model_->Findings()) {
        const QString text = QuestionTableModel::FindingText(f, n);
        // A quiz with nothing to ask has no single record to go to, hence -1. The finding past the
        // last record leads to its row but goes without the "Record" prefix. Others are numbered
        // from 1: record index 4 reads "Record 5: ...".
        if (f.kind == RecordFinding::Kind::NothingToAsk)
            add(text, -1, 0);
        else if (f.kind == RecordFinding::Kind::PastLastRecord)
            add(text, f.record, 0);
        else
            add(tr("Record %1: %2").arg(f.record + 1).arg(text), f.record, f.field);
    }
    findingsList_->setUpdatesEnabled(true);
    UpdateCount();
}

void QuestionEditor::FindingActivated(QListWidgetItem* item)
{
    const int row = item->data(kRecordRole).toInt();
    // Notes and findings about the whole quiz carry -1 and lead nowhere; the upper bound guards
    // against a row the model no longer has.
    if (row < 0 || row >= model_->RecordCount())
        return;
    ShowRows({row}, item->data(kFieldRole).toInt());
    table_->setFocus();
}

// Shows `rows` after a step or an activated finding: several are selected as whole rows, a single
// one only by its cell in column `field`. Rows the model does not have are left out of the
// selection.
void QuestionEditor::ShowRows(const QList<int>& rows, int field)
{
    if (rows.isEmpty() || model_->RecordCount() == 0)
        return;
    QItemSelection selection;
    for (int row : rows) {
        if (row >= 0 && row < model_->RecordCount())
            selection.select(model_->index(row, 0), model_->index(row, QuestionTableModel::Columns - 1));
    }
    // The first row given is brought into range, as it may have been removed: with 8 records left,
    // row 8 becomes 7, and the user lands on the last record.
    const int first = qBound(0, rows.front(), model_->RecordCount() - 1);
    // The findings column is left out of the range, so the current cell is one that can be edited.
    const QModelIndex at = model_->index(first, qBound(0, field, QuestionTableModel::kFields - 1));
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces as a whole.
    table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // One cell does not count as a row chosen whole, so a paste after this does not replace the
    // record.
    if (rows.size() == 1)
        table_->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(at);
}

// The rows of the selected cells, ascending and without duplicates: cells in rows 4, 4 and 1 give
// 1, 4. With nothing selected it is the current cell's row, and without one the list is empty.
// Callers rely on the order when they take front() as the lowest row and back() as the highest.
QList<int> QuestionEditor::ChosenRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
        rows << index.row();
    if (rows.isEmpty() && table_->currentIndex().isValid())
        rows << table_->currentIndex().row();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int QuestionEditor::CurrentRow() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Appends an empty record and opens its question for typing.
void QuestionEditor::AddRecord()
{
    CommitEdit();
    model_->InsertRecords(model_->RecordCount(), {QuestionRecord()}, tr("Add Record"));
    const QModelIndex question = model_->index(model_->RecordCount() - 1, 0);
    table_->setCurrentIndex(question);
    // Marked after the move to the new row, because that move ends the freshness of an earlier new
    // record. While marked, the record's findings are held back.
    model_->SetFreshRow(question.row());
    table_->edit(question);
}

void QuestionEditor::InsertRecord()
{
    CommitEdit();
    // Without a current cell, CurrentRow is -1 and the record goes in at row 0, which also suits
    // an empty quiz. With row 3 current, the new record becomes row 3 and the old one row 4.
    const int row = qMax(0, CurrentRow());
    model_->InsertRecords(row, {QuestionRecord()}, tr("Insert Record"));
    table_->setCurrentIndex(model_->index(row, 0));
    model_->SetFreshRow(row);
    table_->edit(model_->index(row, 0));
}

void QuestionEditor::DuplicateRecords()
{
    CommitEdit();
    const QList<int> rows = ChosenRows();
    if (rows.isEmpty())
        return;
    // The copies go together behind the last chosen row: for rows 1 and 4 they become rows 5 and
    // 6, in the same order.
    model_->InsertRecords(rows.back() + 1, RecordsOf(*model_, rows),
                          rows.size() == 1 ? tr("Duplicate Record %1").arg(rows.front() + 1)
                                           //: Undo step; %n is the number of records, always more than one.
                                           : tr("Duplicate %n Records", "", static_cast<int>(rows.size())));
}

void QuestionEditor::DeleteRecords()
{
    CommitEdit();
    model_->RemoveRecords(ChosenRows());
}

void QuestionEditor::ClearCells()
{
    CommitEdit();
    QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table_->currentIndex().isValid())
        cells << table_->currentIndex();
    std::vector<QModelIndex> texts;
    // Findings cells hold no text of the record, and empty cells would only add steps that change
    // nothing.
    for (const QModelIndex& cell : cells)
        if (cell.column() < QuestionTableModel::kFields && !cell.data(Qt::EditRole).toString().isEmpty())
            texts.push_back(cell);
    // Returning before beginMacro keeps an empty step out of the undo history.
    if (texts.empty())
        return;
    // The macro joins the single edits, so that one undo brings back every cleared text.
    stack_->beginMacro(tr("Clear %n Cell(s)", "", static_cast<int>(texts.size())));
    for (const QModelIndex& cell : texts)
        model_->EditCell(cell.row(), cell.column(), QString());
    stack_->endMacro();
}

void QuestionEditor::MoveUp()
{
    CommitEdit();
    model_->MoveRecords(ChosenRows(), -1);
}

void QuestionEditor::MoveDown()
{
    CommitEdit();
    model_->MoveRecords(ChosenRows(), +1);
}

void QuestionEditor::CopyRecords()
{
    CommitEdit();
    const QList<int> rows = ChosenRows();
    if (rows.isEmpty())
        return;
    QApplication::clipboard()->setText(RecordsAsTabText(RecordsOf(*model_, rows)));
    statusBar()->showMessage(tr("%n record(s) copied", "", static_cast<int>(rows.size())), 3000);
}

void QuestionEditor::CutRecords()
{
    // CopyRecords commits the open edit and leaves the selection alone, so the rows asked for next
    // are those just copied.
    CopyRecords();
    const QList<int> rows = ChosenRows();
    if (rows.isEmpty())
        return;
    model_->RemoveRecords(rows);
}

void QuestionEditor::PasteRecords()
{
    CommitEdit();
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QModelIndex current = table_->currentIndex();
    // One value without a tab or a line break goes into the current cell, as in a spreadsheet.
    QString single = text;
    // A spreadsheet may end even a single cell with a line break: "Paris\r\n" loses first the \n
    // and then the \r. Only one break is taken off, so text with more of them is still read as
    // rows.
    if (single.endsWith(QLatin1Char('\n')))
        single.chop(1);
    if (single.endsWith(QLatin1Char('\r')))
        single.chop(1);
    // In the findings column there is no text to replace, so even a single value goes on to be
    // read as a record.
    if (current.isValid() && current.column() < QuestionTableModel::kFields && !single.contains(QLatin1Char('\t')) &&
        !single.contains(QLatin1Char('\n')) && !single.contains(QLatin1Char('\r'))) {
        model_->EditCell(current.row(), current.column(), single);
        return;
    }
    // Rows chosen whole (by their headers) are replaced; otherwise the rows go after the last record, never in
    // the middle unasked.
    QList<int> replaced;
    // selectedRows gives only rows with every column selected, so a few selected cells do not
    // cause a record to be replaced.
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        replaced << row.row();
    std::sort(replaced.begin(), replaced.end());
    // The replaced rows make room for new ones: were the limit 1000, with 990 records and 4 of
    // them replaced, 1000 - 986 leaves room for 14.
    const int room = kMostRecordsKept - (model_->RecordCount() - static_cast<int>(replaced.size()));
    bool tooMany = false;
    const std::vector<QuestionRecord> records = RecordsFromTabText(text, qMax(0, room), &tooMany);
    // Nothing has been changed so far, so leaving here keeps both the records and the undo history
    // as they were.
    if (tooMany) {
        prompts_->Tell(this, tr("The clipboard holds more records than the quiz has room for: the editor holds at "
                                "most %n record(s). Nothing was pasted.",
                                "", kMostRecordsKept));
        return;
    }
    if (records.empty())
        return;
    const QString what = tr("Paste %n Record(s)", "", static_cast<int>(records.size()));
    if (replaced.isEmpty()) {
        model_->InsertRecords(model_->RecordCount(), records, what);
        return;
    }
    // Removal and insertion become one step under one name, so an undo cannot stop halfway with
    // the old rows gone.
    stack_->beginMacro(what);
    model_->RemoveRecords(replaced);
    // front() is the lowest removed row, so no removal shifts it: when rows 2, 3 and 7 are
    // replaced, the new records all start at row 2.
    model_->InsertRecords(replaced.front(), records, what);
    stack_->endMacro();
}

void QuestionEditor::AddRecords(const std::vector<QuestionRecord>& records, const QString& what)
{
    model_->InsertRecords(model_->RecordCount(), records, what);
}

QuestionEditor& OpenQuestionEditor(WindowSlot<QuestionEditor>& editor, QWidget* owner, const QString& file)
{
    bool made = false;
    QuestionEditor& window = editor.Open([owner] { return new QuestionEditor(owner); }, &made);
    // Only a new window is placed; one already open stays where the user put it. Without an owner
    // there is no window to go beside.
    if (made)
        PlaceBeside(window, owner ? owner->window() : nullptr);
    // FilePath is absolute, so a relative name has to be made absolute before the two can be
    // compared.
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // An editor already on this file is not made to read it again, so its unsaved changes stay and
    // no question is asked.
    if (made || window.FilePath() != absolute)
        window.OpenFile(file);
    // Shown after opening, so a new window first appears with its document. It comes forward even
    // when OpenFile returned false, still holding the document it had.
    editor.Show();
    return window;
}

QString CurrentQuestionFile()
{
    // The callback answers whether the picture loads as a logo; the image itself is dropped, as
    // only the answer matters for the choice of file.
    return StartupQuestionFile([](const QString& picture) {
        QImage logo;
        return LoadConfiguredAboutLogo(picture, logo);
    });
}
