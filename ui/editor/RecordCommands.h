#pragma once

#include "store/QuestionRecord.h"
#include "ui/editor/RecordChanges.h"

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <vector>

// The question editor's undoable steps. Each changes the table only through the records' Apply functions and then
// tells the view which rows it changed, so that an undo or a redo shows what it did.

// One text changed. Edits typed into one cell in one run of typing (run > 0) merge into one step.
class EditCellCommand final : public QUndoCommand {
public:
    EditCellCommand(RecordChanges& model, int row, int field, QString before, QString after, int run = 0);
    void redo() override;
    void undo() override;
    int id() const override { return run_ > 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(const QString& text);
    RecordChanges& model_;
    int row_, field_;
    QString before_, after_;
    int run_;
};

class InsertCommand final : public QUndoCommand {
public:
    InsertCommand(RecordChanges& model, int row, std::vector<QuestionRecord> records, const QString& what);
    void redo() override;
    void undo() override;

private:
    RecordChanges& model_;
    int row_;
    std::vector<QuestionRecord> records_;
};

// Removes rows (sorted, each once, all in the table) in runs of neighbours, from the last run up, so that the rows of
// the runs before keep their numbers.
class RemoveCommand final : public QUndoCommand {
public:
    RemoveCommand(RecordChanges& model, const QList<int>& rows);
    void redo() override;
    void undo() override;

private:
    struct Run {
        int first;
        int count;
        std::vector<QuestionRecord> records;
    };
    RecordChanges& model_;
    std::vector<Run> runs_;
    QList<int> rows_;
};

// A move of rows (sorted, each once, all in the table) by one place is a series of swaps of neighbours; undone, the
// same swaps in the other order.
class MoveCommand final : public QUndoCommand {
public:
    MoveCommand(RecordChanges& model, const QList<int>& rows, int by, int rowCount);
    bool Moves() const { return !swaps_.empty(); }
    void redo() override;
    void undo() override;

private:
    RecordChanges& model_;
    std::vector<int> swaps_;
    QList<int> before_, after_;
};

// The records in another order (sorted, shuffled, a row dragged elsewhere); undone, the order before.
class ReorderCommand final : public QUndoCommand {
public:
    ReorderCommand(RecordChanges& model, std::vector<int> order, const QString& what);
    void redo() override;
    void undo() override;

private:
    RecordChanges& model_;
    std::vector<int> order_, inverse_;
};
