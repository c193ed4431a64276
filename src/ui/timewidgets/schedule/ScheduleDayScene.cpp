#include "ui/timewidgets/schedule/ScheduleDayScene.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace
{
const int kDayMinutes = 1440;
} // namespace

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent), m_rect(x, y, width, height)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base class removes the periods after this part is gone: no selection report then.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

int ScheduleDayScene::TimeToPos(QTime time) const
{
    const qreal exact = (time.hour() * 60 + time.minute()) * m_rect.width() / kDayMinutes;
    return int(std::floor(exact + 0.5));
}

ScheduleTimeItem* ScheduleDayScene::NewTimeItem(ScheduleTimeItem::ScheduleItemType type)
{
    auto* item = new ScheduleTimeItem(this);
    item->SetEnableEdit(m_bEditEnabled);
    item->SetItemType(type);
    addItem(item);
    connect(item, &ScheduleTimeItem::TimeItemChange, this, &ScheduleDayScene::TimeItemChange);
    connect(item, &ScheduleTimeItem::TimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::AddTimeItem(QTime start, QTime stop, ScheduleTimeItem::ScheduleItemType type)
{
    const int x = TimeToPos(start);
    const int width = TimeToPos(stop) - x;
    if (width < 1)
        return;
    NewTimeItem(type)->SetGeometry(x, width);
}

QList<ScheduleTimeItem*> ScheduleDayScene::TimeItems() const
{
    return SortedTimeItems(items());
}

void ScheduleDayScene::SetEnableEdit(bool enable)
{
    m_bEditEnabled = enable;
    for (ScheduleTimeItem* item : TimeItems())
        item->SetEnableEdit(enable);
}

void ScheduleDayScene::SetMaxItemNum(int n)
{
    if (n >= 0 && n <= s_nMaxItems)
        m_nMaxItems = n;
}

void ScheduleDayScene::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    emit SceneSelectChaned();
    m_bSelected = selected;
    update();
}

void ScheduleDayScene::SetModify(bool modified)
{
    if (modified == m_bModified)
        return;
    emit SetSaveBtnEnable(modified);
    m_bModified = modified;
}

void ScheduleDayScene::MarkModified()
{
    if (m_bModified)
        return;
    emit SetSaveBtnEnable(true);
    m_bModified = true;
}

void ScheduleDayScene::SetSelectTimeItemType(ScheduleTimeItem::ScheduleItemType type)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (auto* item = dynamic_cast<ScheduleTimeItem*>(selected.first()))
        item->SetItemType(type);
}

void ScheduleDayScene::OnTypeChange(ScheduleTimeItem::ScheduleItemType type)
{
    m_newType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    MarkModified();
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::DeleteSelectItem()
{
    if (!m_bSelected)
        return;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected)
    {
        removeItem(item);
        delete item;
    }
    MarkModified();
    emit TimeItemDeleteSelect();
}

QPointF ScheduleDayScene::GetRealMoveSize(QPointF pos)
{
    QPointF result = pos;
    const QList<ScheduleTimeItem*> sorted = TimeItems();
    const qsizetype at = sorted.indexOf(m_pDrawn);
    if (at > 0)
    {
        const ScheduleTimeItem* left = sorted.at(at - 1);
        const qreal edge = left->mapRectToScene(left->GetBorderRect()).right();
        if (result.x() < edge)
            result.setX(edge);
    }
    if (at >= 0 && at + 1 < sorted.size())
    {
        const ScheduleTimeItem* right = sorted.at(at + 1);
        const qreal edge = right->mapRectToScene(right->GetBorderRect()).x();
        if (result.x() > edge)
            result.setX(edge);
    }
    if (result.x() > m_rect.right())
        result.setX(m_rect.right());
    else if (result.x() < m_rect.left())
        result.setX(m_rect.left());
    return result;
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    // Drawing needs the day's edit flag: a day shown read-only never gains periods.
    if (m_bEditEnabled && selectedItems().isEmpty() && !m_bDrawing && TimeItems().size() < m_nMaxItems)
    {
        m_bDrawing = true;
        m_pressPoint = event->scenePos();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bDrawing)
        return;
    const int press = int(std::trunc(m_pressPoint.x()));
    if (!m_pDrawn)
    {
        m_pDrawn = NewTimeItem(m_newType);
        m_pDrawn->SetGeometry(press, 1);
    }
    const QPointF clamped = GetRealMoveSize(event->scenePos());
    const int d = int(std::trunc(clamped.x() - m_pressPoint.x()));
    if (d < 0)
        m_pDrawn->SetGeometry(press + d, -d);
    else
        m_pDrawn->SetGeometry(press, qMax(1, d));
    MarkModified();
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_bDrawing = false;
    m_pDrawn = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}
