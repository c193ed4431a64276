// One alarm input of a logged-in device; never stored.
#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Public/LockedStateObservable.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Dizid
{

class CDevice;

struct AlarmInNotice
{
    enum StateType
    {
        AlarmInNoState = 0,
        AlarmInChannelsChanged = 1, // TrySetChannelNos changed the triggered channels
    };
};

class CObservableAlarmIn : public AlarmInNotice, public CLockedStateObservable<AlarmInNotice::StateType>
{
public:
    using StateType = AlarmInNotice::StateType;
};

// Made and destroyed by its device (at log-in and log-out, and by a refresh); others hold
// CHandle<CAlarmIn>.  Inputs 0-31 are the device's own, 32 and up those of its IP cameras.
// Threads: any thread; the name and the channel numbers each have their own lock.
class CAlarmIn : public CObservableAlarmIn
{
public:
    enum Type
    {
        LocalInput = 0,
        IPCameraInput = 1,
    };

    CAlarmIn(uint32_t number, const std::string& name, Type type, const CDevice* device,
             const std::vector<uint32_t>& channelNos);
    ~CAlarmIn() override;

    uint32_t GetNumber() const { return m_number; }
    Type GetType() const { return m_type; }
    std::string GetName() const;
    std::vector<uint32_t> GetChannelNos() const;
    // The host device's record.
    tagDeviceData GetHostDeviceData() const;

    // False when the numbers equal the current ones (same order); otherwise replaces them and
    // notifies AlarmInChannelsChanged (after the lock is released).
    bool TrySetChannelNos(const std::vector<uint32_t>& channelNos);

private:
    friend class CDevice;
    void SetName(const std::string& name);

    const uint32_t m_number;
    const Type m_type;
    const CDevice* m_device;
    std::string m_name;
    std::vector<uint32_t> m_channelNos;
    mutable std::mutex m_mutex;
};

} // namespace Dizid
