#pragma once

#include <QSize>
#include <QStringList>

// The player's own preferences, kept for the next start in the desktop's configuration folder
// (~/.config/quillimor/quillimor.conf). The designed settings file, Mirel.ini, stays read-only and is no place for them.
namespace Preferences {
bool FullScreen();
void SetFullScreen(bool on);
// The question editor's size when it was last closed; `fallback` before that.
QSize EditorSize(const QSize& fallback);
void SetEditorSize(const QSize& size);
// The question files the editor opened or saved last, the latest first.
QStringList RecentFiles();
void SetRecentFiles(const QStringList& files);
}  // namespace Preferences
