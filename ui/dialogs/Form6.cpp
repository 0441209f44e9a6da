#include "ui/dialogs/Form6.h"

// Not built yet.
void OpenHighScoreWindow(QWidget*, const GameState&, const QString&) {}
void CloseHighScoreWindow() {}
