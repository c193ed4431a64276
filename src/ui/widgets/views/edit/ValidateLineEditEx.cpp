#include "ui/widgets/views/edit/ValidateLineEditEx.h"

#include "ui/widgets/views/input/AddressCheck.h"

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent) : CValidateLineEdit(parent)
{
    SetRegExp(qDizid::ForbiddenCharacterPattern(QStringLiteral("'\\/:*?\"<>|")),
              TipFor(QStringLiteral("'/\\:*?\"<>|")));
}
