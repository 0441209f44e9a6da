#pragma once

#include "engine/QuestionImport.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

// The records an import would add, read-only but for a tick on each: only ticked records are added. A record that
// repeats a question of the quiz or one met earlier in the import (blanks around it aside, as the checker compares)
// is marked and starts unticked. A model rather than an item widget, since a trivia archive gives tens of thousands.
class ImportPreviewModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Question, Correct, Wrong1, Wrong2, Wrong3, Category, Difficulty, Repeats, Columns };

    using QAbstractTableModel::QAbstractTableModel;

    // `quiz`: the questions the quiz has already, trimmed.
    void Set(const std::vector<ImportedQuestion>* records, const QSet<QString>& quiz);
    const ImportedQuestion& Record(int row) const { return (*records_)[static_cast<size_t>(row)]; }
    bool Ticked(int row) const { return ticked_[static_cast<size_t>(row)]; }
    void SetTicked(int row, bool ticked);
    void TickAll(bool ticked);
    int Repeating() const { return repeating_; }  // records marked as repeats
    bool HasCategories() const { return hasCategories_; }
    bool HasDifficulties() const { return hasDifficulties_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void ticksChanged();

private:
    const std::vector<ImportedQuestion>* records_ = nullptr;
    std::vector<bool> ticked_;
    std::vector<int> repeats_;  // per record: -2 none, -1 a question of the quiz, else the earlier record's row
    int repeating_ = 0;
    bool hasCategories_ = false;
    bool hasDifficulties_ = false;
};

// The preview's rows of one category and one difficulty (empty: any).
class ImportFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void Choose(const QString& category, const QString& difficulty);
    bool Accepts(int sourceRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& parent) const override;

private:
    QString category_, difficulty_;
};
