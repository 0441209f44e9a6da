#include "ui/main/QuestionFrame.h"

#include "ui/FittedText.h"
#include "ui/Fonts.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QApplication>

namespace {
// The designed places: the frame in the client area, the controls in the frame.
const QRect kFrame = Twips(2520, 600, 6945, 3150);
const QRect kQuestion = Twips(240, 480, 6375, 495);
QRect DesignedAnswer(int index) { return Twips(240, 1080 + 480 * (index - 1), 6375, 495); }
const int kClientHeight = TwipsToPixels(8310);

// The designed spacing, kept when the controls grow: the gap under the question, the pixel by which neighbouring
// buttons overlap, and the frame's margin under the last button.
const int kGap = DesignedAnswer(1).top() - (kQuestion.top() + kQuestion.height());
const int kOverlap = DesignedAnswer(1).top() + DesignedAnswer(1).height() - DesignedAnswer(2).top();
const int kBottom = kFrame.height() - (DesignedAnswer(4).top() + DesignedAnswer(4).height());
const int kTallest = kClientHeight - kFrame.top();  // of the frame

// Room a grown control needs around its text.
constexpr int kLabelPadding = 4;
constexpr int kButtonPadding = 2 * AnswerButton::kTopAndBottom;
// What an answer keeps when the answers must be cut to leave the question room.
constexpr int kLinesOfACutAnswer = 5;

constexpr int kDesignPixels = MeasuredText::kDesignPixels;
constexpr int kFloorPixels = MeasuredText::kFloorPixels;

// One control of the frame as it will be shown.
struct Slot {
    const MeasuredText* text = nullptr;  // null while the control keeps its designed box
    int padding = 0;
    int limit = 0;      // of a text that is never cut while the others can make room
    int height = 0;
    int pixels = kDesignPixels;
    int textRoom = 0;   // when the text must be cut to this height; 0 otherwise
};

int FrameHeight(const std::array<Slot, 5>& places)
{
    int height = kQuestion.top() + places[0].height + kGap + kBottom;
    for (size_t i = 1; i <= 4; ++i)
        height += places[i].height - (i > 1 ? kOverlap : 0);
    return height;
}

// Every growing text at one size, each control as tall as its text needs.
void GrowAt(std::array<Slot, 5>& places, int pixels, int designedHeight)
{
    for (Slot& slot : places) {
        slot.textRoom = 0;
        if (!slot.text) {
            slot.height = designedHeight;
            continue;
        }
        slot.pixels = pixels;
        slot.height = qMax(designedHeight, slot.text->Height(pixels) + slot.padding);
    }
}

// At the smallest size: the texts that may be cut (those beyond their limits, or all of them) give up their middles,
// answers down to a few lines, then the question to the room that is left. False when that still does not fit.
bool CutAtTheFloor(std::array<Slot, 5>& places, bool anyText, int designedHeight)
{
    GrowAt(places, kFloorPixels, designedHeight);
    const auto mayCut = [anyText](const Slot& slot) {
        return slot.text && (anyText || slot.text->Cut() || slot.text->Text().size() > slot.limit);
    };
    for (size_t i = 1; i <= 4; ++i) {
        Slot& slot = places[i];
        if (!mayCut(slot))
            continue;
        const int lines = WrappedText::Height(QStringLiteral("X"), slot.text->Font(kFloorPixels), slot.text->Width());
        const int room = kLinesOfACutAnswer * lines;
        if (slot.text->Height(kFloorPixels) > room) {
            slot.textRoom = room;
            slot.height = qMax(designedHeight, room + slot.padding);
        }
    }
    Slot& question = places[0];
    const int over = FrameHeight(places) - kTallest;
    if (over > 0 && mayCut(question) && question.height - over >= designedHeight) {
        question.height -= over;
        question.textRoom = question.height - question.padding;
    }
    return FrameHeight(places) <= kTallest;
}
}  // namespace

QuestionFrame::QuestionFrame(QWidget* scene) : QGroupBox(scene)
{
    //: Title of the frame around the question and its answers; fits 463 px at 8.25 pt.
    setTitle(tr("Select the Best Answer"));
    setObjectName(QStringLiteral("Frame2"));
    Scaling::Place(*this, kFrame);
    Scaling::SetFont(*this, DesignFont(8.25, false));
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, QColor(0, 64, 0));
    framePalette.setColor(QPalette::WindowText, QColor(128, 255, 128));
    setPalette(framePalette);
    setAutoFillBackground(true);

    question_ = new QuestionLabel(this, tr("Question"));
    question_->setObjectName(QStringLiteral("lblQuestion"));
    Scaling::Place(*question_, kQuestion);
    // The question and the answers keep their designed fonts: they measure at them, and draw at their window's
    // scale.
    question_->setFont(DesignFont(9.75, true));
    QPalette labelPalette = question_->palette();
    labelPalette.setColor(QPalette::Window, QColor(0, 255, 0));
    labelPalette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    question_->setPalette(labelPalette);
    question_->setAutoFillBackground(true);
    question_->hide();

    for (int i = 1; i <= 4; ++i) {
        auto* button = new AnswerButton(this, i, tr("Answer %1").arg(i));
        button->setObjectName(QStringLiteral("btnAnswer(%1)").arg(i));
        Scaling::Place(*button, DesignedAnswer(i));
        button->setFont(DesignFont(9.75, true));
        button->setAutoDefault(false);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor(0, 128, 0));
        palette.setColor(QPalette::ButtonText, QApplication::palette().color(QPalette::ButtonText));
        button->setPalette(palette);
        button->setAccessibleDescription(tr("Press %1 to choose this answer").arg(i));
        answers_[static_cast<size_t>(i)] = button;
    }
}

AnswerButton* QuestionFrame::Answer(int index) const
{
    return index >= 1 && index <= 4 ? answers_[static_cast<size_t>(index)] : nullptr;
}

void QuestionFrame::showEvent(QShowEvent* event)
{
    if (!arranged_)
        Arrange();
    QGroupBox::showEvent(event);
}

void QuestionFrame::Arrange()
{
    arranged_ = true;
    const int designedHeight = kQuestion.height();
    std::array<Slot, 5> places{};

    // The question as designed: below a blank line, else without it, in the designed box.
    TextFit questionFit{question_->Body().Font(kDesignPixels), question_->WithBlankLine().Text(), true};
    if (question_->WithBlankLine().Height(kDesignPixels) > designedHeight) {
        questionFit.shown = question_->Body().Text();
        questionFit.complete = !question_->Body().Cut();
        if (question_->Body().Height(kDesignPixels) > designedHeight)
            places[0] = Slot{&question_->Body(), kLabelPadding, kQuestionLimit};
    }
    std::array<TextFit, 5> answerFits{};
    for (size_t i = 1; i <= 4; ++i) {
        const AnswerButton* button = answers_[i];
        if (button->isHidden())
            continue;  // its place stays, at the designed size
        const MeasuredText& text = button->Measured();
        answerFits[i] = TextFit{text.Font(kDesignPixels), text.Text(), !text.Cut()};
        if (text.Height(kDesignPixels) > designedHeight - kButtonPadding)
            places[i] = Slot{&text, kButtonPadding, kAnswerLimit};
    }

    // The largest size at which everything fits whole; failing that, cuts at the smallest size.
    bool fits = false;
    for (int pixels = kDesignPixels; pixels >= kFloorPixels && !fits; --pixels) {
        GrowAt(places, pixels, designedHeight);
        fits = FrameHeight(places) <= kTallest;
    }
    if (!fits && !CutAtTheFloor(places, false, designedHeight))
        CutAtTheFloor(places, true, designedHeight);

    const auto fitOf = [](const Slot& slot) {
        TextFit fit{slot.text->Font(slot.pixels), slot.text->Text(), !slot.text->Cut()};
        if (slot.textRoom > 0) {
            fit.shown = WrappedText::CutInTheMiddle(fit.shown, fit.font, slot.text->Width(), slot.textRoom);
            fit.complete = false;
        }
        return fit;
    };
    Scaling::Place(*question_, QRect(kQuestion.left(), kQuestion.top(), kQuestion.width(), places[0].height));
    question_->Present(places[0].text ? fitOf(places[0]) : questionFit, !places[0].text);
    int top = kQuestion.top() + places[0].height + kGap;
    for (size_t i = 1; i <= 4; ++i) {
        AnswerButton* button = answers_[i];
        Scaling::Place(*button, QRect(kQuestion.left(), top, kQuestion.width(), places[i].height));
        if (!button->isHidden())
            button->Present(places[i].text ? fitOf(places[i]) : answerFits[i]);
        top += places[i].height - kOverlap;
    }
    Scaling::Place(*this, QRect(kFrame.left(), kFrame.top(), kFrame.width(),
                                qMin(kTallest, qMax(kFrame.height(), FrameHeight(places)))));
}
