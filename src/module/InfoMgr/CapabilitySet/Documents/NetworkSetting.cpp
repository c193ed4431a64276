#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

#include <algorithm>

namespace Dizid
{

Certificate::Certificate(const std::string& xml)
{
    Parse(xml);
}

void Certificate::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "Certtype", Certtype);
    supported |= ReadChild(reader, "FileType", FileType);
}

EAP_TTLS::EAP_TTLS(const std::string& xml)
{
    Parse(xml);
}

void EAP_TTLS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "EapolVersion", EapolVersion);
    supported |= ReadChild(reader, "InterAuthType", InterAuthType);
    supported |= ReadChild(reader, "AnonyIdentityLength", AnonyIdentityLength);
    supported |= ReadChild(reader, "UserNameLength", UserNameLength);
    supported |= ReadChild(reader, "PasswordLength", PasswordLength);
    supported |= ReadChild(reader, "Certificate", Certificate);
}

EAP_PEAP::EAP_PEAP(const std::string& xml)
{
    Parse(xml);
}

void EAP_PEAP::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "EapolVersion", EapolVersion);
    supported |= ReadChild(reader, "InterAuthType", InterAuthType);
    supported |= ReadChild(reader, "PeapVersion", PeapVersion);
    supported |= ReadChild(reader, "PeapLabel", PeapLabel);
    supported |= ReadChild(reader, "AnonyIdentityLength", AnonyIdentityLength);
    supported |= ReadChild(reader, "UserNameLength", UserNameLength);
    supported |= ReadChild(reader, "Certificate", Certificate);
}

EAP_TLS::EAP_TLS(const std::string& xml)
{
    Parse(xml);
}

void EAP_TLS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "EapolVersion", EapolVersion);
    supported |= ReadChild(reader, "IdentityLength", IdentityLength);
    supported |= ReadChild(reader, "PrivateKeyPswdLength", PrivateKeyPswdLength);
    supported |= ReadChild(reader, "Certificate", Certificate);
}

WEP::WEP(const std::string& xml)
{
    Parse(xml);
}

void WEP::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "AuthenticationType", AuthenticationType);
    supported |= ReadChild(reader, "WEPKeyLength", WEPKeyLength);
    supported |= ReadChild(reader, "WEPKeyType", WEPKeyType);
}

WPA_PSK::WPA_PSK(const std::string& xml)
{
    Parse(xml);
}

void WPA_PSK::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "WPAKeyLength", WPAKeyLength);
    supported |= ReadChild(reader, "WPAEncryptType", WPAEncryptType);
}

WPA_enterprise::WPA_enterprise(const std::string& xml)
{
    Parse(xml);
}

void WPA_enterprise::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "WPAEncryptType", WPAEncryptType);
    supported |= ReadChild(reader, "AuthType", AuthType);
    supported |= ReadChild(reader, "EAP_TTLS", EAP_TTLS);
    supported |= ReadChild(reader, "EAP_PEAP", EAP_PEAP);
    supported |= ReadChild(reader, "EAP_TLS", EAP_TLS);
}

SecurityMode::SecurityMode(const std::string& xml)
{
    Parse(xml);
}

void SecurityMode::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadTextIntList(reader, "Range", modeList);
    const bool noneOffered = reader.FindElement("NONE");
    if (noneOffered)
    {
        modeList.push_back(0);
        supported = true;
    }
    if (reader.FindElement("WEP"))
    {
        WEP.Parse(reader.GetInnerMarkup());
        supported |= WEP.supported;
        if (noneOffered)
            modeList.push_back(1);
    }
    if (reader.FindElement("WPA_PSK"))
    {
        const std::string content = reader.GetInnerMarkup();
        WPA_PSK.Parse(content);
        WPA2_PSK.Parse(content);
        supported |= WPA_PSK.supported || WPA2_PSK.supported;
        if (noneOffered)
            modeList.insert(modeList.end(), {2, 4});
    }
    if (reader.FindElement("WPA_enterprise"))
    {
        const std::string content = reader.GetInnerMarkup();
        WPA_enterprise.Parse(content);
        WPA2_enterprise.Parse(content);
        supported |= WPA_enterprise.supported || WPA2_enterprise.supported;
        if (noneOffered)
            modeList.insert(modeList.end(), {3, 5});
    }
    std::sort(modeList.begin(), modeList.end());
}

WirelessSetting::WirelessSetting(const std::string& xml)
{
    Parse(xml);
}

void WirelessSetting::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "InterfaceMode", InterfaceMode);
    supported |= ReadChild(reader, "NetworkMode", NetworkMode);
    supported |= ReadChild(reader, "SecurityMode", SecurityMode);
}

WPS::WPS(const std::string& xml)
{
    Parse(xml);
}

void WPS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "Enabled", Enabled);
    supported |= ReadChild(reader, "WPSConnect", WPSConnect);
}

NetworkSetting::NetworkSetting(const std::string& xml)
{
    Parse(xml);
}

void NetworkSetting::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "NetworkSetting");
    supported |= ReadChild(reader, "WirelessSetting", WirelessSetting);
    supported |= ReadChild(reader, "WPS", WPS);
}

} // namespace Dizid
