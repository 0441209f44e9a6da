#pragma once

class QString;
class QWidget;
struct GameState;

// The question-file chooser: modal; a click on a file sets questionFile and scoreFile at once.
void PrepareChooserWindow(QWidget* owner, GameState& state, const QString& caption);
void RunChooserWindow();
void CloseChooserWindow();
