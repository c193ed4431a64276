#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/Utility.h"

namespace Dizid
{

namespace
{

// The part of a text that a field of N bytes keeps.
template <size_t N>
std::string Kept(const std::string& text)
{
    return text.substr(0, N - 1);
}

} // namespace

CSystemCfg::CSystemCfg(const tagSystemParamData& record, bool isDefault)
    : m_data(record), m_bIsDefault(isDefault)
{
}

CSystemCfg::~CSystemCfg()
{
    try
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!SaveLocked())
        {
            DIZID_LOG_ERR("[qa][CSystemCfg::~CSystemCfg]Pending settings could not be saved");
        }
    }
    catch (const CError& error)
    {
        DIZID_LOG_ERR("[qa][CSystemCfg::~CSystemCfg]Pending settings could not be saved: [%d] %s",
                      error.GetErrorLevel2(), error.GetErrorMsg().c_str());
    }
}

tagSystemParamData CSystemCfg::GetData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
}

bool CSystemCfg::IsModified() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bModified;
}

bool CSystemCfg::IsDefault() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bIsDefault;
}

bool CSystemCfg::IsVideoFileChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bVideoFileChanged;
}

bool CSystemCfg::IsPlayPerformanceChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bPlayPerformanceChanged;
}

bool CSystemCfg::IsNetworkPerformanceChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bNetworkPerformanceChanged;
}

template <class T>
void CSystemCfg::SetValue(T& field, T value, bool* changeFlag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (field == value)
    {
        return;
    }
    field = value;
    m_bModified = true;
    if (changeFlag != nullptr)
    {
        *changeFlag = true;
    }
}

template <size_t N>
bool CSystemCfg::SetPath(char (&field)[N], const std::string& path, bool* changeFlag)
{
    if (path.empty())
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (GetText(field) == Kept<N>(path))
    {
        return true;
    }
    SetText(field, path);
    m_bModified = true;
    if (changeFlag != nullptr)
    {
        *changeFlag = true;
    }
    return true;
}

void CSystemCfg::SetTVWallCycleTime(uint32_t seconds)
{
    SetValue(m_data.TVWallCycleTime, seconds);
}

void CSystemCfg::SetLogRetentionTime(uint32_t days)
{
    SetValue(m_data.LogRetentionTime, days);
}

void CSystemCfg::SetPicQuality(tagSystemParamData::PicQualityType quality)
{
    SetValue(m_data.PictureQuality, quality);
}

void CSystemCfg::SetNetworkPerformance(tagSystemParamData::PicQualityType level)
{
    SetValue(m_data.NetworkPerformance, level, &m_bNetworkPerformanceChanged);
}

void CSystemCfg::SetPlayPerformance(tagSystemParamData::PicQualityType level)
{
    SetValue(m_data.PlayPerformance, level, &m_bPlayPerformanceChanged);
}

void CSystemCfg::SetDisplayScale(tagSystemParamData::DisplayScales scale)
{
    SetValue(m_data.DisplayScale, scale);
}

void CSystemCfg::SetPlaybackPriority(tagSystemParamData::PlaybackPriorities priority)
{
    SetValue(m_data.PlaybackPriority, priority);
}

void CSystemCfg::SetIsEnableToolBar(bool on)
{
    SetValue(m_data.IsEnableToolBar, on);
}

void CSystemCfg::SetIsAutoStart(bool on)
{
    SetValue(m_data.IsAutoStart, on);
}

void CSystemCfg::SetIsAutoLogin(bool on)
{
    SetValue(m_data.IsAutoLogin, on);
}

void CSystemCfg::SetIsAutoSyncTime(bool on)
{
    SetValue(m_data.IsAutoSyncTime, on);
}

void CSystemCfg::SetIsResumePreview(bool on)
{
    SetValue(m_data.IsResumePreview, on);
}

void CSystemCfg::SetInstantPlaybackTime(uint32_t seconds)
{
    SetValue(m_data.InstantPlaybackTime, seconds);
}

void CSystemCfg::SetCOMJoystick(tagSystemParamData::COMJoysticks joystick)
{
    SetValue(m_data.COMJoystick, joystick);
}

bool CSystemCfg::SetSyncTime(const std::string& time)
{
    if (!IsStrTimeValid(time.c_str()))
    {
        return false;
    }
    return SetPath(m_data.SyncTime, time);
}

bool CSystemCfg::SetVideoFile(const std::string& path)
{
    return SetPath(m_data.VideoFile, path, &m_bVideoFileChanged);
}

bool CSystemCfg::SetCaptureFile(const std::string& path)
{
    return SetPath(m_data.CaptureFile, path);
}

bool CSystemCfg::SetDeviceConfigFile(const std::string& path)
{
    return SetPath(m_data.DeviceConfigFile, path);
}

bool CSystemCfg::SetMotionSoundFile(const std::string& path)
{
    return SetPath(m_data.MotionSoundFile, path);
}

bool CSystemCfg::SetVideoAbnormalSoundFile(const std::string& path)
{
    return SetPath(m_data.VideoAbnormalSoundFile, path);
}

bool CSystemCfg::SetAlarmInputSoundFile(const std::string& path)
{
    return SetPath(m_data.AlarmInputSoundFile, path);
}

bool CSystemCfg::SetDeviceAbnormalSoundFile(const std::string& path)
{
    return SetPath(m_data.DeviceAbnormalSoundFile, path);
}

bool CSystemCfg::Save()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return SaveLocked();
}

bool CSystemCfg::SaveLocked()
{
    if (!m_bModified)
    {
        return true;
    }
    tagSystemParamData row = m_data;
    row.ConfigType = tagSystemParamData::CustomizeConfig;
    if (!CSystemParamDataProcess::UpdateCustomize(row))
    {
        return false;
    }
    m_data.ConfigType = tagSystemParamData::CustomizeConfig;
    m_bModified = false;
    m_bIsDefault = false;
    ClearChangeFlags();
    return true;
}

bool CSystemCfg::SaveRecord(const tagSystemParamData& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    tagSystemParamData row = record;
    row.ConfigType = tagSystemParamData::CustomizeConfig;
    if (!CSystemParamDataProcess::UpdateCustomize(row))
    {
        return false;
    }
    m_data = row;
    m_bModified = false;
    m_bIsDefault = false;
    ClearChangeFlags();
    return true;
}

bool CSystemCfg::ResetDefault()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    tagSystemParamData factory;
    if (!CSystemParamDataProcess::DeleteCustomize() ||
        !CSystemParamDataProcess::Select(factory, tagSystemParamData::FactoryConfig))
    {
        return false;
    }
    m_data = factory;
    m_bIsDefault = true;
    m_bModified = false;
    ClearChangeFlags();
    return true;
}

void CSystemCfg::ClearChangeFlags()
{
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
}

} // namespace Dizid
