#pragma once

#include "ui/editor/QuestionTableModel.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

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
