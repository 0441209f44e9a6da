#include "ui/FittedText.h"

#include "ui/Fonts.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>

namespace {
constexpr QChar kEllipsis(0x2026);
// Longer texts cannot fit any box of this game even in the smallest font: they lose their middle before anything is
// measured, so that a damaged file cannot make the window slow.
constexpr qsizetype kMeasureLimit = 4000;
constexpr qsizetype kTooltipLimit = 4000;
// How far a cut may move to fall between two words instead of inside one.
constexpr qsizetype kWordReach = 16;

QString Lines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QChar::LineSeparator);
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return lines;
}

// Lays the text out in lines of the width, each line aligned in it; returns the height of all lines.
qreal LayOut(QTextLayout& layout, int width, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The text laid out at a scale: its lines are those of the text at the designed font in the designed width, each
// laid out at the scaled font and aligned in width, so that a larger window shows the same lines, not a new wrapping
// of them. The scaled size is rounded down: a line is never wider than its room times the scale.
qreal LayOutScaled(QTextLayout& layout, const QFont& font, int designedWidth, int width, Qt::Alignment alignment,
                   double scale)
{
    QTextLayout design(layout.text(), font);
    LayOut(design, designedWidth, alignment);
    QFont scaled = font;
    scaled.setPixelSize(qMax(1, static_cast<int>(font.pixelSize() * scale)));
    layout.setFont(scaled);
    // Aligned here, not by the layout: the line's own room is made wide enough never to break it anew.
    constexpr qreal kNoBreak = 1e6;
    layout.setTextOption(QTextOption(Qt::AlignLeft));
    layout.beginLayout();
    qreal y = 0;
    for (int i = 0; i < design.lineCount(); ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setNumColumns(design.lineAt(i).textLength(), kNoBreak);
        qreal x = 0;
        if (alignment & Qt::AlignHCenter)
            x = (width - line.naturalTextWidth()) / 2;
        else if (alignment & Qt::AlignRight)
            x = width - line.naturalTextWidth();
        line.setPosition(QPointF(qMax<qreal>(0, x), y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The first `head` and the last `tail` characters, never splitting a character made of two UTF-16 units.
QString Join(const QString& text, qsizetype head, qsizetype tail, bool betweenWords)
{
    if (head > 0 && head < text.size() && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && tail < text.size() && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    QString start = text.left(head);
    QString end = text.right(tail);
    if (betweenWords) {
        const qsizetype space = start.lastIndexOf(QLatin1Char(' '));
        if (space >= 0 && start.size() - space <= kWordReach)
            start.truncate(space);
        const qsizetype next = end.indexOf(QLatin1Char(' '));
        if (next >= 0 && next < kWordReach)
            end.remove(0, next + 1);
    }
    while (!start.isEmpty() && start.back().isSpace())
        start.chop(1);
    while (!end.isEmpty() && end.front().isSpace())
        end.remove(0, 1);
    return betweenWords ? start + QLatin1Char(' ') + kEllipsis + QLatin1Char(' ') + end : start + kEllipsis + end;
}

// A tooltip left to Qt would be taken for markup when it looks like markup, and a long plain one would run off the
// screen on one line. The text from the question file is shown as typed and wrapped instead.
bool ShowPlainTooltip(QWidget* widget, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || widget->toolTip().isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(widget->toolTip(), Qt::WhiteSpaceNormal), widget,
                       widget->rect());
    return true;
}
}  // namespace

int WrappedText::Height(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(Lines(text), font);
    return static_cast<int>(std::ceil(LayOut(layout, width, Qt::AlignHCenter)));
}

void WrappedText::Draw(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                       Qt::Alignment alignment, double scale, int designedWidth)
{
    QTextLayout layout(Lines(text), font);
    const qreal height = scale == 1.0 ? LayOut(layout, box.width(), alignment)
                                      : LayOutScaled(layout, font, designedWidth, box.width(), alignment, scale);
    qreal top = box.top();
    if (alignment & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        top += box.height() - height;
    layout.draw(&painter, QPointF(box.left(), top));
}

QStringList WrappedText::ShownLines(const QString& text, const QFont& font, int designedWidth, double scale)
{
    QTextLayout layout(Lines(text), font);
    if (scale == 1.0)
        LayOut(layout, designedWidth, Qt::AlignHCenter);
    else
        LayOutScaled(layout, font, designedWidth, ScaledPixels(designedWidth, scale), Qt::AlignHCenter, scale);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << layout.text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

QString WrappedText::CutInTheMiddle(const QString& text, const QFont& font, int width, int maxHeight)
{
    if (Height(text, font, width) <= maxHeight)
        return text;
    // The most characters that fit with the ellipsis between their two halves.
    qsizetype lo = 0, hi = text.size() - 1;
    while (lo < hi) {
        const qsizetype kept = (lo + hi + 1) / 2;
        if (Height(Join(text, kept - kept / 2, kept / 2, false), font, width) <= maxHeight)
            lo = kept;
        else
            hi = kept - 1;
    }
    const QString betweenWords = Join(text, lo - lo / 2, lo / 2, true);
    if (Height(betweenWords, font, width) <= maxHeight)
        return betweenWords;
    return Join(text, lo - lo / 2, lo / 2, false);
}

QString WrappedText::Measurable(const QString& text)
{
    if (text.size() <= kMeasureLimit)
        return text;
    return Join(text, kMeasureLimit / 2, kMeasureLimit / 2 - 1, false);
}

QString TooltipFor(const QString& text, bool shownWhole)
{
    if (shownWhole)
        return QString();
    return text.size() <= kTooltipLimit ? text : text.left(kTooltipLimit) + kEllipsis;
}

void MeasuredText::Set(const QString& text, const QFont& font, int width)
{
    text_ = WrappedText::Measurable(text);
    cut_ = text_.size() != text.size();
    font_ = font;
    width_ = width;
    heights_.fill(0);
}

QFont MeasuredText::Font(int pixels) const
{
    QFont font = font_;
    font.setPixelSize(pixels);
    return font;
}

int MeasuredText::Height(int pixels) const
{
    if (pixels < kFloorPixels || pixels > kDesignPixels)
        return WrappedText::Height(text_, Font(pixels), width_);
    int& height = heights_[static_cast<size_t>(pixels - kFloorPixels)];
    if (height == 0)
        height = qMax(1, WrappedText::Height(text_, Font(pixels), width_));
    return height;
}

namespace {
// The question label's text keeps clear of the edges of its green box.
constexpr int kLabelSide = 3;
constexpr int kLabelTopAndBottom = 2;  // of a label grown to its text
}  // namespace

QuestionLabel::QuestionLabel(QWidget* parent, const QString& designCaption) : QLabel(parent), caption_(designCaption)
{
    setTextFormat(Qt::PlainText);
}

void QuestionLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    measured_ = false;
    setAccessibleName(caption.mid(caption.startsWith(QLatin1Char('\r')) ? 1 : 0));
}

void QuestionLabel::Measure() const
{
    if (measured_)
        return;
    QString text = caption_;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Measured as designed: a window drawn at a scale shows the same lines, larger.
    const int width = Scaling::Designed(*this).width() - 2 * kLabelSide;
    withBlankLine_.Set(text, font(), width);
    body_.Set(text.startsWith(QLatin1Char('\n')) ? text.mid(1) : text, font(), width);
    measured_ = true;
}

const MeasuredText& QuestionLabel::Body() const
{
    Measure();
    return body_;
}

const MeasuredText& QuestionLabel::WithBlankLine() const
{
    Measure();
    return withBlankLine_;
}

void QuestionLabel::Present(const TextFit& fit, bool designed)
{
    fit_ = fit;
    designed_ = designed;
    setText(fit.shown);
    setToolTip(TooltipFor(accessibleName(), fit.complete));
    update();
}

bool QuestionLabel::event(QEvent* event) { return ShowPlainTooltip(this, event) || QLabel::event(event); }

void QuestionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const double scale = Scaling::Of(this);
    const int side = ScaledPixels(kLabelSide, scale);
    const int designedWidth = Scaling::Designed(*this).width() - 2 * kLabelSide;
    // As designed the text hangs from the top of the box; a box grown to its text holds it in its middle.
    if (designed_) {
        WrappedText::Draw(painter, rect().adjusted(side, 0, -side, 0), fit_.shown, fit_.font,
                          Qt::AlignHCenter | Qt::AlignTop, scale, designedWidth);
    } else {
        const int margin = ScaledPixels(kLabelTopAndBottom, scale);
        WrappedText::Draw(painter, rect().adjusted(side, margin, -side, -margin), fit_.shown, fit_.font,
                          Qt::AlignHCenter | Qt::AlignVCenter, scale, designedWidth);
    }
}

AnswerButton::AnswerButton(QWidget* parent, int number, const QString& designCaption)
    : QPushButton(parent), number_(number), caption_(designCaption)
{
}

void AnswerButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    measured_ = false;
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    setText(escaped);
    setAccessibleName(number_ > 0 ? tr("Answer %1: ").arg(number_) + caption : caption);
}

const MeasuredText& AnswerButton::Measured() const
{
    if (!measured_) {
        text_.Set(caption_, font(), TextWidth(Scaling::Designed(*this).width()));
        measured_ = true;
    }
    return text_;
}

void AnswerButton::Present(const TextFit& fit)
{
    fit_ = fit;
    setToolTip(TooltipFor(caption_, fit.complete));
    update();
}

bool AnswerButton::event(QEvent* event) { return ShowPlainTooltip(this, event) || QPushButton::event(event); }

void AnswerButton::paintEvent(QPaintEvent*)
{
    // The style draws the button without its text; the text is drawn as placed, with no access key.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const double scale = Scaling::Of(this);
    const int side = ScaledPixels(kSide, scale);
    const int margin = ScaledPixels(kTopAndBottom, scale);
    WrappedText::Draw(painter, rect().adjusted(side, margin, -side, -margin), fit_.shown, fit_.font, Qt::AlignCenter,
                      scale, TextWidth(Scaling::Designed(*this).width()));
}
