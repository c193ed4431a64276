#include "ui/models/views/MainTreeView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "ui/widgets/views/view/TreeViewDelegate.h"

CMainTreeView::CMainTreeView(QWidget* parent) : CTreeView(parent)
{
    ApplyLook(this);
}

void CMainTreeView::ApplyLook(CTableView* view)
{
    view->header()->hide();
    view->setIndentation(0);
    view->ShowGridLine(false);
    view->setItemDelegate(new CTreeViewDelegate(view));
}

QModelIndex CMainTreeView::TakePress(const QMouseEvent* event, QPoint& pressPoint)
{
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        pressPoint = position;
    const QModelIndex row = indexAt(position);
    if (row.isValid())
        setCurrentIndex(row);
    return row;
}
