#include "module/InfoMgr/DeviceMgr/Device/Channel.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utility.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace Dizid
{

namespace
{

bool IsPresetNumber(uint32_t presetNo)
{
    return presetNo >= 1 && presetNo <= CChannel::kPresetCount;
}

} // namespace

CChannel::CChannel(const tagChannelData& data, const CDevice* device, bool enabled)
    : m_data(data), m_device(device), m_enabled(enabled)
{
    LoadPresets();
    LinkStoredNVR();
}

CChannel::~CChannel()
{
    UnregisterWithAll();
    if (m_enabled.exchange(false))
        NotifyObservers(ChannelDisabled);
}

void CChannel::LinkStoredNVR()
{
    if (m_data.NVRLSH == INVALID_LSH)
        return;
    CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->FindNVR(m_data.NVRLSH);
    if (nvr.Empty())
    {
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CChannel::CChannel]Channel '%s' (LSH %u) names NVR %u, which does not exist; link removed",
            m_data.Name, m_data.LSH, m_data.NVRLSH);
        m_data.NVRLSH = INVALID_LSH;
        CChannelDataProcess::Update(m_data);
        return;
    }
    m_nvr = nvr;
    RegisterWith(m_nvr.GetLink());
}

void CChannel::LoadPresets()
{
    std::vector<tagPresetData> rows;
    CPresetDataProcess::SeletByChannelLSH(rows, m_data.LSH);
    if (rows.empty())
        return;
    // Slots by number, so that a table with missing or stray rows still gives 256 presets; a
    // missing row is stored when its name is first set.
    m_presets.resize(kPresetCount);
    for (uint32_t i = 0; i < kPresetCount; ++i)
    {
        m_presets[i].ChannelLSH = m_data.LSH;
        m_presets[i].PresetNo = i + 1;
    }
    for (const tagPresetData& row : rows)
    {
        if (IsPresetNumber(row.PresetNo) && m_presets[row.PresetNo - 1].LSH == INVALID_LSH)
            m_presets[row.PresetNo - 1] = row;
    }
}

tagChannelData CChannel::GetData() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data;
}

std::string CChannel::GetName() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return GetText(m_data.Name);
}

uint32_t CChannel::GetLSH() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data.LSH;
}

int32_t CChannel::GetChannelType() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data.ChannelType;
}

uint32_t CChannel::GetChannelNo() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data.ChannelNo;
}

void CChannel::WriteRow()
{
    CChannelDataProcess::Update(GetData());
}

void CChannel::SetSdkError()
{
    SetLastErrorCode(
        CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubDeviceSdk, DEZ_GetLastError()));
}

void CChannel::Enable()
{
    if (!m_enabled.exchange(true))
        NotifyObservers(ChannelEnabled);
}

void CChannel::Disable()
{
    if (m_enabled.exchange(false))
        NotifyObservers(ChannelDisabled);
}

void CChannel::SetChannelNo(uint32_t channelNo)
{
    {
        std::unique_lock<DOD_SharedMutex> lock(m_lock);
        if (m_data.ChannelNo == channelNo)
            return;
        m_data.ChannelNo = channelNo;
    }
    WriteRow();
}

void CChannel::SetChannelType(int32_t type)
{
    {
        std::unique_lock<DOD_SharedMutex> lock(m_lock);
        if (m_data.ChannelType == type)
            return;
        m_data.ChannelType = type;
    }
    WriteRow();
}

bool CChannel::SetChannelName(const std::string& name)
{
    if (name.empty())
        return false;
    {
        std::unique_lock<DOD_SharedMutex> lock(m_lock);
        if (GetText(m_data.Name) == name.substr(0, 64))
            return true;
        SetText(m_data.Name, name);
    }
    WriteRow();
    return true;
}

bool CChannel::RefreshChannelName()
{
    if (!IsEnabled())
        return false;
    const int userID = GetHostDeviceUserID();
    const tagChannelData data = GetData();
    if (data.ChannelType == 2)
    {
        tagDEZ_ZEROCHANCFG zero;
        std::memset(&zero, 0, sizeof zero);
        if (!DEZ_GetDVRConfig(userID, DEZ_GET_ZEROCHANCFG, static_cast<int>(data.ChannelNo), &zero,
                              sizeof zero, nullptr))
        {
            SetSdkError();
            return false;
        }
        return true;
    }
    auto picture = std::make_unique<DEZ_PICCFG_V30>();
    if (!DEZ_GetDVRConfig(userID, DEZ_GET_PICCFG_V30, static_cast<int>(data.ChannelNo), picture.get(),
                          sizeof *picture, nullptr))
    {
        SetSdkError();
        return false;
    }
    const std::string name = DeviceFieldText(picture->channelName, DEZ_NAME_LEN);
    if (!name.empty())
        SetChannelName(name);
    return true;
}

void CChannel::SetPicturePath(const std::string& path)
{
    {
        std::unique_lock<DOD_SharedMutex> lock(m_lock);
        if (GetText(m_data.PicturePath) == path.substr(0, 256))
            return;
        SetText(m_data.PicturePath, path);
    }
    WriteRow();
}

int CChannel::GetHostDeviceUserID() const
{
    return m_device != nullptr ? m_device->GetUserID() : -1;
}

tagDeviceData CChannel::GetHostDeviceData() const
{
    return m_device != nullptr ? m_device->GetData() : tagDeviceData();
}

uint8_t CChannel::GetHostDeviceSupport() const
{
    return m_device != nullptr ? m_device->GetSupport() : 0;
}

std::string CChannel::GetHostDeviceIPAddr() const
{
    return m_device != nullptr ? m_device->GetLoginAddress() : std::string();
}

std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO> CChannel::GetHostDeviceNetDiskInfo() const
{
    return m_device != nullptr ? m_device->GetNetDisks()
                               : std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO>();
}

CHandle<CNVR> CChannel::GetNVR() const
{
    DOD_MutexGuard guard(m_nvrMutex);
    return m_nvr;
}

void CChannel::SetNVR(const CHandle<CNVR>& nvr)
{
    CHandle<CNVR> previous;
    bool hadNVR = false;
    uint32_t lsh = INVALID_LSH;
    {
        DOD_MutexGuard guard(m_nvrMutex);
        if (nvr == m_nvr)
            return;
        previous = m_nvr;
        hadNVR = !previous.Empty();
        m_nvr = nvr;
        try
        {
            if (!nvr.Empty())
                lsh = nvr->GetData().LSH;
        }
        catch (const CHandleException&)
        {
        }
        {
            std::unique_lock<DOD_SharedMutex> lock(m_lock);
            m_data.NVRLSH = lsh;
        }
        WriteRow();
    }
    // Registrations wait for notifications in progress on the links, which may be waiting for
    // m_nvrMutex in Update(): they are made with it released.
    UnregisterWith(previous.GetLink());
    if (lsh != INVALID_LSH)
        RegisterWith(nvr.GetLink());
    DOD_MutexGuard guard(m_nvrMutex);
    if (hadNVR)
        NotifyObservers(ChannelNVRUnlinked);
    if (lsh != INVALID_LSH)
        NotifyObservers(ChannelNVRLinked);
}

void CChannel::Update()
{
    DOD_MutexGuard guard(m_nvrMutex);
    if (m_nvr.Empty())
    {
        {
            std::unique_lock<DOD_SharedMutex> lock(m_lock);
            if (m_data.NVRLSH == INVALID_LSH)
                return;
            m_data.NVRLSH = INVALID_LSH;
        }
        WriteRow();
        NotifyObservers(ChannelNVRUnlinked);
        return;
    }
    try
    {
        if (m_nvr->GetState() == NVRNotice::NVRLoggedOut)
            NotifyObservers(ChannelNVRLoggedOut);
    }
    catch (const CHandleException&)
    {
    }
}

void CChannel::AddStream(CStream* stream)
{
    std::lock_guard<std::mutex> guard(m_streamMutex);
    m_streams.push_back(stream);
}

void CChannel::RemoveStream(CStream* stream)
{
    std::lock_guard<std::mutex> guard(m_streamMutex);
    auto found = std::find(m_streams.begin(), m_streams.end(), stream);
    if (found != m_streams.end())
        m_streams.erase(found);
}

bool CChannel::HasStreams() const
{
    std::lock_guard<std::mutex> guard(m_streamMutex);
    return !m_streams.empty();
}

bool CChannel::SetPTZSpeed(int speed)
{
    if (speed < 1 || speed > 7)
        return false;
    m_ptzSpeed = speed;
    return true;
}

std::string CChannel::GetPresetName(uint32_t presetNo) const
{
    DOD_MutexGuard guard(m_presetMutex);
    if (!IsPresetNumber(presetNo) || m_presets.empty())
        return std::string();
    return GetText(m_presets[presetNo - 1].Name);
}

void CChannel::GetPresetName(std::vector<std::string>& names) const
{
    DOD_MutexGuard guard(m_presetMutex);
    names.assign(kPresetCount, std::string());
    for (std::size_t i = 0; i < m_presets.size(); ++i)
        names[i] = GetText(m_presets[i].Name);
}

bool CChannel::CreateAllPresets(const std::string& name, uint32_t presetNo)
{
    std::vector<tagPresetData> presets(kPresetCount);
    const uint32_t channelLSH = GetLSH();
    CDbTransaction transaction;
    transaction.Begin();
    for (uint32_t i = 0; i < kPresetCount; ++i)
    {
        presets[i].ChannelLSH = channelLSH;
        presets[i].PresetNo = i + 1;
        if (i + 1 == presetNo)
            SetText(presets[i].Name, name);
        if (!CPresetDataProcess::InsertInto(presets[i]))
            return false;
    }
    if (!transaction.Commit())
        return false;
    m_presets.swap(presets);
    return true;
}

bool CChannel::SetPresetName(const std::string& name, uint32_t presetNo)
{
    if (!IsPresetNumber(presetNo))
        return false;
    DOD_MutexGuard guard(m_presetMutex);
    if (m_presets.empty())
        return CreateAllPresets(name, presetNo);
    tagPresetData& preset = m_presets[presetNo - 1];
    SetText(preset.Name, name);
    return preset.LSH == INVALID_LSH ? CPresetDataProcess::InsertInto(preset)
                                     : CPresetDataProcess::Update(preset);
}

bool CChannel::SetZeroState(float x, float y, bool fullScreen)
{
    if (!IsEnabled() || GetChannelType() != 2)
        return false;
    const std::lock_guard<std::mutex> zoomLock(m_zeroMutex);
    DEZ_ZERO_ZOOMCFG zoom;
    std::memset(&zoom, 0, sizeof zoom);
    const int userID = GetHostDeviceUserID();
    const int channelNo = static_cast<int>(GetChannelNo());
    if (!DEZ_GetDVRConfig(userID, DEZ_GET_ZERO_ZOOM, channelNo, &zoom, sizeof zoom, nullptr))
        return false;
    zoom.x = x;
    zoom.y = y;
    zoom.fullScreen = fullScreen ? 1 : 0;
    return DEZ_SetDVRConfig(userID, DEZ_SET_ZERO_ZOOM, channelNo, &zoom, sizeof zoom) != 0;
}

bool CChannel::GetZeroState(float& x, float& y, bool& fullScreen)
{
    if (!IsEnabled() || GetChannelType() != 2)
        return false;
    DEZ_ZERO_ZOOMCFG zoom;
    std::memset(&zoom, 0, sizeof zoom);
    if (!DEZ_GetDVRConfig(GetHostDeviceUserID(), DEZ_GET_ZERO_ZOOM, static_cast<int>(GetChannelNo()), &zoom,
                          sizeof zoom, nullptr))
        return false;
    x = zoom.x;
    y = zoom.y;
    // Only the flag SetZeroState writes decides: the byte after it tells something else.
    fullScreen = zoom.fullScreen == 1;
    return true;
}

} // namespace Dizid
