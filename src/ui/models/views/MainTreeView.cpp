#include "ui/models/views/MainTreeView.h"

#include <QHeaderView>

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
