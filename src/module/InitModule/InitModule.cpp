#include "module/InitModule/InitModule.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/Audio/VoiceIntercom.h"

#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "module/InfoMgr/DataProcess/PasswordStorageMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SessionCloser.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/InitModule/ModelPermissionTargets.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/ModelWorkStateLinks.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/DebugConfig/DebugConfig.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utility.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/StreamLink/StreamLink.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace Dizid
{

namespace
{

enum class CoreState
{
    NotInitialised, // at process start, and after a failed InitModule
    Initialised,
    ShutDown, // UninitModule ran; the core does not start again in this process
};

// Both are used on the application's main thread only.
CoreState s_coreState = CoreState::NotInitialised;
CoreStepSink s_stepSink = nullptr;

template <typename T>
T& Manager()
{
    return *CSingleton<T>::Instance();
}

const CModelPermissionTargets& PermissionTargets()
{
    static const CModelPermissionTargets s_targets;
    return s_targets;
}

void StartUsers()
{
    Manager<CUserMgr>().InitUserMgr();
    Manager<CUserMgr>().SetPermissionTargets(&PermissionTargets());
}

void StopUsers()
{
    Manager<CUserMgr>().UninitUserMgr();
    Manager<CUserMgr>().SetPermissionTargets(nullptr);
}

void StartLocalLog()
{
    Manager<CLocalLogMgr>().InitLocalLogMgr();
    Manager<CLocalLogMgr>().SetAlarmLogScope(&Manager<CGroupMgr>());
}

void StopLocalLog()
{
    Manager<CLocalLogMgr>().UninitLocalLogMgr();
    Manager<CLocalLogMgr>().SetAlarmLogScope(nullptr);
}

void StartAlarms()
{
    Manager<CAlarmMgr>().InitAlarmMgr(InfoModelAlarmSources(), InfoModelAlarmSources());
}

const CModelWorkStateLinks& WorkStateLinks()
{
    static const CModelWorkStateLinks s_links;
    return s_links;
}

// The live view's state saved at the last exit is read before the main window restores it, and
// the state its page leaves is saved at shut-down.
void StartWorkStates()
{
    Manager<CWorkStateMgr>().SetLinks(&WorkStateLinks());
    Manager<CWorkStateMgr>().InitWorkStateMgr();
}

void StopWorkStates()
{
    Manager<CWorkStateMgr>().UninitWorkStateMgr();
    Manager<CWorkStateMgr>().SetLinks(nullptr);
}

struct tagCoreStep
{
    const char* name;
    void (*start)();
    void (*stop)();
};

// The managers in start order; the shut-down runs the list backwards.  The order follows the
// references between stored objects: channels name their NVR, cameras their channel and their
// stream media server, maps their group; the users' grants and the alarm-log search read the
// groups; the settings come before the users and the log writer that read them.
const tagCoreStep kSteps[] = {
    {"NVRMgr", [] { Manager<CNVRMgr>().InitNVRMgr(); }, [] { Manager<CNVRMgr>().UninitNVRMgr(); }},
    {"DeviceMgr", [] { Manager<CDeviceMgr>().InitDeviceMgr(); },
     [] { Manager<CDeviceMgr>().UninitDeviceMgr(); }},
    {"SMSMgr", [] { Manager<CSMSMgr>().InitSMSMgr(); }, [] { Manager<CSMSMgr>().UninitSMSMgr(); }},
    {"GroupMgr", [] { Manager<CGroupMgr>().InitGroupMgr(); }, [] { Manager<CGroupMgr>().UninitGroupMgr(); }},
    {"EmapMgr", [] { Manager<CEmapMgr>().InitEmapMgr(); }, [] { Manager<CEmapMgr>().UninitEmapMgr(); }},
    {"SystemCfgMgr", [] { Manager<CSystemCfgMgr>().InitSystemMgr(); },
     [] { Manager<CSystemCfgMgr>().UninitSystemMgr(); }},
    {"UserMgr", StartUsers, StopUsers},
    {"LocalLogMgr", StartLocalLog, StopLocalLog},
    // Alarm reception arms the loaded devices and NVRs and asks the groups which channels a camera
    // shows, so it comes after them.
    {"AlarmMgr", StartAlarms, [] { Manager<CAlarmMgr>().UninitAlarmMgr(); }},
    {"ExceptionMgr", [] { Manager<CExceptionMgr>().InitExceptionMgr(); },
     [] { Manager<CExceptionMgr>().UninitExceptionMgr(); }},
    // The live view's work states read the groups and the settings' database.
    {"WorkStateMgr", StartWorkStates, StopWorkStates},
    // The time synchronisation reads the loaded settings and sets the loaded devices' clocks.
    {"SyncTimeMgr", [] { Manager<CSyncTimeMgr>().InitSyncTimeMgr(); },
     [] { Manager<CSyncTimeMgr>().UninitSyncTimeMgr(); }},
};

void TellStep(const char* name, bool starting)
{
    if (s_stepSink != nullptr)
        s_stepSink(name, starting);
}

// libavformat's lines (the stream client has masked every address in them) in our log.
void StreamClientLogLine(int level, const char* line)
{
    if (level <= VTLS_LOG_WARNING)
        DIZID_LOG_ERR("[qa][libStreamLink]%s", line);
    else if (level == VTLS_LOG_INFO)
        DIZID_LOG_INF("[qa][libStreamLink]%s", line);
}

void StartLibraries(int sdkLogLevel)
{
    if (!DEZ_Init())
        throw std::logic_error("Inital netsdk failed!");
    if (InitStreamClientLib() == -1)
        throw std::logic_error("Initial stream clinet failed!");
    VTLS_SetLogCallback(&StreamClientLogLine);
    const std::string sdkLogDir = GetCurExeDir() + "log/dudizavu/";
    MakeFullPathDir(sdkLogDir.c_str());
    DEZ_SetLogToFile(sdkLogLevel, sdkLogDir.c_str(), DEZ_TRUE);
}

// The program needs a SQLite built thread-safe (one connection serves every thread); the log
// records whether this one is.
void LogSqliteFacts()
{
    DOD_OutputDebug("[qa] sqlite3 lib version = %s", sqlite3_libversion());
    DIZID_LOG_INF("[qa] sqlite3 lib version = %s", sqlite3_libversion());
    DOD_OutputDebug("[qa] sqlite3 lib version number = %d", sqlite3_libversion_number());
    DIZID_LOG_INF("[qa] sqlite3 lib version number = %d", sqlite3_libversion_number());
    const char* const threadsafe =
        "[qa] The following information is very important: SQLITE_THREADSAFE = %d, if "
        "the value is not equal to 1, the client will have disastrous consequences!";
    DOD_OutputDebug(threadsafe, sqlite3_threadsafe());
    DIZID_LOG_INF(threadsafe, sqlite3_threadsafe());
}

// The device SDK's connect time-out by the network performance setting; other values leave the
// SDK's default.
void SetConnectTimeout()
{
    tagSystemParamData settings;
    if (!Manager<CSystemCfgMgr>().GetSystemParam(settings))
        return;
    switch (static_cast<int>(settings.NetworkPerformance))
    {
    case 0:
        DEZ_SetConnectTime(3000, 0);
        break;
    case 1:
        DEZ_SetConnectTime(15000, 0);
        break;
    case 2:
        DEZ_SetConnectTime(30000, 0);
        break;
    default:
        break;
    }
}

// Remote setting opens the device dialogs through the panel: without a start every opening
// fails with "not started".
void StartRemoteConfig(int language)
{
    tagSystemParamData settings;
    std::string folder;
    if (Manager<CSystemCfgMgr>().GetSystemParam(settings))
        folder.assign(settings.DeviceConfigFile,
                      strnlen(settings.DeviceConfigFile, sizeof settings.DeviceConfigFile));
    CSingleton<CRemoteConfigMgr>::Instance()->InitRemoteConfig(language, folder);
}

} // namespace

void SetCoreStepSink(CoreStepSink sink)
{
    s_stepSink = sink;
}

void InitModule(int sdkLogLevel, int language)
{
    if (s_coreState != CoreState::NotInitialised)
        return;
    CSingleton<CDebugConfig>::Instance();
    CSingleton<CPasswordStorageMgr>::Instance();
    StartLibraries(sdkLogLevel);
    LogSqliteFacts();
    // Before the first manager loads, so that every sink the program adds later finds it.
    CSingleton<CErrorImplMgr>::Instance();
    // Singletons die in the reverse order of their first use.  Devices and the exception manager
    // reach the talk manager while they are destroyed, so it is asked for before any of them.
    CSingleton<CVoiceIntercom>::Instance();
    // Devices and NVRs hand their sessions to it while they are destroyed.
    CSingleton<CSessionCloser>::Instance();
    for (const tagCoreStep& step : kSteps)
    {
        TellStep(step.name, true);
        step.start();
    }
    SetConnectTimeout();
    StartRemoteConfig(language);
    s_coreState = CoreState::Initialised;
}

void UninitModule()
{
    if (s_coreState != CoreState::Initialised)
        return;
    s_coreState = CoreState::ShutDown;
    CSingleton<CRemoteConfigMgr>::Instance()->UninitRemoteConfig();
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step)
    {
        TellStep(step->name, false);
        step->stop();
    }
    VTLS_SetLogCallback(nullptr);
    FiniStreamClientLib();
    // Device sessions still closing: each log-out is bounded by the SDK's time-out.
    CSingleton<CSessionCloser>::Instance()->Drain();
    DEZ_Cleanup();
}

} // namespace Dizid
