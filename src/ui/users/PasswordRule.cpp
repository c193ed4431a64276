#include "ui/users/PasswordRule.h"

#include <QCoreApplication>

namespace qDizid
{
QString PasswordTooShortText()
{
    return QCoreApplication::translate("PasswordRule", "The length of password cannot be less than 6.");
}
} // namespace qDizid
