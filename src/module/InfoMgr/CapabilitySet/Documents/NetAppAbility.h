// The network application capability document: NTP, network interfaces and multicast, e-mail,
// Bonjour, SOCKS proxy, QoS and HTTPS.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last, so an element sent out of order is not seen.  Most values sit in attributes: option
// lists in "opt", bounds in "min" and "max" (a bound pair is supported when one is non-zero).
// A yes/no flag turns true only for the exact text "true".  Parse overwrites what it finds and
// never clears a flag.  No errors, no threads.

class NTP
{
public:
    explicit NTP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // intervalUnit is present, even empty
    std::string intervalUnit;
};

class NetworkInterfaceEntry
{
public:
    explicit NetworkInterfaceEntry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int id = 0; // marks supported whenever present
    OptElement type;
    MinMaxElement MTU;
};

// Reads up to networkInterfaceNum entries; none without that number.  Entries are appended,
// supported or not.
class NetworkInterface
{
public:
    explicit NetworkInterface(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int networkInterfaceNum = 0;
    std::vector<Dizid::NetworkInterfaceEntry> NetworkInterfaceEntry;
};

class Net
{
public:
    explicit Net(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::NetworkInterface NetworkInterface;
    OptElement multicastIpAddr;
};

// Supported when either element is present, whatever its text.
class Email
{
public:
    explicit Email(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int receiverNum = 0;
    bool emailTest = false; // the device can send a test mail
};

class Bonjour
{
public:
    explicit Bonjour(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // enabled is present, whatever its text
    bool enabled = false;
};

class SOCKS
{
public:
    explicit SOCKS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement SOCKSVersion;
    OptElement proxyIP;
    MinMaxElement proxyPort;
    MinMaxElement userNameLength;
    MinMaxElement passwordLength;
};

// DSCP bounds of management, alarm, video and audio traffic.
class QoS
{
public:
    explicit QoS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    MinMaxElement manageDscp;
    MinMaxElement alarmDscp;
    MinMaxElement videoDscp;
    MinMaxElement audioDscp;
    OptElement flagType;
};

class CertificateOfHTTPS
{
public:
    explicit CertificateOfHTTPS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    OptElement certtype;
    OptElement fileType;
    OptElement keyAlgorithm;
    OptElement keyLen;
    OptElement SignatureAlgorithm;
};

class HTTPS
{
public:
    explicit HTTPS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    MinMaxElement HTTPSPort;
    CertificateOfHTTPS Certificate;
};

// The whole document, root "NetAppAbility" (it may be missing); supported when any part is.  A
// holder resets the record by assigning NetAppAbility("") before parsing a new answer into it.
class NetAppAbility
{
public:
    explicit NetAppAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::NTP NTP;
    Dizid::Net Net;
    Dizid::Email Email;
    Dizid::Bonjour Bonjour;
    Dizid::SOCKS SOCKS;
    Dizid::QoS QoS;
    Dizid::HTTPS HTTPS;
};

} // namespace Dizid
