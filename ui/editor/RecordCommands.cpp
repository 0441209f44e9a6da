/*
 * Carries out the record edits of the undo stack through RecordChanges. QUndoStack calls redo() as
 * a command is pushed, so a constructor only records what redo() and undo() need and leaves the
 * table alone. The stored row numbers hold only for the table as it stood at the push, which the
 * stack's strict order of undo and redo restores.
 */
#include "ui/editor/RecordCommands.h"

#include <QCoreApplication>

#include <set>

EditCellCommand::EditCellCommand(RecordChanges& model, int row, int field, QString before, QString after,
                                 int run)
    : model_(model), row_(row), field_(field), before_(std::move(before)), after_(std::move(after)), run_(run)
{
    setText(QCoreApplication::translate("QuestionTableModel", "Edit Record %1").arg(row + 1));
}

bool EditCellCommand::mergeWith(const QUndoCommand* other)
{
    // QUndoStack offers a merge only between equal ids other than -1, and here id() gives 1 only
    // for an edit with a run above 0, hence the unchecked cast.
    const auto* next = static_cast<const EditCellCommand*>(other);
    if (next->run_ != run_ || next->row_ != row_ || next->field_ != field_)
        return false;
    // before_ stays that of the first edit: "a" to "ab", then "ab" to "abc", undoes straight to
    // "a".
    after_ = next->after_;
    return true;
}

void EditCellCommand::redo() { Apply(after_); }

void EditCellCommand::undo() { Apply(before_); }

void EditCellCommand::Apply(const QString& text)
{
    model_.ApplyCell(row_, field_, text);
    model_.Touch({row_}, field_);
}

InsertCommand::InsertCommand(RecordChanges& model, int row, std::vector<QuestionRecord> records,
                             const QString& what)
    : model_(model), row_(row), records_(std::move(records))
{
    setText(what);
}

void InsertCommand::redo()
{
    model_.ApplyInsert(row_, records_);
    QList<int> rows;
    for (int i = 0; i < static_cast<int>(records_.size()); ++i)
        rows << row_ + i;
    model_.Touch(rows, 0);
}

void InsertCommand::undo()
{
    // The returned records can be dropped: later edits are undone first, so these rows hold what
    // records_ still keeps.
    model_.ApplyRemove(row_, static_cast<int>(records_.size()));
    // Points at the row now in the block's place, or at the last row if the block stood at the
    // end; an emptied table gives -1.
    model_.Touch({qMin(row_, model_.RecordCount() - 1)}, 0);
}

// Rows 2, 3, 4, 7 become the runs {2, count 3} and {7, count 1}. The rows must not be empty, since
// redo() reads the first.
RemoveCommand::RemoveCommand(RecordChanges& model, const QList<int>& rows) : model_(model), rows_(rows)
{
    for (int row : rows) {
        if (!runs_.empty() && runs_.back().first + runs_.back().count == row)
            ++runs_.back().count;
        else
            runs_.push_back({row, 1, {}});
    }
    const int n = static_cast<int>(rows.size());
    if (n == 1) {
        setText(QCoreApplication::translate("QuestionTableModel", "Delete Record %1").arg(rows.front() + 1));
    } else {
        //: Undo step; %n is the number of records, always more than one.
        setText(QCoreApplication::translate("QuestionTableModel", "Delete %n Records", nullptr, n));
    }
}

void RemoveCommand::redo()
{
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
        run->records = model_.ApplyRemove(run->first, run->count);
    model_.Touch({qMin(rows_.front(), model_.RecordCount() - 1)}, 0);
}

void RemoveCommand::undo()
{
    // First run first, the reverse of redo(): row 7 is a valid place again only once rows 2 to 4
    // are back.
    for (Run& run : runs_)
        model_.ApplyInsert(run.first, run.records);
    model_.Touch(rows_, 0);
}

// Only the sign of by counts. Rows are taken from the side they move towards, so a block follows
// its leader: rows 2 and 3 moving up give swaps 1, 2. With rows 0, 1, 3, the first two stay and
// only swap 2 is recorded.
MoveCommand::MoveCommand(RecordChanges& model, const QList<int>& rows, int by, int rowCount) : model_(model)
{
    std::set<int> at(rows.begin(), rows.end());
    // Each row steps past its neighbour unless that neighbour moves too and could not: a block at the edge stays.
    if (by < 0) {
        for (int row : rows) {
            if (row > 0 && !at.count(row - 1)) {
                swaps_.push_back(row - 1);
                at.erase(row);
                at.insert(row - 1);
            }
        }
    } else {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const int row = *it;
            if (row + 1 < rowCount && !at.count(row + 1)) {
                swaps_.push_back(row);
                at.erase(row);
                at.insert(row + 1);
            }
        }
    }
    before_ = rows;
    after_ = QList<int>(at.begin(), at.end());
    // The steps are named in the table's own words, translated with its texts.
    setText(by < 0 ? QCoreApplication::translate("QuestionTableModel", "Move Up")
                   : QCoreApplication::translate("QuestionTableModel", "Move Down"));
}

void MoveCommand::redo()
{
    for (int upper : swaps_)
        model_.ApplySwap(upper);
    model_.Touch(after_, 0);
}

void MoveCommand::undo()
{
    // A swap is its own inverse, but overlapping swaps must be taken back last first.
    for (auto it = swaps_.rbegin(); it != swaps_.rend(); ++it)
        model_.ApplySwap(*it);
    model_.Touch(before_, 0);
}

// The order must hold each row from 0 to size - 1 once, as its values index inverse_. Order {2, 0,
// 1} gives inverse {1, 2, 0}. The size is read from the member order_, declared before inverse_
// and so already filled; the parameter has been moved from.
ReorderCommand::ReorderCommand(RecordChanges& model, std::vector<int> order, const QString& what)
    : model_(model), order_(std::move(order)), inverse_(order_.size())
{
    for (size_t i = 0; i < order_.size(); ++i)
        inverse_[static_cast<size_t>(order_[i])] = static_cast<int>(i);
    setText(what);
}

void ReorderCommand::redo() { model_.ApplyOrder(order_); }

void ReorderCommand::undo() { model_.ApplyOrder(inverse_); }
