#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;

// Texts from the question file as the question frame shows them: wrapped between words (inside a word only where the
// word alone is wider than the line), a line feed or a CR starting a new line. Measuring and drawing share one
// layout, so a text measured to fit is drawn exactly in that room.
namespace WrappedText {
int Height(const QString& text, const QFont& font, int width);
// At a scale other than 1, box and font are scaled at drawing and the lines are those of the designed width.
void Draw(QPainter& painter, const QRect& box, const QString& text, const QFont& font, Qt::Alignment alignment,
          double scale = 1.0, int designedWidth = 0);
// The lines Draw shows for the text, font and designed width at that scale.
QStringList ShownLines(const QString& text, const QFont& font, int designedWidth, double scale = 1.0);
// The text cut in its middle, so that its start and its end both stay, to the longest form that fits maxHeight.
QString CutInTheMiddle(const QString& text, const QFont& font, int width, int maxHeight);
// A text too long for any box of the game loses its middle before it is measured at all.
QString Measurable(const QString& text);
}  // namespace WrappedText

// How a text is shown: the font, the text as drawn, and whether that is the whole text.
struct TextFit {
    QFont font;
    QString shown;
    bool complete = true;
};

// Tooltip text for a text that is not shown whole: the whole text, but never a tooltip that would take seconds to lay
// out. Empty when the text is shown whole.
QString TooltipFor(const QString& text, bool shownWhole);

// One text of the question frame with its heights at the sizes the frame may use, each measured once.
class MeasuredText {
public:
    static constexpr int kDesignPixels = 13;  // bold 9.75 points
    static constexpr int kFloorPixels = 11;   // the smallest size that still reads well

    void Set(const QString& text, const QFont& font, int width);
    const QString& Text() const { return text_; }  // Measurable: maybe cut already
    bool Cut() const { return cut_; }
    QFont Font(int pixels) const;
    int Height(int pixels) const;
    int Width() const { return width_; }

private:
    QString text_;
    QFont font_;
    int width_ = 0;
    bool cut_ = false;
    mutable std::array<int, kDesignPixels - kFloorPixels + 1> heights_{};  // 0: not measured yet
};

// The question label: its caption (a leading CR is the designed blank line above the question) as plain text, drawn
// as the question frame has placed it. It is named by the whole question for assistive tools.
class QuestionLabel final : public QLabel {
    Q_OBJECT
public:
    QuestionLabel(QWidget* parent, const QString& designCaption);
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    // The question without its blank line, and with it: what the frame measures.
    const MeasuredText& Body() const;
    const MeasuredText& WithBlankLine() const;
    // designed: top-aligned in the designed box; otherwise centred in a box grown to the text.
    void Present(const TextFit& fit, bool designed);
    const TextFit& Shown() const { return fit_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Measure() const;
    QString caption_;
    TextFit fit_;
    bool designed_ = true;
    mutable bool measured_ = false;
    mutable MeasuredText body_, withBlankLine_;
};

// An answer button: the caption is plain text (an "&" shows as "&" and makes no access key), drawn wrapped as the
// question frame has placed it. A button with a number is named "Answer 2: " and its caption for assistive tools.
class AnswerButton final : public QPushButton {
    Q_OBJECT
public:
    AnswerButton(QWidget* parent, int number, const QString& designCaption);
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    const MeasuredText& Measured() const;
    void Present(const TextFit& fit);
    const QFont& ShownFont() const { return fit_.font; }
    const QString& ShownText() const { return fit_.shown; }
    bool ShowsAll() const { return fit_.complete; }
    // Room for the text: the button less its bevel.
    static int TextWidth(int buttonWidth) { return buttonWidth - 2 * kSide; }
    static constexpr int kSide = 4;
    static constexpr int kTopAndBottom = 3;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    QString caption_;
    TextFit fit_;
    mutable bool measured_ = false;
    mutable MeasuredText text_;
};
