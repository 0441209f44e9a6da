#include "ui/dialogs/InputBox.h"

#include <QInputDialog>

QString ShowInputBox(QWidget* owner, const QString& title, const QString& prompt, const QString& initialText)
{
    QString shown = prompt;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool ok = false;
    const QString text = QInputDialog::getText(owner, title, shown, QLineEdit::Normal, initialText, &ok);
    return ok ? text : QString();
}
