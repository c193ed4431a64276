#include "module/Playback/Private/SearchSdk.h"

#include <atomic>

namespace Dizid
{

namespace
{
constexpr tagSearchSdk kDeviceSdk = {
    DEZ_FindFile_V30,       DEZ_FindNextFile_V30,  DEZ_FindClose_V30,     DEZ_FindFile_PCNVR,
    DEZ_FindNextFile_PCNVR, DEZ_FindClose_PCNVR,   DEZ_FindRecordLabel,   DEZ_FindNextLabel,
    DEZ_StopFindLabel,      DEZ_InsertRecordLabel, DEZ_ModifyRecordLabel, DEZ_DelRecordLabel,
    DEZ_SmartSearch,        DEZ_SearchNextInfo,    DEZ_StopSearch,        DEZ_FindFileByEvent,
    DEZ_FindNextEvent,      DEZ_FindPicture,       DEZ_FindNextPicture,   DEZ_CloseFindPicture,
    DEZ_GetPicture_V30,     DEZ_GetLastError,
};

std::atomic<const tagSearchSdk*> g_installed{&kDeviceSdk};
} // namespace

const tagSearchSdk& DeviceSearchSdk()
{
    return kDeviceSdk;
}

const tagSearchSdk& SearchSdk()
{
    return *g_installed.load();
}

const tagSearchSdk* InstallSearchSdk(const tagSearchSdk* calls)
{
    return g_installed.exchange(calls != nullptr ? calls : &kDeviceSdk);
}

} // namespace Dizid
