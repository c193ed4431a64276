#include "ui/users/manage/UserConfigChecks.h"

#include "ui/users/PasswordRule.h"

#include <QCoreApplication>

namespace qDizid
{

namespace
{
tagUserConfigRefusal Refuse(tagUserConfigRefusal::Field field, const char* text)
{
    return {field, QCoreApplication::translate("CUserConfig", text)};
}
} // namespace

tagUserConfigRefusal CheckUserConfig(const tagUserConfigInput& input,
                                     const std::function<bool(const QString&)>& nameTaken)
{
    using Refusal = tagUserConfigRefusal;
    if (input.name.isEmpty())
        return Refuse(Refusal::Name, QT_TRANSLATE_NOOP("CUserConfig", "User name cannot be empty."));
    if (nameTaken && nameTaken(input.name))
        return Refuse(Refusal::Name, QT_TRANSLATE_NOOP("CUserConfig", "This user name already exists."));
    const bool keepsPassword = input.modifying && input.password.isEmpty() && input.verify.isEmpty();
    if (keepsPassword)
        return {};
    if (input.password.isEmpty())
        return Refuse(Refusal::Password, QT_TRANSLATE_NOOP("CUserConfig", "Password cannot be empty."));
    if (IsPasswordTooShort(input.password))
        return {Refusal::Password, PasswordTooShortText()};
    if (input.password != input.verify)
        return Refuse(Refusal::Verify,
                      QT_TRANSLATE_NOOP("CUserConfig", "The password you typed do not match."));
    return {};
}

} // namespace qDizid
