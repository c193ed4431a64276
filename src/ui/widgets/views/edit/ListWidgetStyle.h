// The style of CListWidget: an item's panel is its icon rectangle filled with its background
// brush, only while the item is hovered or selected; everything else as the application style.
#pragma once

#include "ui/widgets/dialogs/style/DizidStyle.h"

class CListWidgetStyle : public CDizidStyle
{
    Q_OBJECT
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
