// The device SDK calls that the configuration services make, gathered in one table
// of functions, so that a test can put a recording fake in the SDK's place.
//
// Thread-safety: ConfigSdk() may be called from any thread.  InstallConfigSdk is
// for tests: it must not run while a service call is in progress.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{
// One member per SDK call, with the call's own signature.
struct tagConfigSdk
{
    decltype(&DEZ_GetDVRConfig) getDVRConfig;
    decltype(&DEZ_SetDVRConfig) setDVRConfig;
    decltype(&DEZ_GetDeviceConfig) getDeviceConfig;
    decltype(&DEZ_RemoteControl) remoteControl;
    decltype(&DEZ_GetDeviceAbility) getDeviceAbility;
    decltype(&DEZ_GetDVRWorkState_V30) getDVRWorkState;
    decltype(&DEZ_GetPDList) getPDList;
    decltype(&DEZ_GetArrayList) getArrayList;
    decltype(&DEZ_GetVDList) getVDList;
    decltype(&DEZ_GetArraySpaceAlloc) getArraySpaceAlloc;
    decltype(&DEZ_GetIPCProtoList) getIPCProtoList;
    decltype(&DEZ_GetUpnpNatState) getUpnpNatState;
    decltype(&DEZ_GetAtmProtocol) getAtmProtocol;
    decltype(&DEZ_GetAtmFrameFormat_V30) getAtmFrameFormat;
    decltype(&DEZ_SetAtmFrameFormat_V30) setAtmFrameFormat;
    decltype(&DEZ_GetRtspConfig) getRtspConfig;
    decltype(&DEZ_SetRtspConfig) setRtspConfig;
    decltype(&DEZ_GetScaleCFG_V30) getScaleCfg;
    decltype(&DEZ_SetScaleCFG_V30) setScaleCfg;
    decltype(&DEZ_GetPTZProtocol) getPTZProtocol;
    decltype(&DEZ_GetPTZProtocol_Ex) getPTZProtocolEx;
    decltype(&DEZ_GetVideoEffect) getVideoEffect;
    decltype(&DEZ_SetVideoEffect) setVideoEffect;
    decltype(&DEZ_ClientGetVideoEffect) clientGetVideoEffect;
    decltype(&DEZ_ClientSetVideoEffect) clientSetVideoEffect;
    decltype(&DEZ_RebootDVR) rebootDVR;
    decltype(&DEZ_RestoreConfig) restoreConfig;
    decltype(&DEZ_GetLastError) getLastError;
};

// The table in use: the SDK's own functions unless a test installed another.
const tagConfigSdk& ConfigSdk();
// Puts calls in place of the SDK's (null: the SDK's own again) and returns the table
// it replaces.  The table must outlive its use.
const tagConfigSdk* InstallConfigSdk(const tagConfigSdk* calls);
} // namespace Dizid
