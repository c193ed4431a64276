// The channel and alarm-input operations of CDevice: loading, creating, adjusting, bringing on
// line at log-in, disabling at log-out, refreshing.
#include "module/InfoMgr/DeviceMgr/Device/Device.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/IPAlarmName.h"
#include "module/Public/StringResource.h"
#include "module/Public/Utility.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Dizid
{

namespace
{

// "Device %s: reading the IP alarm inputs failed: %s" (GBK), at log-in and at a refresh.
#define DIZID_IP_ALARMIN_FAILED                                                                              \
    "\xc9\xe8\xb1\xb8 %s "                                                                                   \
    "\xbb\xf1\xc8\xa1IP\xb1\xa8\xbe\xaf\xca\xe4\xc8\xeb\xd0\xc5\xcf\xa2\xca\xa7\xb0\xdc\xa3\xac\xa3\xba%s"

// New channel objects and their handles, made with the device lock released: a new handle
// registers with its channel and a channel with its NVR, observable locks that a notification
// holds while its observers read this device.  The callers hold m_loginLock, so the channel list
// does not change meanwhile.
std::vector<CRelinkableHandle<CChannel>> MakeChannels(const std::vector<tagChannelData>& records,
                                                      const CDevice* device,
                                                      std::unique_lock<DOD_SharedMutex>& lock)
{
    std::vector<CRelinkableHandle<CChannel>> made;
    made.reserve(records.size());
    lock.unlock();
    for (const tagChannelData& record : records)
        made.emplace_back(new CChannel(record, device, false), true);
    lock.lock();
    return made;
}

const char* PrefixOf(int32_t type)
{
    switch (type)
    {
    case 0:
        return g_struStrResource.szCamera;
    case 1:
        return g_struStrResource.szIPCamera;
    default:
        return g_struStrResource.szZeroCamera;
    }
}

template <typename Handle>
void DestroyAll(std::vector<Handle>& handles)
{
    for (auto& handle : handles)
    {
        auto* object = handle.CurrentLink();
        handle.Unlink();
        delete object;
    }
}

bool ReadAlarmInConfig(int userID, uint32_t number, DEZ_ALARMINCFG_V30& config)
{
    std::memset(&config, 0, sizeof config);
    return DEZ_GetDVRConfig(userID, DEZ_GET_ALARMINCFG_V30, static_cast<int>(number), &config, sizeof config,
                            nullptr) != 0;
}

} // namespace

// ---- loading and creating ---------------------------------------------------------------------------

void CDevice::InitChannelsFromDB()
{
    ExclusiveLock lock(m_lock);
    uint32_t analog = 0;
    uint32_t ip = 0;
    uint32_t zero = 0;
    CChannelDataProcess::SelectChannelCount(analog, ip, zero, m_data.LSH);
    const auto same = [](int32_t stored, uint32_t counted)
    { return stored >= 0 && uint32_t(stored) == counted; };
    const bool consistent = ((same(m_data.InputChanNum, analog) && same(m_data.InputIpChanNum, ip)) ||
                             (same(m_data.RealChanNum, analog) && same(m_data.RealIpChanNum, ip))) &&
                            same(m_data.ZeroChanNum, zero);
    if (!consistent)
    {
        RepairStoredChannels(analog, ip, zero);
        return;
    }
    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, m_data.LSH);
    // A row of no known kind is in no count and fits no block: it is skipped, not loaded.
    const auto unknown =
        std::remove_if(rows.begin(), rows.end(),
                       [](const tagChannelData& row) { return row.ChannelType < 0 || row.ChannelType > 2; });
    for (auto row = unknown; row != rows.end(); ++row)
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CDevice::InitChannelsFromDB]Channel LSH %u of device '%s' has type %d; skipped",
                 row->LSH, m_data.Name, static_cast<int>(row->ChannelType));
    }
    rows.erase(unknown, rows.end());
    // Channels added after later blocks come back after them: the list keeps analog, IP, zero.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const tagChannelData& a, const tagChannelData& b)
                     { return a.ChannelType < b.ChannelType; });
    m_channels.reserve(rows.size());
    for (const tagChannelData& row : rows)
        m_channels.emplace_back(new CChannel(row, this, false), true);
    m_analogCount = analog;
    m_ipCount = ip;
}

// Stored rows that match no count: they go, with what depends on them (presets, cameras and
// their map spots go with the rows; the pictures here), and the next log-in creates them afresh.
void CDevice::RepairStoredChannels(uint32_t analog, uint32_t ip, uint32_t zero)
{
    WriteLog(
        LOG_LEVEL_ERR, __FILE__, __LINE__,
        "Device exception where reading the database , fault-tolerant database. InputChanNum = %d, "
        "InputIpChanNum = %d, RealChanNum = %d, RealIpChanNum = %d, ZeroChanNum = %d, DBAnalogCount = %d, "
        "DBDigitalCount = %d, DBZeroChanNum = %d, address = %s, port = %d",
        m_data.InputChanNum, m_data.InputIpChanNum, m_data.RealChanNum, m_data.RealIpChanNum,
        m_data.ZeroChanNum, static_cast<int>(analog), static_cast<int>(ip), static_cast<int>(zero),
        m_data.Address, static_cast<int>(m_data.Port));
    CChannelDataProcess::DeleteByDeviceLSH(m_data.LSH);
    CChanelPicture::DeleteDir(m_data.LSH);
    m_data.InputChanNum = 0;
    m_data.InputIpChanNum = 0;
    m_data.RealChanNum = 0;
    m_data.RealIpChanNum = 0;
    m_data.ZeroChanNum = 0;
    CDeviceDataProcess::Update(m_data);
    m_analogCount = 0;
    m_ipCount = 0;
}

tagChannelData CDevice::NewChannelRecord(int32_t type, uint32_t ordinal, uint32_t channelNo) const
{
    tagChannelData record;
    char name[sizeof record.Name + 8];
    std::snprintf(name, sizeof name, "%s%02u", PrefixOf(type), ordinal);
    SetText(record.Name, name);
    record.DeviceLSH = m_data.LSH;
    record.ChannelType = type;
    record.ChannelNo = channelNo;
    record.NVRLSH = INVALID_LSH;
    return record;
}

void CDevice::RecreateChannels(ExclusiveLock& lock)
{
    int64_t analog = m_data.InputChanNum;
    int64_t ip = m_data.InputIpChanNum;
    if (analog + ip == 0)
    {
        analog = m_data.RealChanNum;
        ip = m_data.RealIpChanNum;
    }
    const uint32_t analogCount = static_cast<uint32_t>(std::max<int64_t>(analog, 0));
    const uint32_t ipCount = static_cast<uint32_t>(std::max<int64_t>(ip, 0));
    if (m_analogCount + m_ipCount == 0)
        CreateChannelsFirstTime(analogCount, ipCount, lock);
    else
        AdjustChannels(analogCount, ipCount, lock);
}

void CDevice::CreateChannelsFirstTime(uint32_t analogCount, uint32_t ipCount, ExclusiveLock& lock)
{
    if (analogCount == 0 && ipCount == 0)
        return;
    const uint32_t zeroCount = static_cast<uint32_t>(std::max<int32_t>(m_data.ZeroChanNum, 0));
    std::vector<tagChannelData> records;
    records.reserve(analogCount + ipCount + zeroCount);
    for (uint32_t i = 1; i <= analogCount; ++i)
        records.push_back(NewChannelRecord(0, i, m_data.StarChanNo + i - 1));
    for (uint32_t i = 1; i <= ipCount; ++i)
        records.push_back(NewChannelRecord(1, i, m_data.StarChanNo + 32 + i - 1));
    for (uint32_t i = 1; i <= zeroCount; ++i)
        records.push_back(NewChannelRecord(2, i, i));
    // All rows in one transaction: either every channel exists or none does.
    if (!CChannelDataProcess::InsertAll(records))
        return;
    const ChannelList made = MakeChannels(records, this, lock);
    m_channels.insert(m_channels.end(), made.begin(), made.end());
    m_analogCount = analogCount;
    m_ipCount = ipCount;
    lock.unlock();
    NotifyObservers(DeviceChannelsAdded);
    lock.lock();
}

void CDevice::AdjustChannels(uint32_t analogCount, uint32_t ipCount, ExclusiveLock& lock)
{
    const uint32_t oldAnalog = m_analogCount;
    if (oldAnalog < analogCount)
    {
        AddChannels(0, oldAnalog + 1, analogCount, oldAnalog, lock);
    }
    else if (oldAnalog > analogCount)
    {
        // A hybrid recorder that gives analog inputs up for IP channels: the surplus analog
        // channels keep their keys (and cameras) and become its first IP channels.
        for (uint32_t position = analogCount; position < oldAnalog; ++position)
            m_channels[position]->SetChannelType(1);
        m_ipCount += oldAnalog - analogCount;
        m_analogCount = analogCount;
    }

    const uint32_t oldIp = m_ipCount;
    if (oldIp < ipCount)
        AddChannels(1, oldIp + 1, ipCount, m_analogCount + oldIp, lock);
    else if (oldIp > ipCount)
        RemoveChannels(m_analogCount + ipCount, oldIp - ipCount, lock);

    const uint32_t zeroNow = static_cast<uint32_t>(m_channels.size()) - m_analogCount - m_ipCount;
    const uint32_t zeroWanted = static_cast<uint32_t>(std::max<int32_t>(m_data.ZeroChanNum, 0));
    if (zeroNow < zeroWanted)
        AddChannels(2, zeroNow + 1, zeroWanted, m_channels.size(), lock);
    else if (zeroNow > zeroWanted)
        RemoveChannels(m_channels.size() - (zeroNow - zeroWanted), zeroNow - zeroWanted, lock);
}

// Channels from..to of one kind, inserted at position; numbered as added channels are (the next
// log-in corrects the numbers).
void CDevice::AddChannels(int32_t type, uint32_t from, uint32_t to, std::size_t position, ExclusiveLock& lock)
{
    std::vector<tagChannelData> records;
    for (uint32_t i = from; i <= to; ++i)
        records.push_back(NewChannelRecord(type, i, type == 1 ? 32 + i : i));
    if (records.empty() || !CChannelDataProcess::InsertAll(records))
        return;
    const ChannelList added = MakeChannels(records, this, lock);
    m_channels.insert(m_channels.begin() + static_cast<std::ptrdiff_t>(position), added.begin(), added.end());
    if (type == 0)
        m_analogCount += static_cast<uint32_t>(added.size());
    else if (type == 1)
        m_ipCount += static_cast<uint32_t>(added.size());
    lock.unlock();
    NotifyObservers(DeviceChannelsAdded);
    lock.lock();
}

// The channels' streams hear ChannelRemoving first; then their rows go (with the presets, cameras
// and map spots that hang on them), their pictures, and their objects.  Called under m_loginLock,
// so the positions stay valid while the lock is released.
void CDevice::RemoveChannels(std::size_t first, std::size_t count, ExclusiveLock& lock)
{
    const auto begin = m_channels.begin() + static_cast<std::ptrdiff_t>(first);
    ChannelList removed(begin, begin + static_cast<std::ptrdiff_t>(count));
    lock.unlock();
    for (auto& channel : removed)
        channel->NotifyObservers(ChannelNotice::ChannelRemoving);
    lock.lock();
    uint32_t ipRemoved = 0;
    for (std::size_t position = first; position < first + count; ++position)
    {
        if (position >= m_analogCount && position < m_analogCount + m_ipCount)
            ++ipRemoved;
    }
    m_channels.erase(m_channels.begin() + static_cast<std::ptrdiff_t>(first),
                     m_channels.begin() + static_cast<std::ptrdiff_t>(first + count));
    m_ipCount -= ipRemoved;
    lock.unlock();
    for (auto& channel : removed)
    {
        const tagChannelData data = channel->GetData();
        CChannelDataProcess::DeleteByLSH(data.LSH);
        CChanelPicture::DeletePicture(data);
    }
    DestroyAll(removed);
    // Let go before the device's lock is taken again: the last handle of a channel takes its
    // observer lock, which a notifying thread holds while it waits for the device's lock.
    removed.clear();
    NotifyObservers(DeviceChannelsRemoved);
    lock.lock();
}

void CDevice::ClearWithoutDB(ExclusiveLock& lock)
{
    ChannelList all = m_channels;
    lock.unlock();
    for (auto& channel : all)
        channel->NotifyObservers(ChannelNotice::ChannelRemoving);
    lock.lock();
    all.swap(m_channels);
    m_channels.clear();
    m_analogCount = 0;
    m_ipCount = 0;
    lock.unlock();
    DestroyAll(all);
    all.clear(); // without the device's lock, as above
    NotifyObservers(DeviceChannelsRemoved);
    lock.lock();
}

uint32_t CDevice::ClampChannelCount(int64_t count, const char* what) const
{
    const int64_t clamped = std::clamp<int64_t>(count, 0, DEZ_MAX_CHANNELS);
    if (clamped != count)
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CDevice]device '%s': %s channel count %lld cut to %lld", GetText(m_data.Name).c_str(),
                 what, static_cast<long long>(count), static_cast<long long>(clamped));
    return static_cast<uint32_t>(clamped);
}

bool CDevice::SetOfflineChannels(int32_t analogCount, int32_t ipCount)
{
    std::unique_lock<DOD_SharedMutex> loginLock(m_loginLock);
    ExclusiveLock lock(m_lock);
    if (m_online.load())
    {
        SetError(CErrorMgr::SubOwn, ErrLoggedIn);
        return false;
    }
    m_data.InputChanNum = static_cast<int32_t>(ClampChannelCount(analogCount, "analog"));
    m_data.InputIpChanNum = static_cast<int32_t>(ClampChannelCount(ipCount, "IP"));
    CDeviceDataProcess::Update(m_data);
    RecreateChannels(lock);
    return true;
}

// ---- on line at log-in ------------------------------------------------------------------------------

void CDevice::OnlineChannels(int userID, uint32_t analogCount, uint32_t ipCount, uint32_t startChannel,
                             ExclusiveLock& lock)
{
    auto ipPara = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(ipPara.get(), 0, sizeof *ipPara);
    lock.unlock();
    const bool ipParaRead =
        DEZ_GetDVRConfig(userID, DEZ_GET_IPPARACFG_V40, 0, ipPara.get(), sizeof *ipPara, nullptr) != 0;
    lock.lock();
    m_alarmIns.reserve(analogCount + ipCount);
    m_channelStartNo = startChannel;
    AddLocalAlarmIns(userID, lock);
    if (ipParaRead)
        AddIPAlarmIns(userID, *ipPara, lock);
    EnableReportedChannels(ipParaRead ? ipPara.get() : nullptr, analogCount, ipCount, startChannel, lock);
    ApplyZeroChannels(userID, true, lock);
}

std::vector<uint32_t> CDevice::TriggeredChannelNos(const DEZ_ALARMINCFG_V30& config) const
{
    std::vector<uint32_t> channelNos;
    for (uint32_t f = 0; f < DEZ_MAX_CHANNELS; ++f)
    {
        if (config.recordChannelLinks[f] == 1)
            channelNos.push_back(m_channelStartNo + f);
    }
    return channelNos;
}

CAlarmIn* CDevice::MakeAlarmIn(uint32_t number, const DEZ_ALARMINCFG_V30& config,
                               const std::string& fallbackName, CAlarmIn::Type type) const
{
    std::string name = DeviceFieldText(config.name, sizeof config.name);
    if (name.empty())
        name = GetText(m_data.Name) + "_" + fallbackName;
    return new CAlarmIn(number, name, type, this, TriggeredChannelNos(config));
}

void CDevice::AddLocalAlarmIns(int userID, ExclusiveLock& lock)
{
    for (uint32_t k = 0; k < DEZ_MAX_LOCAL_ALARMIN; ++k)
    {
        DEZ_ALARMINCFG_V30 config;
        lock.unlock();
        const bool read = ReadAlarmInConfig(userID, k, config);
        lock.lock();
        if (!read)
            continue;
        char fallback[16];
        std::snprintf(fallback, sizeof fallback, "A<-%u", k + 1);
        m_alarmIns.emplace_back(MakeAlarmIn(k, config, fallback, CAlarmIn::LocalInput), true);
    }
}

// IP-camera alarm inputs are numbered 32 + their table position, and their configuration is read
// under that same number, so an input's number and its configuration always belong together.
bool CDevice::ReadIPAlarmIns(int userID, const char* site, DEZ_IPALARMINCFG& table,
                             std::vector<tagIPAlarmInRead>& inputs, ExclusiveLock& lock)
{
    std::memset(&table, 0, sizeof table);
    lock.unlock();
    bool read = DEZ_GetDVRConfig(userID, DEZ_GET_IPALARMINCFG, 0, &table, sizeof table, nullptr) != 0;
    for (uint32_t j = 0; read && j < DEZ_MAX_IP_ALARMIN; ++j)
    {
        if (table.inputs[j].ipDeviceId == 0)
            continue;
        tagIPAlarmInRead input{j, {}};
        read = ReadAlarmInConfig(userID, 32 + j, input.config);
        if (read)
            inputs.push_back(input);
    }
    const unsigned error = read ? 0 : DEZ_GetLastError();
    lock.lock();
    if (!read)
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "%s" DIZID_IP_ALARMIN_FAILED, site, m_data.Name,
                 DEZ_GetErrorText(error));
    return read;
}

void CDevice::AddIPAlarmIns(int userID, const tagDEZ_IPPARACFG_V40& ipPara, ExclusiveLock& lock)
{
    DEZ_IPALARMINCFG table;
    std::vector<tagIPAlarmInRead> inputs;
    ReadIPAlarmIns(userID, "[qa][CDevice::OnlineChannels]", table, inputs, lock);
    for (const tagIPAlarmInRead& input : inputs)
        m_alarmIns.emplace_back(MakeAlarmIn(32 + input.slot, input.config,
                                            GetIPAlarmInName(&ipPara, table.inputs[input.slot]),
                                            CAlarmIn::IPCameraInput),
                                true);
}

// Numbers are corrected in one transaction; the channels are enabled after it, so that their
// observers never run inside it.  Without the IP-channel table every reported analog channel is
// taken as in use and the IP channels stay disabled.
void CDevice::EnableReportedChannels(const tagDEZ_IPPARACFG_V40* ipPara, uint32_t analogCount,
                                     uint32_t ipCount, uint32_t startChannel, ExclusiveLock& lock)
{
    const uint32_t analogUsed = std::min({m_analogCount, analogCount, uint32_t(DEZ_MAX_CHANNELS)});
    const uint32_t ipUsed =
        ipPara != nullptr ? std::min({m_ipCount, ipCount, uint32_t(DEZ_MAX_CHANNELS)}) : 0;
    ChannelList analog(m_channels.begin(), m_channels.begin() + analogUsed);
    ChannelList ip(m_channels.begin() + m_analogCount, m_channels.begin() + m_analogCount + ipUsed);
    lock.unlock();
    {
        CDbTransaction transaction;
        transaction.Begin();
        for (uint32_t i = 0; i < analogUsed; ++i)
            analog[i]->SetChannelNo(startChannel + i);
        for (uint32_t i = 0; i < ipUsed; ++i)
            ip[i]->SetChannelNo(ipPara->ipChanStart + i);
        transaction.Commit();
    }
    for (uint32_t i = 0; i < analogUsed; ++i)
    {
        if (ipPara == nullptr || ipPara->analogEnabled[i] == 1)
            analog[i]->Enable();
    }
    for (uint32_t i = 0; i < ipUsed; ++i)
    {
        if (ipPara->ipChanSources[i].direct.online == 1)
            ip[i]->Enable();
    }
    lock.lock();
}

CDevice::ChannelList CDevice::ZeroChannels() const
{
    return ChannelList(m_channels.begin() + m_analogCount + m_ipCount, m_channels.end());
}

// Each zero channel in use as its configuration says; true when one changed.
bool CDevice::ApplyZeroChannels(int userID, bool atLogin, ExclusiveLock& lock)
{
    ChannelList zeros = ZeroChannels();
    const std::string name = GetText(m_data.Name);
    lock.unlock();
    bool changed = false;
    for (auto& channel : zeros)
    {
        tagDEZ_ZEROCHANCFG config;
        std::memset(&config, 0, sizeof config);
        if (!DEZ_GetDVRConfig(userID, DEZ_GET_ZEROCHANCFG, static_cast<int>(channel->GetChannelNo()), &config,
                              sizeof config, nullptr))
        {
            const char* message = DEZ_GetErrorText(DEZ_GetLastError());
            if (atLogin)
                WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                         "[qa][CDevice]OnlineChannels-\xc1\xe3\xcd\xa8\xb5\xc0[%s]", message);
            else
                WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                         "[qa][CDevice]\xc9\xe8\xb1\xb8 %s "
                         "\xbb\xf1\xc8\xa1\xc1\xe3\xcd\xa8\xb5\xc0\xd0\xc5\xcf\xa2"
                         "\xa3\xac\xd4\xad\xd2\xf2\xa3\xba%s",
                         name.c_str(), message);
            continue;
        }
        const bool inUse = config.enabled == 1;
        if (inUse == channel->IsEnabled())
            continue;
        inUse ? channel->Enable() : channel->Disable();
        changed = true;
    }
    lock.lock();
    return changed;
}

// ---- log-out -----------------------------------------------------------------------------------------

void CDevice::DisableChannels(ExclusiveLock& lock)
{
    std::vector<CRelinkableHandle<CAlarmIn>> inputs;
    inputs.swap(m_alarmIns);
    ChannelList channels = m_channels;
    lock.unlock();
    DestroyAll(inputs);
    for (auto& channel : channels)
        channel->Disable();
    lock.lock();
}

// ---- refresh -----------------------------------------------------------------------------------------

bool CDevice::RefreshDevice()
{
    ExclusiveLock lock(m_lock);
    if (!m_online.load())
        return false;
    ++m_refreshCount;
    const int userID = m_userID.load();
    auto ipPara = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(ipPara.get(), 0, sizeof *ipPara);
    lock.unlock();
    const bool ipParaRead =
        DEZ_GetDVRConfig(userID, DEZ_GET_IPPARACFG_V40, 0, ipPara.get(), sizeof *ipPara, nullptr) != 0;
    lock.lock();
    if (!m_online.load())
    {
        lock.unlock();
        --m_refreshCount;
        return false;
    }
    bool changed = false;
    bool ipChanged = false;
    try
    {
        if (ipParaRead)
        {
            const uint32_t analogUsed =
                std::min({ipPara->analogChannelCount, m_analogCount, uint32_t(DEZ_MAX_CHANNELS)});
            const uint32_t ipUsed = std::min({ipPara->ipChannelCount, m_ipCount, uint32_t(DEZ_MAX_CHANNELS)});
            ChannelList analog(m_channels.begin(), m_channels.begin() + analogUsed);
            ChannelList ip(m_channels.begin() + m_analogCount, m_channels.begin() + m_analogCount + ipUsed);
            lock.unlock();
            auto apply = [](CRelinkableHandle<CChannel>& channel, bool inUse)
            {
                if (inUse == channel->IsEnabled())
                    return false;
                inUse ? channel->Enable() : channel->Disable();
                return true;
            };
            for (uint32_t i = 0; i < analogUsed; ++i)
                changed = apply(analog[i], ipPara->analogEnabled[i] == 1) || changed;
            for (uint32_t i = 0; i < ipUsed; ++i)
                ipChanged = apply(ip[i], ipPara->ipChanSources[i].direct.online == 1) || ipChanged;
            lock.lock();
        }
        changed = ApplyZeroChannels(userID, false, lock) || changed || ipChanged;
        if (ipParaRead && ipPara->ipChannelCount != 0 && ipChanged)
            changed = RefreshIPAlarmIns(userID, *ipPara, lock) || changed;
    }
    catch (const CHandleException&)
    {
        // A channel removed by a log-in meanwhile: what was read so far stands.
        if (!lock.owns_lock())
            lock.lock();
    }
    if (changed)
    {
        lock.unlock();
        NotifyObservers(DeviceRefreshed);
        lock.lock();
    }
    lock.unlock();
    --m_refreshCount;
    return true;
}

bool CDevice::RefreshIPAlarmIns(int userID, const tagDEZ_IPPARACFG_V40& ipPara, ExclusiveLock& lock)
{
    DEZ_IPALARMINCFG table;
    std::vector<tagIPAlarmInRead> inputs;
    const bool complete = ReadIPAlarmIns(userID, "[qa][CDevice::RefreshDevice]", table, inputs, lock);
    std::size_t position = 0;
    while (position < m_alarmIns.size() && m_alarmIns[position]->GetType() == CAlarmIn::LocalInput)
        ++position;
    bool changed = false;
    for (const tagIPAlarmInRead& input : inputs)
    {
        const DEZ_ALARMINCFG_V30& config = input.config;
        const uint32_t j = input.slot;
        if (position < m_alarmIns.size())
        {
            const std::vector<uint32_t> channelNos = TriggeredChannelNos(config);
            CHandle<CAlarmIn> existing = m_alarmIns[position];
            lock.unlock();
            changed = existing->TrySetChannelNos(channelNos) || changed;
            lock.lock();
        }
        else
        {
            m_alarmIns.emplace_back(MakeAlarmIn(32 + j, config, GetIPAlarmInName(&ipPara, table.inputs[j]),
                                                CAlarmIn::IPCameraInput),
                                    true);
            changed = true;
        }
        ++position;
    }
    if (!complete)
        return changed;
    if (position < m_alarmIns.size())
    {
        std::vector<CRelinkableHandle<CAlarmIn>> surplus(
            m_alarmIns.begin() + static_cast<std::ptrdiff_t>(position), m_alarmIns.end());
        m_alarmIns.erase(m_alarmIns.begin() + static_cast<std::ptrdiff_t>(position), m_alarmIns.end());
        lock.unlock();
        DestroyAll(surplus);
        lock.lock();
        changed = true;
    }
    return changed;
}

// ---- readers -------------------------------------------------------------------------------------------

void CDevice::GetEnableChannels(std::vector<CHandle<CChannel>>& channels) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    channels.clear();
    for (const auto& channel : m_channels)
    {
        if (channel->IsEnabled())
            channels.push_back(channel);
    }
}

void CDevice::GetAllChannels(std::vector<CHandle<CChannel>>& channels) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    channels.assign(m_channels.begin(), m_channels.end());
}

void CDevice::GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    alarmIns.assign(m_alarmIns.begin(), m_alarmIns.end());
}

CHandle<CChannel> CDevice::FindChannel(uint32_t channelLSH) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    for (const auto& channel : m_channels)
    {
        if (channel->GetLSH() == channelLSH)
            return channel;
    }
    return CHandle<CChannel>();
}

uint32_t CDevice::FindChannelIndex(const CHandle<CChannel>& channel) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    for (std::size_t i = 0; i < m_channels.size(); ++i)
    {
        if (m_channels[i] == channel)
            return static_cast<uint32_t>(i);
    }
    return s_uNPOS;
}

CHandle<CChannel> CDevice::GetChannel(uint32_t index) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return index < m_channels.size() ? CHandle<CChannel>(m_channels[index]) : CHandle<CChannel>();
}

CHandle<CChannel> CDevice::GetChannelByChanNo(uint32_t channelNo) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    for (const auto& channel : m_channels)
    {
        if (channel->GetChannelNo() == channelNo)
            return channel;
    }
    return CHandle<CChannel>();
}

bool CDevice::HasInputChannels() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data.InputChanNum + m_data.InputIpChanNum != 0;
}

void CDevice::GetAlarmOuts(std::vector<uint32_t>& alarmOuts) const
{
    alarmOuts.clear();
    alarmOuts.reserve(16);
}

bool CDevice::SetAlarmInName(const std::string& name, uint32_t number)
{
    {
        std::shared_lock<DOD_SharedMutex> lock(m_lock);
        if (name.empty() || !m_online.load())
            return false;
        auto found = std::find_if(m_alarmIns.begin(), m_alarmIns.end(),
                                  [number](const CRelinkableHandle<CAlarmIn>& input)
                                  { return input->GetNumber() == number; });
        if (found == m_alarmIns.end())
            return false;
        (*found)->SetName(name);
    }
    NotifyObservers(DeviceAlarmInRenamed);
    return true;
}

} // namespace Dizid
