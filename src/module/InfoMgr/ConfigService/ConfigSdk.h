// The device SDK calls that the configuration services make, gathered in one table
// of functions, so that a test can put a recording fake in the SDK's place.
//
// Thread-safety: ConfigSdk() may be called from any thread.  InstallConfigSdk is
// for tests: it must not run while a service call is in progress.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{
struct tagConfigSdk
{
    DEZ_BOOL (*getDVRConfig)
    (int userID, unsigned int command, int channel, void* buffer, unsigned int bufferSize,
     unsigned int* bytesReturned);
    DEZ_BOOL (*setDVRConfig)
    (int userID, unsigned int command, int channel, const void* buffer, unsigned int bufferSize);
    DEZ_BOOL (*getDeviceConfig)
    (int userID, unsigned int command, unsigned int count, const void* condition, unsigned int conditionSize,
     unsigned int* statusList, void* output, unsigned int outputSize);
    DEZ_BOOL (*remoteControl)(int userID, unsigned int command, const void* input, unsigned int inputSize);
    DEZ_BOOL (*getDeviceAbility)
    (int userID, unsigned int ability, const char* input, unsigned int inputSize, char* output,
     unsigned int outputSize);
    DEZ_BOOL (*getDVRWorkState)(int userID, DEZ_WORKSTATE_V30* workState);
    DEZ_BOOL (*getPDList)(int userID, tagDEZ_PHY_DISK_LIST* list);
    DEZ_BOOL (*getArrayList)(int userID, tagDEZ_ARRAY_LIST* list);
    DEZ_BOOL (*getVDList)(int userID, tagDEZ_VD_LIST* list);
    DEZ_BOOL (*getArraySpaceAlloc)(int userID, unsigned int array, tagDEZ_ARRAY_SPACE_ALLOC_INFO* info);
    DEZ_BOOL (*getIPCProtoList)(int userID, tagDEZ_IPC_PROTO_LIST* list);
    DEZ_BOOL (*getUpnpNatState)(int userID, DEZ_UPNP_NAT_STATE* state);
    DEZ_BOOL (*getAtmProtocol)(int userID, tagDEZ_ATM_PROTOCOL* protocols);
    DEZ_BOOL (*getAtmFrameFormat)(int userID, int channel, tagDEZ_ATM_FRAMEFORMAT_V30* format);
    DEZ_BOOL (*setAtmFrameFormat)(int userID, int channel, const tagDEZ_ATM_FRAMEFORMAT_V30* format);
    DEZ_BOOL (*getRtspConfig)(int userID, unsigned int command, DEZ_RTSPCFG* config, unsigned int size);
    DEZ_BOOL (*setRtspConfig)(int userID, unsigned int command, const DEZ_RTSPCFG* config, unsigned int size);
    DEZ_BOOL (*getScaleCfg)(int userID, DEZ_SCALECFG* scale);
    DEZ_BOOL (*setScaleCfg)(int userID, const DEZ_SCALECFG* scale);
    DEZ_BOOL (*getPTZProtocol)(int userID, DEZ_PTZCFG* protocols);
    DEZ_BOOL (*getPTZProtocolEx)(int userID, int channel, DEZ_PTZCFG* protocols);
    DEZ_BOOL (*getVideoEffect)
    (int userID, int channel, unsigned int* brightness, unsigned int* contrast, unsigned int* saturation,
     unsigned int* hue);
    DEZ_BOOL (*setVideoEffect)
    (int userID, int channel, unsigned int brightness, unsigned int contrast, unsigned int saturation,
     unsigned int hue);
    DEZ_BOOL (*clientGetVideoEffect)
    (int realHandle, unsigned int* brightness, unsigned int* contrast, unsigned int* saturation,
     unsigned int* hue);
    DEZ_BOOL (*clientSetVideoEffect)
    (int realHandle, unsigned int brightness, unsigned int contrast, unsigned int saturation,
     unsigned int hue);
    DEZ_BOOL (*rebootDVR)(int userID);
    DEZ_BOOL (*restoreConfig)(int userID);
    unsigned int (*getLastError)();
};

// The table in use: the SDK's own functions unless a test installed another.
const tagConfigSdk& ConfigSdk();
// Puts calls in place of the SDK's (null: the SDK's own again) and returns the table
// it replaces.  The table must outlive its use.
const tagConfigSdk* InstallConfigSdk(const tagConfigSdk* calls);
} // namespace Dizid
