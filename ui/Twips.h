#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// Every position and size of the windows is designed in twips; 15 twips are one device-independent pixel. This is
// the only place that converts; Qt scales pixels to the screen by itself.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

inline QRect Twips(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

inline QSize TwipsSize(int width, int height) { return {TwipsToPixels(width), TwipsToPixels(height)}; }

inline QPoint TwipsPoint(int left, int top) { return {TwipsToPixels(left), TwipsToPixels(top)}; }

// A window drawn at a scale (the main window in full screen, and the windows it opens meanwhile) multiplies every
// designed pixel by it. Each edge is rounded on its own, so that controls that touch as designed still touch; at
// scale 1 a rectangle is its designed one exactly.
inline int ScaledPixels(int pixels, double scale)
{
    return scale == 1.0 ? pixels : static_cast<int>(std::lround(pixels * scale));
}

inline QRect ScaledRect(const QRect& designed, double scale)
{
    const int left = ScaledPixels(designed.left(), scale);
    const int top = ScaledPixels(designed.top(), scale);
    return {left, top, ScaledPixels(designed.left() + designed.width(), scale) - left,
            ScaledPixels(designed.top() + designed.height(), scale) - top};
}

inline QSize ScaledSize(const QSize& designed, double scale)
{
    return {ScaledPixels(designed.width(), scale), ScaledPixels(designed.height(), scale)};
}

inline QRect Twips(int left, int top, int width, int height, double scale)
{
    return ScaledRect(Twips(left, top, width, height), scale);
}

// Font sizes are designed in points at 96 dots per inch; they are set in pixels so that text keeps its place in the
// fixed layout whatever the desktop's font DPI.
constexpr int PointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }
