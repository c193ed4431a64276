#include "ui/widgets/views/edit/ListWidgetStyle.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void CListWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element != PE_PanelItemViewItem)
    {
        CDizidStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (!item || !(item->state & (State_MouseOver | State_Selected)))
        return;
    painter->fillRect(subElementRect(SE_ItemViewItemDecoration, item, widget), item->backgroundBrush);
}
