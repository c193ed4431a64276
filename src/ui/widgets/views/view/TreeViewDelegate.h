// Paints trees with pictures: top-level rows get a background and an open/closed arrow,
// child rows a selection picture and up to two status pictures (roles 151 at the right end,
// 150 left of it).
#pragma once

#include "ui/widgets/views/view/TableDelegate.h"

class CTreeViewDelegate : public CTableDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewDelegate(CTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void PaintChild(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintTopLevel(QPainter* painter, const QStyleOptionViewItem& option) const;
};
