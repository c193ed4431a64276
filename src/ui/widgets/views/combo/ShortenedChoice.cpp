#include "ui/widgets/views/combo/ShortenedChoice.h"

#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace
{
// The plain styles keep a pixel each side of the text in the field.
const int kFieldTextMargin = 2;

// The closed box's look as QComboBox builds it for painting.
QStyleOptionComboBox ChoiceOption(const QComboBox& combo)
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
} // namespace

void qDizid::PaintShortenedChoice(QComboBox& combo, Qt::TextElideMode mode)
{
    QStylePainter painter(&combo);
    painter.setPen(combo.palette().color(QPalette::Text));
    QStyleOptionComboBox option = ChoiceOption(combo);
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
