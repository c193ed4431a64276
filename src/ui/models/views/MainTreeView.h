// The common look of the camera trees of the live view and the e-map page: no header, no
// indentation, no row grid line, the tree delegate's pictures, and how a press picks a row.
#pragma once

#include "ui/widgets/views/view/TreeView.h"

class QMouseEvent;

class CMainTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CMainTreeView(QWidget* parent = nullptr);

    // Gives any tree view of the kit this look.
    static void ApplyLook(CTableView* view);

protected:
    // After the standard press: a left press's point goes to pressPoint (where a drag starts from)
    // and the row pressed becomes current.  The row pressed, invalid on empty space.
    QModelIndex TakePress(const QMouseEvent* event, QPoint& pressPoint);
};
