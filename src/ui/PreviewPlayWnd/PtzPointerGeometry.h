// What a pointer on a live picture asks of the camera, shared by the live-view window and the
// e-map's pop-up: the PTZ move of each of the picture's nine cells and its cursor, the
// digital-zoom region of a dragged rectangle, its 0-255 box for 3D positioning, and the drawing
// of that rectangle over the video.  The arithmetic is pure; only the cursors and the drawing
// touch Qt's GUI or the player.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

class QCursor;

namespace qDizid
{
// The device's move commands asked for by pointing.
enum PtzPointerCommand
{
    PtzPointerUp = 21,
    PtzPointerDown = 22,
    PtzPointerLeft = 23,
    PtzPointerRight = 24,
    PtzPointerUpLeft = 25,
    PtzPointerUpRight = 26,
    PtzPointerDownLeft = 27,
    PtzPointerDownRight = 28,
    PtzPointerAutoPan = 29,
};

// Where a point lying exactly on a third's line counts: in the outer cell (the e-map pop-up) or
// in the middle one (the live-view window).
enum class PtzCellEdge
{
    Outer,
    Middle,
};

// The command of the cell holding the point.  The picture (in the pointer's coordinates) is cut
// into thirds by integer division; points outside it count for the nearest outer cell.
int PtzCellCommand(const QPoint& point, const QRect& picture, PtzCellEdge edge);
// Whether the command is one of the bottom row's.
bool IsPtzBottomRow(int command);
// The cell's cursor, its hot spot at the picture's centre; up-left for any other value.
QCursor PtzCellCursor(int command);
// The cursors of 3D positioning and digital zoom.
QCursor Ptz3DPositionCursor();
QCursor DigitalZoomCursor();

// The part of the picture to show for a zoom drag, in fractions of the picture; null when the
// whole picture is to be shown (no horizontal extent, or no picture).  Not normalised: a drag
// towards the top left gives an inverted region, which the player shows as the whole picture.
QRectF PtzZoomRegion(const QPoint& start, const QPoint& end, const QSize& picture);
// The dragged rectangle on the device's 0-255 scale of the picture (integer arithmetic), clamped
// so that a drag past the edge stays valid; counter 0.
DEZ_POINT_FRAME Ptz3DBox(const QPoint& start, const QPoint& end, const QRect& picture);

// Draws the dragged rectangle on the player's picture of that size: the left and top edges
// thin, the right and bottom edges 2 px.  Nothing for a rectangle without extent.
void DrawPtzRectangle(void* context, const QPoint& start, const QPoint& end, const QSize& picture);
} // namespace qDizid
