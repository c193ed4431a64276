// The device SDK calls of a remote stream, gathered in one table of functions, so that a test
// can put a scripted fake in the SDK's place.
//
// Thread-safety: PlaySdk() may be called from any thread.  InstallPlaySdk is for tests: it
// must not run while a remote stream is open.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{

// One member per SDK call, with the call's own signature.
struct tagPlaySdk
{
    decltype(&DEZ_PlayBackByTime) playBackByTime;
    decltype(&DEZ_PlayBackByTime_PCNVR) playBackByTimePcNvr;
    decltype(&DEZ_PlayBackByName) playBackByName;
    decltype(&DEZ_SetPlayDataCallBack) setPlayDataCallBack;
    decltype(&DEZ_PlayBackControl) playBackControl;
    decltype(&DEZ_PlayBackControl_V40) playBackControlV40;
    decltype(&DEZ_StopPlayBack) stopPlayBack;
    decltype(&DEZ_GetLastError) getLastError;
    decltype(&DEZ_GetErrorMsg) getErrorMsg;
};

// The SDK's own calls.
const tagPlaySdk& DevicePlaySdk();
// The table in use: the SDK's own calls unless a test installed another.
const tagPlaySdk& PlaySdk();
// Puts calls in place of the SDK's (null: the SDK's own again) and returns the table it
// replaces.  The table must outlive its use.
const tagPlaySdk* InstallPlaySdk(const tagPlaySdk* calls);

} // namespace Dizid
