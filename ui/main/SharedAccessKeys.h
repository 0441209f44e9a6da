#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QEvent;
class QKeySequence;
class QMenuBar;
class QWidget;

// "&High Scores" and "&Help" share the access key H on the menu bar. Left to itself, Qt takes turns between the two
// and runs the command at once, so Alt+H would open the high-score window one time and the Help menu the next, and
// the window that opens takes the keyboard away from the bar. Here a shared key only moves between the items that
// carry it, as shared access keys do in menus: a menu title opens its menu; a command is highlighted and runs on
// Enter, Return, Space or Down, and Esc lets it go. So Alt+H highlights "High Scores", Alt+H again opens "Help", and
// Alt+H in the open Help menu goes back to "High Scores" (H alone there still picks its "&Help" item).
class SharedAccessKeys final : public QObject {
public:
    explicit SharedAccessKeys(QMenuBar* bar);  // owned by the bar

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> Sharing(const QKeySequence& key) const;
    void Cycle(const QKeySequence& key);
    void Disarm(bool restoreFocus);

    QMenuBar* bar_;
    QPointer<QAction> armed_;  // the command highlighted by its shared key, waiting for Enter
    QPointer<QWidget> focusBefore_;
};
