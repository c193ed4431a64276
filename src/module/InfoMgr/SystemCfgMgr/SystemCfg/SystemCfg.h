// The client's own settings: the row of TCfg_SystemParam held in memory with a
// changed mark, written back on Save() or when the object is destroyed.
//
// Threads: the options page changes the settings on the UI thread while the stream
// engines, the local log and the catalogue read them on their own threads.  Every
// member takes the object's lock, so GetData() always returns a consistent copy
// (never half of a path or of a save).  Save() and ResetDefault() hold the lock
// while they write, so a reader waits for one statement at most.
// Errors: no operation sets an error code; database failures go the way of the
// table layer (false when an error sink took them, CError otherwise).
#pragma once

#include <mutex>
#include <string>

#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"
#include "module/Public/BaseErrorCode.h"

namespace Dizid
{

class CSystemCfg : public CBaseErrorCode
{
public:
    // isDefault: the record is the factory row, not yet saved as the user's row.
    CSystemCfg(const tagSystemParamData& record, bool isDefault);
    // Saves a pending change; a failure here is logged, never thrown.
    ~CSystemCfg();
    CSystemCfg(const CSystemCfg&) = delete;
    CSystemCfg& operator=(const CSystemCfg&) = delete;

    // A consistent copy of the settings.
    tagSystemParamData GetData() const;

    bool IsModified() const;
    bool IsDefault() const;
    // Set by the setters of these values until the next Save() or ResetDefault(); the
    // options page reads them before saving to tell the user what needs a restart.
    bool IsVideoFileChanged() const;
    bool IsPlayPerformanceChanged() const;
    bool IsNetworkPerformanceChanged() const;

    // Each setter stores only a different value, and only then marks the settings changed.
    void SetTVWallCycleTime(uint32_t seconds);
    void SetLogRetentionTime(uint32_t days);
    void SetPicQuality(tagSystemParamData::PicQualityType quality);
    void SetNetworkPerformance(tagSystemParamData::PicQualityType level);
    void SetPlayPerformance(tagSystemParamData::PicQualityType level);
    void SetDisplayScale(tagSystemParamData::DisplayScales scale);
    void SetPlaybackPriority(tagSystemParamData::PlaybackPriorities priority);
    void SetIsEnableToolBar(bool on);
    void SetIsAutoStart(bool on);
    void SetIsAutoLogin(bool on);
    void SetIsAutoSyncTime(bool on);
    void SetIsResumePreview(bool on);
    void SetInstantPlaybackTime(uint32_t seconds);
    void SetCOMJoystick(tagSystemParamData::COMJoysticks joystick);
    // False and nothing changed for a text that is no time of day "h:m:s".
    bool SetSyncTime(const std::string& time);
    // False and nothing changed for an empty path.
    bool SetVideoFile(const std::string& path);
    bool SetCaptureFile(const std::string& path);
    bool SetDeviceConfigFile(const std::string& path);
    bool SetMotionSoundFile(const std::string& path);
    bool SetVideoAbnormalSoundFile(const std::string& path);
    bool SetAlarmInputSoundFile(const std::string& path);
    bool SetDeviceAbnormalSoundFile(const std::string& path);

    // Writes a pending change as the user's row and clears the changed marks; true
    // also when there was nothing to write.  A failed write keeps the marks.
    bool Save();
    // Writes record as the user's row and only then takes it as the settings (clearing the
    // changed marks); false, and nothing changed in memory, when the write failed.  For the
    // options page, which edits a copy of its own.
    bool SaveRecord(const tagSystemParamData& record);
    // Deletes the user's row and takes the factory row again, dropping pending
    // changes.  False, and nothing changed in memory, when a statement failed or the
    // factory row is missing.
    bool ResetDefault();

private:
    template <class T>
    void SetValue(T& field, T value, bool* changeFlag = nullptr);
    template <size_t N>
    bool SetPath(char (&field)[N], const std::string& path, bool* changeFlag = nullptr);
    bool SaveLocked();
    void ClearChangeFlags();

    mutable std::mutex m_mutex;
    tagSystemParamData m_data;
    bool m_bModified = false;
    bool m_bIsDefault;
    bool m_bVideoFileChanged = false;
    bool m_bPlayPerformanceChanged = false;
    bool m_bNetworkPerformanceChanged = false;
};

} // namespace Dizid
