#include "ui/dialogs/Form5.h"

// Not built yet.
void PrepareChooserWindow(QWidget*, GameState&, const QString&) {}
void RunChooserWindow() {}
void CloseChooserWindow() {}
