#include "ui/ElectronicMap/MapRect.h"

#include <QBrush>
#include <QMetaObject>
#include <QPen>

CEMapRect::CEMapRect(QGraphicsItem* parent) : QGraphicsRectItem(parent)
{
    QPen pen;
    pen.setWidthF(m_fPenWidth);
    setPen(pen);
    setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    setOpacity(0.5);
    setFlag(ItemIsMovable, true);
    setFlag(ItemSendsGeometryChanges, true);
    setCacheMode(DeviceCoordinateCache);
}

bool CEMapRect::SetSlotObject(QObject* page)
{
    m_pSlotObject = page;
    return true;
}

void CEMapRect::SetNewPos(bool notify, double x, double y)
{
    m_bNotify = notify;
    setPos(x, y);
    m_bNotify = true;
}

void CEMapRect::SetNewRect(double x, double y, double width, double height)
{
    const double p = m_fPenWidth;
    const double w = width > p ? width - p : p;
    const double h = height > p ? height - p : p;
    setRect(x + p / 2, y + p / 2, w, h);
}

bool CEMapRect::SetMoveRange(int minX, int minY, int maxX, int maxY)
{
    if (maxX < minX || maxY < minY)
        return false;
    m_iMinX = minX;
    m_iMinY = minY;
    m_iMaxX = maxX;
    m_iMaxY = maxY;
    return true;
}

QVariant CEMapRect::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change != ItemPositionChange || !m_bLimitToParent || parentItem() == nullptr)
        return QGraphicsRectItem::itemChange(change, value);
    const QRectF parentRect = parentItem()->boundingRect();
    const QRectF own = boundingRect();
    QPointF proposed = value.toPointF();
    proposed.setX(qMin(parentRect.width() - own.width(), qMax(proposed.x(), 0.0)));
    proposed.setY(qMin(parentRect.height() - own.height(), qMax(proposed.y(), 0.0)));
    if (m_bNotify && m_pSlotObject != nullptr && parentRect.width() > 0 && parentRect.height() > 0)
    {
        QMetaObject::invokeMethod(m_pSlotObject, "SetMapItemPosByProportion", Qt::DirectConnection,
                                  Q_ARG(bool, false), Q_ARG(double, proposed.x() / parentRect.width()),
                                  Q_ARG(double, proposed.y() / parentRect.height()));
    }
    return proposed;
}
