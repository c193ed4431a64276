#include "ui/widgets/views/combo/ChoiceWidth.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace qDizid
{
namespace
{
// The room the style leaves for the text of a box this wide: the field less the pixel each side
// the label keeps.  A style sheet that gives the box no padding hands its label to the style it
// wraps (a child of the application's style sheet style), whose field is narrower beside its own
// arrow: the narrower field counts.
int TextRoom(const QComboBox& combo, QStyleOptionComboBox& option, int width)
{
    option.rect.setWidth(width);
    const QStyle* style = combo.style();
    int field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
    if (style->inherits("QStyleSheetStyle"))
        if (const auto* wrapped = style->findChild<const QStyle*>(QString(), Qt::FindDirectChildrenOnly))
            field = std::min(
                field,
                wrapped->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                    .width());
    return field - 2;
}
} // namespace

QStyleOptionComboBox ClosedChoiceOption(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    option.subControls = QStyle::SC_All;
    if (combo.currentIndex() < 0 && !combo.placeholderText().isEmpty())
        option.currentText = combo.placeholderText();
    return option;
}

int ChoiceTextRoom(const QComboBox& combo)
{
    QStyleOptionComboBox option = ClosedChoiceOption(combo);
    const int room = TextRoom(combo, option, combo.width());
    const bool icon = combo.currentIndex() >= 0 && !combo.itemIcon(combo.currentIndex()).isNull();
    return icon ? room - combo.iconSize().width() - 4 : room;
}

int WholeChoiceWidth(const QComboBox& combo)
{
    const QFontMetrics metrics(combo.font());
    int widest = 0;
    for (int item = 0; item < combo.count(); ++item)
    {
        int needed = metrics.horizontalAdvance(combo.itemText(item));
        if (!combo.itemIcon(item).isNull())
            needed += combo.iconSize().width() + 4;
        widest = std::max(widest, needed);
    }
    QStyleOptionComboBox option = ClosedChoiceOption(combo);
    option.rect = QRect(0, 0, 0, std::max(combo.height(), metrics.height() + 6));
    // The field grows with the box beside a frame and an arrow of their own width: one step
    // finds the width, the second confirms it under a style whose field does not grow evenly.
    int width = widest;
    for (int step = 0; step < 2; ++step)
        width += std::max(0, widest - TextRoom(combo, option, width));
    for (int extra = 0; extra < widest && TextRoom(combo, option, width) < widest; ++extra)
        ++width;
    return width;
}
} // namespace qDizid
