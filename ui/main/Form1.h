#pragma once

#include "engine/Screen.h"
#include "engine/TriviaFetch.h"
#include "ui/SecondaryWindow.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class AnswerButton;
class Form4;
class Form5;
class Form6;
class HelpViewer;
class PictureBox;
class QuestionEditor;
class QuestionFrame;
class QuestionLabel;
class QShortcut;
class Scene;
class frmAbout;
class frmOnline;
struct GameState;
struct QuestionRecord;

// The main window: its controls laid out as designed, the Screen the game works through, and its events as signals,
// which ConnectHandlers (Form1Handlers.h) hands to the game. It has no rules of its own and knows nothing of the game;
// the state it shares with the game and the secondary windows belongs to main().
class Form1 final : public QMainWindow, public Screen {
    Q_OBJECT
public:
    explicit Form1(GameState& state);
    ~Form1() override;

    QWidget* ControlWidget(Control control, int16_t index = 0) const;
    // Takes a question editor that was opened on its own (quillimor --edit) as the game's editor from now on: its
    // saves and "Play This Quiz" reach the game, and quitting the game asks about its unsaved changes.
    void AdoptEditor(QuestionEditor& editor);
    QTimer* Timer1() const { return timer1_; }
    // What "end the program at once" does; tests replace it so that Exit can be observed.
    void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    // How the online window paces its requests; tests shorten the service's pause.
    void SetOnlineTiming(TriviaFetch::Timing timing) { onlineTiming_ = timing; }

    // Full screen is a way of presenting the game, for a classroom: the whole designed window, menu bar and client
    // area, drawn at the largest scale that fits the screen, centred, with the scene carried on round it. Leaving it
    // gives back the window as designed.
    void SetFullScreen(bool on);
    bool IsFullScreen() const { return fullScreen_; }
    // The scale the window is drawn at: 1 unless full screen.
    double Scale() const { return scale_; }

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
    void OpenEditor(const QString& questionFile) override;
    bool CloseEditor() override;
    void OpenOnlineQuestions(const QString& caption) override;
    void ShowOnlineOutcome(bool written, const QString& text) override;
    void CloseSecondaryWindows() override;
    void MinimizeMainWindow() override;
    void EndProgram() override;

signals:
    // What the player and the timer do, by control; each goes to the handler of the control's designed name.
    void beginClicked();                    // btnBegin_Click
    void exitClicked();                     // Command1_Click
    void answerClicked(int16_t index);      // btnAnswer_Click, 1..4, also by keys 1 to 4
    void leprechaunClicked(int16_t index);  // lep2_Click, 0..12
    void timerTicked();                     // Timer1_Timer, once a second for the whole run
    void beginChosen();                     // mnuBegin_Click
    void newQuestionsChosen();              // mnuQuiz_Click
    void onlineQuestionsChosen();           // mnuOnline_Click
    void exitChosen();                      // mnuExit_Click
    void gameLengthChosen();                // mnuGameLength_Click
    void highScoresChosen();                // mnuScores_Click
    void helpChosen();                      // mnuMirelHelp_Click
    void aboutChosen();                     // mnuAbout_Click
    void editQuestionsChosen();             // mnuEdit_Click
    void questionFileSaved(const QString& file);  // QuestionEditor_Saved
    void questionFilePlayed(const QString& file);  // QuestionEditor_Play
    void fullScreenChanged(bool on);              // the player's choice, for the next start
    // OnlineQuestions_Fetched: the online window fetched these records, of this category (empty for any).
    void onlineQuestionsFetched(const QString& category, const std::vector<QuestionRecord>& records);

protected:
    // Closing the window by its frame: the question editor asks about unsaved changes first, and closes with it.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void ConnectEditor(QuestionEditor& editor);
    void BuildAnswerKeys();
    void BuildFullScreenKeys();
    void FitToWindow();
    bool AnyWindowOpen() const;
    void PressAnswerKey(int16_t index);
    void RefreshAccessibleName(Control control);
    void BuildStatusBar(QWidget* scene);
    void BuildQuestionFrame(QWidget* scene);
    void BuildPictures(QWidget* scene);

    GameState& state_;
    std::function<void()> endProgram_;

    // The secondary windows, each while it is open, and the About logo the settings file configured.
    WindowSlot<Form4> form4_;
    WindowSlot<Form5> form5_;
    WindowSlot<Form6> form6_;
    WindowSlot<frmAbout> about_;
    WindowSlot<HelpViewer> help_;
    WindowSlot<QuestionEditor> editor_;
    WindowSlot<frmOnline> online_;
    TriviaFetch::Timing onlineTiming_;
    QImage aboutLogo_;

    bool fullScreen_ = false;
    double scale_ = 1.0;
    int designedBar_ = 0;  // the menu bar's height as designed
    QAction* mnuFullScreen_ = nullptr;
    QShortcut* escapeKey_ = nullptr;
    Scene* scene_ = nullptr;

    QTimer* timer1_ = nullptr;
    QFrame* frame1_ = nullptr;
    QuestionFrame* frame2_ = nullptr;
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
