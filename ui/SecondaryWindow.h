#pragma once

#include "ui/Scaling.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

// Gives the keyboard back to a window when a box or another window of the program has closed. A window manager may
// or may not do so itself, and without one the keyboard would go nowhere: keys meant for the window would be lost.
// A window that is closed or minimised is left as it is.
inline void GiveKeyboardBack(QWidget* window)
{
    if (window && window->isVisible() && !window->isMinimized())
        window->activateWindow();
}

// Moves a window so that it stands centred on the screen the owner is on.
inline void CentreOnOwnersScreen(QWidget& window, const QWidget& owner)
{
    if (const QScreen* screen = owner.screen()) {
        QRect place(QPoint(), window.frameGeometry().size());
        place.moveCenter(screen->availableGeometry().center());
        window.move(place.topLeft());
    }
}

// Moves a window so that it stands centred on its owner, but never off the screen the owner is on.
inline void CentreOnOwner(QWidget& window, const QWidget& owner)
{
    QRect place(QPoint(), window.frameGeometry().size());
    place.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(qMax(room.left(), qMin(place.left(), room.right() - place.width() + 1)));
        place.moveTop(qMax(room.top(), qMin(place.top(), room.bottom() - place.height() + 1)));
    }
    window.move(place.topLeft());
}

// Places a window that is not yet shown beside its owner, on the owner's screen and wholly visible on it: to the
// owner's right where the screen has room, else to its left, else against the screen's right edge. A window larger
// than the screen is made to fit first. Without an owner it stands centred on the primary screen.
inline void PlaceBeside(QWidget& window, const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // Before it is shown a window has no frame yet: room is left for a usual title bar and border.
    const QSize frame = window.isVisible() ? window.frameGeometry().size() - window.size() : QSize(8, 32);
    window.resize(window.size().boundedTo(room.size() - frame).expandedTo(window.minimumSize()));
    QRect place(QPoint(), window.size() + frame);
    if (owner) {
        const QRect beside = owner->frameGeometry();
        if (beside.right() + place.width() <= room.right())
            place.moveLeft(beside.right() + 1);
        else if (beside.left() - place.width() >= room.left())
            place.moveRight(beside.left() - 1);
        else
            place.moveRight(room.right());
        place.moveTop(beside.top());
    } else {
        place.moveCenter(room.center());
    }
    place.moveLeft(qMax(room.left(), qMin(place.left(), room.right() - place.width() + 1)));
    place.moveTop(qMax(room.top(), qMin(place.top(), room.bottom() - place.height() + 1)));
    window.move(place.topLeft());
}

// Gives the keyboard back to the window when it goes out of scope: around a modal box.
class KeyboardComesBack {
public:
    explicit KeyboardComesBack(QWidget* window) : window_(window) {}
    ~KeyboardComesBack() { GiveKeyboardBack(window_); }
    KeyboardComesBack(const KeyboardComesBack&) = delete;
    KeyboardComesBack& operator=(const KeyboardComesBack&) = delete;

private:
    QPointer<QWidget> window_;
};

// The frame of a sizable secondary window: its title, the window menu, the minimise, maximise and close boxes. As a
// dialog it stays above its owner, so that giving the keyboard back to the owner, or a click on the owner, never
// buries it.
inline constexpr Qt::WindowFlags kSizableDialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// What Esc does in a secondary window.
enum class Escape { Closes, LeavesItOpen };

// What every secondary window of the main window shares: its owner, the icon in its title bar, what Esc does, that
// closing it (its OK button, the close box, Esc where Esc closes) destroys it, so that the next opening starts from
// its design values, and that the keyboard then goes back to its owner; and that it is drawn at its owner's scale,
// where it opens. Base is the Qt widget class it is made of.
template <typename Base>
class SecondaryWindow : public Base {
public:
    // Closed, and only waiting for Qt to delete it: it no longer counts as open.
    bool Closed() const { return closed_; }

    // Draws the window at its owner's scale and puts it where it opens, on the owner's screen: when it is made, and
    // again when the owner's scale changes.
    void FollowOwner()
    {
        QWidget* owner = this->parentWidget() ? this->parentWidget()->window() : nullptr;
        Rescale(Scaling::Of(owner));
        if (owner)
            PlaceOn(*owner);
        // The window's frame is known only once it is on screen: then it is placed again, frame and all.
        placeWhenShown_ = !this->isVisible();
    }

    void setVisible(bool visible) override
    {
        const bool wasVisible = this->isVisible();
        Base::setVisible(visible);
        if (visible && placeWhenShown_) {
            placeWhenShown_ = false;
            if (QWidget* owner = this->parentWidget())
                PlaceOn(*owner->window());
        }
        if (wasVisible && !visible) {
            closed_ = true;  // a secondary window leaves the screen only by being closed
            if (QWidget* owner = this->parentWidget())
                GiveKeyboardBack(owner->window());
        }
    }

protected:
    // Its controls at their designed places and fonts times scale.
    virtual void Rescale(double scale) { Scaling::Apply(*this, scale); }
    // Where it opens: centred on its owner.
    virtual void PlaceOn(const QWidget& owner) { CentreOnOwner(*this, owner); }

    SecondaryWindow(QWidget* owner, Qt::WindowFlags flags, const QIcon& icon, Escape escape)
        : Base(owner), escape_(escape)
    {
        this->setWindowFlags(flags);
        this->setAttribute(Qt::WA_DeleteOnClose);
        this->setWindowIcon(icon);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape) {
            Base::keyPressEvent(event);
            return;
        }
        event->accept();
        if (escape_ == Escape::Closes)
            this->close();
    }

    void closeEvent(QCloseEvent* event) override
    {
        Base::closeEvent(event);
        if (event->isAccepted())
            closed_ = true;  // also when it was never shown
    }

private:
    Escape escape_;
    bool closed_ = false;
    bool placeWhenShown_ = false;
};

// The main window's hold on one kind of secondary window: at most one of it at a time, made the first time it is
// opened, and forgotten as soon as it is closed.
template <typename Window>
class WindowSlot {
public:
    // The window while it is open; none before it is made and from the moment it is closed.
    Window* Current() const { return window_ && !window_->Closed() ? window_.data() : nullptr; }

    // The open window, or one that make() makes now when none is; made tells which.
    template <typename Make>
    Window& Open(Make make, bool* made = nullptr)
    {
        const bool none = !Current();
        if (none)
            window_ = make();
        if (made)
            *made = none;
        return *window_;
    }

    // Shows the window; one that is on screen already is brought forward as it is, out of the task bar if need be.
    void Show() const
    {
        Window* window = Current();
        if (!window)
            return;
        if (!window->isVisible()) {
            window->show();
            return;
        }
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }

    void Close() const
    {
        if (Window* window = Current())
            window->close();
    }

    // Draws the open window at its owner's scale again, where it opens.
    void FollowOwner() const
    {
        if (Window* window = Current())
            window->FollowOwner();
    }

private:
    QPointer<Window> window_;
};
