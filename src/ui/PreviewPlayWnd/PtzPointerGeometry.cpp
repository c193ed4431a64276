#include "ui/PreviewPlayWnd/PtzPointerGeometry.h"

#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

#include <algorithm>

namespace qDizid
{
namespace
{
// 0 first third, 1 middle, 2 last third of [origin, origin + extent).
int Third(int value, int origin, int extent, PtzCellEdge edge)
{
    const int at = value - origin;
    const int third = extent / 3;
    if (edge == PtzCellEdge::Outer)
        return at <= third ? 0 : at >= 2 * third ? 2 : 1;
    return at < third ? 0 : at > 2 * third ? 2 : 1;
}

int To255(int value, int extent)
{
    return extent > 0 ? std::clamp(value * 255 / extent, 0, 255) : 0;
}

QCursor CentredCursor(const char* path)
{
    const QPixmap picture(QString::fromLatin1(path));
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}
} // namespace

int PtzCellCommand(const QPoint& point, const QRect& picture, PtzCellEdge edge)
{
    static const int s_cells[3][3] = {{PtzPointerUpLeft, PtzPointerUp, PtzPointerUpRight},
                                      {PtzPointerLeft, PtzPointerAutoPan, PtzPointerRight},
                                      {PtzPointerDownLeft, PtzPointerDown, PtzPointerDownRight}};
    return s_cells[Third(point.y(), picture.y(), picture.height(), edge)]
                  [Third(point.x(), picture.x(), picture.width(), edge)];
}

bool IsPtzBottomRow(int command)
{
    return command == PtzPointerDownLeft || command == PtzPointerDown || command == PtzPointerDownRight;
}

QCursor PtzCellCursor(int command)
{
    switch (command)
    {
    case PtzPointerUp:
        return CentredCursor(":/images/cursor/PTZ_Up.png");
    case PtzPointerDown:
        return CentredCursor(":/images/cursor/Ptz_Down.png");
    case PtzPointerLeft:
        return CentredCursor(":/images/cursor/Ptz_Left.png");
    case PtzPointerRight:
        return CentredCursor(":/images/cursor/Ptz_Right.png");
    case PtzPointerUpRight:
        return CentredCursor(":/images/cursor/Ptz_UpRight.png");
    case PtzPointerDownLeft:
        return CentredCursor(":/images/cursor/Ptz_DownLeft.png");
    case PtzPointerDownRight:
        return CentredCursor(":/images/cursor/Ptz_DownRight.png");
    case PtzPointerAutoPan:
        return CentredCursor(":/images/cursor/Ptz_Auto.png");
    default:
        return CentredCursor(":/images/cursor/Ptz_UpLeft.png");
    }
}

QCursor Ptz3DPositionCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/images/cursor/3DPosition.png")), 14, 14);
}

QCursor DigitalZoomCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11);
}

QRectF PtzZoomRegion(const QPoint& start, const QPoint& end, const QSize& picture)
{
    if (start.x() == end.x() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double w = picture.width(), h = picture.height();
    return QRectF(QPointF(start.x() / w, start.y() / h), QPointF(end.x() / w, end.y() / h));
}

DEZ_POINT_FRAME Ptz3DBox(const QPoint& start, const QPoint& end, const QRect& picture)
{
    DEZ_POINT_FRAME box{};
    box.xTop = To255(start.x() - picture.x(), picture.width());
    box.yTop = To255(start.y() - picture.y(), picture.height());
    box.xBottom = To255(end.x() - picture.x(), picture.width());
    box.yBottom = To255(end.y() - picture.y(), picture.height());
    box.counter = 0;
    return box;
}

void DrawPtzRectangle(void* context, const QPoint& start, const QPoint& end, const QSize& picture)
{
    if (start == end)
        return;
    const int w = picture.width(), h = picture.height();
    CDrawWithOpenGL first;
    first.SetContext(context);
    first.SetColor(172, 168, 168);
    first.DrawLine(start, QPoint(start.x(), end.y()), w, h);
    first.DrawLine(start, QPoint(end.x(), start.y()), w, h);
    CDrawWithOpenGL second;
    second.SetContext(context);
    second.SetColor(169, 172, 172);
    second.SetLineWidth(2);
    second.DrawLine(end, QPoint(start.x(), end.y()), w, h);
    second.DrawLine(end, QPoint(end.x(), start.y()), w, h);
}
} // namespace qDizid
