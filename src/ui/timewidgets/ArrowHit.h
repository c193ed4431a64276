// Where the drop-down arrow of a date or time box is: the style's combo-box arrow rectangle.
#pragma once

#include <QRect>

class QDateTimeEdit;
class QPoint;

namespace qDizid
{
// The arrow rectangle of the box, in the box's coordinates.
QRect DateEditArrowRect(const QDateTimeEdit* edit);
// True when the point (box coordinates) lies on the box's arrow.
bool HitsDateEditArrow(const QDateTimeEdit* edit, const QPoint& pos);
} // namespace qDizid
