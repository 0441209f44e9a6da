#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

// Picks how a text is shown in a fixed box: the designed font when it fits; otherwise the font shrinks step by step
// down to a readable floor; a text that does not fit even then is cut with an ellipsis, never silently. Whenever a
// text is not shown as designed, the full text is in the tooltip; it is always the accessible name.
struct TextFit {
    QFont font;
    QString shown;
    bool complete = true;  // false when the text had to be cut
};

TextFit FitText(const QString& text, const QFont& designFont, const QRect& box, int flags);

// Tooltip text for a text not shown as designed: the whole text, but never a tooltip that would take seconds to lay
// out. Empty when the text is shown as designed.
QString TooltipFor(const QString& text, bool asDesigned);

// The question label: shows its caption as plain text, a CR as a line break. When the text does not fit with its
// leading blank line, the blank line goes first, then the font shrinks.
class QuestionLabel final : public QLabel {
    Q_OBJECT
public:
    // The label is made with its designed caption, which is fitted when the label is first shown: a label made hidden
    // measures no text before the window is on screen.
    QuestionLabel(QWidget* parent, const QString& designCaption);
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString caption_;
    QFont designFont_;
    bool fitted_ = false;  // the caption has been fitted since it was set
};

// An answer button: the caption is plain text (an "&" shows as "&" and makes no access key), word-wrapped and fitted
// into the button. A button with a number is named "Answer 2: " and its caption for assistive tools.
class AnswerButton final : public QPushButton {
    Q_OBJECT
public:
    // As the question label, the button fits its designed caption when it is first shown.
    AnswerButton(QWidget* parent, int number, const QString& designCaption);
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    const QFont& ShownFont() const { return fit_.font; }
    bool ShowsAll() const { return fit_.complete; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect TextBox() const;
    int number_;
    QString caption_;
    QFont designFont_;
    TextFit fit_;
    bool fitted_ = false;  // the caption has been fitted since it was set
};
