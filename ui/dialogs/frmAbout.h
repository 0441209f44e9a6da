#pragma once

class QString;
class QWidget;
struct GameState;

// The About window: at most one, modeless, centred on the screen.
void OpenAboutWindow(QWidget* owner, const GameState& state);
void CloseAboutWindow();
// Loads the logo that the settings file names and keeps it for every later opening; false when it cannot be read.
bool LoadConfiguredAboutLogo(const QString& path);
