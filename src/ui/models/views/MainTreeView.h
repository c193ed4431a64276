// The common look of the camera trees of the live view and the e-map page: no header, no
// indentation, no row grid line, the tree delegate's pictures.  No behaviour of its own.
#pragma once

#include "ui/widgets/views/view/TreeView.h"

class CMainTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CMainTreeView(QWidget* parent = nullptr);

    // Gives any tree view of the kit this look.
    static void ApplyLook(CTableView* view);
};
