#pragma once

#include <QObject>

#include <functional>

class QApplication;

// The program ends when its last open window is closed, whichever window that is: the main window may be closed
// first and leave the others open, and they then keep the program running until the last of them is closed. (Qt's own
// rule counts only windows without an owner, so closing the main window would take every other window with it.)
class QuitWithTheLastWindow final : public QObject {
public:
    // end runs once no window is open any more; by default the application quits.
    explicit QuitWithTheLastWindow(QApplication& app, std::function<void()> end = {});
    ~QuitWithTheLastWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndWhenNoneIsOpen();

    QApplication& app_;
    std::function<void()> end_;
    bool qtRule_;            // Qt's own rule, as it was before
    bool checking_ = false;  // a check is on its way
};
