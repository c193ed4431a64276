#include "EMapPreviewGeometry.h"

#include <algorithm>

namespace qDizid
{
namespace
{
// 0 first third, 1 middle, 2 last third.
int Third(int value, int extent)
{
    const int third = extent / 3;
    if (value <= third)
        return 0;
    if (value >= 2 * third)
        return 2;
    return 1;
}

int To255(int value, int extent)
{
    return extent > 0 ? std::clamp(value * 255 / extent, 0, 255) : 0;
}
} // namespace

int EMapPtzCellCommand(const QPoint& point, const QSize& area)
{
    static const int s_cells[3][3] = {{EMapPtzUpLeft, EMapPtzUp, EMapPtzUpRight},
                                      {EMapPtzLeft, EMapPtzAutoPan, EMapPtzRight},
                                      {EMapPtzDownLeft, EMapPtzDown, EMapPtzDownRight}};
    return s_cells[Third(point.y(), area.height())][Third(point.x(), area.width())];
}

const char* EMapPtzCellCursor(int command)
{
    switch (command)
    {
    case EMapPtzUpLeft:
        return ":/images/cursor/Ptz_UpLeft.png";
    case EMapPtzUp:
        return ":/images/cursor/PTZ_Up.png";
    case EMapPtzUpRight:
        return ":/images/cursor/Ptz_UpRight.png";
    case EMapPtzLeft:
        return ":/images/cursor/Ptz_Left.png";
    case EMapPtzRight:
        return ":/images/cursor/Ptz_Right.png";
    case EMapPtzDownLeft:
        return ":/images/cursor/Ptz_DownLeft.png";
    case EMapPtzDown:
        return ":/images/cursor/Ptz_Down.png";
    case EMapPtzDownRight:
        return ":/images/cursor/Ptz_DownRight.png";
    default:
        return ":/images/cursor/Ptz_Auto.png";
    }
}

QRectF EMapZoomRegion(const QPoint& start, const QPoint& end, const QSize& area)
{
    if (start.x() == end.x() || area.width() <= 0 || area.height() <= 0)
        return {};
    const double w = area.width(), h = area.height();
    return QRectF(QPointF(start.x() / w, start.y() / h), QPointF(end.x() / w, end.y() / h));
}

tagEMapBox EMap3DBox(const QPoint& start, const QPoint& end, const QSize& area)
{
    tagEMapBox box;
    box.xTop = To255(start.x(), area.width());
    box.yTop = To255(start.y(), area.height());
    box.xBottom = To255(end.x(), area.width());
    box.yBottom = To255(end.y(), area.height());
    return box;
}
} // namespace qDizid
