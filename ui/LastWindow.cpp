#include "ui/LastWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// A window of the program as the player sees it: menus, tooltips and the like come and go with their windows.
bool IsOpenWindow(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->isVisible())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Drawer;
}
}  // namespace

QuitWithTheLastWindow::QuitWithTheLastWindow(QApplication& app, std::function<void()> end)
    : app_(app), end_(std::move(end)), qtRule_(QGuiApplication::quitOnLastWindowClosed())
{
    if (!end_)
        end_ = [] { QCoreApplication::quit(); };
    app_.setQuitOnLastWindowClosed(false);
    app_.installEventFilter(this);
}

QuitWithTheLastWindow::~QuitWithTheLastWindow()
{
    app_.removeEventFilter(this);
    app_.setQuitOnLastWindowClosed(qtRule_);
}

bool QuitWithTheLastWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        !checking_) {
        // Looked at once the closing has run its course: a window that closes as it opens another leaves one open.
        checking_ = true;
        QTimer::singleShot(0, this, [this] { EndWhenNoneIsOpen(); });
    }
    return false;
}

void QuitWithTheLastWindow::EndWhenNoneIsOpen()
{
    checking_ = false;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (IsOpenWindow(widget))
            return;
    end_();
}
