/*
 * Backs the import's preview table: one row for each record, with its tick, its answers and what
 * it repeats, and a filter over those rows by category and difficulty. Set takes a pointer to the
 * records and works out the ticks and repeats once; data and headerData then read the records
 * through that pointer whenever a view asks. Ticks belong to the model's own rows, so narrowing
 * the filter hides rows without changing their ticks. Changes to ticks are announced through
 * ticksChanged, after the new state is in place.
 */
#include "ui/editor/ImportPreview.h"

#include "ui/editor/ImportDialog.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QTextDocument>

namespace {
const QColor kRepeatBackground(255, 228, 176);
constexpr int kShownCharacters = 300;  // of a text in a cell; the tooltip has the same

QString Shown(const QString& text)
{
    // Exactly 300 characters are shown whole; 301 become the first 300 and an ellipsis.
    return text.size() > kShownCharacters ? text.left(kShownCharacters) + QChar(0x2026) : text;
}
}  // namespace

// The records are not copied, so the vector must outlive its use here, and Set must be called
// again when it changes, since ticked_ and repeats_ are indexed in step with it. Null gives an
// empty table.
void ImportPreviewModel::Set(const std::vector<ImportedQuestion>* records, const QSet<QString>& quiz)
{
    beginResetModel();
    records_ = records;
    const size_t n = records ? records->size() : 0;
    ticked_.assign(n, true);
    // -2 means no repeat, -1 a question of the quiz, and 0 or more the index of the first record
    // with the same question.
    repeats_.assign(n, -2);
    repeating_ = 0;
    hasCategories_ = hasDifficulties_ = false;
    QHash<QString, int> seen;
    for (size_t i = 0; i < n; ++i) {
        const ImportedQuestion& q = (*records)[i];
        hasCategories_ = hasCategories_ || !q.category.isEmpty();
        hasDifficulties_ = hasDifficulties_ || !q.difficulty.isEmpty();
        // Only outer white space is ignored; case counts. With B in the quiz, the records A, B, "A
        // " give repeats_ -2, -1, 0, so only the first stays ticked and repeating_ is 2.
        const QString key = q.record.question.trimmed();
        if (quiz.contains(key))
            repeats_[i] = -1;
        else if (const auto first = seen.constFind(key); first != seen.constEnd())
            repeats_[i] = *first;
        else
            seen.insert(key, static_cast<int>(i));
        if (repeats_[i] != -2) {
            ticked_[i] = false;
            ++repeating_;
        }
    }
    endResetModel();
    emit ticksChanged();
}

void ImportPreviewModel::SetTicked(int row, bool ticked)
{
    // An unchanged tick returns before any signal is sent.
    if (row < 0 || row >= rowCount() || ticked_[static_cast<size_t>(row)] == ticked)
        return;
    ticked_[static_cast<size_t>(row)] = ticked;
    emit dataChanged(index(row, Question), index(row, Question), {Qt::CheckStateRole});
    emit ticksChanged();
}

// Sets every record, including repeats and rows the filter hides.
void ImportPreviewModel::TickAll(bool ticked)
{
    if (rowCount() == 0)
        return;
    ticked_.assign(ticked_.size(), ticked);
    emit dataChanged(index(0, Question), index(rowCount() - 1, Question), {Qt::CheckStateRole});
    emit ticksChanged();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !records_ ? 0 : static_cast<int>(records_->size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!records_ || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    const size_t row = static_cast<size_t>(index.row());
    const ImportedQuestion& q = (*records_)[row];
    if (role == Qt::CheckStateRole && index.column() == Question)
        return ticked_[row] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::BackgroundRole && index.column() == Repeats)
        return repeats_[row] != -2 ? QBrush(kRepeatBackground) : QVariant();
    QString text;
    switch (index.column()) {
    case Question: text = q.record.question; break;
    case Category: text = q.category; break;
    case Difficulty: text = q.difficulty; break;
    case Repeats:
        // A repeat within the import is named by the line of the first record, not by its row.
        text = repeats_[row] == -2   ? QString()
               : repeats_[row] == -1 ? ImportDialog::tr("already in the quiz")
                                     : ImportDialog::tr("repeats line %1")
                                           .arg((*records_)[static_cast<size_t>(repeats_[row])].line);
        break;
    // The answer columns must stay consecutive from Correct: that column reads answers[0], and
    // Wrong1 to Wrong3 the ones after it.
    default: text = q.record.answers[static_cast<size_t>(index.column() - Correct)]; break;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return Shown(text);
    case Qt::ToolTipRole:
        // Conversion escapes any markup in the question, so a tooltip shows it literally, and lets
        // long text wrap.
        return text.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(Shown(text), Qt::WhiteSpaceNormal));
    default: return QVariant();
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return records_ && section < rowCount()
                   ? QVariant(ImportDialog::tr("line %1").arg((*records_)[static_cast<size_t>(section)].line))
                   : QVariant();
    switch (section) {
    case Question: return ImportDialog::tr("Question");
    case Correct: return ImportDialog::tr("Correct answer");
    case Wrong1:
    case Wrong2:
    case Wrong3: return ImportDialog::tr("Wrong answer %1").arg(section - Correct);
    case Category: return ImportDialog::tr("Category");
    case Difficulty: return ImportDialog::tr("Difficulty");
    case Repeats: return ImportDialog::tr("Repeats");
    default: return QVariant();
    }
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == Question ? flags | Qt::ItemIsUserCheckable : flags;
}

bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != Question || role != Qt::CheckStateRole)
        return false;
    // Anything but Checked, a partial check included, clears the tick.
    SetTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void ImportFilter::Choose(const QString& category, const QString& difficulty)
{
    category_ = category;
    difficulty_ = difficulty;
    invalidateFilter();
}

// Both choices must match exactly, and an empty one matches any record. The cast requires the
// source model to be an ImportPreviewModel.
bool ImportFilter::Accepts(int sourceRow) const
{
    const auto* model = static_cast<const ImportPreviewModel*>(sourceModel());
    if (!model || sourceRow < 0 || sourceRow >= model->rowCount())
        return false;
    const ImportedQuestion& q = model->Record(sourceRow);
    return (category_.isEmpty() || q.category == category_) && (difficulty_.isEmpty() || q.difficulty == difficulty_);
}

bool ImportFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const { return Accepts(sourceRow); }
