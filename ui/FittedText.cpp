#include "ui/FittedText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>

namespace {
constexpr int kAnswerFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kFloorPixels = 9;         // the smallest font that stays readable
constexpr qsizetype kMeasureLimit = 2000;  // longer texts cannot fit any box of this game: skip measuring
constexpr qsizetype kTooltipLimit = 4000;

bool Fits(const QString& text, const QFont& font, const QRect& box, int flags)
{
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QString Elide(const QString& text, const QFont& font, const QRect& box, int flags)
{
    // Keep as many characters as fit, followed by an ellipsis.
    QString head = text.left(kMeasureLimit);
    qsizetype lo = 0, hi = head.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (Fits(head.left(mid) + QChar(0x2026), font, box, flags))
            lo = mid;
        else
            hi = mid - 1;
    }
    return head.left(lo) + QChar(0x2026);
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

TextFit FitText(const QString& text, const QFont& designFont, const QRect& box, int flags)
{
    TextFit fit{designFont, text, true};
    if (text.size() <= kMeasureLimit) {
        for (int px = designFont.pixelSize(); px >= kFloorPixels; --px) {
            fit.font.setPixelSize(px);
            if (Fits(text, fit.font, box, flags))
                return fit;
        }
    }
    fit.font.setPixelSize(qMin(designFont.pixelSize(), kFloorPixels));
    fit.shown = Elide(text, fit.font, box, flags);
    fit.complete = false;
    return fit;
}

QString TooltipFor(const QString& text, bool asDesigned)
{
    if (asDesigned)
        return QString();
    return text.size() <= kTooltipLimit ? text : text.left(kTooltipLimit) + QChar(0x2026);
}

QuestionLabel::QuestionLabel(QWidget* parent, const QString& designCaption) : QLabel(parent), caption_(designCaption)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void QuestionLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    fitted_ = true;
    if (designFont_.pixelSize() <= 0)
        designFont_ = font();
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    TextFit fit{designFont_, text, true};
    const bool asDesigned = text.size() <= kMeasureLimit && Fits(text, designFont_, contentsRect(), flags);
    if (!asDesigned) {
        // The leading blank line is the first thing to give up.
        QString body = text;
        if (body.startsWith(QLatin1Char('\n')))
            body.remove(0, 1);
        fit = FitText(body, designFont_, contentsRect(), flags);
    }
    setFont(fit.font);
    setText(fit.shown);
    const QString full = caption.mid(caption.startsWith(QLatin1Char('\r')) ? 1 : 0);
    setToolTip(TooltipFor(full, asDesigned));
    setAccessibleName(full);
}

bool QuestionLabel::event(QEvent* event) { return ShowPlainTooltip(this, event) || QLabel::event(event); }

void QuestionLabel::showEvent(QShowEvent* event)
{
    if (!fitted_)
        SetCaption(caption_);
    QLabel::showEvent(event);
}

// Where an answer's text goes: inside the bevel, wrapped and centred.
QRect AnswerButton::TextBox() const { return rect().adjusted(4, 2, -4, -2); }

AnswerButton::AnswerButton(QWidget* parent, int number, const QString& designCaption)
    : QPushButton(parent), number_(number), caption_(designCaption)
{
}

void AnswerButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    fitted_ = true;
    if (designFont_.pixelSize() <= 0)
        designFont_ = font();
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    setText(escaped);
    fit_ = FitText(caption, designFont_, TextBox(), kAnswerFlags);
    setToolTip(TooltipFor(caption, fit_.complete && fit_.font.pixelSize() == designFont_.pixelSize()));
    setAccessibleName(number_ > 0 ? QStringLiteral("Answer %1: ").arg(number_) + caption : caption);
    update();
}

bool AnswerButton::event(QEvent* event) { return ShowPlainTooltip(this, event) || QPushButton::event(event); }

void AnswerButton::showEvent(QShowEvent* event)
{
    if (!fitted_)
        SetCaption(caption_);
    QPushButton::showEvent(event);
}

void AnswerButton::paintEvent(QPaintEvent*)
{
    // The style draws the button without its text; the text is drawn fitted, with no access key.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(fit_.font);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextBox(), kAnswerFlags, fit_.shown);
}
