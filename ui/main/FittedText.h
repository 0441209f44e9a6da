#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

// Picks how a text is shown in a fixed box: the designed font when it fits; otherwise the font shrinks step by step
// down to a readable floor; a text that does not fit even then is cut with an ellipsis, never silently, and the full
// text is always in the tooltip.
struct TextFit {
    QFont font;
    QString shown;
    bool complete = true;  // false when the text had to be cut
};

TextFit FitText(const QString& text, const QFont& designFont, const QRect& box, int flags);

// Tooltip text for a long text: the whole text, but never a tooltip that would take seconds to lay out.
QString TooltipFor(const QString& text, bool complete);

// The question label: shows its caption as plain text, a CR as a line break. When the text does not fit with its
// leading blank line, the blank line goes first, then the font shrinks.
class QuestionLabel final : public QLabel {
    Q_OBJECT
public:
    explicit QuestionLabel(QWidget* parent);
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

private:
    QString caption_;
    QFont designFont_;
};

// An answer button: the caption is plain text (an "&" shows as "&" and makes no access key), word-wrapped and fitted
// into the button.
class AnswerButton final : public QPushButton {
    Q_OBJECT
public:
    explicit AnswerButton(QWidget* parent);
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    const QFont& ShownFont() const { return fit_.font; }
    bool ShowsAll() const { return fit_.complete; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QFont designFont_;
    TextFit fit_;
};
