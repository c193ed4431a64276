#include "ui/shell/window/tabs/TabView.h"

#include <QResizeEvent>

CTabView::CTabView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    if (scene() != nullptr)
        scene()->setSceneRect(0, 0, event->size().width(), event->size().height());
    QGraphicsView::resizeEvent(event);
}
