#pragma once

#include <QString>

#include <cstdint>

// The controls of the main window that the game changes, by their designed names. Indexed groups take their index
// (btnAnswer 1..4, Gold 0..14, lep2 0..12); every other control takes index 0.
enum class Control : int16_t {
    Frame2,        // the question frame
    lblQuestion,
    btnAnswer,     // 1..4
    btnBegin,
    lblMessage,
    Command1,      // the "E&xit" button of the top bar
    lblTurnsLeft,
    lblmin,
    lblsec,
    lblScore,
    lblBonus,
    Gold,          // 0..14
    lep2,          // 0..12
    Leprechaun,
};

// Everything the game asks of its windows. Form1 implements it with real widgets; tests implement it with a
// recording fake. The game never touches a widget itself.
class Screen {
public:
    virtual ~Screen() = default;

    // Controls of the main window.
    virtual void SetCaption(Control control, int16_t index, const QString& text) = 0;
    virtual void SetVisible(Control control, int16_t index, bool visible) = 0;
    virtual void SetEnabled(Control control, int16_t index, bool enabled) = 0;
    virtual void ShowLeprechaunFrame(int16_t frame) = 0;  // Leprechaun shows the picture of lep(frame), 0..8
    virtual void SetMainCaption(const QString& text) = 0;
    virtual void SetTimerInterval(int milliseconds) = 0;  // Timer1; it is never stopped

    // Modal boxes; the timer keeps ticking while they are open.
    virtual void MessageBox(const QString& title, const QString& text) = 0;
    virtual QString InputBox(const QString& title, const QString& prompt, const QString& initialText) = 0;  // Cancel: ""

    // Letting the window system deliver pending events from inside a handler.
    virtual void DoEvents() = 0;
    // Delivers events for at most maxSeconds without spinning; returns early when an event was handled.
    virtual void WaitForEvents(double maxSeconds) = 0;

    // Secondary windows.
    virtual void OpenOptions() = 0;                                 // create (Form_Load) if needed, preselect, show
    virtual void OpenHighScores(const QString& caption) = 0;        // create (fill) if needed, set caption, show
    virtual void PrepareChooser(const QString& caption) = 0;        // create if needed, set caption, sync file list
    virtual void RunChooser() = 0;                                  // modal; returns when it has been closed
    virtual void OpenAbout() = 0;                                   // create if needed, show
    virtual void OpenHelp(const QString& document) = 0;             // show the help document at its contents
    virtual bool LoadAboutLogo(const QString& path) = 0;            // keep the picture; false when it cannot be read
    virtual void OpenEditor(const QString& questionFile) = 0;       // the question editor on that file, shown
    // Closes the question editor, which first asks about changes not yet saved; false when the player keeps it open.
    virtual bool CloseEditor() = 0;
    // The window that fetches questions from the trivia service: create if needed, set caption, show (modeless). It
    // hands what it fetched to Game::OnlineQuestions_Fetched.
    virtual void OpenOnlineQuestions(const QString& caption) = 0;
    // What became of the questions it fetched, one sentence for it to show; written: the game plays them now.
    virtual void ShowOnlineOutcome(bool written, const QString& text) = 0;

    // Shut-down.
    virtual void CloseSecondaryWindows() = 0;  // Options, chooser, high scores, About, in this order
    virtual void MinimizeMainWindow() = 0;
    virtual void EndProgram() = 0;             // no further handler runs after this
};
