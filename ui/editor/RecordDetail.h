#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QuestionFrame;
class QuestionTableModel;

// The question frame as the game shows a record: the game's own frame (ui/main/QuestionFrame), with its fonts,
// wrapping, shrinking and growing, at the game's size. The answers stand in the record's order; the game shuffles
// them, and shows no button for an empty one.
class QuestionPreview final : public QWidget {
    Q_OBJECT
public:
    explicit QuestionPreview(QWidget* parent);
    void Show(const QString& question, const std::array<QString, 4>& answers);
    QuestionFrame& Frame() const { return *frame_; }
    QSize sizeHint() const override;

private:
    QWidget* scene_ = nullptr;  // the frame's parent, placed so that only the frame shows
    QuestionFrame* frame_ = nullptr;
};

// The chosen record in full beside the table: its question and answers in wrapping fields of several lines, and the
// preview. Typing in a field is an edit of the record through the table's model, the same undoable step as one in
// a cell (a run of typing in one field is one step); a change made anywhere else shows here at once.
class RecordDetail final : public QWidget {
    Q_OBJECT
public:
    RecordDetail(QuestionTableModel& model, QWidget* parent);
    void ShowRecord(int row);  // -1: none
    int Row() const { return row_; }
    QPlainTextEdit& Field(int field) const { return *fields_[static_cast<size_t>(field)]; }
    QuestionPreview& Preview() const { return *preview_; }

private:
    void Refresh();  // the fields and the preview from the record as it stands
    void Typed(int field);

    QuestionTableModel& model_;
    std::array<QPlainTextEdit*, 5> fields_{};
    QLabel* note_ = nullptr;
    QuestionPreview* preview_ = nullptr;
    int row_ = -1;
    int typing_ = 0;   // the run of typing that edits merge into; a new one begins when a field is entered
    bool refreshing_ = false;
};
