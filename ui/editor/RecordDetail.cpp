#include "ui/editor/RecordDetail.h"

#include "ui/FittedText.h"
#include "ui/editor/QuestionTableModel.h"
#include "ui/main/QuestionFrame.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace {
// A field of the record: wrapped over several lines, though the record's text is one line, so Enter (like Tab)
// goes on to the next field instead of breaking the line.
class FieldEdit final : public QPlainTextEdit {
public:
    FieldEdit(QWidget* parent, std::function<void()> entered) : QPlainTextEdit(parent), entered_(std::move(entered))
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        entered_();
        QPlainTextEdit::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !(event->modifiers() & Qt::ControlModifier)) {
            focusNextChild();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    std::function<void()> entered_;
};
}  // namespace

QuestionPreview::QuestionPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preview"));
    scene_ = new QWidget(this);
    frame_ = new QuestionFrame(scene_);
    frame_->Question()->show();
    // Only the frame shows: the scene sits so that the frame's place in the game's window is this widget's corner.
    scene_->move(-frame_->x(), -frame_->y());
    scene_->resize(frame_->geometry().right() + 1, frame_->geometry().bottom() + 1);
    setFixedSize(frame_->size());
    // The preview is looked at, not used: its buttons take no clicks and no focus.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 1; i <= 4; ++i)
        frame_->Answer(i)->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
}

QSize QuestionPreview::sizeHint() const { return frame_->size(); }

void QuestionPreview::Show(const QString& question, const std::array<QString, 4>& answers)
{
    // As the game presents a question: the question below the designed blank line, a button for each answer that
    // has a text.
    frame_->Question()->SetCaption(QStringLiteral("\r") + question);
    for (int i = 1; i <= 4; ++i) {
        AnswerButton* button = frame_->Answer(i);
        const QString& text = answers[static_cast<size_t>(i - 1)];
        button->setVisible(!text.isEmpty());
        if (!text.isEmpty())
            button->SetCaption(text);
    }
    frame_->Arrange();
    scene_->resize(frame_->geometry().right() + 1, frame_->geometry().bottom() + 1);
    setFixedSize(frame_->size());
}

RecordDetail::RecordDetail(QuestionTableModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("recordDetail"));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    const QString labels[] = {
        //: Label of the record pane's question field; & marks the access key, unique within the editor's window.
        tr("Q&uestion:"),
        //: Label of the record pane's field; & marks the access key, unique within the editor's window.
        tr("C&orrect answer:"),
        //: Label of the record pane's field; & marks the access key, unique within the editor's window.
        tr("Wrong answer &1:"),
        //: Label of the record pane's field; & marks the access key, unique within the editor's window.
        tr("Wrong answer &2:"),
        //: Label of the record pane's field; & marks the access key, unique within the editor's window.
        tr("Wrong answer &3:"),
    };
    for (int field = 0; field < QuestionTableModel::kFields; ++field) {
        auto* edit = new FieldEdit(this, [this] { ++typing_; });
        edit->setObjectName(QStringLiteral("field%1").arg(field));
        QString name = labels[field];
        name.remove(QLatin1Char('&'));
        name.chop(1);  // the colon
        edit->setAccessibleName(name);
        const int lines = field == 0 ? 4 : 2;
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 2 * edit->frameWidth() + 8);
        auto* label = new QLabel(labels[field], this);
        label->setBuddy(edit);
        grid->addWidget(label, field, 0, Qt::AlignTop | Qt::AlignLeft);
        grid->addWidget(edit, field, 1);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, field] { Typed(field); });
        fields_[static_cast<size_t>(field)] = edit;
    }
    grid->setColumnStretch(1, 1);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("detailNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->hide();
    grid->addWidget(note_, QuestionTableModel::kFields, 0, 1, 2);
    grid->setRowStretch(QuestionTableModel::kFields + 1, 1);

    preview_ = new QuestionPreview(this);
    //: Heading above the preview of the game's question frame.
    auto* previewLabel = new QLabel(tr("As the game shows it (the answers in shuffled order):"), this);
    previewLabel->setWordWrap(true);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("previewArea"));
    scroll->setWidget(preview_);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(preview_->width() + scroll->verticalScrollBar()->sizeHint().width() + 4);
    scroll->setAccessibleName(tr("Preview of the question as the game shows it"));
    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(previewLabel);
    side->addWidget(scroll, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid, 1);
    layout->addLayout(side);

    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                if (row_ >= from.row() && row_ <= to.row())
                    Refresh();
            });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { ShowRecord(-1); });
    ShowRecord(-1);
}

void RecordDetail::ShowRecord(int row)
{
    row = row >= 0 && row < model_.RecordCount() ? row : -1;
    if (row != row_)
        ++typing_;  // typing in another record is another step
    row_ = row;
    Refresh();
}

void RecordDetail::Refresh()
{
    refreshing_ = true;
    if (row_ >= model_.RecordCount())
        row_ = -1;
    bool tooLong = false;
    std::array<QString, 4> answers;
    QString question;
    for (int field = 0; field < QuestionTableModel::kFields; ++field) {
        QPlainTextEdit* edit = fields_[static_cast<size_t>(field)];
        const QString text = row_ < 0 ? QString() : model_.Field(row_, field);
        (field == 0 ? question : answers[static_cast<size_t>(field - 1)]) = text;
        const bool longer = text.size() > QuestionTableModel::kLongestEdited;
        tooLong = tooLong || longer;
        // A text of megabytes is shown in part and kept as it is; laying it out whole would freeze the window.
        const QString shown = longer ? text.left(QuestionTableModel::kLongestEdited) + QChar(0x2026) : text;
        if (edit->toPlainText() != shown) {
            const int at = edit->textCursor().position();
            edit->setPlainText(shown);
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(qMin(at, static_cast<int>(shown.size())));
            edit->setTextCursor(cursor);
        }
        edit->setReadOnly(longer);
        edit->setEnabled(row_ >= 0);
    }
    note_->setVisible(tooLong);
    if (tooLong)
        note_->setText(tr("A text here is too long to edit and shows only its start: paste another text over its "
                          "cell in the table, or empty it with Delete."));
    preview_->Show(question, answers);
    refreshing_ = false;
}

void RecordDetail::Typed(int field)
{
    if (refreshing_ || row_ < 0)
        return;
    model_.TypeInCell(row_, field, fields_[static_cast<size_t>(field)]->toPlainText(), typing_);
}
