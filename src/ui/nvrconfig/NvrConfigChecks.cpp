#include "ui/nvrconfig/NvrConfigChecks.h"

#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

namespace qDizid
{
namespace NvrChecks
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CNVRConfig", text);
}

// An address that may also be "0.0.0.0"; empty refused with its own message.
QString OptionalAddress(const QString& typed, bool (*valid)(const QString&), const char* emptyMessage,
                        const char* wrongMessage)
{
    const QString text = typed.trimmed();
    if (text == QLatin1String("0.0.0.0"))
        return QString();
    if (text.isEmpty())
        return Tr(emptyMessage);
    return valid(text) ? QString() : Tr(wrongMessage);
}
} // namespace

QString DeviceAddress(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Tr("IP Address cannot be empty.");
    return IsAvailableIpv4(text) ? QString() : Tr("IP Address is not correct.");
}

QString SubnetMask(const QString& typed)
{
    return OptionalAddress(typed, &IsNetMask, "Subnet mask address cannot be empty.",
                           "Subnet mask address is not correct.");
}

QString Gateway(const QString& typed)
{
    return OptionalAddress(typed, &IsAvailableIpv4, "Default gateway cannot be empty.",
                           "Default Gateway is not correct.");
}

QString GatewaySubnet(const QString& gateway, const QString& address, const QString& mask)
{
    const QString none = QStringLiteral("0.0.0.0");
    const QString typed = gateway.trimmed();
    const QString ipv4 = address.trimmed();
    const QString netMask = mask.trimmed();
    if (typed == none || netMask == none || !IsAvailableIpv4(typed) || !IsAvailableIpv4(ipv4) ||
        !IsNetMask(netMask))
        return QString();
    return InOneSubnet(typed, ipv4, netMask)
               ? QString()
               : Tr("Default gateway is not in the subnet of the IP address and subnet mask.");
}

} // namespace NvrChecks
} // namespace qDizid
