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

// Font sizes are designed in points at 96 dots per inch; they are set in pixels so that text keeps its place in the
// fixed layout whatever the desktop's font DPI.
constexpr int PointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }
