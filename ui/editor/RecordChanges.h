#pragma once

#include "store/QuestionRecord.h"

#include <QList>
#include <QString>

#include <vector>

// The records as the undo commands see them: the changes themselves, each one done as it is told with no step of its
// own, and a word to the view about which rows an undo or a redo changed. The editor's table implements it; the
// commands know nothing else of the table, so that they can be read, and changed, on their own.
class RecordChanges {
public:
    virtual int RecordCount() const = 0;
    virtual void ApplyCell(int row, int field, const QString& text) = 0;
    virtual void ApplyInsert(int row, const std::vector<QuestionRecord>& records) = 0;
    virtual std::vector<QuestionRecord> ApplyRemove(int row, int count) = 0;
    virtual void ApplySwap(int upper) = 0;  // rows upper and upper + 1 change places
    virtual void ApplyOrder(const std::vector<int>& order) = 0;  // record order[i] goes to row i
    virtual void Touch(const QList<int>& rows, int field) = 0;

protected:
    ~RecordChanges() = default;
};
