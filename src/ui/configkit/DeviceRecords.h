// Record calls to a logged-in device: the SDK's DEZ_GetDVRConfig / DEZ_SetDVRConfig by default,
// any stand-in with the same signatures in tests.  The error of a failed call is read at once on
// the calling thread, where the SDK keeps it.
#pragma once

#include "ui/configkit/DeviceLogin.h"
#include "ui/configkit/RecordSet.h"

struct tagConfigSdk
{
    std::function<bool(int user, unsigned int command, int channel, void* buffer, unsigned int size,
                       unsigned int* returned)>
        get;
    std::function<bool(int user, unsigned int command, int channel, const void* buffer, unsigned int size)>
        set;
    std::function<unsigned int()> lastError;

    // The SDK's own calls.
    static tagConfigSdk Device();
};

namespace qDizid
{
namespace ConfigKit
{
RecordRead DeviceReader(const tagConfigSdk& sdk, int user);
RecordWrite DeviceWriter(const tagConfigSdk& sdk, int user);
// The same with the device's current log-in, taken at each call; while the device is away a call
// fails with DEZ_ERR_USER_ID and the SDK is not asked.
RecordRead DeviceReader(const tagConfigSdk& sdk, const CDeviceLogin& login);
RecordWrite DeviceWriter(const tagConfigSdk& sdk, const CDeviceLogin& login);
} // namespace ConfigKit
} // namespace qDizid
