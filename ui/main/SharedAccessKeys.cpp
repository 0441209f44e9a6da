#include "ui/main/SharedAccessKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWidget>

SharedAccessKeys::SharedAccessKeys(QMenuBar* bar) : QObject(bar), bar_(bar)
{
    bar->installEventFilter(this);
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu())
            menu->installEventFilter(this);
}

bool SharedAccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (watched != bar_ || !shortcut->isAmbiguous())
            return false;
        Cycle(shortcut->key());
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched != bar_) {
            // In an open menu of the bar, Alt with a shared key goes on along the bar.
            const Qt::KeyboardModifiers mods =
                key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
            const QKeySequence sequence(QKeyCombination(mods, Qt::Key(key->key())));
            if (!(mods & Qt::AltModifier) || Sharing(sequence).size() < 2)
                return false;
            Cycle(sequence);
            return true;
        }
        if (!armed_)
            return false;
        switch (key->key()) {
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
            return false;  // a modifier going down on its own, as Alt before the next Alt+H
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Down: {
            const QPointer<QAction> command = armed_;
            Disarm(true);
            if (command)
                command->trigger();
            return true;
        }
        case Qt::Key_Escape:
            Disarm(true);
            return true;
        default:
            Disarm(true);
            return false;  // the bar takes the key as usual
        }
    }
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        if (watched == bar_)
            Disarm(false);  // the player went elsewhere; the focus stays where it went
        return false;
    default:
        return false;
    }
}

QList<QAction*> SharedAccessKeys::Sharing(const QKeySequence& key) const
{
    QList<QAction*> sharing;
    for (QAction* action : bar_->actions())
        if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == key)
            sharing << action;
    return sharing;
}

void SharedAccessKeys::Cycle(const QKeySequence& key)
{
    const QList<QAction*> sharing = Sharing(key);
    if (sharing.isEmpty())
        return;
    QAction* current = armed_ ? armed_.data() : bar_->activeAction();
    QAction* next = sharing[(sharing.indexOf(current) + 1) % sharing.size()];
    if (next->menu()) {
        Disarm(true);
        bar_->setActiveAction(next);  // opens the menu
        return;
    }
    if (!armed_) {
        QWidget* focus = bar_->window()->focusWidget();
        focusBefore_ = focus != bar_ ? focus : nullptr;
    }
    bar_->setActiveAction(next);  // closes an open menu and highlights the command
    armed_ = next;
    bar_->setFocus(Qt::MenuBarFocusReason);
}

void SharedAccessKeys::Disarm(bool restoreFocus)
{
    if (!armed_)
        return;
    armed_ = nullptr;
    // Leaving the bar is what clears a highlighted command and puts the bar back into its resting state.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar_, &leave);
    if (restoreFocus && bar_->hasFocus()) {
        if (focusBefore_)
            focusBefore_->setFocus(Qt::MenuBarFocusReason);
        else
            bar_->clearFocus();
    }
    focusBefore_ = nullptr;
}
