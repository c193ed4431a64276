#include "module/InfoMgr/CapabilitySet/Documents/NetAppAbility.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{
namespace
{
// Bounds from "min" and "max"; true when the pair came out supported (a non-zero bound).
bool ReadBounds(CXmlFragmentReader& reader, const char* name, MinMaxElement& field)
{
    return ReadMinMaxAttributes(reader, name, field) && field.supported;
}

// Only the exact text "true" sets the flag; any other text leaves it.  True when present.
bool ReadTrueFlag(CXmlFragmentReader& reader, const char* name, bool& flag)
{
    bool isTrue = false;
    if (!ReadTrueText(reader, name, isTrue))
        return false;
    if (isTrue)
        flag = true;
    return true;
}
} // namespace

NTP::NTP(const std::string& xml)
{
    Parse(xml);
}

void NTP::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadText(reader, "intervalUnit", intervalUnit);
}

NetworkInterfaceEntry::NetworkInterfaceEntry(const std::string& xml)
{
    Parse(xml);
}

void NetworkInterfaceEntry::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "id", id);
    supported |= ReadOptAttribute(reader, "type", type);
    supported |= ReadBounds(reader, "MTU", MTU);
}

NetworkInterface::NetworkInterface(const std::string& xml)
{
    Parse(xml);
}

void NetworkInterface::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "networkInterfaceNum", networkInterfaceNum);
    // A miss leaves the position where it was, so every later search would miss as well: the
    // count bounds the entries read, and the first miss ends the reading whatever the count says.
    for (unsigned int i = 0; i < networkInterfaceNum && reader.FindElement("NetworkInterfaceEntry"); ++i)
        NetworkInterfaceEntry.emplace_back(reader.GetInnerMarkup());
    supported |= !NetworkInterfaceEntry.empty();
}

Net::Net(const std::string& xml)
{
    Parse(xml);
}

void Net::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "NetworkInterface", NetworkInterface);
    supported |= ReadOptAttribute(reader, "multicastIpAddr", multicastIpAddr);
}

Email::Email(const std::string& xml)
{
    Parse(xml);
}

void Email::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "receiverNum", receiverNum);
    supported |= ReadTrueFlag(reader, "emailTest", emailTest);
}

Bonjour::Bonjour(const std::string& xml)
{
    Parse(xml);
}

void Bonjour::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadTrueFlag(reader, "enabled", enabled);
}

SOCKS::SOCKS(const std::string& xml)
{
    Parse(xml);
}

void SOCKS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "SOCKSVersion", SOCKSVersion);
    supported |= ReadOptAttribute(reader, "proxyIP", proxyIP);
    supported |= ReadBounds(reader, "proxyPort", proxyPort);
    supported |= ReadBounds(reader, "userNameLength", userNameLength);
    supported |= ReadBounds(reader, "passwordLength", passwordLength);
}

QoS::QoS(const std::string& xml)
{
    Parse(xml);
}

void QoS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadBounds(reader, "manageDscp", manageDscp);
    supported |= ReadBounds(reader, "alarmDscp", alarmDscp);
    supported |= ReadBounds(reader, "videoDscp", videoDscp);
    supported |= ReadBounds(reader, "audioDscp", audioDscp);
    supported |= ReadOptAttribute(reader, "flagType", flagType);
}

CertificateOfHTTPS::CertificateOfHTTPS(const std::string& xml)
{
    Parse(xml);
}

void CertificateOfHTTPS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadOptAttribute(reader, "certtype", certtype);
    supported |= ReadOptAttribute(reader, "fileType", fileType);
    supported |= ReadOptAttribute(reader, "keyAlgorithm", keyAlgorithm);
    supported |= ReadOptAttribute(reader, "keyLen", keyLen);
    supported |= ReadOptAttribute(reader, "SignatureAlgorithm", SignatureAlgorithm);
}

HTTPS::HTTPS(const std::string& xml)
{
    Parse(xml);
}

void HTTPS::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadBounds(reader, "HTTPSPort", HTTPSPort);
    supported |= ReadChild(reader, "Certificate", Certificate);
}

NetAppAbility::NetAppAbility(const std::string& xml)
{
    Parse(xml);
}

void NetAppAbility::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "NetAppAbility");
    supported |= ReadChild(reader, "NTP", NTP);
    supported |= ReadChild(reader, "Net", Net);
    supported |= ReadChild(reader, "Email", Email);
    supported |= ReadChild(reader, "Bonjour", Bonjour);
    supported |= ReadChild(reader, "SOCKS", SOCKS);
    supported |= ReadChild(reader, "QoS", QoS);
    supported |= ReadChild(reader, "HTTPS", HTTPS);
}

} // namespace Dizid
