#include "ui/ElectronicMap/MapNode.h"

#include "ui/BusinessRelated/DragPayload.h"
#include "ui/models/lists/EMapGroupView.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace
{
const QString kDragFormat = QStringLiteral("Group/StreamMap");
constexpr int kSaveDelayMs = 500;
} // namespace

CEMapNode::CEMapNode(const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(pixmap, parent), m_iMapWidth(pixmap.width()), m_iMapHeight(pixmap.height())
{
    m_pSaveTimer = new QTimer(this);
    m_pSaveTimer->setSingleShot(true);
    connect(m_pSaveTimer, &QTimer::timeout, this, &CEMapNode::SavePos);
    setFlag(ItemIsMovable, true);
    setFlag(ItemSendsGeometryChanges, true);
    setCacheMode(DeviceCoordinateCache);
    setAcceptDrops(true);
}

void CEMapNode::SetMapOriginalSize(int width, int height)
{
    prepareGeometryChange();
    m_iMapWidth = width;
    m_iMapHeight = height;
}

bool CEMapNode::SetMoveRange(int minX, int minY, int maxX, int maxY)
{
    if (maxX < minX || maxY < minY)
        return false;
    m_iMinX = minX;
    m_iMinY = minY;
    m_iMaxX = maxX;
    m_iMaxY = maxY;
    m_bRangeSet = true;
    return true;
}

void CEMapNode::SetNewPos(bool notify, double x, double y)
{
    m_bNotifyPos = notify;
    setPos(x, y);
    m_bNotifyPos = true;
}

bool CEMapNode::SetZoomRatio(double ratio)
{
    if (ratio <= 0)
        return false;
    setScale(ratio);
    emit SizeChanged(ratio);
    return true;
}

void CEMapNode::SetEditable(bool editable)
{
    m_bEditable = editable;
    setFlag(ItemIsMovable, editable);
}

bool CEMapNode::IsAcceptableDragInfo(QWidget* source)
{
    return qobject_cast<CEMapGroupView*>(source) != nullptr;
}

QRectF CEMapNode::boundingRect() const
{
    return QRectF(0, 0, m_iMapWidth, m_iMapHeight);
}

QPainterPath CEMapNode::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CEMapNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF bounds = boundingRect();
    const QRect target(qRound(bounds.left()), qRound(bounds.top()), qRound(bounds.width()),
                       qRound(bounds.height()));
    painter->drawPixmap(target, pixmap());
}

void CEMapNode::SavePos()
{
    m_pSaveTimer->stop();
    if (m_bAllowSavePos)
        emit WriteMapPosToDB(pos().x(), pos().y());
}

QVariant CEMapNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && m_bRangeSet)
    {
        QPointF proposed = value.toPointF();
        proposed.setX(qMin<double>(m_iMaxX, qMax<double>(proposed.x(), m_iMinX)));
        proposed.setY(qMin<double>(m_iMaxY, qMax<double>(proposed.y(), m_iMinY)));
        return proposed;
    }
    if (change == ItemPositionHasChanged)
    {
        if (m_bNotifyPos)
            emit PosChanged(pos().x(), pos().y());
        m_pSaveTimer->start(kSaveDelayMs);
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}

void CEMapNode::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData()->hasFormat(kDragFormat))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CEMapNode::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData()->hasFormat(kDragFormat))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CEMapNode::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Only drags that started in this program, from the e-map tree, place cameras.
    if (event->source() == nullptr || !IsAcceptableDragInfo(event->source()))
        return;
    if (event->mimeData()->hasFormat(kDragFormat))
    {
        QByteArray payload = event->mimeData()->data(kDragFormat);
        int group = -1;
        int stream = -1;
        ConvertArrayToInt(payload, group, stream);
        const QPointF at = event->pos();
        emit DropSig(group, stream, int(at.x()), int(at.y()));
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
