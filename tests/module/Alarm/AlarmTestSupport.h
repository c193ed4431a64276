// Fakes and helpers of the alarm tests: a recording listener, the neighbours of the
// alarm module (camera lookup, source directory, guard targets, the SDK's alarm
// channels), a capture of the core log, and builders of SDK records.
#pragma once

#include "module/Alarm/Core/Arming/AlarmChannelApi.h"
#include "module/Alarm/Core/Center/AlarmListener.h"
#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Neighbours/AlarmGuardTarget.h"
#include "module/Alarm/Core/Neighbours/AlarmSourceDirectory.h"
#include "module/Public/Observable.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace AlarmTest
{
using namespace Dizid;

// One call a listener heard.
struct tagHeard
{
    bool finished = false;
    int kind = -1;
    int source = -1;
    uint32_t device = 0;
    uint32_t channel = 0;
    std::string details;
    std::string content;
    time_t time = 0;
};

class CRecordingListener : public CAlarmListener
{
public:
    explicit CRecordingListener(uint32_t deviceFilter = kAny, uint32_t channelFilter = kAny,
                                std::set<int> ignoredKinds = {});
    ~CRecordingListener() override;

    void Receive(const CAlarmInfo* info) override;
    void ReceiveFinishAlarm(const CAlarmInfo* info) override;
    bool FilterAlarmType(AlarmType::Type type) const override { return m_Ignored.count(type) != 0; }

    std::vector<tagHeard> Heard() const;
    std::vector<tagHeard> Received() const;
    size_t ReceivedCount() const;
    size_t FinishedCount() const;
    // Waits until at least count Receive calls arrived.
    bool WaitReceived(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    void Record(const CAlarmInfo& info, bool finished);

    const std::set<int> m_Ignored;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::vector<tagHeard> m_Heard;
};

class CFakeCameraLookup : public CAlarmCameraLookup
{
public:
    Result FindChannelCamera(uint32_t deviceLSH, uint32_t channelLSH) const override;
    void Set(uint32_t deviceLSH, uint32_t channelLSH, Result result);
    void SetDefault(Result result) { m_Default = result; }

private:
    mutable std::mutex m_Mutex;
    std::map<std::pair<uint32_t, uint32_t>, Result> m_Results;
    std::atomic<Result> m_Default{Result::Shown};
};

class CFakeDirectory : public CAlarmSourceDirectory
{
public:
    bool FindSenderByLogin(int loginId, tagAlarmSender& sender) const override;
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetDeviceTargets() override { return m_Devices; }
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetNVRTargets() override { return m_NVRs; }

    void Put(int loginId, const tagAlarmSender& sender);
    void Remove(int loginId);
    // The next look-ups throw CHandleException, as when the object is deleted meanwhile.
    void ThrowOnFind(bool on) { m_Throw = on; }

    std::vector<std::shared_ptr<CAlarmGuardTarget>> m_Devices;
    std::vector<std::shared_ptr<CAlarmGuardTarget>> m_NVRs;

private:
    mutable std::mutex m_Mutex;
    std::map<int, tagAlarmSender> m_Senders;
    std::atomic<bool> m_Throw{false};
};

// A device or NVR whose log-in the test drives; notifies its guard like the
// information model's objects do.
class CFakeTarget : public CObservable, public CAlarmGuardTarget
{
public:
    CFakeTarget(uint32_t lsh, std::string name) : m_LSH(lsh), m_Name(std::move(name)) {}

    bool Exists() const override { return m_Exists; }
    uint32_t GetLSH() const override { return m_LSH; }
    std::string GetName() const override { return m_Name; }
    bool IsReady() const override { return m_LoginId >= 0; }
    int GetLoginId() const override { return m_LoginId; }
    CObservable* GetObservable() const override { return const_cast<CFakeTarget*>(this); }
    Event ReadEvent() const override { return m_Event; }

    // Sets the log-in id and notifies "logged in".
    void LogIn(int loginId);
    // Notifies "logging out", then clears the log-in id.
    void LogOut();
    void Delete() { m_Exists = false; }

private:
    void Notify(Event event);

    const uint32_t m_LSH;
    const std::string m_Name;
    std::atomic<int> m_LoginId{-1};
    std::atomic<bool> m_Exists{true};
    std::atomic<Event> m_Event{Event::Other};
};

class CFakeAlarmChannels : public CAlarmChannelApi
{
public:
    int SetupAlarmChan(int loginId) override;
    bool CloseAlarmChan(int alarmHandle) override;
    unsigned int LastError() override { return m_Error; }

    // Setups fail with this SDK error from now on (0: they succeed).
    void FailWith(unsigned int error) { m_Error = error; }
    std::vector<int> Setups() const;
    std::vector<int> Closes() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<int> m_Setups;
    std::vector<int> m_Closes;
    int m_NextHandle = 100;
    std::atomic<unsigned int> m_Error{0};
};

// Captures the core log's lines (through the runtime's debug output) while it lives.
class CLogCapture
{
public:
    CLogCapture();
    ~CLogCapture();
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    // Every line written so far (waits until the log has written what was queued).
    std::vector<std::string> Lines() const;
    int Count(const std::string& part) const;
    void Clear();
};

// The undefined-type log line's text up to its number, and its full form for a type.
std::string UndefinedTypeLine(int type);
// "the device or stream has been deleted, so this alarm is void" line, up to the text.
std::string VoidAlarmLinePrefix();

// A logged-in device with count analogue channels numbered from startNo (keys
// channelBase + i, names "Camera i+1"), enabled.
tagAlarmSender MakeDevice(uint32_t lsh, const std::string& name, const std::string& serial,
                          uint32_t startNo = 1, uint32_t count = 4, uint32_t channelBase = 100);
tagAlarmSender MakeNVR(uint32_t lsh, const std::string& name, const std::string& serial);
DEZ_ALARMER MakeAlarmer(int loginId, const std::string& serial);
DEZ_ALARMINFO_V30 MakeV30(uint32_t type);
DEZ_ALARMINFO MakeBasic(uint32_t type);

} // namespace AlarmTest
