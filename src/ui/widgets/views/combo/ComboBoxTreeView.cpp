#include "ui/widgets/views/combo/ComboBoxTreeView.h"

#include <QHeaderView>

CComboBoxTreeView::CComboBoxTreeView(QWidget* parent) : CTreeView(parent)
{
    setRootIsDecorated(false);
    ShowGridLine(false);
    header()->hide();
}
