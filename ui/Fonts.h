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

// A font for a window drawn at a scale: the same face at the scaled size, whether it was given in pixels or points.
inline QFont ScaledFont(QFont font, double scale)
{
    if (scale == 1.0)
        return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, ScaledPixels(font.pixelSize(), scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

inline QFont DesignFont(double points, bool bold, double scale = 1.0)
{
    QFont font = WithDesignFace(QFont(QStringLiteral("Liberation Sans")));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return ScaledFont(font, scale);
}
