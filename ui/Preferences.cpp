#include "ui/Preferences.h"

#include <QSettings>
#include <QString>

namespace {
QSettings Open()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quillimor"),
                     QStringLiteral("quillimor"));
}
const QString kFullScreen = QStringLiteral("window/fullScreen");
}  // namespace

bool Preferences::FullScreen() { return Open().value(kFullScreen, false).toBool(); }

void Preferences::SetFullScreen(bool on) { Open().setValue(kFullScreen, on); }
