/*
 * Shows question records as an editable table, marks what the checker finds in them, and turns
 * records into tab-separated text and back. An edit first becomes a command on the undo stack; the
 * Apply methods, which serve those commands, change records_ and announce it to the views. They
 * then call Recheck, which rebuilds findings_ and rowStart_ as a pair, and data() reads both for
 * colours, tooltips and the findings column. SetRecords bypasses the undo stack and replaces the
 * records outright. Rows count from 0 in the code and from 1 in the texts shown to the user.
 */
#include "ui/editor/QuestionTableModel.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "store/ExportCsv.h"
#include "store/ImportCsv.h"
#include "ui/editor/RecordCommands.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextDocument>
#include <QUndoStack>

#include <algorithm>

using Kind = RecordFinding::Kind;

namespace {
const QColor kFindingBackground(255, 228, 176);  // a cell with a finding
const QColor kIgnoredBackground(232, 232, 232);  // a row the game never reads
const QColor kIgnoredText(112, 112, 112);
const QChar kLineFeedMark(0x21B5);  // how a line feed inside a text shows
const QChar kEllipsis(0x2026);

// The start of a text, as a cell or a tooltip shows it: a text of megabytes (the game takes lines of any length) is
// never shaped whole, since that would keep the window busy for seconds at every repaint.
QString Prefix(const QString& text, int characters)
{
    // The cut comes before the search for line feeds, so that search covers a short piece too. A
    // cut text is one character longer than asked: 1000 characters and the ellipsis.
    QString shown = text.size() > characters ? text.left(characters) + kEllipsis : text;
    // A line feed read from a file stays in the text; it shows as a mark, not as a second line.
    if (shown.contains(QLatin1Char('\n')))
        shown.replace(QLatin1Char('\n'), kLineFeedMark);
    return shown;
}

// True for a finding that belongs to one row. The two kinds left out speak of the table as a
// whole; they stay in findings_ but in no row's range.
bool RowFinding(const RecordFinding& f) { return f.kind != Kind::PastLastRecord && f.kind != Kind::NothingToAsk; }

// The rows among `rows` that the table has, each once, in order.
QList<int> ExistingRows(QList<int> rows, int rowCount)
{
    // Rows out of range go first, then sorting brings equal rows together, since unique only drops
    // neighbours. With 4 rows, {5, 2, 0, 2, -1} becomes {0, 2}.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [rowCount](int r) { return r < 0 || r >= rowCount; }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Every text of the record as a cell holds it.
void MakeOneLine(QuestionRecord& r)
{
    // OneLine deals with carriage returns only, so a lone line feed in a record is kept here;
    // EditCell and TypeInCell replace that one as well.
    r.question = QuestionTableModel::OneLine(r.question);
    for (QString& answer : r.answers)
        answer = QuestionTableModel::OneLine(answer);
}
}  // namespace

QuestionTableModel::QuestionTableModel(QUndoStack& stack, QObject* parent) : QAbstractTableModel(parent), stack_(stack)
{
    // Even an empty table needs this: it gives rowStart_ its closing entry and findings_ what the
    // checker says of no records.
    Recheck(false);
}

// The reset invalidates persistent indexes, so a fresh row of the old document does not carry over
// to the new one.
void QuestionTableModel::SetRecords(std::vector<QuestionRecord> records)
{
    beginResetModel();
    records_ = std::move(records);
    // A file's line never holds a carriage return; records from elsewhere are made to fit the same way.
    for (QuestionRecord& r : records_)
        MakeOneLine(r);
    endResetModel();
    Recheck(true);
}

QString QuestionTableModel::OneLine(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    // The pair has to go before the single character: "a\r\nb" becomes "a b", while the other
    // order would leave a blank followed by a line feed.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return out;
}

// Neither number is checked, so callers test the range first. The result refers into records_ and
// holds only until the records are next changed.
const QString& QuestionTableModel::Field(int row, int field) const
{
    const QuestionRecord& r = records_[static_cast<size_t>(row)];
    return field == 0 ? r.question : r.answers[static_cast<size_t>(field - 1)];
}

// Rows count from 0, so row kMaxRecords is the first one ignored.
bool QuestionTableModel::IgnoredRow(int row) { return row >= GameState::kMaxRecords; }

std::vector<RecordFinding> QuestionTableModel::RowFindings(int row) const
{
    std::vector<RecordFinding> out;
    if (row < 0 || row >= RecordCount())
        return out;
    // Row r ends where row r + 1 begins. The extra entry at the end of rowStart_ makes this work
    // for the last row too.
    out.insert(out.end(), findings_.begin() + rowStart_[static_cast<size_t>(row)],
               findings_.begin() + rowStart_[static_cast<size_t>(row) + 1]);
    return out;
}

QString QuestionTableModel::FieldName(int field)
{
    switch (field) {
    case 0: return tr("question");
    case 1: return tr("correct answer");
    // Field 2 is the first wrong answer, hence the 1 taken off.
    default: return tr("wrong answer %1").arg(field - 1);
    }
}

QString QuestionTableModel::FindingText(const RecordFinding& f, int recordCount)
{
    switch (f.kind) {
    case Kind::EmptyQuestion: return tr("Empty question: this record is never asked");
    case Kind::ShortQuestion:
        return tr("Question shorter than %1 characters: this record is never asked").arg(kShortestAskedQuestion);
    case Kind::DuplicateQuestion: return tr("The same question as record %1").arg(f.sameAs + 1);
    case Kind::EmptyCorrectAnswer:
        return tr("No correct answer: no button shows it, so the question can never be answered right");
    case Kind::WrongEqualsCorrect:
        return tr("Wrong answer %1 is the same as the correct answer: choosing it counts as correct").arg(f.field - 1);
    case Kind::PastLastRecord:
        // One finding stands for every row from f.record to the end. With 103 records and f.record
        // 100, three rows are left and the text says 101 to 103; with 101 records one is left and
        // the singular is used.
        if (recordCount - f.record <= 1)
            return tr("Record %1 is past the %2th: the game never reads it").arg(f.record + 1).arg(GameState::kMaxRecords);
        return tr("Records %1 to %2 are past the %3th: the game never reads them")
            .arg(f.record + 1)
            .arg(recordCount)
            .arg(GameState::kMaxRecords);
    case Kind::NothingToAsk:
        return recordCount == 0 ? tr("No records: a game cannot start")
                                : tr("No question among the first %1 records has %2 characters or more: a game "
                                     "cannot start")
                                      .arg(GameState::kMaxRecords)
                                      .arg(kShortestAskedQuestion);
    }
    return QString();
}

QString QuestionTableModel::IgnoredRowText()
{
    return tr("Past the %1th record: the game never reads it").arg(GameState::kMaxRecords);
}

// The findings column's text. An ignored row says so first, even when the checker has nothing to
// say about its own fields.
QString QuestionTableModel::RowSummary(int row) const
{
    QStringList texts;
    if (IgnoredRow(row))
        texts << IgnoredRowText();
    for (const RecordFinding& f : RowFindings(row))
        texts << FindingText(f, RecordCount());
    return texts.join(QStringLiteral("; "));
}

QString QuestionTableModel::CellFindings(int row, int field) const
{
    QStringList texts;
    // Walks the row's range in place instead of copying it through RowFindings, as data() asks for
    // this for each cell it colours. The row must exist; there is no check here.
    for (int i = rowStart_[static_cast<size_t>(row)]; i < rowStart_[static_cast<size_t>(row) + 1]; ++i) {
        const RecordFinding& f = findings_[static_cast<size_t>(i)];
        if (f.field == field)
            texts << FindingText(f, RecordCount());
    }
    return texts.join(QLatin1Char('\n'));
}

void QuestionTableModel::SetFreshRow(int row)
{
    const int before = FreshRow();
    // A row outside the table clears the mark. The persistent index moves along with its record,
    // so the mark needs no care when rows are inserted above it.
    fresh_ = row >= 0 && row < RecordCount() ? QPersistentModelIndex(index(row, 0)) : QPersistentModelIndex();
    // One check does both jobs: the findings of the row just left appear, and those of the new
    // fresh row are held back.
    if (FreshRow() != before)
        Recheck(false);
}

// Runs the checker over all records, since one edit can change another row's findings: a duplicate
// names a different record. It then splits the findings by row and signals what differs. Pass true
// when rows came, went or changed places, because old and new ranges then no longer speak of the
// same records.
void QuestionTableModel::Recheck(bool rowsMoved)
{
    std::vector<RecordFinding> fresh = CheckRecords(records_);
    // Only the fresh row's own findings are dropped. One about the whole table stays, even if its
    // record number is that of the fresh row.
    if (const int waiting = FreshRow(); waiting >= 0)
        fresh.erase(std::remove_if(fresh.begin(), fresh.end(),
                                   [waiting](const RecordFinding& f) { return RowFinding(f) && f.record == waiting; }),
                    fresh.end());
    const size_t rows = records_.size();
    // Builds the row ranges in one pass, which relies on the findings coming in row order with
    // those about the whole table last. For three records with findings in rows 0, 0 and 2, start
    // becomes {0, 2, 2, 3}: row 1 has the empty range from 2 to 2.
    std::vector<int> start(rows + 1, 0);
    size_t i = 0;
    for (size_t r = 0; r < rows; ++r) {
        start[r] = static_cast<int>(i);
        while (i < fresh.size() && RowFinding(fresh[i]) && fresh[i].record == static_cast<int>(r))
            ++i;
    }
    start[rows] = static_cast<int>(i);

    // Only rows whose findings changed are repainted; after rows were added, removed or moved the view has
    // repainted them already, and only the findings list needs telling.
    if (!rowsMoved && rows > 0 && rowStart_.size() == rows + 1) {
        int first = -1, last = -1;
        for (size_t r = 0; r < rows; ++r) {
            const auto oldBegin = findings_.begin() + rowStart_[r], oldEnd = findings_.begin() + rowStart_[r + 1];
            const auto newBegin = fresh.begin() + start[r], newEnd = fresh.begin() + start[r + 1];
            // The form with four iterators also compares lengths, so a row that gained or lost a
            // finding counts as changed.
            if (!std::equal(oldBegin, oldEnd, newBegin, newEnd)) {
                if (first < 0)
                    first = static_cast<int>(r);
                last = static_cast<int>(r);
            }
        }
        // Compared before the moves below empty `fresh`. The full comparison is still needed when
        // no row differs, as a finding about the whole table may have come or gone.
        const bool same = first < 0 && findings_ == fresh;
        findings_ = std::move(fresh);
        rowStart_ = std::move(start);
        // The new state is stored before any signal, because a slot may call data() or Findings()
        // at once. One signal spans the first to the last changed row: changes in rows 3 and 7
        // announce 3 to 7.
        if (first >= 0)
            emit dataChanged(index(first, 0), index(last, Columns - 1));
        if (!same)
            emit findingsChanged();
        return;
    }
    findings_ = std::move(fresh);
    rowStart_ = std::move(start);
    // Without comparable ranges every cell is announced. An empty table has no cell to name, so it
    // only sends findingsChanged.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(static_cast<int>(rows) - 1, Columns - 1));
    emit findingsChanged();
}

// Pushing a command runs it at once, so the cell has its new text on return. An unchanged text
// pushes nothing and leaves no empty undo step. The comparison is with the cleaned text: passing
// "a\nb" for a cell that holds just that still makes a step, to "a b".
void QuestionTableModel::EditCell(int row, int field, const QString& text)
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= kFields)
        return;
    const QString after = OneLine(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString& before = Field(row, field);
    if (after == before)
        return;
    stack_.push(new EditCellCommand(*this, row, field, before, after));
}

void QuestionTableModel::TypeInCell(int row, int field, const QString& text, int run)
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= kFields)
        return;
    const QString after = OneLine(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString& before = Field(row, field);
    // `run` is what sets this apart from EditCell: the command receives it, so that key presses of
    // one run can be told from those of the next.
    if (after != before)
        stack_.push(new EditCellCommand(*this, row, field, before, after, run));
}

void QuestionTableModel::InsertRecords(int row, const std::vector<QuestionRecord>& records, const QString& what)
{
    if (records.empty())
        return;
    std::vector<QuestionRecord> clean = records;
    for (QuestionRecord& r : clean)
        MakeOneLine(r);
    // A row outside the table is moved to its nearest end: with 10 records, -1 inserts at the top
    // and 99 appends.
    stack_.push(new InsertCommand(*this, qBound(0, row, RecordCount()), std::move(clean), what));
}

void QuestionTableModel::RemoveRecords(QList<int> rows)
{
    rows = ExistingRows(std::move(rows), RecordCount());
    if (!rows.isEmpty())
        stack_.push(new RemoveCommand(*this, rows));
}

void QuestionTableModel::MoveRecords(QList<int> rows, int by)
{
    rows = ExistingRows(std::move(rows), RecordCount());
    if (rows.isEmpty() || by == 0)
        return;
    // The command works out for itself whether any row can move. The stack owns a command only
    // once it is pushed, so one that moves nothing is deleted here.
    auto* command = new MoveCommand(*this, rows, by, RecordCount());
    if (command->Moves())
        stack_.push(command);
    else
        delete command;
}

void QuestionTableModel::Reorder(const std::vector<int>& order, const QString& what)
{
    // Only the length is checked. The caller must pass each row number exactly once, because
    // ApplyOrder uses the entries as indexes and moves each record out of its old place.
    if (static_cast<int>(order.size()) != RecordCount())
        return;
    bool same = true;
    for (size_t i = 0; i < order.size(); ++i)
        same = same && order[i] == static_cast<int>(i);
    if (!same)
        stack_.push(new ReorderCommand(*this, order, what));
}

int QuestionTableModel::ReplaceAll(const QString& text, const QString& with)
{
    if (text.isEmpty())
        return 0;
    int changed = 0;
    for (int row = 0; row < RecordCount(); ++row) {
        for (int field = 0; field < kFields; ++field) {
            if (!Field(row, field).contains(text, Qt::CaseInsensitive))
                continue;
            // The macro opens at the first match, so a search without a match leaves the undo
            // stack alone. `changed` above 0 then also means that a macro is open and has to be
            // ended.
            if (changed++ == 0)
                //: Undo step; %1 is the text that was found, %2 what replaced it.
                stack_.beginMacro(tr("Replace \"%1\" with \"%2\"").arg(text, with));
            // Replacement works in place, so it is done on a copy; the record itself changes only
            // through the command.
            EditCell(row, field, QString(Field(row, field)).replace(text, with, Qt::CaseInsensitive));
        }
    }
    if (changed > 0)
        stack_.endMacro();
    return changed;
}

// order[i] is the old row that goes to row i, and `place` is the reverse, the new row of each old
// one. For order {2, 0, 1}, place is {1, 2, 0}: the record of old row 0 is now in row 1.
void QuestionTableModel::ApplyOrder(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<QuestionRecord> next;
    next.reserve(order.size());
    std::vector<int> place(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        next.push_back(std::move(records_[static_cast<size_t>(order[i])]));
        place[static_cast<size_t>(order[i])] = static_cast<int>(i);
    }
    records_ = std::move(next);
    // Read after layoutAboutToBeChanged, since views may create persistent indexes in answer to
    // that signal, and these have to be moved as well.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& index : from)
        to << (index.isValid() ? this->index(place[static_cast<size_t>(index.row())], index.column()) : index);
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    Recheck(true);
}

void QuestionTableModel::ApplyCell(int row, int field, const QString& text)
{
    QuestionRecord& r = records_[static_cast<size_t>(row)];
    (field == 0 ? r.question : r.answers[static_cast<size_t>(field - 1)]) = text;
    // Recheck(false) announces only rows whose findings changed, so the new text needs its own
    // signal.
    emit dataChanged(index(row, field), index(row, field));
    Recheck(false);
}

void QuestionTableModel::ApplyInsert(int row, const std::vector<QuestionRecord>& records)
{
    // The last row is inclusive: three records at row 5 take rows 5 to 7. An empty list would give
    // a range that ends before it starts; InsertRecords turns it away.
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(records.size()) - 1);
    records_.insert(records_.begin() + row, records.begin(), records.end());
    endInsertRows();
    Recheck(true);
}

std::vector<QuestionRecord> QuestionTableModel::ApplyRemove(int row, int count)
{
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Copied out before the erase and handed back, so that the caller can insert the same records
    // again.
    std::vector<QuestionRecord> removed(records_.begin() + row, records_.begin() + row + count);
    records_.erase(records_.begin() + row, records_.begin() + row + count);
    endRemoveRows();
    Recheck(true);
    return removed;
}

void QuestionTableModel::ApplySwap(int upper)
{
    // Moving the lower row above the upper one keeps the view's selection and current cell with their records.
    beginMoveRows(QModelIndex(), upper + 1, upper + 1, QModelIndex(), upper);
    std::swap(records_[static_cast<size_t>(upper)], records_[static_cast<size_t>(upper) + 1]);
    endMoveRows();
    Recheck(true);
}

// A table's cells have no children, so under a valid parent there are no rows.
int QuestionTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RecordCount(); }

int QuestionTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant QuestionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RecordCount())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    // Handled first because Field() knows the text columns only.
    if (column == FindingsColumn) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole: {
            const QString summary = RowSummary(row);
            // Turned into rich text with its special characters escaped, so that a "<" in the
            // summary is not read as markup.
            return role == Qt::ToolTipRole && !summary.isEmpty() ? Qt::convertFromPlainText(summary)
                                                                  : QVariant(summary);
        }
        case Qt::BackgroundRole:
            return IgnoredRow(row) ? QBrush(kIgnoredBackground) : QVariant();
        case Qt::ForegroundRole:
            return IgnoredRow(row) ? QBrush(kIgnoredText) : QVariant();
        default:
            return QVariant();
        }
    }
    const QString& text = Field(row, column);
    switch (role) {
    case Qt::DisplayRole:
        return Prefix(text, kShownCharacters);
    case Qt::EditRole:
        // The whole text with its line feeds, unlike the shortened one on display; an editor
        // filled with the display text would write the cut back into the record.
        return text;
    case Qt::AccessibleTextRole:
        return Prefix(text, kShownCharacters);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QString findings = CellFindings(row, column);
        if (IgnoredRow(row))
            findings = IgnoredRowText() +
                       (findings.isEmpty() ? QString() : QLatin1Char('\n') + findings);
        if (role == Qt::AccessibleDescriptionRole)
            return findings;
        // The text itself first, as far as a tooltip reads well, then what the checker finds in it.
        QString tip = Prefix(text, kTooltipCharacters);
        if (!findings.isEmpty())
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n\n")) + findings;
        // Normal white space, so that a long text wraps in its tooltip.
        return tip.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal));
    }
    case Qt::BackgroundRole:
        // A finding's colour wins over the grey of an ignored row; the text of such a cell still
        // turns grey below.
        if (!CellFindings(row, column).isEmpty())
            return QBrush(kFindingBackground);
        return IgnoredRow(row) ? QBrush(kIgnoredBackground) : QVariant();
    case Qt::ForegroundRole:
        return IgnoredRow(row) ? QBrush(kIgnoredText) : QVariant();
    default:
        return QVariant();
    }
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return QVariant();
        switch (section) {
        case QuestionColumn: return tr("Question");
        case CorrectColumn: return tr("Correct answer");
        case Wrong1Column: return tr("Wrong answer 1");
        case Wrong2Column: return tr("Wrong answer 2");
        case Wrong3Column: return tr("Wrong answer 3");
        case FindingsColumn: return tr("Findings");
        default: return QVariant();
        }
    }
    if (section < 0 || section >= RecordCount())
        return QVariant();
    const bool ignored = IgnoredRow(section);
    switch (role) {
    case Qt::DisplayRole: return QString::number(section + 1);
    case Qt::AccessibleTextRole:
        return ignored ? tr("Record %1, never read by the game").arg(section + 1) : tr("Record %1").arg(section + 1);
    case Qt::ToolTipRole:
        return ignored ? IgnoredRowText() : QVariant();
    case Qt::ForegroundRole: return ignored ? QBrush(kIgnoredText) : QVariant();
    case Qt::FontRole: {
        if (!ignored)
            return QVariant();
        QFont font;
        font.setItalic(true);
        font.setStrikeOut(true);
        return font;
    }
    default: return QVariant();
    }
}

Qt::ItemFlags QuestionTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == FindingsColumn ? flags : flags | Qt::ItemIsEditable;
}

bool QuestionTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The findings column comes after the last field, so this refuses it.
    if (!index.isValid() || role != Qt::EditRole || index.column() >= kFields)
        return false;
    // The edit takes the undoable path. The result is true even when the text was the same and
    // nothing was pushed.
    EditCell(index.row(), index.column(), value.toString());
    return true;
}

QString RecordsAsTabText(const std::vector<QuestionRecord>& records)
{
    return QString::fromUtf8(CsvBytes(records, ClipboardTsvOptions()));
}

namespace {
std::vector<QuestionRecord> ReadTabText(const QString& text)
{
    std::vector<QuestionRecord> out;
    // Texts stay as they are, as when typed: only a line break inside a cell becomes a blank.
    const auto oneLine = [](const QString& cell) {
        return QuestionTableModel::OneLine(cell).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    const ImportedFile file = CsvRecords(ReadCsv(text, '\t'));
    for (const ImportedRecord& raw : file.records) {
        QuestionRecord r;
        r.question = oneLine(raw.question);
        r.answers[0] = oneLine(raw.correct);
        // Stops at whichever ends first, the cells or the three places for wrong answers. A row
        // with two wrong answers fills answers[1] and answers[2] and leaves answers[3] as a new
        // record has it.
        for (qsizetype i = 0; i < raw.wrong.size() && i < QuestionRecord::kAnswers - 1; ++i)
            r.answers[static_cast<size_t>(i + 1)] = oneLine(raw.wrong[i]);
        out.push_back(std::move(r));
    }
    return out;
}
}  // namespace

std::vector<QuestionRecord> RecordsFromTabText(const QString& text, int most, bool* tooMany)
{
    // Set on every call, so the caller can tell an empty result for too many records from one for
    // a text without records.
    if (tooMany)
        *tooMany = false;
    // A row takes at least one line, and a header one more: the first most + 2 lines tell whether there are too
    // many rows, without reading a million of them first.
    if (most < INT_MAX - 2) {
        qsizetype end = -1;
        for (int line = 0; line < most + 2; ++line) {
            end = text.indexOf(QLatin1Char('\n'), end + 1);
            if (end < 0)
                break;
        }
        // For most = 2 the first four lines are read: a header and three rows are already too
        // many. Quoted cells can spread a row over several lines, so a small count here proves
        // nothing and the whole text is read below. When nothing follows the last of these lines,
        // that full read alone is enough.
        if (end >= 0 && end + 1 < text.size() &&
            ReadTabText(text.left(end + 1)).size() > static_cast<size_t>(most)) {
            if (tooMany)
                *tooMany = true;
            return {};
        }
    }
    std::vector<QuestionRecord> out = ReadTabText(text);
    // A negative limit counts as 0. In the early check above, the cast makes it a huge number, so
    // that case is decided here.
    if (out.size() > static_cast<size_t>(qMax(0, most))) {
        if (tooMany)
            *tooMany = true;
        return {};
    }
    return out;
}
