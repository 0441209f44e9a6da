#include "ui/dialogs/HelpViewer.h"

// Not built yet.
void OpenHelpViewer(QWidget*, const QString&) {}
void CloseHelpViewer() {}
