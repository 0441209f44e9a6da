#include "ui/dialogs/Form4.h"

// Not built yet.
void OpenOptionsWindow(QWidget*, GameState&, Screen&) {}
void CloseOptionsWindow() {}
