#pragma once

// Bounded waits of the widget tests for a window or a modal box. Each gives up after kWaitBound: the test fails with
// a message that says what it waited for, and a box still open is forced closed, so that the program's own wait
// for the box returns and a fault fails the test in seconds instead of holding it until CTest's limit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

// Longer than anything the program does before a box is up or gone: its pause after a right answer is 2 s.
constexpr int kWaitBound = 5000;  // ms

// Processes events until done() holds; past the bound the test fails, naming what it waited for.
inline bool WaitFor(const std::function<bool()>& done, const std::string& what)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitBound) {
            ADD_FAILURE() << "waited " << kWaitBound / 1000 << " s for " << what << " in vain";
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Closes a box for good, where its own buttons and its close box no longer do: a dialog is rejected, and the box
// is hidden, which ends a dialog's event loop in any case.
inline void ForceClosed(QWidget* box)
{
    if (auto* dialog = qobject_cast<QDialog*>(box))
        dialog->reject();
    if (box->isVisible())
        box->hide();
}

inline bool IsUp(QWidget* box) { return box->isVisible(); }

inline std::string TitleOf(const QWidget* box) { return box->windowTitle().toStdString(); }

// Runs open(), which shows a modal box and returns once it is closed, and hands the box to act() once up(box) says
// it is up; act() closes it, at once or by what it sets going. The test fails when no box came up or when a modal
// box is still open the bound after act(); such a box is forced closed. True when a box came up.
inline bool WithModalBox(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
                         const std::string& what, const std::function<bool(QWidget*)>& up = IsUp)
{
    bool seen = false, overdue = false;
    QElapsedTimer since;  // the start, then the moment act() ran
    since.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!seen && box && up(box)) {
            seen = true;
            act(box);
            since.restart();
            return;
        }
        if (since.elapsed() <= kWaitBound)
            return;
        if (!seen && !overdue)
            ADD_FAILURE() << "waited " << kWaitBound / 1000 << " s for " << what << " in vain";
        else if (seen && box && !overdue)
            ADD_FAILURE() << what << ": the box \"" << TitleOf(box) << "\" was still open " << kWaitBound / 1000
                          << " s after the test had closed it";
        overdue = overdue || box;
        if (box)
            ForceClosed(box);
    });
    poll.start(5);
    open();
    if (!seen && !overdue)
        ADD_FAILURE() << "no " << what << " came up";
    return seen;
}

// While it lives, closes every modal box that comes up and keeps its title, so that a box that should not appear
// fails the test instead of blocking it; a box that does not close is forced closed after the bound.
class ModalBoxCloser {
public:
    ModalBoxCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                box_ = nullptr;
                return;
            }
            if (modal != box_) {
                box_ = modal;
                open_.start();
                titles << modal->windowTitle();
                modal->close();
            } else if (open_.elapsed() > kWaitBound) {
                ADD_FAILURE() << "the box \"" << TitleOf(modal) << "\" did not close";
                ForceClosed(modal);
            }
        });
        timer_.start(10);
    }
    QStringList titles;

private:
    QTimer timer_;
    QPointer<QWidget> box_;
    QElapsedTimer open_;
};
