#include "ui/editor/QuestionEditor.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "engine/QuestionFileChoice.h"
#include "engine/QuestionFileRead.h"
#include "engine/QuestionImport.h"
#include "platform/FileBudgets.h"
#include "platform/RegularFile.h"
#include "store/ExportCsv.h"
#include "store/QuestionFileWrite.h"
#include "ui/Pictures.h"
#include "ui/Preferences.h"
#include "ui/UserPicture.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/frmOnline.h"
#include "ui/editor/EditorPrompts.h"
#include "ui/editor/ImportDialog.h"
#include "ui/editor/QuestionTableModel.h"
#include "ui/editor/RecordDetail.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRandomGenerator>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QStatusBar>
#include <QTableView>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>

// The table of records. A cell being edited holds its text in its editor until the edit ends; every command that
// reads or replaces the records ends it first, so that Ctrl+S in the middle of typing saves what was typed. Tab in a
// cell being edited goes on to the next text of the record and from the last answer to the next record's question,
// making a new record after the last one; Shift+Tab goes back the same way. An empty table says how to begin, and a
// key typed into it begins the first record.
class RecordTable final : public QTableView {
public:
    RecordTable(std::function<void()> addRecord, QString hint)
        : addRecord_(std::move(addRecord)), hint_(std::move(hint))
    {
    }
    void CommitEdit()
    {
        if (state() != QAbstractItemView::EditingState)
            return;
        if (QWidget* editor = CellEditor()) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    // The cell's editor: a child of the viewport, with the focus while the window has it.
    QWidget* CellEditor() const
    {
        QWidget* editor = QApplication::focusWidget();
        if (editor && viewport()->isAncestorOf(editor))
            return editor;
        editor = nullptr;
        for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                editor = child;
        return editor;
    }

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        if (!forward && hint != QAbstractItemDelegate::EditPreviousItem) {
            QTableView::closeEditor(editor, hint);
            return;
        }
        const QModelIndex at = currentIndex();
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (!at.isValid())
            return;
        constexpr int last = QuestionTableModel::kFields - 1;
        int row = at.row(), column = qMin(at.column(), last);
        if (forward) {
            if (++column > last) {
                column = 0;
                ++row;
            }
        } else if (--column < 0) {
            if (row == 0)
                return;
            column = last;
            --row;
        }
        if (row >= model()->rowCount())
            addRecord_();  // opens the new record's question itself
        else
            StartEditing(model()->index(row, column));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (model()->rowCount() == 0 && !event->text().isEmpty() && event->text().at(0).isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            addRecord_();
            if (QWidget* editor = CellEditor())
                QApplication::sendEvent(editor, event);
            return;
        }
        QTableView::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (model()->rowCount() > 0)
            return;
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const QRect room = viewport()->rect().adjusted(24, 24, -24, -24);
        painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, hint_);
    }

private:
    void StartEditing(const QModelIndex& index)
    {
        setCurrentIndex(index);
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        edit(index);
    }
    std::function<void()> addRecord_;
    QString hint_;
};

// Cells are edited in a one-line editor. A text too long to edit (QuestionTableModel::kLongestEdited) opens none, so
// that no key press lays out megabytes: the status bar says how it can be changed instead.
class RecordDelegate final : public QStyledItemDelegate {
public:
    RecordDelegate(QObject* parent, std::function<void(const QModelIndex&)> tooLong)
        : QStyledItemDelegate(parent), tooLong_(std::move(tooLong))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.data(Qt::EditRole).toString().size() > QuestionTableModel::kLongestEdited) {
            tooLong_(index);
            return nullptr;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(QuestionTableModel::kLongestEdited);
        return editor;
    }

private:
    std::function<void(const QModelIndex&)> tooLong_;
};

namespace {
// A shortcut written the portable way: key names are the same in every language.
QKeySequence Keys(const char* portable) { return QKeySequence(QLatin1String(portable), QKeySequence::PortableText); }

constexpr int kRecordRole = Qt::UserRole;      // a finding's row in the findings list, -1 for none
constexpr int kFieldRole = Qt::UserRole + 1;   // and its column

// Texts in the order of the user's language, any case alike, and numbers in them by their value: "right 9" before
// "right 10".
int NaturalCompare(const QString& a, const QString& b, const QCollator& collator)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digits = a[i].isDigit() && b[j].isDigit();
        qsizetype endA = i, endB = j;
        while (endA < a.size() && a[endA].isDigit() == digits)
            ++endA;
        while (endB < b.size() && b[endB].isDigit() == digits)
            ++endB;
        QStringView x = QStringView(a).mid(i, endA - i), y = QStringView(b).mid(j, endB - j);
        int order = 0;
        if (digits) {
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            order = x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : x.compare(y);
        } else {
            order = collator.compare(x, y);
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    return (i < a.size()) - (j < b.size());
}

// The records of the rows, in the order given.
std::vector<QuestionRecord> RecordsOf(const QuestionTableModel& model, const QList<int>& rows)
{
    std::vector<QuestionRecord> records;
    for (int row : rows)
        records.push_back(model.Records()[static_cast<size_t>(row)]);
    return records;
}

// What reading the file met, said once for the file and once for each line the editor's table cannot show as it was.
QStringList ReadingNotes(const QuestionFileContents& file)
{
    QStringList notes;
    if (file.size == 0)
        notes << QuestionEditor::tr("The file is empty: the game loads no questions from it.");
    else if (file.size == 1)
        notes << QuestionEditor::tr("The file has only 1 byte: the game loads no questions from it.");
    if (file.windows1252) {
        int lines = 0;
        for (const ReadLineNote& n : file.notes)
            lines += n.kind == ReadLineNote::Kind::NotUtf8 ? 1 : 0;
        notes << QuestionEditor::tr("The file is in Windows-1252: %n line(s) not valid UTF-8. It is saved in "
                                    "Windows-1252 again as long as every character fits.",
                                    "", lines);
    }
    for (const ReadLineNote& n : file.notes) {
        if (n.kind == ReadLineNote::Kind::LoneLineFeed)
            notes << QuestionEditor::tr("Line %1 (record %2, %3) holds a line feed without a carriage return, which "
                                        "does not end a line: it stays in the text, shown as \u21B5.")
                         .arg(n.line)
                         .arg(n.record + 1)
                         .arg(QuestionTableModel::FieldName(n.field));
    }
    if (file.nulLines > 0)
        notes << QuestionEditor::tr("The file holds NUL bytes: it is binary data, not a question file.");
    if (file.size > 1 && !file.records.empty()) {
        const size_t last = file.records.size() - 1;
        const QuestionFileContents::Place& place = file.places[last];
        if (place.fields == 1 && file.records[last].question.isEmpty())
            notes << QuestionEditor::tr("The file ends with an empty line, which the game counts as one more record "
                                        "(record %1) with an empty question.")
                         .arg(last + 1);
        else if (place.fields < QuestionTableModel::kFields)
            notes << QuestionEditor::tr("The file ends inside record %1: the answers it does not have are empty.")
                         .arg(last + 1);
    }
    return notes;
}
}  // namespace

QuestionEditor::QuestionEditor(QWidget* owner) : QuestionEditor(owner, nullptr) {}

QuestionEditor::QuestionEditor(QWidget* owner, std::unique_ptr<EditorPrompts> prompts)
    : SecondaryWindow<QMainWindow>(owner, Qt::Window, Pictures::Icon(QStringLiteral("icon-program")),
                                   Escape::LeavesItOpen),
      prompts_(prompts ? std::move(prompts) : std::make_unique<EditorPrompts>())
{
    setObjectName(QStringLiteral("QuestionEditor"));
    stack_ = new QUndoStack(this);
    model_ = new QuestionTableModel(*stack_, this);
    BuildWindow();
    BuildMenus();
    connect(stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(model_, &QuestionTableModel::findingsChanged, this, &QuestionEditor::RebuildFindings);
    connect(model_, &QuestionTableModel::findingsChanged, this, [this] {
        if (onlyFindings_)
            ApplyFilter();
    });
    connect(model_, &QuestionTableModel::touched, this, &QuestionEditor::ShowRows);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &QuestionEditor::UpdateCount);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &QuestionEditor::UpdateCount);
    connect(model_, &QAbstractItemModel::modelReset, this, &QuestionEditor::UpdateCount);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &QuestionEditor::UpdateActions);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &QuestionEditor::UpdateActions);
    // A new record's findings show once its author has gone on to another.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (model_->FreshRow() >= 0 && current.row() != model_->FreshRow())
            model_->SetFreshRow(-1);
    });
    watcher_ = new QFileSystemWatcher(this);
    diskCheck_ = new QTimer(this);
    diskCheck_->setSingleShot(true);
    diskCheck_->setInterval(200);
    connect(diskCheck_, &QTimer::timeout, this, &QuestionEditor::CheckDisk);
    connect(watcher_, &QFileSystemWatcher::fileChanged, diskCheck_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, diskCheck_, qOverload<>(&QTimer::start));
    NewDocument(QString(), {}, false, {}, QString());
    resize(QSettings(PreferencesFile(), QSettings::IniFormat)
               .value(QStringLiteral("editor/size"), QSize(1040, 760))
               .toSize()
               .expandedTo(minimumSizeHint()));
}

QuestionEditor::~QuestionEditor() = default;

QTableView& QuestionEditor::Table() const { return *table_; }

void QuestionEditor::CommitEdit() { table_->CommitEdit(); }

void QuestionEditor::SetPrompts(std::unique_ptr<EditorPrompts> prompts)
{
    if (prompts)
        prompts_ = std::move(prompts);
}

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
    table_->setItemDelegate(new RecordDelegate(table_, [this](const QModelIndex& index) {
        statusBar()->showMessage(
            tr("This text has %n character(s), too many to edit: paste another text over it, or empty it with "
               "Delete.",
               "", static_cast<int>(index.data(Qt::EditRole).toString().size())),
            8000);
    }));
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
    connect(table_->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (undoingDrag_)
            return;
        {
            const QScopedValueRollback<bool> guard(undoingDrag_, true);
            table_->verticalHeader()->moveSection(to, from);
        }
        RowDragged(from, to);
    });
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // The question, the longest text of a record, takes the width the window has to spare.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(QuestionTableModel::QuestionColumn, QHeaderView::Stretch);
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
    replaceRow_ = {replaceLabel, replaceText_, replace, replaceAll};
    connect(findText_, &QLineEdit::textChanged, this, &QuestionEditor::CountMatches);
    connect(replace, &QPushButton::clicked, this, [this] { ReplaceOne(); });
    connect(replaceAll, &QPushButton::clicked, this, [this] { ReplaceAll(); });
    connect(findText_, &QLineEdit::returnPressed, this, [this] { FindNext(findText_->text()); });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(findText_->text()); });
    connect(previous, &QPushButton::clicked, this, [this] { FindNext(findText_->text(), true); });
    const auto closeFind = [this] {
        findBar_->hide();
        table_->setFocus();
    };
    connect(hide, &QToolButton::clicked, this, closeFind);
    auto* escape = new QAction(findBar_);
    escape->setShortcut(Qt::Key_Escape);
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

    detail_ = new RecordDetail(*model_, nullptr);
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
    statusBar()->addPermanentWidget(countLabel_);
    statusBar()->addPermanentWidget(encodingLabel_);
}

void QuestionEditor::BuildMenus()
{
    // Every command of the menu bar, menu by menu, in the order shown; an entry without a name is a separator. The
    // undo and redo entries come from the undo stack, and are placed where the table names them.
    struct Entry {
        const char* name;
        QString text;
        QKeySequence keys;
        std::function<void()> run;
        bool needsRow = false;  // enabled only while a row is chosen
    };
    struct Menu {
        QString title;
        std::vector<Entry> entries;
    };
    const Entry separator{nullptr, QString(), QKeySequence(), nullptr};
    // With nothing to find yet, the find bar opens to ask for it.
    const auto findAgain = [this](bool backwards) {
        return [this, backwards] {
            if (findText_->text().isEmpty())
                ShowFindBar(false);
            else
                FindNext(findText_->text(), backwards);
        };
    };
    const std::vector<Menu> menus = {
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&File"),
         {
             //: Entry of the editor's File menu: an untitled quiz; & marks the access key, unique within that menu.
             {"actionNew", tr("&New"), QKeySequence::New, [this] { NewQuiz(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionOpen", tr("&Open..."), QKeySequence::Open,
              [this] {
                  const QString path = prompts_->AskOpenPath(this, QFileInfo(path_).path());
                  if (!path.isEmpty())
                      OpenFile(path);
              }},
             {"menuRecent", QString(), QKeySequence(), nullptr},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionSave", tr("&Save"), QKeySequence::Save, [this] { Save(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionSaveAs", tr("Save &As..."), QKeySequence::SaveAs, [this] { SaveAs(); }},
             separator,
             //: Entry of the editor's File menu: the game plays this file from now on; & marks the access key.
             {"actionPlay", tr("&Play This Quiz"), Keys("F5"), [this] { PlayThisQuiz(); }},
             separator,
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionImport", tr("&Import..."), Keys("Ctrl+I"), [this] { ImportFile(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionExport", tr("&Export as Spreadsheet..."), Keys("Ctrl+E"), [this] { ExportFile(); }},
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionOnline", tr("Get Questions On&line..."), QKeySequence(), [this] { GetQuestionsOnline(); }},
             separator,
             //: Entry of the editor's File menu; & marks the access key, unique within that menu.
             {"actionClose", tr("&Close"), QKeySequence::Close, [this] { close(); }},
         }},
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&Edit"),
         {
             {"actionUndo", QString(), QKeySequence(), nullptr},
             {"actionRedo", QString(), QKeySequence(), nullptr},
             separator,
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionCut", tr("Cu&t Records"), QKeySequence::Cut, [this] { CutRecords(); }, true},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionCopy", tr("&Copy Records"), QKeySequence::Copy, [this] { CopyRecords(); }, true},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionPaste", tr("&Paste"), QKeySequence::Paste, [this] { PasteRecords(); }},
             // Delete empties the chosen cells, as in a spreadsheet; records go only by Ctrl+Delete.
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionClear", tr("C&lear Cells"), QKeySequence::Delete, [this] { ClearCells(); }, true},
             separator,
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionFind", tr("&Find..."), QKeySequence::Find, [this] { ShowFindBar(false); }},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionReplace", tr("R&eplace..."), QKeySequence::Replace, [this] { ShowFindBar(true); }},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionFindNext", tr("Find &Next"), QKeySequence::FindNext, findAgain(false)},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionFindPrevious", tr("Find Pre&vious"), QKeySequence::FindPrevious, findAgain(true)},
             //: Entry of the editor's Edit menu; & marks the access key, unique within that menu.
             {"actionNextFinding", tr("Next Fin&ding"), Keys("F8"), [this] { NextFinding(); }},
         }},
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&Records"),
         {
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionAdd", tr("&Add Record"), Keys("Ctrl+Shift+N"), [this] { AddRecord(); }},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionInsert", tr("&Insert Record"), Keys("Ins"), [this] { InsertRecord(); }},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionDuplicate", tr("Du&plicate Records"), Keys("Ctrl+D"), [this] { DuplicateRecords(); }, true},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionDelete", tr("&Delete Records"), Keys("Ctrl+Del"), [this] { DeleteRecords(); }, true},
             separator,
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionMoveUp", tr("Move &Up"), Keys("Ctrl+Up"), [this] { MoveUp(); }, true},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionMoveDown", tr("Move Do&wn"), Keys("Ctrl+Down"), [this] { MoveDown(); }, true},
             separator,
             {"menuSort", QString(), QKeySequence(), nullptr},
             //: Entry of the editor's Records menu; & marks the access key, unique within that menu.
             {"actionShuffle", tr("S&huffle Records"), QKeySequence(), [this] { ShuffleRecords(); }},
             {"actionOnlyFindings", QString(), QKeySequence(), nullptr},
         }},
        //: Menu of the question editor's menu bar; & marks the access key, unique among the bar's menus.
        {tr("&Help"),
         {
             //: Entry of the editor's Help menu: the help document's chapter on the editor; & marks the access key.
             {"actionHelp", tr("Question Editor &Help"), QKeySequence::HelpContents,
              [this] { OpenHelpViewer(help_, this, QStringLiteral("Mirel.hlp"), QStringLiteral("editing")); }},
         }},
    };
    const std::map<QString, QAction*> fromStack = {{QStringLiteral("actionUndo"), UndoAction()},
                                                   {QStringLiteral("actionRedo"), RedoAction()},
                                                   {QStringLiteral("menuRecent"), RecentMenu()},
                                                   {QStringLiteral("menuSort"), SortMenu()},
                                                   {QStringLiteral("actionOnlyFindings"), OnlyFindingsAction()}};
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(m.title);
        for (const Entry& e : m.entries) {
            if (!e.name) {
                menu->addSeparator();
                continue;
            }
            const QString name = QLatin1String(e.name);
            if (const auto it = fromStack.find(name); it != fromStack.end()) {
                menu->addAction(it->second);
                continue;
            }
            QAction* action = menu->addAction(e.text);
            action->setObjectName(name);
            if (!e.keys.isEmpty())
                action->setShortcut(e.keys);
            connect(action, &QAction::triggered, this, e.run);
            if (e.needsRow)
                rowActions_ << action;
        }
    }
}

QAction* QuestionEditor::RecentMenu()
{
    //: Submenu of the editor's File menu: the files opened or saved last; & marks the access key.
    auto* menu = new QMenu(tr("Open &Recent"), this);
    menu->setObjectName(QStringLiteral("menuRecent"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QStringList files = RecentFiles();
        for (int i = 0; i < files.size(); ++i) {
            // A file's name is shown as it is: an "&" in it is no access key.
            QString name = files[i];
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            entry->setEnabled(QFileInfo(files[i]).isFile());
            const QString path = files[i];
            connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
        }
        if (files.isEmpty())
            //: Entry of the editor's Open Recent menu when it lists no file.
            menu->addAction(tr("No recent files"))->setEnabled(false);
        menu->addSeparator();
        //: Entry of the editor's Open Recent menu; & marks the access key, unique within that menu.
        connect(menu->addAction(tr("&Clear the List")), &QAction::triggered, this, [] {
            QSettings(PreferencesFile(), QSettings::IniFormat).remove(QStringLiteral("editor/recentFiles"));
        });
    });
    return menu->menuAction();
}

QAction* QuestionEditor::SortMenu()
{
    //: Submenu of the editor's Records menu; & marks the access key, unique within that menu.
    auto* menu = new QMenu(tr("&Sort By"), this);
    menu->setObjectName(QStringLiteral("menuSort"));
    const QString names[] = {
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("&Question"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("&Correct Answer"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("Wrong Answer &1"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("Wrong Answer &2"),
        //: Entry of the editor's Sort By menu; & marks the access key, unique within that menu.
        tr("Wrong Answer &3"),
    };
    for (int field = 0; field < QuestionTableModel::kFields; ++field) {
        QAction* entry = menu->addAction(names[field]);
        entry->setObjectName(QStringLiteral("actionSort%1").arg(field));
        connect(entry, &QAction::triggered, this, [this, field] { SortRecords(field); });
    }
    return menu->menuAction();
}

QAction* QuestionEditor::OnlyFindingsAction()
{
    //: Entry of the editor's Records menu, on or off; & marks the access key, unique within that menu.
    auto* action = new QAction(tr("Show &Only Records with Findings"), this);
    action->setObjectName(QStringLiteral("actionOnlyFindings"));
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, [this](bool on) {
        onlyFindings_ = on;
        ApplyFilter();
    });
    return action;
}

void QuestionEditor::SortRecords(int field)
{
    CommitEdit();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(static_cast<size_t>(model_->RecordCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto by = [&](bool descending) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = NaturalCompare(model_->Field(a, field), model_->Field(b, field), collator);
            return descending ? c > 0 : c < 0;
        });
    };
    by(false);
    // Sorted already: the same command sorts the other way round.
    if (std::is_sorted(order.begin(), order.end()))
        by(true);
    model_->Reorder(order, tr("Sort by %1").arg(QuestionTableModel::FieldName(field)));
}

void QuestionEditor::ShuffleRecords()
{
    CommitEdit();
    std::vector<int> order(static_cast<size_t>(model_->RecordCount()));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(QRandomGenerator::global()->generate()));
    model_->Reorder(order, tr("Shuffle Records"));
}

void QuestionEditor::ApplyFilter()
{
    const int current = CurrentRow();
    for (int row = 0; row < model_->RecordCount(); ++row)
        table_->setRowHidden(row, onlyFindings_ && row != current && model_->RowFindings(row).empty());
}

void QuestionEditor::RowDragged(int from, int to)
{
    std::vector<int> order(static_cast<size_t>(model_->RecordCount()));
    std::iota(order.begin(), order.end(), 0);
    if (from < 0 || to < 0 || from >= model_->RecordCount() || to >= model_->RecordCount())
        return;
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    model_->Reorder(order, tr("Move Record %1").arg(from + 1));
}

QStringList QuestionEditor::RecentFiles()
{
    return QSettings(PreferencesFile(), QSettings::IniFormat).value(QStringLiteral("editor/recentFiles")).toStringList();
}

void QuestionEditor::RememberRecent(const QString& path)
{
    constexpr int kRecentFiles = 8;
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    QSettings(PreferencesFile(), QSettings::IniFormat).setValue(QStringLiteral("editor/recentFiles"), files);
}

void QuestionEditor::NewQuiz()
{
    if (!SettleChanges())
        return;
    NewDocument(QString(), {}, false, {}, QString());
    stamp_ = toldStamp_ = FileStamp();
    WatchFile();
    statusBar()->clearMessage();
    table_->setFocus();
}

QAction* QuestionEditor::UndoAction()
{
    QAction* undo = stack_->createUndoAction(this);
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    //: Entry of the editor's Edit menu while there is nothing to undo; & marks the access key, unique within that
    //: menu.
    const QString alone = tr("&Undo");
    //: Entry of the editor's Edit menu: %1 is the step it takes back, as "Edit Record 3"; & marks the access key.
    const QString withStep = tr("&Undo %1");
    NameAfterStep(undo, alone, withStep, &QUndoStack::undoTextChanged, stack_->undoText());
    // A cell being typed in is entered first, so that undo takes back the typing.
    disconnect(undo, &QAction::triggered, stack_, &QUndoStack::undo);
    connect(undo, &QAction::triggered, this, [this] {
        CommitEdit();
        stack_->undo();
    });
    return undo;
}

QAction* QuestionEditor::RedoAction()
{
    QAction* redo = stack_->createRedoAction(this);
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts({QKeySequence::Redo, Keys("Ctrl+Y")});
    //: Entry of the editor's Edit menu while there is nothing to redo; & marks the access key, unique within that
    //: menu.
    const QString alone = tr("&Redo");
    //: Entry of the editor's Edit menu: %1 is the step it does again, as "Edit Record 3"; & marks the access key.
    const QString withStep = tr("&Redo %1");
    NameAfterStep(redo, alone, withStep, &QUndoStack::redoTextChanged, stack_->redoText());
    // A cell being typed in is entered first, so that redo never runs under an open cell whose text would land on
    // top of it afterwards.
    disconnect(redo, &QAction::triggered, stack_, &QUndoStack::redo);
    connect(redo, &QAction::triggered, this, [this] {
        CommitEdit();
        stack_->redo();
    });
    return redo;
}

void QuestionEditor::NameAfterStep(QAction* action, const QString& alone, const QString& withStep,
                                   void (QUndoStack::*changed)(const QString&), const QString& now)
{
    // The entry names the step it takes back or does again in one sentence of the translation, which may put the
    // step's name where its language wants it. After the stack's own connection, so this text is the last word.
    const auto name = [action, alone, withStep](const QString& step) {
        action->setText(step.isEmpty() ? alone : withStep.arg(step));
    };
    connect(stack_, changed, action, name);
    name(now);
}

QString QuestionEditor::DisplayName() const
{
    return path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName();
}

QString QuestionEditor::SuggestedPath() const
{
    return path_.isEmpty() ? QDir::current().filePath(QStringLiteral("questions.qtn")) : path_;
}

void QuestionEditor::UpdateTitle()
{
    // "[*]" in a file's own name is not the modified mark: doubled, Qt shows it as it is.
    QString name = DisplayName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] - Question Editor").arg(name));
    setWindowModified(!stack_->isClean());
}

void QuestionEditor::ShowEncoding()
{
    encodingLabel_->setText(windows1252_ ? tr("Windows-1252") : tr("UTF-8"));
    encodingLabel_->setAccessibleName(tr("Saved in %1").arg(encodingLabel_->text()));
}

void QuestionEditor::SetTurnsPerGame(int turns)
{
    turnsPerGame_ = turns;
    UpdateCount();
}

void QuestionEditor::UpdateCount()
{
    const int n = model_->RecordCount();
    const int findings = static_cast<int>(model_->Findings().size()) + static_cast<int>(notes_.size());
    const int ignored = n - GameState::kMaxRecords;
    QString text;
    if (ignored <= 0)
        text = tr("%1 of %2 records").arg(n).arg(GameState::kMaxRecords);
    else
        //: %1 is more than %2, the records the game reads; %n of them are ignored.
        text = tr("%1 records: the game reads the first %2, %n ignored", "", ignored)
                   .arg(n)
                   .arg(GameState::kMaxRecords);
    text += QStringLiteral("  \u00B7  ") + tr("%n finding(s)", "", findings);
    // Fewer questions to ask than a game has turns: the game asks some of them twice.
    int askable = 0;
    for (int row = 0; row < qMin(n, static_cast<int>(GameState::kMaxRecords)); ++row)
        askable += IsAskableQuestion(model_->Field(row, 0)) ? 1 : 0;
    if (askable > 0 && askable < turnsPerGame_)
        //: %n questions the game can ask, %1 the turns of a game (5, 10 or 15).
        text += QStringLiteral("  \u00B7  ") +
                tr("%n question(s) for %1 turns: questions repeat", "", askable).arg(turnsPerGame_);
    countLabel_->setText(text);
    countLabel_->setAccessibleName(text);
    UpdateActions();
}

void QuestionEditor::UpdateActions()
{
    const bool chosen = !ChosenRows().isEmpty();
    for (QAction* action : rowActions_)
        action->setEnabled(chosen);
}

void QuestionEditor::NewDocument(const QString& path, std::vector<QuestionRecord> records, bool windows1252,
                                 QStringList notes, QString partial)
{
    path_ = path;
    oneFileChosen_ = false;
    windows1252_ = windows1252;
    notes_ = std::move(notes);
    partial_ = std::move(partial);
    if (!partial_.isEmpty())
        notes_.prepend(partial_);
    stack_->clear();
    model_->SetRecords(std::move(records));
    stack_->setClean();
    ShowEncoding();
    UpdateTitle();
    RebuildFindings();
    if (model_->RecordCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
}

bool QuestionEditor::OpenFile(const QString& path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (!SettleChanges())
        return false;
    return ReadFile(absolute);
}

bool QuestionEditor::ReadFile(const QString& absolute)
{
    // Stamped before it is read: a change made while it is read shows as a change, never as what was read.
    const FileStamp stamp = StampOf(absolute);
    const QuestionFileContents file = ReadQuestionFile(absolute, PastTheLoader::Keep);
    if (!file.opened) {
        if (file.refusal == FileRefusal::Missing && QFileInfo(absolute).dir().exists()) {
            // A question file to be: it is made by the first save.
            NewDocument(absolute, {}, false, {}, QString());
            stamp_ = toldStamp_ = stamp;
            WatchFile();
            statusBar()->showMessage(tr("\"%1\" does not exist yet: saving makes it.").arg(DisplayName()));
            return true;
        }
        // A file that vanished between the look and the open has no reason of its own: it is missing.
        const FileRefusal why = file.refusal == FileRefusal::None || file.refusal == FileRefusal::NoName
                                    ? FileRefusal::Missing
                                    : file.refusal;
        prompts_->Tell(this, tr("\"%1\" cannot be opened: %2.").arg(QFileInfo(absolute).fileName(), RefusalText(why)));
        return false;
    }
    if (file.failed) {
        prompts_->Tell(this, tr("\"%1\" could not be read to its end.").arg(QFileInfo(absolute).fileName()));
        return false;
    }
    QString partial;
    if (file.truncated)
        partial = tr("The file goes on past the first %1 MiB, which is all the game reads: the editor holds only that "
                     "part.")
                      .arg(FileBudget::kQuestionFile / (1024 * 1024));
    else if (file.recordLimitReached)
        partial = tr("The file holds more than %1 records: the editor holds only the first %1.").arg(kMostRecordsKept);
    NewDocument(absolute, file.records, file.windows1252, ReadingNotes(file), partial);
    stamp_ = toldStamp_ = stamp;
    WatchFile();
    RememberRecent(absolute);
    statusBar()->clearMessage();
    return true;
}

bool QuestionEditor::SettleChanges()
{
    CommitEdit();
    if (stack_->isClean())
        return true;
    switch (prompts_->AskUnsaved(this, DisplayName())) {
    case EditorPrompts::Unsaved::Save: return Save();
    case EditorPrompts::Unsaved::Discard: return true;
    case EditorPrompts::Unsaved::Cancel: break;
    }
    return false;
}

bool QuestionEditor::Save()
{
    CommitEdit();
    return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool QuestionEditor::SaveAs()
{
    CommitEdit();
    const QString path = prompts_->AskSavePath(this, SuggestedPath());
    return !path.isEmpty() && SaveTo(QFileInfo(path).absoluteFilePath());
}

bool QuestionEditor::SaveTo(const QString& path)
{
    const std::vector<QuestionRecord>& records = model_->Records();
    // More records than the game reads from one file: as several files of 100, or as one, asked once a document.
    if (model_->RecordCount() > GameState::kMaxRecords && !oneFileChosen_) {
        const int parts = (model_->RecordCount() + kRecordsPerFile - 1) / kRecordsPerFile;
        int existing = 0;
        for (int part = 1; part <= parts; ++part)
            existing += QFileInfo::exists(SplitOutputName(path, part, parts)) ? 1 : 0;
        switch (prompts_->AskSplit(this, model_->RecordCount(), parts,
                                   QFileInfo(SplitOutputName(path, 1, parts)).fileName(),
                                   QFileInfo(SplitOutputName(path, parts, parts)).fileName(), existing)) {
        case EditorPrompts::Split::Parts: return SaveParts(path, parts);
        case EditorPrompts::Split::OneFile: oneFileChosen_ = true; break;
        case EditorPrompts::Split::Cancel: return false;
        }
    }
    // Another program's change to the document's own file is never overwritten unasked.
    if (path == path_ && !StampOf(path).SameContents(stamp_)) {
        switch (prompts_->AskChangedOnDisk(this, DisplayName())) {
        case EditorPrompts::ChangedOnDisk::Overwrite: break;
        case EditorPrompts::ChangedOnDisk::SaveAs: return SaveAs();
        case EditorPrompts::ChangedOnDisk::Cancel: return false;
        }
    }
    if (!partial_.isEmpty() && path == path_ && !prompts_->AskSavePart(this, DisplayName(), partial_))
        return false;
    QuestionFileEncoding encoding = windows1252_ ? QuestionFileEncoding::Windows1252 : QuestionFileEncoding::Utf8;
    if (encoding == QuestionFileEncoding::Windows1252 && !FitsWindows1252(records)) {
        if (!prompts_->AskSaveUtf8(this, QFileInfo(path).fileName()))
            return false;
        encoding = QuestionFileEncoding::Utf8;
    }
    QString error;
    if (!WriteQuestionFile(path, records, encoding, &error)) {
        prompts_->Tell(this, tr("\"%1\" could not be saved: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    path_ = path;
    stamp_ = toldStamp_ = StampOf(path_);
    WatchFile();  // a save replaces the file, and the watch on the old one ends with it
    RememberRecent(path_);
    windows1252_ = encoding == QuestionFileEncoding::Windows1252;
    partial_.clear();
    // What reading the old file met is no longer true of the file.
    notes_.clear();
    stack_->setClean();
    ShowEncoding();
    UpdateTitle();
    RebuildFindings();
    statusBar()->showMessage(tr("Saved %1").arg(DisplayName()), 5000);
    emit saved(path_);
    return true;
}

bool QuestionEditor::SaveParts(const QString& path, int parts)
{
    const std::vector<QuestionRecord>& records = model_->Records();
    const QuestionFileEncoding encoding =
        windows1252_ && FitsWindows1252(records) ? QuestionFileEncoding::Windows1252 : QuestionFileEncoding::Utf8;
    QStringList written;
    for (int part = 1; part <= parts; ++part) {
        const QString name = SplitOutputName(path, part, parts);
        const auto from = records.begin() + (part - 1) * kRecordsPerFile;
        const auto to = records.begin() + qMin<int>(part * kRecordsPerFile, static_cast<int>(records.size()));
        QString error;
        if (!WriteQuestionFile(name, std::vector<QuestionRecord>(from, to), encoding, &error)) {
            prompts_->Tell(this, tr("\"%1\" could not be saved: %2").arg(QFileInfo(name).fileName(), error) +
                                     (written.isEmpty() ? QString()
                                                        : QLatin1Char(' ') +
                                                              tr("Saved before it: %1.").arg(written.join(
                                                                  QStringLiteral(", ")))));
            return false;
        }
        written << QFileInfo(name).fileName();
        emit saved(name);
    }
    // Every record is in one of the files now: the editor goes on with the first, as if it had been opened.
    const QString first = SplitOutputName(path, 1, parts);
    stack_->setClean();
    ReadFile(first);
    statusBar()->showMessage(tr("Saved as %n file(s) of at most 100 records: %1 to %2. The editor shows the first.",
                                "", parts)
                                 .arg(written.front(), written.back()),
                             10000);
    return true;
}

void QuestionEditor::WatchFile()
{
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    if (path_.isEmpty())
        return;
    // The folder too: a file replaced by a rename, or removed and made again, is seen there.
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFileInfo(folder).isDir())
        watcher_->addPath(folder);
    if (QFileInfo(path_).isFile())
        watcher_->addPath(path_);
}

void QuestionEditor::CheckDisk()
{
    if (path_.isEmpty() || checkingDisk_)
        return;
    const QScopedValueRollback<bool> guard(checkingDisk_, true);
    if (QFileInfo(path_).isFile() && !watcher_->files().contains(path_))
        watcher_->addPath(path_);
    const FileStamp now = StampOf(path_);
    if (now.SameContents(stamp_) || now.SameContents(toldStamp_))
        return;
    toldStamp_ = now;
    if (!now.exists) {
        statusBar()->showMessage(tr("\"%1\" was removed from the disk: saving makes it again.").arg(DisplayName()));
        return;
    }
    CommitEdit();
    if (!stack_->isClean()) {
        statusBar()->showMessage(
            tr("\"%1\" was changed by another program: saving asks before it replaces that change.")
                .arg(DisplayName()));
        return;
    }
    if (prompts_->AskReload(this, DisplayName()))
        ReadFile(path_);
}

void QuestionEditor::closeEvent(QCloseEvent* event)
{
    if (!SettleChanges()) {
        event->ignore();
        return;
    }
    if (isVisible() && !isMaximized() && !isFullScreen())
        QSettings(PreferencesFile(), QSettings::IniFormat).setValue(QStringLiteral("editor/size"), size());
    SecondaryWindow<QMainWindow>::closeEvent(event);
}

void QuestionEditor::RebuildFindings()
{
    findingsList_->setUpdatesEnabled(false);
    findingsList_->clear();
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
    if (row < 0 || row >= model_->RecordCount())
        return;
    ShowRows({row}, item->data(kFieldRole).toInt());
    table_->setFocus();
}

void QuestionEditor::NextFinding()
{
    CommitEdit();
    const std::vector<RecordFinding>& findings = model_->Findings();
    const QModelIndex current = table_->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int field = current.isValid() ? current.column() : -1;
    const RecordFinding* first = nullptr;
    for (const RecordFinding& f : findings) {
        if (f.record < 0 || f.kind == RecordFinding::Kind::PastLastRecord)
            continue;
        if (!first)
            first = &f;
        if (f.record > row || (f.record == row && f.field > field)) {
            ShowRows({f.record}, f.field);
            return;
        }
    }
    if (first)
        ShowRows({first->record}, first->field);
    else
        statusBar()->showMessage(tr("No findings"), 3000);
}

void QuestionEditor::ShowRows(const QList<int>& rows, int field)
{
    if (rows.isEmpty() || model_->RecordCount() == 0)
        return;
    QItemSelection selection;
    for (int row : rows) {
        if (row >= 0 && row < model_->RecordCount())
            selection.select(model_->index(row, 0), model_->index(row, QuestionTableModel::Columns - 1));
    }
    const int first = qBound(0, rows.front(), model_->RecordCount() - 1);
    const QModelIndex at = model_->index(first, qBound(0, field, QuestionTableModel::kFields - 1));
    table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (rows.size() == 1)
        table_->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(at);
}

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

void QuestionEditor::AddRecord()
{
    CommitEdit();
    model_->InsertRecords(model_->RecordCount(), {QuestionRecord()}, tr("Add Record"));
    const QModelIndex question = model_->index(model_->RecordCount() - 1, 0);
    table_->setCurrentIndex(question);
    model_->SetFreshRow(question.row());
    table_->edit(question);
}

void QuestionEditor::InsertRecord()
{
    CommitEdit();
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
    for (const QModelIndex& cell : cells)
        if (cell.column() < QuestionTableModel::kFields && !cell.data(Qt::EditRole).toString().isEmpty())
            texts.push_back(cell);
    if (texts.empty())
        return;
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
    if (single.endsWith(QLatin1Char('\n')))
        single.chop(1);
    if (single.endsWith(QLatin1Char('\r')))
        single.chop(1);
    if (current.isValid() && current.column() < QuestionTableModel::kFields && !single.contains(QLatin1Char('\t')) &&
        !single.contains(QLatin1Char('\n')) && !single.contains(QLatin1Char('\r'))) {
        model_->EditCell(current.row(), current.column(), single);
        return;
    }
    // Rows chosen whole (by their headers) are replaced; otherwise the rows go after the last record, never in
    // the middle unasked.
    QList<int> replaced;
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        replaced << row.row();
    std::sort(replaced.begin(), replaced.end());
    const int room = kMostRecordsKept - (model_->RecordCount() - static_cast<int>(replaced.size()));
    bool tooMany = false;
    const std::vector<QuestionRecord> records = RecordsFromTabText(text, qMax(0, room), &tooMany);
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
    stack_->beginMacro(what);
    model_->RemoveRecords(replaced);
    model_->InsertRecords(replaced.front(), records, what);
    stack_->endMacro();
}

void QuestionEditor::AddRecords(const std::vector<QuestionRecord>& records, const QString& what)
{
    model_->InsertRecords(model_->RecordCount(), records, what);
}

void QuestionEditor::ShowFindBar(bool replacing)
{
    for (QWidget* widget : replaceRow_)
        widget->setVisible(replacing);
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
    CountMatches();
}

int QuestionEditor::CountMatches()
{
    const QString text = findText_->text();
    int matches = 0;
    if (!text.isEmpty())
        for (int row = 0; row < model_->RecordCount(); ++row)
            for (int field = 0; field < QuestionTableModel::kFields; ++field)
                matches += static_cast<int>(model_->Field(row, field).count(text, Qt::CaseInsensitive));
    findStatus_->setText(text.isEmpty() ? QString() : tr("%n match(es)", "", matches));
    return matches;
}

void QuestionEditor::ReplaceOne()
{
    CommitEdit();
    const QString text = findText_->text();
    const QModelIndex current = table_->currentIndex();
    // The match the find went to is replaced, then the find goes on to the next.
    if (current.isValid() && current.column() < QuestionTableModel::kFields) {
        const QString& field = model_->Field(current.row(), current.column());
        const qsizetype at = field.indexOf(text, 0, Qt::CaseInsensitive);
        if (!text.isEmpty() && at >= 0)
            model_->EditCell(current.row(), current.column(),
                             QString(field).replace(at, text.size(), replaceText_->text()));
    }
    FindNext(text);
    CountMatches();
}

int QuestionEditor::ReplaceAll()
{
    CommitEdit();
    const int matches = CountMatches();
    model_->ReplaceAll(findText_->text(), replaceText_->text());
    CountMatches();
    statusBar()->showMessage(tr("%n match(es) replaced", "", matches), 5000);
    return matches;
}

bool QuestionEditor::FindNext(const QString& text, bool backwards)
{
    CommitEdit();
    findStatus_->clear();
    if (findBar_->isVisible())
        CountMatches();
    const int rows = model_->RecordCount();
    if (text.isEmpty() || rows == 0)
        return false;
    const int fields = QuestionTableModel::kFields;
    const int cells = rows * fields;
    const QModelIndex current = table_->currentIndex();
    const int from = current.isValid() ? current.row() * fields + qMin(current.column(), fields - 1) : -1;
    for (int step = 1; step <= cells; ++step) {
        const int cell = ((backwards ? from - step : from + step) % cells + cells) % cells;
        const int row = cell / fields, field = cell % fields;
        if (model_->Field(row, field).contains(text, Qt::CaseInsensitive)) {
            ShowRows({row}, field);
            return true;
        }
    }
    findStatus_->setText(tr("Not found"));
    return false;
}

bool QuestionEditor::PlayThisQuiz()
{
    CommitEdit();
    const bool fileHoldsIt = !path_.isEmpty() && stack_->isClean() && QFileInfo(path_).isFile() &&
                             StampOf(path_).SameContents(stamp_);
    if (!fileHoldsIt && (!prompts_->AskSaveToPlay(this, DisplayName()) || !Save()))
        return false;
    for (const RecordFinding& f : model_->Findings()) {
        if (f.kind == RecordFinding::Kind::NothingToAsk) {
            prompts_->Tell(this, QuestionTableModel::FindingText(f, model_->RecordCount()) + QLatin1Char('.'));
            return false;
        }
    }
    emit playRequested(path_);
    return true;
}

void QuestionEditor::ImportFile()
{
    CommitEdit();
    const QString path = prompts_->AskImportPath(this, path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).path());
    if (path.isEmpty())
        return;
    ImportDialog dialog(this, path, model_->Records());
    if (!dialog.Readable()) {
        prompts_->Tell(this, dialog.Error());
        return;
    }
    if (!prompts_->Run(dialog))
        return;
    const int chosen = static_cast<int>(dialog.Records().size());
    ApplyImport(dialog, QFileInfo(path).completeBaseName(), tr("Import %n Record(s)", "", chosen));
}

void QuestionEditor::GetQuestionsOnline()
{
    CommitEdit();
    frmOnline online(this, frmOnline::Use::HandOver, triviaBase_, triviaTiming_);
    if (!prompts_->Run(online) || online.Result().questions.records.empty())
        return;
    //: What questions fetched online of any category are called.
    const QString title = online.ResultCategory().isEmpty() ? tr("Mixed Questions") : online.ResultCategory();
    ImportDialog dialog(this, online.Result().questions, title, model_->Records());
    if (!prompts_->Run(dialog))
        return;
    const int chosen = static_cast<int>(dialog.Records().size());
    ApplyImport(dialog, title, tr("Add %n Record(s) from the Trivia Service", "", chosen));
}

void QuestionEditor::SetTriviaService(const QUrl& base, TriviaFetch::Timing timing)
{
    triviaBase_ = base;
    triviaTiming_ = timing;
}

void QuestionEditor::ApplyImport(const ImportDialog& dialog, const QString& name, const QString& what)
{
    const std::vector<QuestionRecord> records = dialog.Records();
    if (dialog.Where() == ImportDialog::Destination::Quiz) {
        AddRecords(records, what);
        return;
    }
    // New question files of at most 100 records each, beside the quiz (or here): named after the imported file, or
    // one (or its parts) for each category, named after it.
    const QString folder = path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).path();
    std::vector<std::pair<QString, std::vector<QuestionRecord>>> groups;  // a file's title and its records
    if (dialog.Where() == ImportDialog::Destination::Files) {
        groups.push_back({name, records});
    } else {
        for (const ImportedQuestion& q : dialog.Chosen()) {
            auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == q.category; });
            if (group == groups.end())
                group = groups.insert(groups.end(), {q.category, {}});
            group->second.push_back(q.record);
        }
    }
    QStringList written;
    for (const auto& [title, part] : groups) {
        const int parts = (static_cast<int>(part.size()) + kRecordsPerFile - 1) / kRecordsPerFile;
        //: The name of a question file for imported records of no category.
        const QString fallback = tr("Imported Questions");
        // A safe name of the title, never over a file that is there; parts of a large one numbered after it.
        const QString single = NewQuestionFileName(folder, title.isEmpty() ? fallback : title, fallback);
        QStringList names;
        if (parts == 1 && dialog.Where() == ImportDialog::Destination::Categories && !single.isEmpty())
            names << single;
        else if (!single.isEmpty())
            names = NewPartNames(folder, QFileInfo(single).completeBaseName(), parts);
        if (names.isEmpty()) {
            prompts_->Tell(this, tr("No new file name is left for \"%1\".").arg(title.isEmpty() ? fallback : title));
            return;
        }
        for (int i = 0; i < names.size(); ++i) {
            const auto from = part.begin() + i * kRecordsPerFile;
            const auto to = part.begin() + qMin<int>((i + 1) * kRecordsPerFile, static_cast<int>(part.size()));
            QString error;
            if (!WriteQuestionFile(names[i], std::vector<QuestionRecord>(from, to), QuestionFileEncoding::Utf8,
                                   &error)) {
                prompts_->Tell(this, tr("\"%1\" could not be saved: %2").arg(QFileInfo(names[i]).fileName(), error));
                return;
            }
            written << QFileInfo(names[i]).fileName();
        }
    }
    if (!written.isEmpty())
        statusBar()->showMessage(tr("%n question file(s) written: %1 to %2.", "", static_cast<int>(written.size()))
                                     .arg(written.front(), written.back()),
                                 10000);
}

QStringList QuestionEditor::NewPartNames(const QString& folder, const QString& base, int parts)
{
    const QDir dir(folder);
    // Never over a file that is there: "trivia-01.qtn", else "trivia 2-01.qtn", "trivia 3-01.qtn", ...
    for (int n = 1; n <= 999; ++n) {
        const QString name = (base.isEmpty() ? QStringLiteral("questions") : base) +
                             (n == 1 ? QString() : QStringLiteral(" %1").arg(n)) + QStringLiteral(".qtn");
        QStringList names;
        bool free = true;
        for (int part = 1; part <= parts && free; ++part) {
            names << SplitOutputName(dir.absoluteFilePath(name), part, parts);
            const QFileInfo info(names.back());
            free = !info.exists() && !info.isSymLink();
        }
        if (free)
            return names;
    }
    return {};
}

void QuestionEditor::ExportFile()
{
    CommitEdit();
    const QFileInfo info(SuggestedPath());
    const QString path =
        prompts_->AskExportPath(this, info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv")));
    if (path.isEmpty())
        return;
    CsvExportOptions options;
    if (path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive) ||
        path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        options.delimiter = '\t';
    QString error;
    if (!ExportCsv(path, model_->Records(), options, &error))
        prompts_->Tell(this, tr("\"%1\" could not be written: %2").arg(QFileInfo(path).fileName(), error));
    else
        statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 5000);
}

QuestionEditor& OpenQuestionEditor(WindowSlot<QuestionEditor>& editor, QWidget* owner, const QString& file)
{
    bool made = false;
    QuestionEditor& window = editor.Open([owner] { return new QuestionEditor(owner); }, &made);
    if (made)
        PlaceBeside(window, owner ? owner->window() : nullptr);
    const QString absolute = QFileInfo(file).absoluteFilePath();
    if (made || window.FilePath() != absolute)
        window.OpenFile(file);
    editor.Show();
    return window;
}

QString CurrentQuestionFile()
{
    return StartupQuestionFile([](const QString& picture) {
        QImage logo;
        return LoadConfiguredAboutLogo(picture, logo);
    });
}
