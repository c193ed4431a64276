// An NVR as fake record calls: device parameters, IP channels, schedules, network, DDNS, NTP,
// e-mail, users, disks and exception handling, each set command linked to its get command.
#pragma once

#include "support/FakeConfigSdk.h"
#include "ui/configkit/DeviceRecords.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/remotedevice/RemoteDeviceFixture.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace NvrTest
{

const int s_nUser = 7;

inline DEZ_NETCFG_V30 Network()
{
    auto net = Zeroed<DEZ_NETCFG_V30>();
    net.size = sizeof(net);
    std::strcpy(net.netIpAddress.ipv4, "192.168.1.64");
    std::strcpy(net.netMask.ipv4, "255.255.255.0");
    std::strcpy(net.netGateway.ipv4, "192.168.1.1");
    net.netNicType = 5;
    net.netPort = 8000;
    const uint8_t mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, 0x03};
    std::memcpy(net.netMac, mac, sizeof(mac));
    net.netDhcp = 0;
    net.netAlarmHostPort = 7200;
    return net;
}

// The NVR of a device type, its IP channels starting at firstChannel, the first inUse of them
// in use.
inline void SeedNvr(DizidTest::CFakeConfigSdk& fake, uint16_t deviceType, uint32_t firstChannel = 1,
                    int inUse = 4)
{
    auto device = Zeroed<DEZ_DEVICECFG_V40>();
    device.devCfgSize = sizeof(device);
    std::strcpy(device.devName, "nvr202");
    device.devNumber = 1;
    std::strcpy(device.devSerial, "NVR0123456789");
    std::strcpy(device.devTypeName, "NVR-202");
    device.devType = deviceType;
    device.devPanelVersion = 3;
    device.devHardwareVersion = 0x1f;
    device.devCounts[DEZ_DEVCOUNT_IP] = 8; // no analog channels
    fake.Seed(DEZ_GET_DEVICECFG_V40, -1, device);
    fake.Seed(DEZ_GET_IPPARACFG_V40, 0, IpChannels(firstChannel, inUse));
    for (int channel = 1; channel <= 64; ++channel)
    {
        auto schedule = Zeroed<DEZ_RECORD_V30>();
        schedule.size = sizeof(schedule);
        schedule.days[0].allDay = 1;
        fake.Seed(DEZ_GET_RECORDCFG_V30, channel, schedule);
    }
    fake.Seed(DEZ_GET_NETCFG_V30, -1, Network());
    fake.Seed(DEZ_GET_DDNSCFG_V30, -1, Zeroed<DEZ_DDNSPARA_V30>());
    auto ntp = Zeroed<DEZ_NTPPARA>();
    std::strcpy(ntp.server, "pool.example");
    fake.Seed(DEZ_GET_NTPCFG, -1, ntp);
    fake.Seed(DEZ_GET_EMAILCFG_V30, -1, Zeroed<DEZ_EMAILCFG_V30>());
    fake.Seed(DEZ_GET_USERCFG_V30, -1, Users());
    auto disks = Zeroed<DEZ_HDCFG>();
    disks.diskCount = 2;
    disks.disks[0].capacity = 953869;
    disks.disks[0].freeSpace = 1024;
    disks.disks[0].diskStatus = 5;
    disks.disks[0].diskType = 2;
    disks.disks[0].diskDriver = 'C';
    disks.disks[1].diskNumber = 3;
    disks.disks[1].diskStatus = 9;
    disks.disks[1].diskType = 4;
    fake.Seed(DEZ_GET_HDCFG, -1, disks);
    fake.Seed(DEZ_GET_HDGROUP_CFG, -1, Zeroed<DEZ_HDGROUP_CFG>());
    auto exceptions = Zeroed<DEZ_EXCEPTION_V30>();
    exceptions.handles[2].excActions = DEZ_EXC_AUDIO_WARNING | 0x10;
    exceptions.handles[4].excActions = DEZ_EXC_UPLOAD_CENTER;
    fake.Seed(DEZ_GET_EXCEPTIONCFG_V30, -1, exceptions);
    for (const unsigned int get : std::initializer_list<unsigned int>{
             DEZ_GET_DEVICECFG_V40, DEZ_GET_IPPARACFG_V40, DEZ_GET_RECORDCFG_V30, DEZ_GET_NETCFG_V30,
             DEZ_GET_DDNSCFG_V30, DEZ_GET_NTPCFG, DEZ_GET_USERCFG_V30, DEZ_GET_EXCEPTIONCFG_V30,
             unsigned(DEZ_GET_DEVICECFG)})
        fake.Link(get, get + 1);
}

// The reboots and resets asked for, each answered by ok or refused with error.
struct tagRebootLog
{
    int asked = 0;
    int resets = 0;
    bool mayConfigure = true; // the client's right to configure the NVR
    bool ok = true;
    bool resetOk = true;
    unsigned int error = 0;
    // Formats: per disk its answers in turn (percent, state); none left: no answer.
    std::map<int, std::deque<std::pair<int, int>>> formatAnswers;
    unsigned int formatRefusal = 0; // non-zero: every format is refused with it
    unsigned int findRefusal = 0;   // non-zero: a file search is refused with it
    std::atomic<int> files{0};      // what the file search finds
    std::atomic<int> filesServed{0};
    DEZ_FILECOND fileSearch{}; // the last search asked for: its files lie in its span
    std::atomic<int> filesClosed{0};
    // Device-log searches opened: (smartOnly, mode, major, minor) each; refusal: every one fails.
    std::vector<std::array<int, 4>> logsOpened;
    unsigned int logRefusal = 0;
    std::vector<int> started;
    std::vector<int> closed;
    int polls = 0;
    tagNvrActions Actions()
    {
        tagNvrActions actions;
        actions.mayConfigure = [this] { return mayConfigure; };
        actions.reboot = [this](int)
        {
            ++asked;
            return ok;
        };
        actions.reset = [this](int)
        {
            ++resets;
            return resetOk;
        };
        actions.lastError = [this]
        {
            return findRefusal != 0     ? findRefusal
                   : logRefusal != 0    ? logRefusal
                   : formatRefusal != 0 ? formatRefusal
                                        : error;
        };
        actions.findFile = [this](int, const DEZ_FILECOND& condition)
        {
            fileSearch = condition;
            filesServed = 0;
            return findRefusal != 0 ? -1 : 9;
        };
        actions.findLog =
            [this](int, int mode, int major, int minor, const DEZ_TIME&, const DEZ_TIME&, int smart)
        {
            logsOpened.push_back({smart, mode, major, minor});
            return logRefusal != 0 ? -1 : smart != 0 ? s_nSmartLogHandle : s_nNormalLogHandle;
        };
        actions.formatDisk = [this](int, int disk)
        {
            started.push_back(disk);
            return formatRefusal != 0 ? -1 : disk;
        };
        actions.formatProgress = [this](int handle, int* disk, int* percent, int* state)
        {
            ++polls;
            std::deque<std::pair<int, int>>& answers = formatAnswers[handle];
            if (answers.empty())
                return false;
            *disk = handle;
            *percent = answers.front().first;
            *state = answers.front().second;
            answers.pop_front();
            return true;
        };
        actions.closeFormat = [this](int handle) { closed.push_back(handle); };
        return actions;
    }
};

// The record-file search calls of the log above.
inline tagFileSearchCalls FileCalls(tagRebootLog& log)
{
    tagFileSearchCalls calls;
    calls.next = [&log](int, DEZ_FINDDATA_V30* record)
    {
        if (log.filesServed >= log.files)
            return DEZ_FIND_END;
        record->fileSize = 1u << 20;
        // As a recorder answers: files of the searched channel within the searched day, each
        // named by its channel and start. File n (from 0) lasts n + 1 minutes, so a player shows
        // which file it was given.
        const DEZ_TIME& day = log.fileSearch.start;
        const int served = log.filesServed.load();
        record->start = {day.year, day.month, day.day, 8, 0, 0};
        record->stop = {day.year, day.month, day.day, 8, uint32_t(served) + 1, 0};
        std::snprintf(record->fileName, sizeof(record->fileName), "ch%02u_%04u%02u%02u080000%02d",
                      log.fileSearch.channel, day.year, day.month, day.day, served);
        ++log.filesServed;
        return DEZ_FIND_FOUND;
    };
    calls.close = [&log](int) { ++log.filesClosed; };
    calls.sleep = [](unsigned int) {};
    return calls;
}

} // namespace NvrTest
