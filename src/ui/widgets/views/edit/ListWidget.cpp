#include "ui/widgets/views/edit/ListWidget.h"

#include <QMouseEvent>

#include "ui/widgets/views/edit/ListWidgetStyle.h"

CListWidget::CListWidget(QWidget* parent) : QListWidget(parent)
{
    auto* style = new CListWidgetStyle;
    style->setParent(this);
    setStyle(style);
}

bool CListWidget::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return true;
    return QListWidget::event(event);
}

bool CListWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
    {
        emit LeaveWidget();
        return true;
    }
    return QAbstractItemView::viewportEvent(event);
}

void CListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListView::mouseReleaseEvent(event);
}
