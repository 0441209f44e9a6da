#pragma once

#include <QString>

class QWidget;

// A modal one-line input box: the title, the prompt as plain text (a CR starts a new line), a line edit holding the
// initial text, OK and Cancel. Returns what was typed; Cancel, Escape and the close box give the empty text. The
// window system goes on delivering events, the timer's included, while it is open.
QString ShowInputBox(QWidget* owner, const QString& title, const QString& prompt, const QString& initialText);
