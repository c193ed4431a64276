// Small IP channel records for the tests: cameras put on channels the way a recorder stores them.
#pragma once

#include "ui/encoderconfig/channels/IpChannelLayout.h"

#include <cstring>
#include <memory>

namespace DizidTest
{

template <size_t Width>
void PutText(char (&field)[Width], const char* text)
{
    std::memset(field, 0, Width);
    std::strncpy(field, text, Width);
}

// The record is large: tests keep it on the heap.
inline std::unique_ptr<tagDEZ_IPPARACFG_V40> EmptyIpChannels()
{
    auto record = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(record.get(), 0, sizeof *record);
    return record;
}

struct tagDirectCamera
{
    const char* ipv4 = "";
    const char* domain = "";
    uint16_t port = 8000;
    uint8_t cameraChannel = 1;
    uint8_t protocol = 0;
    const char* password = "";
};

inline void PutDirect(tagDEZ_IPPARACFG_V40& record, int channel, int device, const tagDirectCamera& camera)
{
    Dizid::tagIpDeviceEntry entry = Dizid::ReadIpDevice(record, device);
    entry.enable = 1;
    entry.protocol = camera.protocol;
    PutText(entry.userName, "admin");
    PutText(entry.password, camera.password);
    PutText(entry.ipv4, camera.ipv4);
    PutText(entry.domain, camera.domain);
    entry.port = camera.port;
    Dizid::WriteIpDevice(record, device, entry);
    auto source = Dizid::ReadIpSource<Dizid::tagDirectSource>(record, channel);
    source.type = 0;
    source.ipDeviceId = static_cast<uint8_t>(device + 1);
    source.channel = camera.cameraChannel;
    Dizid::WriteIpSource(record, channel, source);
}

inline void PutIpServer(tagDEZ_IPPARACFG_V40& record, int channel, const char* server, const char* name,
                        const char* serial, uint16_t port = 7071, uint8_t cameraChannel = 1)
{
    auto source = Dizid::ReadIpSource<Dizid::tagIpServerSource>(record, channel);
    source.type = 2;
    source.enable = 1;
    PutText(source.server, server);
    PutText(source.deviceName, name);
    PutText(source.serial, serial);
    PutText(source.userName, "admin");
    source.port = port;
    source.channel = cameraChannel;
    Dizid::WriteIpSource(record, channel, source);
}

inline void PutVtDdns(tagDEZ_IPPARACFG_V40& record, int channel, const char* server, const char* domain,
                      uint16_t port = 80, uint8_t cameraChannel = 1)
{
    auto source = Dizid::ReadIpSource<Dizid::tagVtDdnsSource>(record, channel);
    source.type = 5;
    source.enable = 1;
    PutText(source.server, server);
    PutText(source.deviceDomain, domain);
    PutText(source.userName, "admin");
    source.port = port;
    source.channel = cameraChannel;
    Dizid::WriteIpSource(record, channel, source);
}

} // namespace DizidTest
