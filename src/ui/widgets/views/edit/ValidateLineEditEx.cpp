#include "ui/widgets/views/edit/ValidateLineEditEx.h"

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent) : CValidateLineEdit(parent)
{
    SetRegExp(PatternFor(QStringLiteral("'\\/:*?\"<>|")), TipFor(QStringLiteral("'/\\:*?\"<>|")));
}
