// One video channel of a device: analog input, IP camera attached to the device, or zero channel.
#pragma once

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Dizid
{

class CDevice;
class CNVR;
class CStream;

struct ChannelNotice
{
    enum StateType
    {
        ChannelNoState = 0,
        ChannelEnabled = 1,
        ChannelDisabled = 2, // also when an enabled channel is destroyed
        ChannelRemoving = 3, // the device is about to remove the channel
        ChannelNVRLinked = 4,
        ChannelNVRUnlinked = 5,  // unlinked, or the linked NVR was deleted
        ChannelNVRLoggedOut = 6, // the linked NVR logged out
    };
};

class CObservableChannel : public ChannelNotice,
                           public CLockedStateObservable<ChannelNotice::StateType>,
                           public CBaseErrorCode
{
public:
    using StateType = ChannelNotice::StateType;
};

// Mirrors one TInfo_Channel row; keeps the channel's 256 preset names (TInfo_Preset) and its link
// to the NVR that records it.  Made, owned and destroyed by its device; others hold
// CHandle<CChannel>.
//
// Threads: any thread.  m_lock guards the record's writes and the zero-channel SDK calls;
// m_nvrMutex serialises SetNVR and Update (which notify while holding it: an observer must not
// call SetNVR of the same channel from another thread and wait for it); m_presetMutex guards the
// presets.  Where the device's lock is also held it comes first.  Host accessors take the host
// device's lock shared: never call them with that lock held.
// Errors: RefreshChannelName keeps the SDK error (main module 2, sub module 1); the setters report
// bad arguments only by false.
class CChannel : public CObservableChannel, public CObserver
{
public:
    static constexpr uint32_t kPresetCount = 256;

    // Loads the presets and links the stored NVR.  A row naming an NVR that no longer exists
    // is unlinked (NVRLSH -1, row rewritten, error log line) instead of stopping the load.
    CChannel(const tagChannelData& data, const CDevice* device, bool enabled);
    ~CChannel() override;

    tagChannelData GetData() const;
    std::string GetName() const;
    uint32_t GetLSH() const;
    int32_t GetChannelType() const;
    uint32_t GetChannelNo() const;
    bool IsEnabled() const { return m_enabled.load(); }

    void Enable();
    void Disable();
    void SetChannelNo(uint32_t channelNo);
    // Only the device turns surplus analog channels into IP channels.
    void SetChannelType(int32_t type);
    bool SetChannelName(const std::string& name);
    // Reads the channel's name from the device (zero channels: only checks the device answers).
    bool RefreshChannelName();
    void SetPicturePath(const std::string& path);

    int GetHostDeviceUserID() const;
    tagDeviceData GetHostDeviceData() const;
    uint8_t GetHostDeviceSupport() const;
    std::string GetHostDeviceIPAddr() const;
    std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO> GetHostDeviceNetDiskInfo() const;

    // Links an NVR, or unlinks with an empty handle.
    void SetNVR(const CHandle<CNVR>& nvr);
    CHandle<CNVR> GetNVR() const;
    // Hears the linked NVR's notifications and its deletion.
    void Update() override;

    // The streams (group cameras) showing this channel; each adds itself when made and removes
    // itself when it goes.
    void AddStream(CStream* stream);
    void RemoveStream(CStream* stream);
    bool HasStreams() const;

    // PTZ toggles of the PTZ panel.
    std::atomic<bool> m_3DPosition{false};
    std::atomic<bool> m_light{false};
    std::atomic<bool> m_wiper{false};
    std::atomic<bool> m_autoTurn{false};
    std::atomic<bool> m_recordPattern{false};
    std::atomic<bool> m_runPattern{false};
    int GetPTZSpeed() const { return m_ptzSpeed.load(); }
    // Speeds 1 to 7.
    bool SetPTZSpeed(int speed);

    // Presets 1 to 256; other numbers give an empty name or false.
    std::string GetPresetName(uint32_t presetNo) const;
    bool SetPresetName(const std::string& name, uint32_t presetNo);
    // Exactly 256 names, entry i for preset i + 1.
    void GetPresetName(std::vector<std::string>& names) const;

    // Zoom point and full-screen flag of an enabled zero channel; false otherwise or when the
    // device refuses.  The device is asked without the channel's lock: its readers (names and
    // numbers on the UI thread) never wait for the answer.
    bool SetZeroState(float x, float y, bool fullScreen);
    bool GetZeroState(float& x, float& y, bool& fullScreen);

private:
    void LinkStoredNVR();
    void LoadPresets();
    bool CreateAllPresets(const std::string& name, uint32_t presetNo);
    void WriteRow();
    void SetSdkError();

    tagChannelData m_data;
    const CDevice* m_device;
    std::atomic<bool> m_enabled;
    CHandle<CNVR> m_nvr;
    std::atomic<int> m_ptzSpeed{1};
    std::list<CStream*> m_streams;
    mutable std::mutex m_streamMutex;
    // Empty, or kPresetCount entries for presets 1 to 256 in order (LSH -1 for a row not stored).
    std::vector<tagPresetData> m_presets;
    mutable DOD_SharedMutex m_lock;
    mutable DOD_Mutex m_nvrMutex;
    mutable DOD_Mutex m_presetMutex;
    // Serialises the zoom's read and write on the device; no reader of the channel takes it.
    std::mutex m_zeroMutex;
};

} // namespace Dizid
