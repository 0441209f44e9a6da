#include "ui/Preferences.h"

#include <QStandardPaths>

QString PreferencesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillimor/preferences.ini");
}
