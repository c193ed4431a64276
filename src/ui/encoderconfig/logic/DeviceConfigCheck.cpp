#include "ui/encoderconfig/logic/DeviceConfigCheck.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/encoderconfig/EncoderGates.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <vector>

using namespace qDizid::EncoderConfig;

namespace
{
const QString s_strNoAddress = QStringLiteral("0.0.0.0");

QString CheckText(const char* text)
{
    return QCoreApplication::translate("CDeviceConfig", text);
}

// One field's check, in check order.
struct tagFieldCheck
{
    int row;
    int page;
    QString field;
    // Checked at all (the page is loaded and the field applies).
    std::function<bool(const qDizid::tagDeviceConfigFields&)> applies;
    // The refusal's message, empty when the text is accepted.
    std::function<QString(const qDizid::tagDeviceConfigFields&)> refusal;
};

class CFieldReader
{
public:
    explicit CFieldReader(const qDizid::tagDeviceConfigFields& fields) : m_fields(fields) {}
    QString Text(const QString& name) const { return m_fields.texts.value(name).trimmed(); }
    // Base 10; a text that is no number reads as 0.
    long long Number(const QString& name) const { return Text(name).toLongLong(); }
    bool Hidden(const QString& name) const { return m_fields.hidden.contains(name); }
    bool InRange(const QString& name, long long low, long long high) const
    {
        const long long value = Number(name);
        return value >= low && value <= high;
    }

private:
    const qDizid::tagDeviceConfigFields& m_fields;
};

bool IsAddress(const QString& text)
{
    return qDizid::IsAvailableIpv4(text) || qDizid::ParseIpv6(text);
}

QString MaskRefusal(const QString& mask)
{
    if (mask.isEmpty())
        return CheckText("Subnet mask address cannot be empty.");
    return qDizid::IsNetMask(mask) ? QString() : CheckText("Subnet mask address is not correct.");
}

// An IPv4 gateway, or an IPv6 one beside an IPv6 address: a gateway text is judged on its own.
QString GatewayRefusal(const QString& gateway, const QString& address)
{
    if (gateway.isEmpty())
        return CheckText("Default gateway cannot be empty.");
    const bool accepted =
        qDizid::IsAvailableIpv4(gateway) || (qDizid::ParseIpv6(gateway) && qDizid::ParseIpv6(address));
    return accepted ? QString() : CheckText("Default gateway is not correct.");
}

QString Refuse(bool accepted, const char* message)
{
    return accepted ? QString() : CheckText(message);
}

bool RtspPortChecked(const qDizid::tagDeviceConfigFields& fields)
{
    // The RTSP record's read results that say the port is not the device's to change.
    if (fields.rtspSupport)
        return fields.rtspLoadResult != DEZ_ERR_NO_RIGHT && fields.rtspLoadResult != DEZ_ERR_UNSUPPORTED;
    return fields.rtspLoadResult == DEZ_ERR_NO_PRIVILEGE;
}

std::vector<tagFieldCheck> NetworkChecks()
{
    using Fields = qDizid::tagDeviceConfigFields;
    const QString ip = QStringLiteral("m_plineEdit_IPAddress");
    const QString ip6 = QStringLiteral("m_plineEdit_IPAddress_6");
    const QString mask = QStringLiteral("m_plineEdit_Mask");
    const QString mask6 = QStringLiteral("m_plineEdit_Mask_6");
    const QString gateway = QStringLiteral("m_plineEdit_Gateway");
    const QString gateway6 = QStringLiteral("m_plineEdit_Gateway_6");
    const QString multicast = QStringLiteral("m_plineEdit_Multicast");
    const QString mtu = QStringLiteral("m_plineEdit_MTU");
    const QString mtu6 = QStringLiteral("m_plineEdit_MTU_6");
    auto always = [](const Fields& f) { return f.networkLoaded; };
    auto shown = [](const QString& name)
    { return [name](const Fields& f) { return f.networkLoaded && !CFieldReader(f).Hidden(name); }; };
    auto shownIpv4 = [](const QString& name)
    {
        return [name](const Fields& f)
        { return f.networkLoaded && !f.ipv6Login && !CFieldReader(f).Hidden(name); };
    };
    return {
        {2, PageNetwork, ip, always,
         [ip](const Fields& f)
         {
             const QString text = CFieldReader(f).Text(ip);
             const bool camera =
                 Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsIPDevice(f.deviceType);
             return Refuse(IsAddress(text) || (camera && text == s_strNoAddress),
                           "IP address is not correct.");
         }},
        {3, PageNetwork, ip6, shown(ip6),
         [ip, ip6](const Fields& f)
         {
             const CFieldReader r(f);
             return Refuse(IsAddress(r.Text(ip6)) || r.Text(ip) == s_strNoAddress,
                           "IP address is not correct.");
         }},
        {4, PageNetwork, QStringLiteral("m_plineEdit_DevicePort"), always,
         [](const Fields& f)
         {
             return Refuse(CFieldReader(f).InRange(QStringLiteral("m_plineEdit_DevicePort"), 2000, 65535),
                           "Device port range is 2000-65535.");
         }},
        {5, PageNetwork, mask,
         [mask](const Fields& f)
         { return f.networkLoaded && !f.ipv6Login && CFieldReader(f).Text(mask) != s_strNoAddress; },
         [mask](const Fields& f) { return MaskRefusal(CFieldReader(f).Text(mask)); }},
        {6, PageNetwork, mask6, shownIpv4(mask6),
         [mask6](const Fields& f)
         {
             const QString text = CFieldReader(f).Text(mask6);
             return text == s_strNoAddress ? QString() : MaskRefusal(text);
         }},
        {7, PageNetwork, gateway,
         [gateway](const Fields& f)
         { return f.networkLoaded && !f.ipv6Login && CFieldReader(f).Text(gateway) != s_strNoAddress; },
         [gateway, ip](const Fields& f)
         {
             const CFieldReader r(f);
             return GatewayRefusal(r.Text(gateway), r.Text(ip));
         }},
        {8, PageNetwork, gateway6, shownIpv4(gateway6),
         [gateway6, ip6](const Fields& f)
         {
             const CFieldReader r(f);
             const QString text = r.Text(gateway6);
             return text == s_strNoAddress ? QString() : GatewayRefusal(text, r.Text(ip6));
         }},
        {9, PageNetwork, multicast,
         [multicast](const Fields& f)
         {
             const QString text = CFieldReader(f).Text(multicast);
             return f.networkLoaded && !text.isEmpty() && text != s_strNoAddress;
         },
         [multicast](const Fields& f)
         {
             return Refuse(qDizid::IsMulticast(CFieldReader(f).Text(multicast)),
                           "Multicast address is not correct.");
         }},
        {10, PageNetwork, QStringLiteral("m_plineEdit_HttpPort"), always,
         [](const Fields& f)
         {
             return Refuse(CFieldReader(f).InRange(QStringLiteral("m_plineEdit_HttpPort"), 1, 65535),
                           "Http port range is 1-65535.");
         }},
        {11, PageNetwork, QStringLiteral("m_plineEdit_RtspPort"),
         [](const Fields& f) { return f.networkLoaded && RtspPortChecked(f); },
         [](const Fields& f)
         {
             const CFieldReader r(f);
             const QString name = QStringLiteral("m_plineEdit_RtspPort");
             return Refuse(r.Number(name) == 554 || r.InRange(name, 1024, 65535),
                           "Rtsp port range should be 554 or 1024-65535.");
         }},
        {12, PageNetwork, mtu, shown(mtu),
         [mtu](const Fields& f)
         { return Refuse(CFieldReader(f).InRange(mtu, 500, 9676), "MTU ranges from 500 to 9676."); }},
        {13, PageNetwork, mtu6, shown(mtu6),
         [mtu6](const Fields& f)
         { return Refuse(CFieldReader(f).InRange(mtu6, 500, 9676), "MTU ranges from 500 to 9676."); }},
    };
}

std::vector<tagFieldCheck> FieldChecks()
{
    return NetworkChecks();
}
} // namespace

namespace qDizid
{

namespace
{
tagDeviceConfigRefusal FirstRefusal(const tagDeviceConfigFields& fields,
                                    const std::function<bool(int)>& onPage)
{
    static const std::vector<tagFieldCheck> checks = FieldChecks();
    for (const tagFieldCheck& check : checks)
    {
        if (!onPage(check.page) || !check.applies(fields))
            continue;
        const QString message = check.refusal(fields);
        if (!message.isEmpty())
            return {check.row, check.field, message, check.page};
    }
    return {};
}
} // namespace

tagDeviceConfigRefusal CheckDeviceConfigFields(const tagDeviceConfigFields& fields)
{
    return FirstRefusal(fields, [](int) { return true; });
}

tagDeviceConfigRefusal CheckDeviceConfigFields(const tagDeviceConfigFields& fields, int page)
{
    return FirstRefusal(fields, [page](int on) { return on == page; });
}

const std::vector<int>& DeviceConfigCheckOrder()
{
    static const std::vector<int> order = []
    {
        std::vector<int> pages = {PageGeneral, PageNetwork, PageATM, PageOther};
        for (int page = 0; page < PageCount; ++page)
            if (std::find(pages.begin(), pages.end(), page) == pages.end())
                pages.push_back(page);
        return pages;
    }();
    return order;
}

} // namespace qDizid
