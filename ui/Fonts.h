#pragma once

#include "ui/Twips.h"

#include <QFont>
#include <QStringList>

// The designed sans-serif face, with the system sans-serif behind it.
inline QFont DesignFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}
