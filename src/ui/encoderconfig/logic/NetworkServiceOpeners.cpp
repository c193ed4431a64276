#include "ui/encoderconfig/logic/NetworkServiceOpeners.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>

#include <algorithm>

namespace qDizid
{
namespace EncoderConfig
{

namespace
{
struct tagServiceGate
{
    ENetworkService service;
    const char* context;
    const char* text;
    bool messageBox;
};

constexpr tagServiceGate s_serviceGates[] = {
    {ENetworkService::Ntp, "QObject", QT_TRANSLATE_NOOP("QObject", "Device not support NTP config."), false},
    {ENetworkService::Email, "QObject", QT_TRANSLATE_NOOP("QObject", "Device not support Email config."),
     false},
    {ENetworkService::Ddns, "QObject", QT_TRANSLATE_NOOP("QObject", "Device not support DDNS config."),
     false},
    {ENetworkService::Wifi, "QObject", QT_TRANSLATE_NOOP("QObject", "Device not support Wifi config."),
     false},
    {ENetworkService::Ftp, "QObject", QT_TRANSLATE_NOOP("QObject", "Device not support Ftp config."), false},
    {ENetworkService::Snmp, "QObject", QT_TRANSLATE_NOOP("QObject", "Device not support SNMP config."),
     false},
    {ENetworkService::Upnp, "CDeviceConfig",
     QT_TRANSLATE_NOOP("CDeviceConfig", "Device not support UPnP config."), true},
};
} // namespace

std::optional<tagServiceRefusal> ServiceRefusal(ENetworkService service, unsigned int readError)
{
    if (readError != DEZ_ERR_UNSUPPORTED)
        return std::nullopt;
    for (const tagServiceGate& gate : s_serviceGates)
        if (gate.service == service)
            return tagServiceRefusal{QCoreApplication::translate(gate.context, gate.text), gate.messageBox};
    return std::nullopt;
}

tagSnmpVersions SnmpVersions(const std::vector<int>& listed, bool v30Flag)
{
    const auto lists = [&listed](int version)
    { return std::find(listed.begin(), listed.end(), version) != listed.end(); };
    return {lists(1), lists(2), v30Flag || lists(3)};
}

} // namespace EncoderConfig
} // namespace qDizid
