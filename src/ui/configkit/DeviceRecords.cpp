#include "ui/configkit/DeviceRecords.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <chrono>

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

namespace
{
// How long a call refused for a dropped session waits for the device list's new log-in: the
// list notices the dropped link within its heartbeat and logs in again a second later.
constexpr std::chrono::milliseconds kRenewWait{8000};

// The call with the device's current log-in; one that never reached the device because that
// log-in's link is down (the send failed) or the device no longer knows it (its session dropped,
// a restart) is made once more with the log-in that replaces it.  Neither reached a record, so
// nothing is written twice; an answer that did not come (time-out, receive) is not made again.
template <typename Call>
tagCallResult WithCurrentLogin(const CDeviceLogin& login, Call call)
{
    const int user = login.Id();
    if (user < 0)
        return tagCallResult{false, DEZ_ERR_USER_ID};
    tagCallResult result = call(user);
    if (!result.ok && (result.error == DEZ_ERR_USER_ID || result.error == DEZ_ERR_SEND))
    {
        const int renewed = login.Renewed(user, kRenewWait);
        if (renewed >= 0)
            result = call(renewed);
    }
    // Whether the device answered in time, for what a page says once it is away.
    login.NoteOutcome(result.ok ? 0 : result.error);
    return result;
}
} // namespace

RecordRead DeviceReader(const tagConfigSdk& sdk, const CDeviceLogin& login)
{
    return [sdk, login](const tagRecordKey& key, void* bytes, size_t size)
    { return WithCurrentLogin(login, [&](int user) { return DeviceReader(sdk, user)(key, bytes, size); }); };
}

RecordWrite DeviceWriter(const tagConfigSdk& sdk, const CDeviceLogin& login)
{
    return [sdk, login](const tagRecordKey& key, const void* bytes, size_t size)
    { return WithCurrentLogin(login, [&](int user) { return DeviceWriter(sdk, user)(key, bytes, size); }); };
}

} // namespace ConfigKit
} // namespace qDizid
