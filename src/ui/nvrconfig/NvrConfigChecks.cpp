#include "ui/nvrconfig/NvrConfigChecks.h"

#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

namespace qDizid
{

namespace
{
const int s_nGeneralPage = 1;
const int s_nNetworkPage = 4;
const char* const s_szAnyAddress = "0.0.0.0";

QString Tr(const char* text)
{
    return QCoreApplication::translate("CNVRConfig", text);
}

bool InRange(const QString& text, unsigned int low, unsigned int high)
{
    bool ok = false;
    const unsigned int value = text.toUInt(&ok, 10);
    return ok && value >= low && value <= high;
}

tagNvrConfigRefusal Refuse(int page, const char* field, const char* message)
{
    return {page, QString::fromLatin1(field), Tr(message)};
}

// An address that may also be "0.0.0.0"; empty refused with its own message.
tagNvrConfigRefusal CheckOptionalAddress(const QString& text, bool (*valid)(const QString&),
                                         const char* field, const char* emptyMessage,
                                         const char* wrongMessage)
{
    if (text == QLatin1String(s_szAnyAddress))
        return {};
    if (text.isEmpty())
        return Refuse(s_nNetworkPage, field, emptyMessage);
    if (!valid(text))
        return Refuse(s_nNetworkPage, field, wrongMessage);
    return {};
}

tagNvrConfigRefusal CheckNetwork(const tagNvrConfigFields& fields)
{
    const QString address = fields.ipAddress.trimmed();
    if (address.isEmpty())
        return Refuse(s_nNetworkPage, "m_plineEdit_IPAddress", "IP Address cannot be empty.");
    if (!IsAvailableIpv4(address))
        return Refuse(s_nNetworkPage, "m_plineEdit_IPAddress", "IP Address is not correct.");
    if (!InRange(fields.port.trimmed(), 2000, 65535))
        return Refuse(s_nNetworkPage, "m_plineEdit_DevicePort", "Device Port range is 2000-65535.");
    const tagNvrConfigRefusal mask =
        CheckOptionalAddress(fields.mask.trimmed(), &IsNetMask, "m_plineEdit_Mask",
                             "Subnet mask address cannot be empty.", "Subnet mask address is not correct.");
    if (!mask.Passed())
        return mask;
    return CheckOptionalAddress(fields.gateway.trimmed(), &IsAvailableIpv4, "m_plineEdit_Gateway",
                                "Default gateway cannot be empty.", "Default Gateway is not correct.");
}
} // namespace

tagNvrConfigRefusal CheckNvrConfigFields(const tagNvrConfigFields& fields)
{
    if (fields.generalLoaded && !InRange(fields.deviceNumber.trimmed(), 1, 255))
        return Refuse(s_nGeneralPage, "m_plineEdit_DeviceNumber", "Device NO. range is 1-255.");
    if (fields.networkLoaded)
        return CheckNetwork(fields);
    return {};
}

} // namespace qDizid
