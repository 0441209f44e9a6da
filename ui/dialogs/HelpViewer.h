#pragma once

class QString;
class QWidget;

// The program's own help viewer: shows the help document at its contents.
void OpenHelpViewer(QWidget* owner, const QString& document);
void CloseHelpViewer();
