#include "ui/configkit/DeviceRecords.h"

#include "platform/Dudizavu/Dudizavu.h"

tagConfigSdk tagConfigSdk::Device()
{
    tagConfigSdk sdk;
    sdk.get = [](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                 unsigned int* returned)
    { return DEZ_GetDVRConfig(user, command, channel, buffer, size, returned) != 0; };
    sdk.set = [](int user, unsigned int command, int channel, const void* buffer, unsigned int size)
    { return DEZ_SetDVRConfig(user, command, channel, buffer, size) != 0; };
    sdk.lastError = [] { return DEZ_GetLastError(); };
    return sdk;
}

namespace qDizid
{
namespace ConfigKit
{

RecordRead DeviceReader(const tagConfigSdk& sdk, int user)
{
    return [sdk, user](const tagRecordKey& key, void* bytes, size_t size)
    {
        unsigned int returned = 0;
        if (sdk.get(user, key.getCommand, key.channel, bytes, static_cast<unsigned int>(size), &returned))
            return tagCallResult{true, 0};
        return tagCallResult{false, sdk.lastError()};
    };
}

RecordWrite DeviceWriter(const tagConfigSdk& sdk, int user)
{
    return [sdk, user](const tagRecordKey& key, const void* bytes, size_t size)
    {
        if (sdk.set(user, key.setCommand, key.channel, bytes, static_cast<unsigned int>(size)))
            return tagCallResult{true, 0};
        return tagCallResult{false, sdk.lastError()};
    };
}

RecordRead DeviceReader(const tagConfigSdk& sdk, const CDeviceLogin& login)
{
    return [sdk, login](const tagRecordKey& key, void* bytes, size_t size)
    {
        const int user = login.Id();
        if (user < 0)
            return tagCallResult{false, DEZ_ERR_USER_ID};
        return DeviceReader(sdk, user)(key, bytes, size);
    };
}

RecordWrite DeviceWriter(const tagConfigSdk& sdk, const CDeviceLogin& login)
{
    return [sdk, login](const tagRecordKey& key, const void* bytes, size_t size)
    {
        const int user = login.Id();
        if (user < 0)
            return tagCallResult{false, DEZ_ERR_USER_ID};
        return DeviceWriter(sdk, user)(key, bytes, size);
    };
}

} // namespace ConfigKit
} // namespace qDizid
