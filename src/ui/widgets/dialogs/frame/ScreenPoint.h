// Screen helpers of the dialog frame and the notices.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace qDizidKit
{
// A point inside some screen's available area is returned unchanged; any other point is clamped
// into the available area of the screen nearest to it.
QPoint PointInsideAvailableArea(const QPoint& global);
// The available area of the screen that holds `widget`, or of the first screen for no widget.
QRect AvailableAreaOf(const QWidget* widget);
} // namespace qDizidKit
