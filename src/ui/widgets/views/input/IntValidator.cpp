#include "ui/widgets/views/input/IntValidator.h"

CIntValidator::CIntValidator(QObject* parent) : QIntValidator(parent) {}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

QValidator::State CIntValidator::validate(QString& input, int& /*pos*/) const
{
    if (input.contains(QLatin1Char(' ')))
        return Invalid;
    if (input.isEmpty())
        return Intermediate;
    if (bottom() < 0 && input == QLatin1String("-"))
        return Intermediate;
    bool ok = false;
    const int value = input.toInt(&ok, 10);
    return ok && value >= bottom() && value <= top() ? Acceptable : Invalid;
}
