#pragma once

#include <QGroupBox>

#include <array>

class AnswerButton;
class QuestionLabel;

// The question frame "Select the Best Answer": the question label above the four answer buttons. Texts that fit
// leave every control at its designed place and size. A longer text makes its control grow downward, the buttons
// below it move down, and the frame grows with them, covering what lies beneath it, as far as the bottom of the main
// window's client area. Everything is drawn at the designed bold 13 px while that fits there, otherwise the texts
// that need more room shrink together, down to 11 px; only when even that does not fit is a text cut, in its middle,
// and first of all a text longer than any question (600 characters) or answer (200) of a real question file.
class QuestionFrame final : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kQuestionLimit = 600;
    static constexpr int kAnswerLimit = 200;

    explicit QuestionFrame(QWidget* scene);
    QuestionLabel* Question() const { return question_; }
    AnswerButton* Answer(int index) const;  // 1..4

    // Places the controls for the texts they hold and the buttons that are shown; Form1 calls it after every change.
    void Arrange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QuestionLabel* question_ = nullptr;
    std::array<AnswerButton*, 5> answers_{};  // 1..4
    bool arranged_ = false;                   // nothing is measured before the frame is first needed
};
