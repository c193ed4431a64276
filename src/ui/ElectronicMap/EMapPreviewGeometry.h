// The pop-up's pointer geometry: which PTZ move a point of the picture asks for, the digital-zoom
// region of a dragged rectangle and its 0-255 box for 3D positioning.  Pure functions.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

namespace qDizid
{
// The device's move commands for the nine cells of the picture.
enum EMapPtzCommand
{
    EMapPtzUp = 21,
    EMapPtzDown = 22,
    EMapPtzLeft = 23,
    EMapPtzRight = 24,
    EMapPtzUpLeft = 25,
    EMapPtzUpRight = 26,
    EMapPtzDownLeft = 27,
    EMapPtzDownRight = 28,
    EMapPtzAutoPan = 29,
};

// The command of the cell holding the point (thirds by integer division).
int EMapPtzCellCommand(const QPoint& point, const QSize& area);
// The cursor picture of a cell's command.
const char* EMapPtzCellCursor(int command);
// The part of the picture to show for a zoom drag; null when the whole picture is to be shown
// (no horizontal extent).  The region is not normalised: a drag towards the top left gives an
// inverted region, which the player shows as the whole picture.
QRectF EMapZoomRegion(const QPoint& start, const QPoint& end, const QSize& area);

struct tagEMapBox
{
    int xTop = 0;
    int yTop = 0;
    int xBottom = 0;
    int yBottom = 0;
};
// The dragged rectangle on the device's 0-255 scale, clamped so a drag past the edge stays valid.
tagEMapBox EMap3DBox(const QPoint& start, const QPoint& end, const QSize& area);
} // namespace qDizid
