// The network setting capability document: what the device's Wi-Fi settings may hold (interface
// and network modes, security modes with their options, WPS).
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last, so an element sent out of order is not seen.  The numbers are the device's own codes and
// the min/max elements length limits of texts the user types.  A record is supported when one of
// its fields came out supported.  Parse overwrites what it finds and never clears a flag.  No
// errors, no threads.

class Certificate
{
public:
    explicit Certificate(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement Certtype;
    RangeElement FileType;
};

class EAP_TTLS
{
public:
    explicit EAP_TTLS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement EapolVersion;
    RangeElement InterAuthType;
    MinMaxElement AnonyIdentityLength;
    MinMaxElement UserNameLength;
    MinMaxElement PasswordLength;
    Dizid::Certificate Certificate;
};

// Unlike EAP_TTLS it has no password length.
class EAP_PEAP
{
public:
    explicit EAP_PEAP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement EapolVersion;
    RangeElement InterAuthType;
    RangeElement PeapVersion;
    RangeElement PeapLabel;
    MinMaxElement AnonyIdentityLength;
    MinMaxElement UserNameLength;
    Dizid::Certificate Certificate;
};

class EAP_TLS
{
public:
    explicit EAP_TLS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement EapolVersion;
    MinMaxElement IdentityLength;
    MinMaxElement PrivateKeyPswdLength;
    Dizid::Certificate Certificate;
};

class WEP
{
public:
    explicit WEP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement AuthenticationType;
    RangeElement WEPKeyLength;
    RangeElement WEPKeyType;
};

class WPA_PSK
{
public:
    explicit WPA_PSK(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    MinMaxElement WPAKeyLength;
    RangeElement WPAEncryptType;
};

class WPA_enterprise
{
public:
    explicit WPA_enterprise(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement WPAEncryptType;
    RangeElement AuthType;
    Dizid::EAP_TTLS EAP_TTLS;
    Dizid::EAP_PEAP EAP_PEAP;
    Dizid::EAP_TLS EAP_TLS;
};

// The security modes offered.  modeList holds the numbers of "Range", plus, when "NONE" is sent,
// 0 and the numbers of the mode elements that follow it (WEP 1, WPA_PSK 2 and 4, WPA_enterprise
// 3 and 5), in ascending order with duplicates kept.  Each pre-shared-key and enterprise element
// fills two records (WPA and WPA2) with the same values.
class SecurityMode
{
public:
    explicit SecurityMode(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    std::vector<int> modeList;
    Dizid::WEP WEP;
    Dizid::WPA_PSK WPA_PSK;
    Dizid::WPA_PSK WPA2_PSK;
    Dizid::WPA_enterprise WPA_enterprise;
    Dizid::WPA_enterprise WPA2_enterprise;
};

class WirelessSetting
{
public:
    explicit WirelessSetting(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement InterfaceMode;
    RangeElement NetworkMode;
    Dizid::SecurityMode SecurityMode;
};

class WPS
{
public:
    explicit WPS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement Enabled;    // the values the WPS switch may take
    RangeElement WPSConnect; // the connection methods offered
};

// The whole document, root "NetworkSetting" (it may be missing).  A holder resets the record by
// assigning NetworkSetting("") before parsing a new answer into it.
class NetworkSetting
{
public:
    explicit NetworkSetting(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::WirelessSetting WirelessSetting;
    Dizid::WPS WPS;
};

} // namespace Dizid
