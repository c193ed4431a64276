#include "ui/encoderconfig/channels/IpCameraLogic.h"

#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{
namespace
{
template <size_t Width>
void Put(char (&field)[Width], const std::string& bytes)
{
    std::memset(field, 0, Width);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), Width));
}

QString QuoteText()
{
    return CIpCameraLogic::tr("Password cannot contain the following symbol (').");
}
} // namespace

bool CIpCameraLogic::tagNetEntry::Unchanged() const
{
    return address.trimmed() == shownAddress && port.trimmed() == shownPort;
}

std::optional<tagIpCameraRefusal> CIpCameraLogic::CheckNet(const tagNetEntry& entry)
{
    const QString address = entry.address.trimmed();
    const QString port = entry.port.trimmed();
    if (entry.Unchanged())
        return std::nullopt;
    if (address.isEmpty())
        return tagIpCameraRefusal{IpCameraField::Address, tr("IP cannot be empty.")};
    if (!qDizid::IsAvailableIpv4(address))
        return tagIpCameraRefusal{IpCameraField::Address, tr("IP address is not correct."), false};
    if (port.isEmpty())
        return tagIpCameraRefusal{IpCameraField::Port, tr("Port cannot be empty.")};
    if (port.toUShort() < 2000)
        return tagIpCameraRefusal{IpCameraField::Port, tr("Port numbers range from 2000 to 65535.")};
    return std::nullopt;
}

tagDEZ_IPC_NETCFG CIpCameraLogic::NetRecord(const QString& address, const QString& port)
{
    tagDEZ_IPC_NETCFG record{};
    record.size = sizeof record;
    Put(record.ipv4Address, address.trimmed().toLatin1().toStdString());
    record.port = port.trimmed().toUShort();
    return record;
}

std::optional<tagIpCameraRefusal> CIpCameraLogic::CheckPasswords(const QString& oldPassword,
                                                                 const QString& newPassword,
                                                                 const QString& confirmation)
{
    const QString quote = QStringLiteral("'");
    if (oldPassword.trimmed().contains(quote))
        return tagIpCameraRefusal{IpCameraField::OldPassword, QuoteText()};
    if (newPassword.trimmed().contains(quote))
        return tagIpCameraRefusal{IpCameraField::NewPassword, QuoteText()};
    if (confirmation.trimmed().contains(quote))
        return tagIpCameraRefusal{IpCameraField::ConfirmPassword, QuoteText()};
    if (newPassword.trimmed() != confirmation.trimmed())
        return tagIpCameraRefusal{IpCameraField::ConfirmPassword, tr("The password you typed do not match.")};
    return std::nullopt;
}

std::optional<tagIpCameraRefusal> CIpCameraLogic::PasswordRecord(const QString& oldPassword,
                                                                 const QString& newPassword,
                                                                 tagDEZ_IPC_PASSWD& record)
{
    tagDEZ_IPC_PASSWD change{};
    change.size = sizeof change;
    if (const QString refusal = qDizid::DeviceText::Write(oldPassword.trimmed(), change.oldPassword);
        !refusal.isEmpty())
        return tagIpCameraRefusal{IpCameraField::OldPassword, refusal};
    if (const QString refusal = qDizid::DeviceText::Write(newPassword.trimmed(), change.newPassword);
        !refusal.isEmpty())
        return tagIpCameraRefusal{IpCameraField::NewPassword, refusal};
    record = change;
    std::memset(&change, 0, sizeof change);
    return std::nullopt;
}

} // namespace Dizid
