#include "ui/timewidgets/schedule/GraphicsView.h"

#include "ui/timewidgets/schedule/ScheduleDayScene.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    m_bReadOnly = true;
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

void CGraphicsView::ShowTypeCursorOverEmptySpace(const QPoint& viewPos)
{
    if (itemAt(viewPos))
        return;
    const auto* day = qobject_cast<const ScheduleDayScene*>(scene());
    if (!day)
        return;
    viewport()->setCursor(QCursor(QPixmap(ScheduleTimeItem::TypeCursorPicture(day->NewItemType()))));
}

bool CGraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave)
    {
        if (m_bReadOnly)
        {
            if (underMouse())
                viewport()->unsetCursor();
            return true;
        }
        if (type == QEvent::Enter)
            ShowTypeCursorOverEmptySpace(mapFromGlobal(QCursor::pos()));
        else
            viewport()->unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bReadOnly)
        return;
    ShowTypeCursorOverEmptySpace(event->position().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}
