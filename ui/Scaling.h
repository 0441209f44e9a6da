#pragma once

class QFont;
class QPoint;
class QRect;
class QSize;
class QWidget;

// A window of the game is drawn at a scale: 1 as designed, larger for the main window in full screen and for the
// windows and boxes it opens meanwhile. Each control keeps its designed place and font on itself, so that its window
// can lay it out again at any scale and, back at scale 1, is exactly as designed.
namespace Scaling {
// The scale the widget's window is drawn at.
double Of(const QWidget* widget);

// Places a control at its designed rectangle (pixels at scale 1, relative to its parent), at the
// scale its window is drawn at now.
void Place(QWidget& control, const QRect& designed);
// Where the designed top-left corner of a container's controls lies (its own top-left corner unless set): a window
// larger than its scaled design holds them in its middle.
void SetOrigin(QWidget& container, const QPoint& origin);
// The rectangle Place was last given, or the control's geometry when it was placed by other means.
QRect Designed(const QWidget& control);
// Gives a control (or a window) its designed font, at the scale its window is drawn at now.
void SetFont(QWidget& control, const QFont& designed);
// Gives a window its designed client area, at its scale now; a fixed one cannot be resized.
void SetClientSize(QWidget& window, const QSize& designed, bool fixed = false);

// Draws window at scale: its client area, every control of its own (not those of the windows it owns) at its
// designed place and font times scale, from its container's origin; a window without a designed font gets the application's, scaled.
void Apply(QWidget& window, double scale);
}  // namespace Scaling
