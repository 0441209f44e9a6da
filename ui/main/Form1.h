#pragma once

#include "engine/Game.h"
#include "engine/GameState.h"
#include "engine/Screen.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class AnswerButton;
class PictureBox;
class QuestionLabel;
class TimeSource;
class RandomSource;

// The main window. It owns the GameState and the Game, lays its controls out as designed, and forwards every event
// to the procedure of the same name. It has no rules of its own.
class Form1 final : public QMainWindow, public Screen {
    Q_OBJECT
public:
    Form1(TimeSource& clock, RandomSource& random);
    ~Form1() override;

    GameState& State() { return state_; }
    Game& Engine() { return game_; }
    QWidget* ControlWidget(Control control, int16_t index = 0) const;
    QTimer* Timer1() const { return timer1_; }
    // What "end the program at once" does; tests replace it so that Exit can be observed.
    void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

    // Screen
    void SetCaption(Control control, int16_t index, const QString& text) override;
    void SetVisible(Control control, int16_t index, bool visible) override;
    void SetEnabled(Control control, int16_t index, bool enabled) override;
    void ShowLeprechaunFrame(int16_t frame) override;
    void SetMainCaption(const QString& text) override;
    void SetTimerInterval(int milliseconds) override;
    void MessageBox(const QString& title, const QString& text) override;
    QString InputBox(const QString& title, const QString& prompt, const QString& initialText) override;
    void DoEvents() override;
    void WaitForEvents(double maxSeconds) override;
    void OpenOptions() override;
    void OpenHighScores(const QString& caption) override;
    void PrepareChooser(const QString& caption) override;
    void RunChooser() override;
    void OpenAbout() override;
    void OpenHelp(const QString& document) override;
    bool LoadAboutLogo(const QString& path) override;
    void CloseSecondaryWindows() override;
    void MinimizeMainWindow() override;
    void EndProgram() override;

private:
    void BuildMenus();
    void BuildAnswerKeys();
    void PressAnswerKey(int16_t index);
    void RefreshAccessibleName(Control control);
    void BuildStatusBar(QWidget* scene);
    void BuildQuestionFrame(QWidget* scene);
    void BuildPictures(QWidget* scene);

    GameState state_;
    Game game_;
    std::function<void()> endProgram_;

    QTimer* timer1_ = nullptr;
    QFrame* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QPushButton* btnBegin_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QLabel* lblTurnsLeft_ = nullptr;
    QLabel* lblmin_ = nullptr;
    QLabel* lblsec_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblBonus_ = nullptr;
    QPushButton* command1_ = nullptr;
    QuestionLabel* lblQuestion_ = nullptr;
    std::array<AnswerButton*, 5> btnAnswer_{};  // 1..4
    std::array<PictureBox*, 15> gold_{};
    std::array<PictureBox*, 13> lep2_{};
    PictureBox* leprechaun_ = nullptr;
};
