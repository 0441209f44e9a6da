#pragma once

// A stand-in for the window, with the clock and the random generator of PlatformFakes.h, so that the game's
// procedures run in tests deterministically and without widgets.

#include "engine/Screen.h"
#include "support/PlatformFakes.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Records what the game does to its window. The hooks let a test fire a tick, a menu command or a click at the
// moment the game lets events in (DoEvents, a wait inside Pause, an open message box or input box).
class FakeScreen final : public Screen {
public:
    using Key = std::pair<Control, int16_t>;

    explicit FakeScreen(FakeClock& clock) : clock_(clock) {}

    std::map<Key, QString> captions;
    std::map<Key, bool> visible;
    std::map<Key, bool> enabled;
    int16_t leprechaunFrame = -1;
    QString mainCaption;
    int timerInterval = 0;
    std::vector<std::pair<QString, QString>> messageBoxes;  // title, text
    std::vector<std::pair<QString, QString>> inputBoxes;    // title, prompt
    std::deque<QString> inputAnswers;                       // what the player types; empty queue: Cancel
    QStringList log;                                        // windows opened and closed, in order
    int doEvents = 0;
    double waited = 0.0;
    bool ended = false;
    QString aboutLogoPath;
    bool aboutLogoLoads = true;
    bool editorCloses = true;  // what the editor's question about unsaved changes answers
    std::vector<std::pair<bool, QString>> onlineOutcomes;  // written, the sentence

    std::function<void()> onDoEvents;
    std::function<void(double)> onWait;  // default: the clock moves on by the time asked for
    std::function<void()> onMessageBox;
    std::function<void()> onInputBox;
    std::function<void()> onRunChooser;

    QString Caption(Control c, int16_t i = 0) const
    {
        auto it = captions.find({c, i});
        return it == captions.end() ? QString() : it->second;
    }
    bool IsVisible(Control c, int16_t i = 0) const
    {
        auto it = visible.find({c, i});
        return it != visible.end() && it->second;
    }
    bool IsEnabled(Control c, int16_t i = 0) const
    {
        auto it = enabled.find({c, i});
        return it == enabled.end() || it->second;
    }
    int CountVisible(Control c, int16_t n) const
    {
        int count = 0;
        for (int16_t i = 0; i < n; ++i)
            count += IsVisible(c, i) ? 1 : 0;
        return count;
    }

    void SetCaption(Control c, int16_t i, const QString& text) override { captions[{c, i}] = text; }
    void SetVisible(Control c, int16_t i, bool v) override { visible[{c, i}] = v; }
    void SetEnabled(Control c, int16_t i, bool e) override { enabled[{c, i}] = e; }
    void ShowLeprechaunFrame(int16_t frame) override { leprechaunFrame = frame; }
    void SetMainCaption(const QString& text) override { mainCaption = text; }
    void SetTimerInterval(int ms) override { timerInterval = ms; }
    void MessageBox(const QString& title, const QString& text) override
    {
        messageBoxes.emplace_back(title, text);
        if (onMessageBox)
            onMessageBox();
    }
    QString InputBox(const QString& title, const QString& prompt, const QString&) override
    {
        inputBoxes.emplace_back(title, prompt);
        if (onInputBox)
            onInputBox();
        if (inputAnswers.empty())
            return QString();
        QString answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }
    void DoEvents() override
    {
        ++doEvents;
        if (onDoEvents)
            onDoEvents();
    }
    void WaitForEvents(double maxSeconds) override
    {
        waited += maxSeconds;
        if (onWait)
            onWait(maxSeconds);
        else
            clock_.now += maxSeconds;
    }
    void OpenOptions() override { log << QStringLiteral("OpenOptions"); }
    void OpenHighScores(const QString& caption) override { log << QStringLiteral("OpenHighScores ") + caption; }
    void PrepareChooser(const QString& caption) override { log << QStringLiteral("PrepareChooser ") + caption; }
    void RunChooser() override
    {
        log << QStringLiteral("RunChooser");
        if (onRunChooser)
            onRunChooser();
    }
    void OpenAbout() override { log << QStringLiteral("OpenAbout"); }
    void OpenHelp(const QString& document) override { log << QStringLiteral("OpenHelp ") + document; }
    bool LoadAboutLogo(const QString& path) override
    {
        aboutLogoPath = path;
        log << QStringLiteral("LoadAboutLogo ") + path;
        return aboutLogoLoads;
    }
    void OpenEditor(const QString& file) override { log << QStringLiteral("OpenEditor ") + file; }
    bool CloseEditor() override
    {
        log << QStringLiteral("CloseEditor");
        return editorCloses;
    }
    void OpenOnlineQuestions(const QString& caption) override { log << QStringLiteral("OpenOnlineQuestions ") + caption; }
    void ShowOnlineOutcome(bool written, const QString& text) override { onlineOutcomes.emplace_back(written, text); }
    void CloseSecondaryWindows() override { log << QStringLiteral("CloseSecondaryWindows"); }
    void MinimizeMainWindow() override { log << QStringLiteral("MinimizeMainWindow"); }
    void EndProgram() override
    {
        log << QStringLiteral("EndProgram");
        ended = true;
    }

private:
    FakeClock& clock_;
};
