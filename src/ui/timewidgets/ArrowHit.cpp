#include "ui/timewidgets/ArrowHit.h"

#include <QDateTimeEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace
{
QStyleOptionComboBox ComboOption(const QDateTimeEdit* edit)
{
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.frame = edit->hasFrame();
    option.subControls = QStyle::SC_All;
    return option;
}
} // namespace

QRect qDizid::DateEditArrowRect(const QDateTimeEdit* edit)
{
    const QStyleOptionComboBox option = ComboOption(edit);
    return edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
}

bool qDizid::HitsDateEditArrow(const QDateTimeEdit* edit, const QPoint& pos)
{
    const QStyleOptionComboBox option = ComboOption(edit);
    return edit->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, edit) ==
           QStyle::SC_ComboBoxArrow;
}
