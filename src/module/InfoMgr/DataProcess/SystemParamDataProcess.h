// TCfg_SystemParam: the factory settings row (ConfigType 0, which carries the
// database version) and the user's row (ConfigType 1).
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagSystemParamData
{
    enum PicQualityType : int32_t
    {
    };
    enum PlaybackPriorities : int32_t
    {
    };
    enum ConfigTypes : int32_t
    {
        FactoryConfig = 0,
        CustomizeConfig = 1,
    };
    enum DisplayScales : int32_t
    {
    };
    enum COMJoysticks : int32_t
    {
    };

    uint32_t TVWallCycleTime = INVALID_LSH;
    uint32_t LogRetentionTime = INVALID_LSH;
    PicQualityType PictureQuality = PicQualityType(0);
    PlaybackPriorities PlaybackPriority = PlaybackPriorities(0);
    bool IsEnableToolBar = false;
    bool IsAutoStart = false;
    bool IsAutoLogin = false;
    char VideoFile[257] = {};
    char CaptureFile[257] = {};
    char DeviceConfigFile[257] = {};
    char MotionSoundFile[257] = {};
    char VideoAbnormalSoundFile[257] = {};
    char AlarmInputSoundFile[257] = {};
    char DeviceAbnormalSoundFile[257] = {};
    ConfigTypes ConfigType = FactoryConfig;
    int32_t DatabaseVersion = 0;
    PicQualityType NetworkPerformance = PicQualityType(0);
    PicQualityType PlayPerformance = PicQualityType(0);
    DisplayScales DisplayScale = DisplayScales(0);
    bool IsAutoSyncTime = false;
    char SyncTime[9] = "00:00:00";
    bool IsResumePreview = false;
    uint32_t InstantPlaybackTime = 0;
    COMJoysticks COMJoystick = COMJoysticks(0);
};

class CSystemParamDataProcess
{
public:
    // The row of that kind; without one: false and every byte of the record zero.
    static bool Select(tagSystemParamData& record, int configType);
    // Writes the record as the user's row (kind 1), inserting it when missing.
    static bool UpdateCustomize(const tagSystemParamData& record);
    static bool DeleteCustomize();
};

} // namespace Dizid
