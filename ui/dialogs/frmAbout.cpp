#include "ui/dialogs/frmAbout.h"

// Not built yet.
void OpenAboutWindow(QWidget*, const GameState&) {}
void CloseAboutWindow() {}
bool LoadConfiguredAboutLogo(const QString&) { return true; }
