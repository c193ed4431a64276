#include "ui/widgets/views/combo/ScheduleComBoBox.h"

CScheduleComBoBox::CScheduleComBoBox(QWidget* parent) : QComboBox(parent) {}

void CScheduleComBoBox::showPopup()
{
    emit ShowDialog();
}
