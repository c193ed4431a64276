#include "ui/widgets/views/input/IntSpinBox.h"

#include <QLineEdit>

CIntSpinBox::CIntSpinBox(QWidget* parent) : QSpinBox(parent) {}

void CIntSpinBox::SetInputReadOnly(bool readOnly)
{
    lineEdit()->setReadOnly(readOnly);
}

QValidator::State CIntSpinBox::validate(QString& text, int& pos) const
{
    if (text == QLatin1String("+") || text == QLatin1String("00"))
        return QValidator::Invalid;
    return QSpinBox::validate(text, pos);
}
