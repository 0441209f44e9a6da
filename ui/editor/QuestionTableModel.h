#pragma once

#include "engine/RecordCheck.h"
#include "store/QuestionRecord.h"
#include "ui/editor/RecordChanges.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QList>
#include <QString>

#include <climits>
#include <vector>

class QUndoStack;

// The question editor's table: one row a record of the core library's records (question, correct answer, wrong
// answers 1 to 3), then a column with what the checker finds in the row. Every change goes through the undo stack;
// after each one the records are checked again by the checker's own rules, so the findings are always those of the
// records as they stand. Rows past the 100th, which the game never reads, are marked.
class QuestionTableModel final : public QAbstractTableModel, public RecordChanges {
    Q_OBJECT
public:
    enum Column { QuestionColumn, CorrectColumn, Wrong1Column, Wrong2Column, Wrong3Column, FindingsColumn, Columns };
    static constexpr int kFields = QuestionRecord::kAnswers + 1;  // the text columns, one for each field
    // How much of a text a cell shows (with "…" when there is more), and a cell's tooltip; the rest is never shaped.
    static constexpr int kShownCharacters = 1000;
    static constexpr int kTooltipCharacters = 400;
    // The longest text edited in a cell or in the detail pane: far beyond any question, and short enough to stay
    // quick to lay out at every key press. A longer one is shown in part, and can be replaced or emptied.
    static constexpr int kLongestEdited = 10000;

    explicit QuestionTableModel(QUndoStack& stack, QObject* parent = nullptr);

    // A new document: these records, nothing to undo (the caller clears the undo stack).
    void SetRecords(std::vector<QuestionRecord> records);
    const std::vector<QuestionRecord>& Records() const { return records_; }
    int RecordCount() const override { return static_cast<int>(records_.size()); }
    // One text of a record: field 0 the question, 1 the correct answer, 2 to 4 the wrong answers.
    const QString& Field(int row, int field) const;

    // What the checker finds: every finding, and those of one row's record.
    const std::vector<RecordFinding>& Findings() const { return findings_; }
    std::vector<RecordFinding> RowFindings(int row) const;
    // A finding as the editor says it, and a field's name ("question", "wrong answer 2").
    static QString FindingText(const RecordFinding& finding, int recordCount);
    static QString FieldName(int field);
    static bool IgnoredRow(int row);  // past the 100th record
    static QString IgnoredRowText();

    // Undoable changes, each one step on the undo stack.
    void EditCell(int row, int field, const QString& text);
    // The same edit, typed key by key: edits of one cell in one run of typing are one step to undo.
    void TypeInCell(int row, int field, const QString& text, int run);
    void InsertRecords(int row, const std::vector<QuestionRecord>& records, const QString& what);
    void RemoveRecords(QList<int> rows);
    void MoveRecords(QList<int> rows, int by);  // -1 up, +1 down; rows at the edge stay where they are
    // The records in a new order: record order[i] goes to row i. Nothing happens when the order is the same.
    void Reorder(const std::vector<int>& order, const QString& what);
    // Every field holding `text` (in any case), `with` in its place: one step; the number of fields changed.
    int ReplaceAll(const QString& text, const QString& with);

    // The changes themselves, for the undo commands.
    void ApplyCell(int row, int field, const QString& text) override;
    void ApplyInsert(int row, const std::vector<QuestionRecord>& records) override;
    std::vector<QuestionRecord> ApplyRemove(int row, int count) override;
    void ApplySwap(int upper) override;
    // The selection and the current cell go with their records.
    void ApplyOrder(const std::vector<int>& order) override;
    // A row just made to be typed into: its findings wait until it has been left, so that a new row does not greet
    // its author with complaints about what is not typed yet. -1: none.
    void SetFreshRow(int row);
    int FreshRow() const { return fresh_.isValid() ? fresh_.row() : -1; }

    // Tells the view which rows an undo or a redo changed, so that it can show them.
    void Touch(const QList<int>& rows, int field) override { emit touched(rows, field); }

    // A text as a cell holds it: a record's text is one line, so a line break becomes a blank.
    static QString OneLine(const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void findingsChanged();
    void touched(const QList<int>& rows, int field);

private:
    QString RowSummary(int row) const;
    QString CellFindings(int row, int field) const;
    void Recheck(bool rowsMoved);

    QUndoStack& stack_;
    std::vector<QuestionRecord> records_;
    std::vector<RecordFinding> findings_;
    std::vector<int> rowStart_;  // findings_[rowStart_[r] .. rowStart_[r + 1]) are row r's
    QPersistentModelIndex fresh_;  // follows its row as rows come and go
};

// Rows as tab-separated text, as spreadsheets copy and paste them: a row a record, a cell a field; a cell with a tab,
// a line break or a quote is quoted, and one that a spreadsheet would take for a formula gets an apostrophe in front.
QString RecordsAsTabText(const std::vector<QuestionRecord>& records);
// Such text (with or without a header row naming the columns) read back into records, each text as it is but for a
// line break, which becomes a blank; columns past the fifth are left out. With more than `most` records, none and
// `tooMany` set, found without reading much more of the text than those records.
std::vector<QuestionRecord> RecordsFromTabText(const QString& text, int most = INT_MAX, bool* tooMany = nullptr);
