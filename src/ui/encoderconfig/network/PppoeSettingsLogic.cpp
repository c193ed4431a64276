#include "ui/encoderconfig/network/PppoeSettingsLogic.h"

#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstring>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CPPPOESettings", text);
}

} // namespace

tagPppoeForm CPppoeSettingsLogic::FromBlock(const DEZ_PPPOECFG& pppoe)
{
    tagPppoeForm form;
    form.enabled = IsOn(pppoe.pppoeEnabled);
    form.address =
        CWifiSettingsLogic::FieldText(pppoe.pppoeAddress.ipv4, sizeof pppoe.pppoeAddress.ipv4, false);
    form.userName = qDizid::DeviceText::Read(pppoe.pppoeUserName);
    return form;
}

std::optional<tagPppoeProblem> CPppoeSettingsLogic::Check(const tagPppoeForm& form,
                                                          const DEZ_PPPOECFG& stored)
{
    if (!form.enabled)
        return std::nullopt;
    const QString user = form.userName.trimmed();
    // A password is taken as typed: blanks around it are part of it.
    const QString& password = form.password;
    const QString& confirm = form.confirm;
    // The stored password belongs to the stored user: it never follows another one.
    const qDizid::tagPasswordAccount account{{}, 0, user};
    const qDizid::tagPasswordAccount storedAccount{
        {}, 0, qDizid::DeviceText::Read(stored.pppoeUserName).trimmed()};
    const bool kept =
        IsOn(stored.pppoeEnabled) && password.isEmpty() && confirm.isEmpty() && account == storedAccount;
    if (user.isEmpty())
        return tagPppoeProblem{EPppoeField::UserName, Tr("User name cannot be empty.")};
    if (qDizid::HasApostrophe(user))
        return tagPppoeProblem{EPppoeField::UserName,
                               Tr("User name cannot contain the following symbol (').")};
    if (const QString refusal = qDizid::DeviceFieldRefusal(user, sizeof stored.pppoeUserName);
        !refusal.isEmpty())
        return tagPppoeProblem{EPppoeField::UserName, refusal};
    if (kept)
        return std::nullopt;
    if (password.isEmpty())
        return tagPppoeProblem{EPppoeField::Password, Tr("Password cannot be empty.")};
    if (qDizid::HasApostrophe(password))
        return tagPppoeProblem{EPppoeField::Password,
                               Tr("Password cannot contain the following symbol (').")};
    if (const QString refusal = qDizid::DeviceFieldRefusal(password, sizeof stored.pppoePassword);
        !refusal.isEmpty())
        return tagPppoeProblem{EPppoeField::Password, refusal};
    if (confirm.isEmpty())
        return tagPppoeProblem{EPppoeField::Confirm, Tr("Password cannot be empty.")};
    if (qDizid::HasApostrophe(confirm))
        return tagPppoeProblem{EPppoeField::Confirm, Tr("Password cannot contain the following symbol (').")};
    if (password != confirm)
        return tagPppoeProblem{EPppoeField::Confirm, Tr("The password you typed do not match.")};
    return std::nullopt;
}

void CPppoeSettingsLogic::Place(const DEZ_PPPOECFG& pppoe, bool multiCards, int networkModeIndex,
                                DEZ_NETCFG_V30& single, DEZ_NETCFG_MULTI& multi)
{
    // The single record holds the same 196 bytes from its PPPoE switch on.
    constexpr size_t at = offsetof(DEZ_NETCFG_V30, netPppoeEnable);
    static_assert(at == 1696 && at + sizeof(DEZ_PPPOECFG) <= sizeof(DEZ_NETCFG_V30),
                  "the PPPoE block's place");
    if (multiCards && networkModeIndex == 2)
        multi.pppoe = pppoe;
    else
        std::memcpy(reinterpret_cast<char*>(&single) + at, &pppoe, sizeof pppoe);
}
