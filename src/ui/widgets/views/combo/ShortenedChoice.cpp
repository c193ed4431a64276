#include "ui/widgets/views/combo/ShortenedChoice.h"

#include "ui/widgets/views/combo/ChoiceWidth.h"

#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace
{
// The plain styles keep a pixel each side of the text in the field.
const int kFieldTextMargin = 2;
} // namespace

void qDizid::PaintShortenedChoice(QComboBox& combo, Qt::TextElideMode mode)
{
    QStylePainter painter(&combo);
    painter.setPen(combo.palette().color(QPalette::Text));
    QStyleOptionComboBox option = qDizid::ClosedChoiceOption(combo);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!combo.isEditable() && mode != Qt::ElideNone)
    {
        int room = combo.style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                       .width() -
                   kFieldTextMargin;
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + 4;
        option.currentText = combo.fontMetrics().elidedText(option.currentText, mode, room);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
