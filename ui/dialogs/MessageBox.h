#pragma once

class QString;
class QWidget;

// A modal message box: the title, the message as plain text (wrapped when it is long), one OK button and no icon.
// It is at least as wide as a window manager's title bar needs to show the whole title.
void ShowMessageBox(QWidget* owner, const QString& title, const QString& text);

// The width a window needs for its whole title in a window manager's title bar: the title in a bold font somewhat
// larger than the program's text, beside the window's icon and the buttons of the bar.
int TitleBarWidth(const QString& title);
