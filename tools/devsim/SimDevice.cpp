// Live state, links, sessions and the reports of one simulated device.
#include "SimDevice.h"

#include "platform/DevWire/WireSocket.h"

#include <algorithm>
#include <cstring>

namespace DevSim
{
namespace
{
// The folder of one device's state inside the simulator's state folder (none without one).
std::string DeviceFolder(const std::string& stateFolder, const std::string& name)
{
    return stateFolder.empty() ? std::string() : stateFolder + "/" + name;
}
} // namespace

CSimDevice::CSimDevice(tagDeviceProfile profile, std::string address, uint16_t port,
                       const std::string& stateFolder)
    : m_profile(std::move(profile)), m_address(std::move(address)), m_port(port),
      m_store(DeviceFolder(stateFolder, m_profile.name)),
      m_identity(DeviceFolder(stateFolder, m_profile.name), m_profile.name),
      m_recordings(m_profile, DeviceFolder(stateFolder, m_profile.name))
{
}

tagLiveState CSimDevice::Live() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_live;
}

std::vector<uint16_t> CSimDevice::AbilitySizes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_abilityOverridden ? m_abilitySizes : m_profile.jpegSizes;
}

void CSimDevice::SetAbilitySizes(const std::vector<uint16_t>& sizes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abilityOverridden = true;
    m_abilitySizes = sizes;
}

void CSimDevice::ResetAbilitySizes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abilityOverridden = false;
    m_abilitySizes.clear();
}

void CSimDevice::SetChannels(uint32_t analog, uint32_t ip, uint32_t zero)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live.analogChannels = analog;
    m_live.ipChannels = ip;
    m_live.zeroChannels = zero;
}

void CSimDevice::SetSerial(const std::string& serial)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live.serial = serial;
}

bool CSimDevice::IsVideoChannel(int32_t channel) const
{
    const tagLiveState live = Live();
    const auto first = static_cast<int64_t>(m_profile.firstChannel);
    const auto firstIp = static_cast<int64_t>(m_profile.FirstIpChannel());
    return (channel >= first && channel < first + live.analogChannels) ||
           (channel >= firstIp && channel < firstIp + live.ipChannels);
}

bool CSimDevice::IsZeroChannel(int32_t channel) const
{
    return channel >= 1 && channel <= static_cast<int64_t>(Live().zeroChannels);
}

uint32_t CSimDevice::IpAlarmInCount() const
{
    return Live().ipChannels * m_profile.ipAlarmInsPerChannel;
}

bool CSimDevice::IsAlarmInput(int32_t channel) const
{
    return (channel >= 0 && channel < static_cast<int64_t>(m_profile.alarmIns)) ||
           (channel >= 32 && channel < 32 + static_cast<int64_t>(IpAlarmInCount()));
}

uint32_t CSimDevice::IpAlarmOutCount() const
{
    return std::min<uint32_t>(IpAlarmInCount(), DEZ_MAX_IP_ALARMOUT);
}

bool CSimDevice::IsAlarmOutput(int32_t channel) const
{
    return (channel >= 0 && channel < static_cast<int64_t>(m_profile.alarmOuts)) ||
           (channel >= 32 && channel < 32 + static_cast<int64_t>(IpAlarmOutCount()));
}

DEZ_DEVICEINFO_V30 CSimDevice::Info() const
{
    const tagLiveState live = Live();
    DEZ_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    std::memcpy(info.serialNumber, live.serial.data(),
                std::min(live.serial.size(), sizeof info.serialNumber));
    info.alarmInCount = static_cast<uint8_t>(m_profile.alarmIns);
    info.alarmOutCount = static_cast<uint8_t>(m_profile.alarmOuts);
    info.diskCount = static_cast<uint8_t>(m_profile.disks.size());
    info.talkChannelCount = static_cast<uint8_t>(m_profile.talkChannels);
    info.analogChannelCount = static_cast<uint8_t>(live.analogChannels);
    info.firstChannelNo = static_cast<uint8_t>(m_profile.firstChannel);
    info.ipChannelCount = static_cast<uint8_t>(live.ipChannels);
    info.zeroChannelCount = static_cast<uint8_t>(live.zeroChannels);
    info.supportFlags = m_profile.supportFlags;
    info.deviceType = m_profile.typeCode;
    info.firstIpChannelNo = static_cast<uint8_t>(m_profile.FirstIpChannel());
    return info;
}

void CSimDevice::FillWorkState(DEZ_WORKSTATE_V30& state) const
{
    const tagLiveState live = Live();
    std::memset(&state, 0, sizeof state);
    for (size_t i = 0; i < m_profile.disks.size() && i < DEZ_MAX_DISKS; ++i)
    {
        state.disks[i].capacityMB = m_profile.disks[i].capacityMB;
        state.disks[i].freeMB = m_profile.disks[i].freeMB;
        state.disks[i].status = m_profile.disks[i].status;
    }
    std::map<int, std::array<uint32_t, 3>> overrides;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        overrides = m_channelStates;
    }
    auto fill = [&state, &overrides](int64_t index)
    {
        if (index >= 0 && index < DEZ_MAX_CHANNELS)
        {
            state.channels[index].recording = 1;
            state.channels[index].bitRate = 2000000;
            const auto set = overrides.find(static_cast<int>(index));
            if (set != overrides.end())
            {
                state.channels[index].bitRate = set->second[0];
                state.channels[index].linkCount = set->second[1];
                state.channels[index].ipLinkCount = set->second[2];
            }
        }
    };
    for (uint32_t i = 0; i < live.analogChannels; ++i)
    {
        fill(i);
    }
    const int64_t ipOffset = static_cast<int64_t>(m_profile.FirstIpChannel()) - m_profile.firstChannel;
    for (uint32_t i = 0; i < live.ipChannels; ++i)
    {
        fill(ipOffset + i);
    }
}

void CSimDevice::SetChannelState(int index, uint32_t bitRate, uint32_t linkCount, uint32_t ipLinkCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_channelStates[index] = {bitRate, linkCount, ipLinkCount};
}

void CSimDevice::AddLink(int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links.insert(fd);
}

void CSimDevice::RemoveLink(int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links.erase(fd);
}

void CSimDevice::DropLinks()
{
    // Under the mutex: a connection unregisters before it closes its socket, so no
    // number here can belong to another connection yet.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int fd : m_links)
    {
        DevWire::ShutdownSocket(fd);
    }
}

size_t CSimDevice::LinkCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_links.size();
}

void CSimDevice::AddSession(const SessionToken& token, std::vector<uint8_t> linkToken)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions[token] = std::move(linkToken);
}

void CSimDevice::RemoveSession(const SessionToken& token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessions.erase(token);
}

std::vector<uint8_t> CSimDevice::LinkToken(const SessionToken& token) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sessions.find(token);
    return found == m_sessions.end() ? std::vector<uint8_t>() : found->second;
}

bool CSimDevice::TryStartTalk(const void* owner, int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_talkOwner != nullptr && m_talkOwner != owner)
    {
        return false;
    }
    m_talkOwner = owner;
    m_talkFd = fd;
    return true;
}

void CSimDevice::EndTalk(const void* owner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_talkOwner == owner)
    {
        m_talkOwner = nullptr;
        m_talkFd = -1;
    }
}

bool CSimDevice::IsTalking() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_talkOwner != nullptr;
}

bool CSimDevice::DropTalk()
{
    // Under the mutex, as DropLinks: the talk's connection ends the talk before it closes its socket.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_talkOwner == nullptr)
    {
        return false;
    }
    DevWire::ShutdownSocket(m_talkFd);
    return true;
}

uint32_t CSimDevice::FirmwareVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firmware;
}

void CSimDevice::SetPendingFirmware(uint32_t version, std::chrono::steady_clock::time_point readyAt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingFirmware = std::make_pair(version, readyAt);
}

void CSimDevice::Restart(unsigned downMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        m_downUntil = now + std::chrono::milliseconds(downMs);
        m_restarting = true;
        if (m_pendingFirmware && now >= m_pendingFirmware->second)
        {
            m_firmware = m_pendingFirmware->first;
            m_pendingFirmware.reset();
        }
    }
    DropLinks();
}

bool CSimDevice::IsDown() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::chrono::steady_clock::now() < m_downUntil;
}

void CSimDevice::Revive()
{
    bool reload = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reload = m_restarting;
        m_restarting = false;
    }
    if (reload)
    {
        m_store.Reload();
    }
}
} // namespace DevSim
