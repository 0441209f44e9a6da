/*
 * Reads and writes three stored values, opening the settings anew for each call, so nothing is
 * cached here and a missing key yields the getter's default.
 */
#include "ui/Preferences.h"

#include <QSettings>
#include <QString>

namespace {
// QSettings can be neither copied nor moved; returning the unnamed object works because C++17
// builds it directly in the caller's statement.
QSettings Open()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quillimor"),
                     QStringLiteral("quillimor"));
}
const QString kFullScreen = QStringLiteral("window/fullScreen");
const QString kEditorSize = QStringLiteral("editor/size");
const QString kRecentFiles = QStringLiteral("editor/recentFiles");
}  // namespace

bool Preferences::FullScreen() { return Open().value(kFullScreen, false).toBool(); }

void Preferences::SetFullScreen(bool on) { Open().setValue(kFullScreen, on); }

QSize Preferences::EditorSize(const QSize& fallback) { return Open().value(kEditorSize, fallback).toSize(); }

void Preferences::SetEditorSize(const QSize& size) { Open().setValue(kEditorSize, size); }

QStringList Preferences::RecentFiles() { return Open().value(kRecentFiles).toStringList(); }

void Preferences::SetRecentFiles(const QStringList& files)
{
    // RecentFiles reads a missing key as an empty list, so removing it loses nothing.
    if (files.isEmpty())
        Open().remove(kRecentFiles);
    else
        Open().setValue(kRecentFiles, files);
}
