// The device SDK calls that the searches make, gathered in one table of functions, so that
// a test can put a scripted fake in the SDK's place.
//
// Thread-safety: SearchSdk() may be called from any thread.  InstallSearchSdk is for tests
// and benchmarks: it must not run while a search is in progress.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{

// One member per SDK call, with the call's own signature.
struct tagSearchSdk
{
    decltype(&DEZ_FindFile_V30) findFile;
    decltype(&DEZ_FindNextFile_V30) findNextFile;
    decltype(&DEZ_FindClose_V30) findClose;
    decltype(&DEZ_FindFile_PCNVR) findFilePcNvr;
    decltype(&DEZ_FindNextFile_PCNVR) findNextFilePcNvr;
    decltype(&DEZ_FindClose_PCNVR) findClosePcNvr;
    decltype(&DEZ_FindRecordLabel) findRecordLabel;
    decltype(&DEZ_FindNextLabel) findNextLabel;
    decltype(&DEZ_StopFindLabel) stopFindLabel;
    decltype(&DEZ_InsertRecordLabel) insertRecordLabel;
    decltype(&DEZ_ModifyRecordLabel) modifyRecordLabel;
    decltype(&DEZ_DelRecordLabel) delRecordLabel;
    decltype(&DEZ_SmartSearch) smartSearch;
    decltype(&DEZ_SearchNextInfo) searchNextInfo;
    decltype(&DEZ_StopSearch) stopSearch;
    decltype(&DEZ_FindFileByEvent) findFileByEvent;
    decltype(&DEZ_FindNextEvent) findNextEvent;
    decltype(&DEZ_FindPicture) findPicture;
    decltype(&DEZ_FindNextPicture) findNextPicture;
    decltype(&DEZ_CloseFindPicture) closeFindPicture;
    decltype(&DEZ_GetPicture_V30) getPicture;
    decltype(&DEZ_GetLastError) getLastError;
};

// The SDK's own calls.
const tagSearchSdk& DeviceSearchSdk();
// The table in use: the SDK's own calls unless a test installed another.
const tagSearchSdk& SearchSdk();
// Puts calls in place of the SDK's (null: the SDK's own again) and returns the table it
// replaces.  The table must outlive its use.
const tagSearchSdk* InstallSearchSdk(const tagSearchSdk* calls);

} // namespace Dizid
