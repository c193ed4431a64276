#include "ui/widgets/dialogs/frame/ScreenPoint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <climits>

namespace qDizidKit
{

QPoint PointInsideAvailableArea(const QPoint& global)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect nearest;
    qint64 nearestDistance = LLONG_MAX;
    for (const QScreen* screen : screens)
    {
        const QRect area = screen->availableGeometry();
        if (area.contains(global))
            return global;
        const QPoint clamped(qBound(area.left(), global.x(), area.right()),
                             qBound(area.top(), global.y(), area.bottom()));
        const qint64 distance = qint64((clamped - global).manhattanLength());
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = area;
        }
    }
    if (nearest.isNull())
        return global;
    return QPoint(qBound(nearest.left(), global.x(), nearest.right()),
                  qBound(nearest.top(), global.y(), nearest.bottom()));
}

QRect AvailableAreaOf(const QWidget* widget)
{
    const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace qDizidKit
