#pragma once

// The player's own preferences, kept for the next start in the desktop's configuration folder
// (~/.config/quillimor/quillimor.conf). The designed settings file, Mirel.ini, stays read-only and is no place for them.
namespace Preferences {
bool FullScreen();
void SetFullScreen(bool on);
}  // namespace Preferences
