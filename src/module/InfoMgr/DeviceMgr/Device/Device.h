// One registered encoding device (recorder, video server or IP camera): its row, its device SDK
// log-in, its channels and alarm inputs, and its notifications.
#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/IdentityPin.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/RelinkableHandle.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Dizid
{

struct DeviceNotice
{
    enum StateType
    {
        DeviceNoState = 0,
        DeviceLoggedIn = 1,
        DeviceLoggingOut = 2,      // at the start of every Logout
        DeviceLoggedOut = 3,       // Logout closed the SDK log-in
        DeviceChannelsAdded = 4,   // first creation, or a kind of channel grew
        DeviceChannelsRemoved = 5, // IP or zero channels removed, or all channels cleared
        DeviceRefreshed = 6,       // RefreshDevice changed a channel or alarm input
        DeviceAlarmInRenamed = 7,
        DeviceIdentityRefused = 8,  // a log-in refused: the device answering is another one
        DeviceAnsweringChanged = 9, // a logged-in device stopped answering in time, or answers again
    };
};

class CObservableDevice : public DeviceNotice, public CLockedStateObservable<DeviceNotice::StateType>
{
public:
    using StateType = DeviceNotice::StateType;
};

// Owned by CDeviceMgr; others hold CHandle<CDevice>.  Mirrors one TInfo_Device row; owns the
// channel objects (analog, then IP, then zero channels), which exist whether or not the device is
// logged in and are enabled while it is and reports them in use, and the alarm inputs, which
// exist only while it is logged in.
//
// Threads: any thread.  m_loginLock serialises log-in, log-out and the modify operations (one at a
// time per device; other devices log in in parallel); m_lock guards the record, the lists and the
// run-time fields.  Lock order: m_loginLock, m_lock, then a channel's own locks.  m_lock is
// released around every blocking SDK log-in and configuration read and around every
// notification, so observers run with no lock of the device held but m_loginLock during log-in
// and log-out: an observer must not log the same device in or out or modify it from Update().
// Readers take m_lock shared once: call none of them from inside this class with it held.
// Errors: failures keep main module 2 errors (ErrorNumber, or sub module 1 with the SDK's number).
// Secrets: the password is never logged.
class CDevice : public CObservableDevice, public CBaseErrorCode
{
public:
    static constexpr uint32_t s_uNPOS = 0xFFFFFFFFu;

    enum ErrorNumber : uint32_t
    {
        ErrLoggedIn = 0x10101,     // user-entered counts of a logged-in device
        ErrDnsFailed = 0x10102,    // the domain name or IP-server name resolved to nothing
        ErrNotEncoder = 0x1010A,   // the device type is not an encoding device
        ErrSerialExists = 0x1010B, // another stored device has the reported serial number
        ErrKeyUnusable = 0x1010C,  // a change not stored: the password cannot be encrypted
        ErrNotStored = 0x1010D,    // a change not stored: the database refused it
        // The device answering shows another certificate, or reports another serial number or type,
        // than the one registered.
        ErrIdentityChanged = 0x1010E,
        ErrPinNotStored = 0x1010F, // a first log-in's certificate could not be pinned: not logged in
    };

    // Copies the record and loads the stored channels; does not log in.
    explicit CDevice(const tagDeviceData& data);
    // Logs out, waits for refreshes in progress, destroys the channel objects (rows stay).
    ~CDevice() override;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // True when logged in at return (at once, without notifying, when it already was).
    bool Login();
    // Whether a last error says the device refused the account (wrong password, locked account,
    // unknown log-in id): trying again only counts towards locking the account.
    static bool IsAccountRefusal(uint64_t error);
    // What answered the last log-in refused with ErrIdentityChanged (refused false: none since the
    // last log-in that succeeded or the replacement was accepted): another certificate (its
    // fingerprint), or the pinned one reporting another serial or type.
    using tagAnsweredIdentity = CIdentityPin::tagAnswered;
    tagAnsweredIdentity RefusedIdentity() const { return m_pin.Refused(); }
    // The user takes the device that answered in place of the registered one: its certificate, or
    // its serial and type, are stored as the device's own (after another certificate the serial
    // and type are forgotten: the next log-in, from the accepted device, reports them).  True,
    // nothing changed, when no log-in was refused for its identity.  False, nothing changed, when
    // another stored device holds that serial (ErrSerialExists) or when it cannot be stored.
    bool AcceptReplacement();
    // The certificate fingerprint pinned at the first log-in (empty: none yet).
    std::string GetFingerprint() const { return m_pin.Fingerprint(); }
    // Whether the last log-in was refused for the account; cleared by a log-in that succeeds and
    // by a stored change of the device.  The start-up pass leaves such a device alone.
    bool AccountRefused() const { return m_pin.AccountRefused(); }
    void Logout();

    // Connection data by address (log-in type 0) or domain name (1); false, nothing changed, when
    // logged in, for an empty name, address or user name, or a name or address and port another
    // device uses, or when the change cannot be stored (ErrKeyUnusable, ErrNotStored).
    bool ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port,
                        const std::string& userName, const std::string& password,
                        const std::string& multicastAddr);
    bool ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                  const std::string& userName, const std::string& password,
                                  const std::string& multicastAddr);
    // Through an IP server (log-in type 2 or 3); allowed while logged in.
    bool ModifyInPrivateDomainMode(const std::string& name, const std::string& userName,
                                   const std::string& password, const std::string& ipServerAddr,
                                   uint16_t serverPort, const std::string& deviceID,
                                   LoginType::Type loginType, const std::string& multicastAddr);

    // Sets the device clock to this computer's local time.
    bool CheckTime();
    // Work state of one analog or IP channel of this logged-in device.
    bool GetWorkState(DEZ_CHANNELSTATE_V30& state, const CHandle<CChannel>& channel) const;

    bool StartVoice();
    void StopVoice() const;
    bool IsVoice() const;

    // ---- record and run-time state -------------------------------------------------------------
    tagDeviceData GetData() const;
    std::string GetName() const;
    uint32_t GetLSH() const;
    int GetUserID() const { return m_userID.load(); }
    bool IsOnline() const { return m_online.load(); }
    // Logged in, but the device left its link's keep-alive unanswered for the time-out: it is
    // there (its link is connected) and slow; its calls time out meanwhile.
    bool IsNotAnswering() const { return m_online.load() && m_notAnswering.load(); }
    // Told by the SDK's link monitor for this log-in id (an older id's report changes nothing).
    void SetNotAnswering(int userID, bool notAnswering);
    uint32_t GetChannelStartNo() const;
    uint8_t GetSupport() const { return m_support.load(); }
    std::string GetLoginAddress() const;
    std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO> GetNetDisks() const;

    // ---- channel set ------------------------------------------------------------------------------
    // Sets the user-entered channel counts of a device that is not logged in and rebuilds the list.
    // Each count is cut to 0..DEZ_MAX_CHANNELS (with a log line when cut).
    bool SetOfflineChannels(int32_t analogCount, int32_t ipCount);
    // Re-reads which channels and IP-camera alarm inputs are in use; false when not logged in.
    bool RefreshDevice();
    void GetEnableChannels(std::vector<CHandle<CChannel>>& channels) const;
    void GetAllChannels(std::vector<CHandle<CChannel>>& channels) const;
    void GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns) const;
    // By the channel's key (not its number); empty when not this device's.
    CHandle<CChannel> FindChannel(uint32_t channelLSH) const;
    uint32_t FindChannelIndex(const CHandle<CChannel>& channel) const;
    CHandle<CChannel> GetChannel(uint32_t index) const;
    CHandle<CChannel> GetChannelByChanNo(uint32_t channelNo) const;
    bool HasInputChannels() const;
    void GetAlarmOuts(std::vector<uint32_t>& alarmOuts) const;
    // Renames an alarm input in memory (writing it to the device is the caller's task).
    bool SetAlarmInName(const std::string& name, uint32_t number);

private:
    using ExclusiveLock = std::unique_lock<DOD_SharedMutex>;
    using ChannelList = std::vector<CRelinkableHandle<CChannel>>;

    // A channel count a device reports or a user gives, cut to 0..DEZ_MAX_CHANNELS, the entries
    // of the records that describe channels; logs when it cuts.
    uint32_t ClampChannelCount(int64_t count, const char* what) const;

    // log-in steps
    bool ConnectThroughSdk(ExclusiveLock& lock, DEZ_DEVICEINFO_V30& info, std::string& resolvedAddress,
                           unsigned int& resolvedPort);
    bool ResolveThroughIPServer(std::string& address, unsigned int& port);
    void LogLoginFailure();
    bool RefuseAfterLogin(uint32_t number);
    // Refuses a log-in whose device shows another certificate, or reports another serial or type,
    // than registered, and tells.
    bool RefuseOtherIdentity(ExclusiveLock& lock);
    bool IsOtherIdentity(const std::string& serial, int32_t type) const;
    void StoreLoginResult(ExclusiveLock& lock, const DEZ_DEVICEINFO_V30& info,
                          const std::string& resolvedAddress, unsigned int resolvedPort);
    // Reads the network disks with the lock released while the device answers.
    void GetDiskInfoFormSDK(int userID, ExclusiveLock& lock);
    bool ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                               const std::string& userName, const std::string& password,
                               const std::string& multicastAddr, LoginType::Type loginType);
    void SetError(uint32_t subModule, uint32_t number);
    // Stores a changed record; one that cannot be stored is set back to before, with the reason.
    bool StoreChange(const tagDeviceData& before);

    // channel set (DeviceChannelSet.cpp)
    void InitChannelsFromDB();
    void RepairStoredChannels(uint32_t analog, uint32_t ip, uint32_t zero);
    void RecreateChannels(ExclusiveLock& lock);
    void CreateChannelsFirstTime(uint32_t analogCount, uint32_t ipCount, ExclusiveLock& lock);
    void AdjustChannels(uint32_t analogCount, uint32_t ipCount, ExclusiveLock& lock);
    void AddChannels(int32_t type, uint32_t from, uint32_t to, std::size_t position, ExclusiveLock& lock);
    void RemoveChannels(std::size_t first, std::size_t count, ExclusiveLock& lock);
    void OnlineChannels(int userID, uint32_t analogCount, uint32_t ipCount, uint32_t startChannel,
                        ExclusiveLock& lock);
    void AddLocalAlarmIns(int userID, ExclusiveLock& lock);
    void AddIPAlarmIns(int userID, const tagDEZ_IPPARACFG_V40& ipPara, ExclusiveLock& lock);
    // An IP alarm input in use: its table position and its configuration.
    struct tagIPAlarmInRead
    {
        uint32_t slot;
        DEZ_ALARMINCFG_V30 config;
    };
    // Reads the IP alarm-input table, then in table order the configuration of every input in use,
    // without the lock; stops at the first failure and logs it under site.  False on a failure
    // (what was read before it stays in inputs).
    bool ReadIPAlarmIns(int userID, const char* site, DEZ_IPALARMINCFG& table,
                        std::vector<tagIPAlarmInRead>& inputs, ExclusiveLock& lock);
    void EnableReportedChannels(const tagDEZ_IPPARACFG_V40* ipPara, uint32_t analogCount, uint32_t ipCount,
                                uint32_t startChannel, ExclusiveLock& lock);
    bool ApplyZeroChannels(int userID, bool atLogin, ExclusiveLock& lock);
    bool RefreshIPAlarmIns(int userID, const tagDEZ_IPPARACFG_V40& ipPara, ExclusiveLock& lock);
    void DisableChannels(ExclusiveLock& lock);
    void ClearWithoutDB(ExclusiveLock& lock);
    std::vector<uint32_t> TriggeredChannelNos(const DEZ_ALARMINCFG_V30& config) const;
    CAlarmIn* MakeAlarmIn(uint32_t number, const DEZ_ALARMINCFG_V30& config, const std::string& fallbackName,
                          CAlarmIn::Type type) const;
    tagChannelData NewChannelRecord(int32_t type, uint32_t ordinal, uint32_t channelNo) const;
    ChannelList ZeroChannels() const;

    tagDeviceData m_data;
    std::atomic<int> m_userID{-1};
    std::atomic<bool> m_online{false};
    std::atomic<bool> m_notAnswering{false};
    CIdentityPin m_pin{EPinOwner::Device, m_data.LSH};
    ChannelList m_channels;
    uint32_t m_analogCount = 0;
    uint32_t m_ipCount = 0;
    uint32_t m_channelStartNo = 1;
    std::string m_loginAddress;
    std::vector<CRelinkableHandle<CAlarmIn>> m_alarmIns;
    std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO> m_netDisks;
    std::atomic<int> m_refreshCount{0};
    std::atomic<uint8_t> m_support{0};
    mutable DOD_SharedMutex m_loginLock;
    mutable DOD_SharedMutex m_lock;
};

} // namespace Dizid
