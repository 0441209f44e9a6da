#pragma once

#include "ui/Twips.h"

#include <QFont>
#include <QStringList>

// The designed sans-serif face, with the system sans-serif behind it. Every window of the program uses this one
// family: at the designed sizes where the design gives them, at the platform's size elsewhere.
inline QFont WithDesignFace(QFont font)
{
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

inline QFont DesignFont(double points, bool bold)
{
    QFont font = WithDesignFace(QFont(QStringLiteral("Liberation Sans")));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}
