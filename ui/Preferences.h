#pragma once

#include <QString>

// The player's own preferences (the editor's size, its recent files), kept by QSettings in
// ~/.config/quillimor/preferences.ini (under $XDG_CONFIG_HOME where that is set). Never the designed settings file
// Mirel.ini, which the program only reads.
QString PreferencesFile();
