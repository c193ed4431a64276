// What the service buttons of the Network page's Advance tab decide before their dialogs open:
// which services a device refused outright (its read answered "not supported") and which SNMP
// versions the dialog offers.  Pure, any thread.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace qDizid
{
namespace EncoderConfig
{

enum class ENetworkService
{
    Ntp,
    Email,
    Pppoe,
    Ddns,
    Wifi,
    Ftp,
    Snmp,
    Upnp,
    Bonjour,
    Qos,
    Socks,
    Https,
    Advance,
};

struct tagServiceRefusal
{
    QString text;            // as shown (translated)
    bool messageBox = false; // a modal box titled "Information" instead of a corner notice
};

// The refusal a service's button shows instead of its dialog when the service's record read
// answered "not supported"; nothing for any other result (a failed read opens the dialog on the
// record as it stands) and for the services without a gate.
std::optional<tagServiceRefusal> ServiceRefusal(ENetworkService service, unsigned int readError);

struct tagSnmpVersions
{
    bool v1 = false;
    bool v2c = false;
    bool v3 = false;
    bool operator==(const tagSnmpVersions& other) const
    {
        return v1 == other.v1 && v2c == other.v2c && v3 == other.v3;
    }
};

// listed: the versions the software capability lists (empty when it was not read); v30Flag: the
// device record's support flags say SNMP v3.
tagSnmpVersions SnmpVersions(const std::vector<int>& listed, bool v30Flag);

} // namespace EncoderConfig
} // namespace qDizid
