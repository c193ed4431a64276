#include "ui/timewidgets/schedule/ScheduleTimeItem.h"

#include "ui/timewidgets/schedule/GraphicsView.h"
#include "ui/timewidgets/schedule/ScheduleDayScene.h"
#include "ui/timewidgets/schedule/ScheduleSpanEditor.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace
{
const int kDaySeconds = 86400;
const int kEdgeZone = 2;
const Qt::CursorShape kResizeCursor = Qt::SizeHorCursor;
const Qt::CursorShape kMoveCursor = Qt::OpenHandCursor;

bool SortTimeItemByX(const ScheduleTimeItem* left, const ScheduleTimeItem* right)
{
    return left->pos().x() < right->pos().x();
}

int Truncate(qreal value)
{
    return int(std::trunc(value));
}
} // namespace

QList<ScheduleTimeItem*> SortedTimeItems(const QList<QGraphicsItem*>& items)
{
    QList<ScheduleTimeItem*> periods;
    for (QGraphicsItem* item : items)
        if (auto* period = dynamic_cast<ScheduleTimeItem*>(item))
            periods.append(period);
    std::stable_sort(periods.begin(), periods.end(), SortTimeItemByX);
    return periods;
}

ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene) : m_sceneRect(scene->sceneRect()), m_pScene(scene)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QColor ScheduleTimeItem::TypeColour(int type)
{
    switch (type)
    {
    case Continuous:
        return QColor(103, 121, 254);
    case Event:
        return QColor(197, 113, 43);
    case Command:
        return QColor(141, 239, 41);
    case Motion:
        return QColor(243, 186, 112);
    case Alarm:
        return QColor(187, 63, 72);
    case EventCommand:
        return QColor(245, 150, 125);
    case Other:
        return QColor(170, 111, 254);
    default:
        return QColor(155, 190, 255);
    }
}

QString ScheduleTimeItem::TypeCursorPicture(int type)
{
    switch (type)
    {
    case Continuous:
        return ":images/public/Schedule/Continuous.png";
    case Event:
        return ":images/public/Schedule/Event.png";
    case Command:
        return ":images/public/Schedule/Command.png";
    case Motion:
        return ":images/public/Schedule/Motion.png";
    case Alarm:
        return ":images/public/Schedule/Alarm.png";
    case EventCommand:
        return ":images/public/Schedule/EventCommand.png";
    case Other:
        return ":images/public/Schedule/IPCOtherEvent.png";
    default:
        return ":images/public/Schedule/OtherEvent.png";
    }
}

QRectF ScheduleTimeItem::boundingRect() const
{
    return QRectF(0, 0, m_width + 1, m_sceneRect.height());
}

QRectF ScheduleTimeItem::GetBorderRect() const
{
    return QRectF(0, 0, m_width, m_sceneRect.height());
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    painter->fillRect(QRectF(0, 0, m_width, m_sceneRect.height()), TypeColour(m_type));
    const auto* day = qobject_cast<const ScheduleDayScene*>(m_pScene);
    if (isSelected() && day && day->IsSelected())
    {
        QPen pen(Qt::black, 1, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(0, 0, m_width - 1, m_sceneRect.height() - 1));
    }
}

void ScheduleTimeItem::SetGeometry(int x, int width)
{
    prepareGeometryChange();
    m_width = width;
    setPos(x - 1, m_sceneRect.top());
    setPos(x, m_sceneRect.top());
}

QTime ScheduleTimeItem::PosToTime(int x) const
{
    const int width = int(m_sceneRect.width());
    const int seconds = width > 0 ? int(qint64(x) * kDaySeconds / width) : 0;
    if (seconds >= kDaySeconds)
        return QTime(23, 59, 59);
    return QTime(0, 0).addSecs(seconds / 60 * 60);
}

void ScheduleTimeItem::GetGeometry(QTime& start, QTime& stop) const
{
    start = PosToTime(Left());
    stop = PosToTime(Left() + m_width);
}

void ScheduleTimeItem::SetItemType(ScheduleItemType type)
{
    m_type = type;
    update();
}

void ScheduleTimeItem::SetViewsCursor(Qt::CursorShape shape)
{
    if (!scene())
        return;
    for (QGraphicsView* view : scene()->views())
        if (view->underMouse())
            view->viewport()->setCursor(shape);
}

void ScheduleTimeItem::UnsetViewsCursor()
{
    if (!scene())
        return;
    for (QGraphicsView* view : scene()->views())
        if (view->underMouse())
            view->viewport()->unsetCursor();
}

void ScheduleTimeItem::Neighbours(ScheduleTimeItem*& left, ScheduleTimeItem*& right) const
{
    left = nullptr;
    right = nullptr;
    if (!scene())
        return;
    const QList<ScheduleTimeItem*> sorted = SortedTimeItems(scene()->items());
    const qsizetype at = sorted.indexOf(const_cast<ScheduleTimeItem*>(this));
    if (at < 0)
        return;
    if (at > 0)
        left = sorted.at(at - 1);
    if (at + 1 < sorted.size())
        right = sorted.at(at + 1);
}

int ScheduleTimeItem::GetMouseType(QPointF pos)
{
    if (!m_bEditEnabled)
        return Qt::ArrowCursor;
    int leftZone = kEdgeZone;
    int rightZone = kEdgeZone;
    if (m_width == 1)
    {
        const qreal x = this->pos().x();
        leftZone = x == 0 ? 0 : 1;
        rightZone = x == m_sceneRect.right() - 1 ? 0 : 1;
    }
    const qreal height = m_sceneRect.height();
    const auto inZone = [&](qreal left, int zone)
    { return zone > 0 && pos.x() >= left && pos.x() <= left + zone && pos.y() >= 0 && pos.y() <= height; };
    const bool inLeft = inZone(0, leftZone);
    const bool inRight = inZone(m_width - rightZone, rightZone);
    if (inLeft && inRight)
    {
        m_side = 0;
        return kResizeCursor;
    }
    if (inLeft)
    {
        m_side = -1;
        return kResizeCursor;
    }
    if (inRight)
    {
        m_side = 1;
        return kResizeCursor;
    }
    return kMoveCursor;
}

QPointF ScheduleTimeItem::GetEnableMove(QPointF offset)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    qreal dx = offset.x();
    if (m_sceneRect.left() > r.x() + offset.x())
        dx = m_sceneRect.left() - r.x();
    if (offset.x() + r.right() > m_sceneRect.right())
        dx = m_sceneRect.right() - r.right();
    int move = Truncate(dx);
    ScheduleTimeItem* left = nullptr;
    ScheduleTimeItem* right = nullptr;
    Neighbours(left, right);
    if (move < 0 && left)
    {
        const qreal edge = left->mapRectToScene(left->GetBorderRect()).right();
        if (edge > r.x() + move)
            move = Truncate(edge - r.x());
    }
    else if (move > 0 && right)
    {
        const qreal edge = right->mapRectToScene(right->GetBorderRect()).x();
        if (r.right() + move > edge)
            move = Truncate(edge - r.right());
    }
    return QPointF(move, 0);
}

QPointF ScheduleTimeItem::GetEnableSize(QPointF offset)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    int b = Truncate(offset.x());
    int allowed = 0;
    if (m_side == 1)
    {
        if (offset.x() + r.right() > m_sceneRect.right())
            b = Truncate(m_sceneRect.right() - r.right());
        allowed = m_width + b >= 2 ? b : 1 - m_width;
    }
    else if (m_side == -1)
    {
        if (m_sceneRect.left() > offset.x() + r.x())
            b = Truncate(m_sceneRect.left() - r.x());
        allowed = m_width - b >= 2 ? b : m_width - 1;
    }
    else
    {
        m_side = b < 0 ? -1 : 1;
        allowed = 0;
    }
    ScheduleTimeItem* left = nullptr;
    ScheduleTimeItem* right = nullptr;
    Neighbours(left, right);
    if (b < 0 && m_side == -1 && left)
    {
        const qreal edge = left->mapRectToScene(left->GetBorderRect()).right();
        if (edge > r.x() + b)
            allowed = Truncate(edge - r.x());
    }
    else if (b > 0 && m_side == 1 && right)
    {
        const qreal edge = right->mapRectToScene(right->GetBorderRect()).x();
        if (edge < r.right() + b)
            allowed = Truncate(edge - r.right());
    }
    return QPointF(allowed, 0);
}

void ScheduleTimeItem::ReportTimes(const QPoint& screenPos)
{
    GetGeometry(m_lastStart, m_lastStop);
    emit TimeItemChange(m_lastStart, m_lastStop, screenPos);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    ReportTimes(event->screenPos());
    const int shape = GetMouseType(event->pos());
    if (shape == kMoveCursor)
    {
        m_bMoving = true;
        SetViewsCursor(Qt::ClosedHandCursor);
        m_movePress = event->scenePos();
        m_moveApplied = QPointF();
    }
    else if (shape == kResizeCursor)
    {
        m_bResizing = true;
        m_resizePress = event->scenePos();
        m_resizeApplied = QPointF();
    }
    QGraphicsObject::mousePressEvent(event);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEditEnabled || (!m_bMoving && !m_bResizing))
        return;
    const int oldLeft = Left();
    const int oldWidth = m_width;
    if (m_bMoving)
    {
        const QPointF offset = event->scenePos() - m_movePress - m_moveApplied;
        const QPointF allowed = GetEnableMove(offset);
        moveBy(allowed.x(), 0);
        m_moveApplied += allowed;
    }
    else
    {
        prepareGeometryChange();
        const QPointF offset = event->scenePos() - m_resizePress - m_resizeApplied;
        const QPointF allowed = GetEnableSize(offset);
        if (m_side == 1)
        {
            m_width = Truncate(m_width + allowed.x());
            const qreal x = pos().x();
            setPos(x + 1, pos().y());
            setPos(x, pos().y());
        }
        else if (m_side == -1)
        {
            moveBy(allowed.x(), 0);
            m_width = Truncate(m_width - allowed.x());
        }
        m_resizeApplied += allowed;
    }
    if (Left() != oldLeft || m_width != oldWidth)
    {
        ReportTimes(event->screenPos());
        emit TimeItemModify();
    }
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving)
    {
        SetViewsCursor(kMoveCursor);
        m_bMoving = false;
        m_movePress = m_moveApplied = QPointF();
    }
    if (m_bResizing)
    {
        m_bResizing = false;
        m_resizePress = m_resizeApplied = QPointF();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

QString ScheduleTimeItem::SetTimes(QTime start, QTime stop)
{
    const auto* day = dynamic_cast<const ScheduleDayScene*>(scene());
    if (day == nullptr)
        return QString();
    const int x = day->TimeToPos(start);
    const int width = day->TimeToPos(stop) - x;
    if (width < 1)
        return tr("The end time must be later than the start time.");
    // The other periods as placed now: typed times may cross none of them.
    for (const ScheduleTimeItem* other : SortedTimeItems(scene()->items()))
    {
        if (other == this)
            continue;
        if (x < other->Left() + other->Width() && other->Left() < x + width)
            return tr("The time span overlaps another span of the day (%1-%2).")
                .arg(other->PosToTime(other->Left()).toString(QStringLiteral("HH:mm")),
                     other->PosToTime(other->Left() + other->Width()).toString(QStringLiteral("HH:mm")));
    }
    SetGeometry(x, width);
    return QString();
}

bool ScheduleTimeItem::ViewsReadOnly() const
{
    if (!scene())
        return true;
    for (const QGraphicsView* view : scene()->views())
        if (const auto* day = qobject_cast<const CGraphicsView*>(view); day && day->m_bReadOnly)
            return true;
    return false;
}

void ScheduleTimeItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEditEnabled || ViewsReadOnly())
        return QGraphicsObject::mouseDoubleClickEvent(event);
    QTime start;
    QTime stop;
    GetGeometry(start, stop);
    QWidget* parent = event->widget() != nullptr ? event->widget()->window() : nullptr;
    CScheduleSpanEditor editor(
        start, stop, [this](QTime from, QTime to) { return SetTimes(from, to); }, parent);
    if (editor.exec() != QDialog::Accepted)
        return;
    ReportTimes(event->screenPos());
    emit TimeItemModify();
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewsCursor(Qt::CursorShape(GetMouseType(event->pos())));
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewsCursor(Qt::CursorShape(GetMouseType(event->pos())));
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    UnsetViewsCursor();
}
