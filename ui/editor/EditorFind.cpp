// The question editor's finding and ordering: find and replace, the next finding, sorting, shuffling, dragging, and the
// filter of the records with findings.

#include "ui/editor/QuestionEditor.h"

#include "ui/editor/QuestionTableModel.h"
#include "ui/editor/RecordTable.h"

#include <QCollator>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {
// Texts in the order of the user's language, any case alike, and numbers in them by their value: "right 9" before
// "right 10".
int NaturalCompare(const QString& a, const QString& b, const QCollator& collator)
{
    // i and j walk both texts run by run, and the first run that differs decides: "right " equals
    // "right ", then 9 meets 10. Where only one side has a digit, its run is empty and the other
    // side still moves on, so the loop ends.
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
            // Leading zeros go but the last digit stays: "007" becomes "7", "000" becomes "0".
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            // Without the zeros, more digits mean a larger number. Nothing is converted to an
            // integer, so a long number cannot overflow.
            order = x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : x.compare(y);
        } else {
            order = collator.compare(x, y);
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // The text with something left comes later: "right" against "right9" gives 0 - 1 = -1.
    return (i < a.size()) - (j < b.size());
}
}  // namespace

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
        // An empty search text would be found at 0 and put the replacement in front of the field.
        // The replacing works on a copy, so the text reaches the model through EditCell.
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
    // Counted before the replacing, for the message; the second count shows what is left, as when
    // "a" became "aa".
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
    // Cells are numbered row by row: with five fields, row 2 and column 1 give 11. A column past
    // the fields counts as the last field, and -1 lets a forward search begin at cell 0.
    const int from = current.isValid() ? current.row() * fields + qMin(current.column(), fields - 1) : -1;
    // A current cell among the fields is tried last, so a lone match there is found again after a
    // full round.
    for (int step = 1; step <= cells; ++step) {
        // % keeps a negative sign, hence the added cells: one step back from cell 0 of 10 gives
        // -1, then 9.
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

void QuestionEditor::SortRecords(int field)
{
    CommitEdit();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(static_cast<size_t>(model_->RecordCount()));
    std::iota(order.begin(), order.end(), 0);
    // order holds the old row numbers in their new sequence. Equal texts keep their order both
    // ways, so records already sorted leave 0, 1, 2 unchanged; texts a, a, b then turn into 2, 0,
    // 1.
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
    // The current row stays visible even without findings, so the filter does not hide the record
    // in use.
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
    // The place counts once the record is taken out: moving 0 to 2 among four records gives 1 2 3,
    // then 1 2 0 3.
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    model_->Reorder(order, tr("Move Record %1").arg(from + 1));
}

void QuestionEditor::NextFinding()
{
    CommitEdit();
    const std::vector<RecordFinding>& findings = model_->Findings();
    const QModelIndex current = table_->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int field = current.isValid() ? current.column() : -1;
    const RecordFinding* first = nullptr;
    // The first finding past the current cell is taken, which is the nearest only while the list
    // runs by record, then field.
    for (const RecordFinding& f : findings) {
        if (f.record < 0 || f.kind == RecordFinding::Kind::PastLastRecord)
            continue;
        if (!first)
            first = &f;
        // From record 2, field 1, a finding in that same cell is passed over and one in field 3 is
        // taken.
        if (f.record > row || (f.record == row && f.field > field)) {
            ShowRows({f.record}, f.field);
            return;
        }
    }
    // Nothing lies past the current cell, so the search starts over at the first finding.
    if (first)
        ShowRows({first->record}, first->field);
    else
        statusBar()->showMessage(tr("No findings"), 3000);
}
