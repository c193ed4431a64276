// Small IP channel records for the tests: cameras put on channels the way a recorder stores them.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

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
    DEZ_IPDEVINFO& entry = record.ipDevices[device];
    entry.ipDevEnable = 1;
    entry.ipDevProtocol = camera.protocol;
    PutText(entry.ipDevUserName, "admin");
    PutText(entry.ipDevPassword, camera.password);
    PutText(entry.ipDevAddress.ipv4, camera.ipv4);
    PutText(entry.ipDevDomain, camera.domain);
    entry.ipDevPort = camera.port;
    DEZ_STREAM_MODE& source = record.ipChanSources[channel];
    source.srcKind = DEZ_SOURCE_KIND_DIRECT;
    source.direct.srcDevIndex = static_cast<uint8_t>(device + 1);
    source.direct.srcDevChannel = camera.cameraChannel;
}

inline void PutIpServer(tagDEZ_IPPARACFG_V40& record, int channel, const char* server, const char* name,
                        const char* serial, uint16_t port = 7071, uint8_t cameraChannel = 1)
{
    record.ipChanSources[channel].srcKind = DEZ_SOURCE_KIND_IPSERVER;
    DEZ_SOURCE_IPSERVER& source = record.ipChanSources[channel].ipServer;
    source.enable = 1;
    PutText(source.serverAddress.ipv4, server);
    PutText(source.deviceName, name);
    PutText(source.serial, serial);
    PutText(source.userName, "admin");
    source.serverPort = port;
    source.channel = cameraChannel;
}

inline void PutVtDdns(tagDEZ_IPPARACFG_V40& record, int channel, const char* server, const char* domain,
                      uint16_t port = 80, uint8_t cameraChannel = 1)
{
    record.ipChanSources[channel].srcKind = DEZ_SOURCE_KIND_VTDDNS;
    DEZ_SOURCE_VTDDNS& source = record.ipChanSources[channel].vtDdns;
    source.enable = 1;
    PutText(source.server, server);
    PutText(source.deviceDomain, domain);
    PutText(source.userName, "admin");
    source.serverPort = port;
    source.channel = cameraChannel;
}

} // namespace DizidTest
