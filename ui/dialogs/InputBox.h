#pragma once

#include <QString>

class QWidget;

// A modal one-line input box; Cancel gives the empty text.
QString ShowInputBox(QWidget* owner, const QString& title, const QString& prompt, const QString& initialText);
