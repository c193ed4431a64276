#include "ui/widgets/views/combo/PopupPlacement.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>

namespace qDizid
{

QRect PopupGeometry(const QComboBox* combo, const QAbstractItemView* list, int minimumHeight,
                    const QRect& anchorRect)
{
    const int rows = list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
    if (rows == 0)
        return QRect();
    const QRect screen = combo->screen()->availableGeometry();
    int h = list->sizeHintForRow(0) * qMin(rows, combo->maxVisibleItems()) + 6;
    if (list->horizontalScrollBar()->isVisible())
        h += list->horizontalScrollBar()->sizeHint().height();
    int rh = combo->height();
    int w = combo->width();
    QPoint anchor = combo->mapToGlobal(QPoint(0, combo->height() - 2));
    if (anchorRect.isValid())
    {
        rh = anchorRect.height();
        w = anchorRect.width();
        anchor = combo->mapToGlobal(combo->layoutDirection() == Qt::RightToLeft ? anchorRect.bottomRight()
                                                                                : anchorRect.bottomLeft());
    }
    w = qMin(w, screen.width());
    int x = anchor.x();
    if (x + w > screen.x() + screen.width())
        x = screen.x() + screen.width() - w;
    if (x < screen.x())
        x = screen.x();
    const int top = anchor.y() - rh - screen.top() + 2;
    const int bottom = screen.bottom() - anchor.y();
    h = qMax(h, minimumHeight);
    int y = anchor.y();
    if (h > bottom)
    {
        h = qMin(qMax(top, bottom), h);
        if (top > bottom)
            y = anchor.y() - h - rh + 2;
    }
    return QRect(x, y, w, h);
}

} // namespace qDizid
