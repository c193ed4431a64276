// One simulated device: its profile, what it reports now (serial and channel counts
// can be changed through the control port), its faults, its configuration store,
// its live streams, its log-in sessions and open links.
//
// Thread-safe: connection threads, the control port and the acceptor use one
// device at the same time; the live values and the link set are under m_mutex,
// faults are atomics.
#pragma once

#include "AlarmOutlet.h"
#include "ConfigGate.h"
#include "ConfigStore.h"
#include "DeviceIdentity.h"
#include "DeviceLog.h"
#include "DeviceRecordings.h"
#include "LongOperations.h"
#include "Profile.h"
#include "PtzCamera.h"
#include "StreamHub.h"
#include "VoiceEcho.h"

#include "platform/DevWire/DevWire.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DevSim
{
using SessionToken = std::array<uint8_t, 16>;

// How the device's playbacks misbehave (control port "playback").
enum class PlaybackFault
{
    Normal,
    NoHeader, // playbacks started from now on never send their header (nor anything after it)
    Break,    // the links of playbacks break once a second of media has gone
};

// Faults the control port sets per device.
struct tagDeviceFaults
{
    std::atomic<PlaybackFault> playback{PlaybackFault::Normal};
    std::atomic<int> refuseError{0};        // non-zero: every log-in is answered with this error
    std::atomic<unsigned> loginRequests{0}; // log-in requests received, refused ones too (logins)
    std::atomic<unsigned> stallMs{0};       // every answer waits this long first
    // Requests (keep-alives aside) waiting in a stall now.
    std::atomic<unsigned> heldRequests{0};
    std::atomic<bool> garbage{false};      // answers are replaced by bytes that are no frame
    std::atomic<unsigned> forgedFrames{0}; // links whose data failed the TLS check (forged)
    // An impostor at the device's address: it shows a key pair of its own and takes any
    // password it is given.
    std::atomic<bool> impostor{false};
    // Non-zero: alarm pushes go out in two halves this many milliseconds apart.
    std::atomic<unsigned> alarmSplitMs{0};
    mutable std::atomic<unsigned> alarmHalvesSent{0}; // first halves out, their second half pending
    // The capability documents name things in markup with control characters (capmarkup).
    std::atomic<bool> markupNames{false};
};

// The values a device reports that the control port may change.
struct tagLiveState
{
    std::string serial;
    uint32_t analogChannels = 0;
    uint32_t ipChannels = 0;
    uint32_t zeroChannels = 0;
};

class CSimDevice
{
public:
    CSimDevice(tagDeviceProfile profile, std::string address, uint16_t port, const std::string& stateFolder);

    const tagDeviceProfile& Profile() const { return m_profile; }
    const std::string& Address() const { return m_address; }
    uint16_t Port() const { return m_port; }
    tagDeviceFaults& Faults() { return m_faults; }
    const tagDeviceFaults& Faults() const { return m_faults; }
    CConfigStore& Store() { return m_store; }
    CAlarmOutlet& Alarms() { return m_alarms; }
    const CConfigStore& Store() const { return m_store; }
    CStreamHub& Streams() { return m_streams; }
    const CStreamHub& Streams() const { return m_streams; }
    CDeviceRecordings& Recordings() { return m_recordings; }
    // Refusals and the write log the control port sets and reads (deny, cfgwrites).
    CConfigGate& Gate() { return m_gate; }
    const CConfigGate& Gate() const { return m_gate; }
    CLongOperations& Operations() { return m_operations; }
    const CLongOperations& Operations() const { return m_operations; }
    CDeviceLog& Log() { return m_log; }

    tagLiveState Live() const;
    // The JPEG sizes the capture ability names: the profile's, unless the control port set others
    // (the device still captures only the profile's sizes).
    std::vector<uint16_t> AbilitySizes() const;
    void SetAbilitySizes(const std::vector<uint16_t>& sizes);
    void ResetAbilitySizes();
    void SetChannels(uint32_t analog, uint32_t ip, uint32_t zero);
    void SetSerial(const std::string& serial);

    // Channel numbers as the device numbers them.
    bool IsVideoChannel(int32_t channel) const;
    bool IsZeroChannel(int32_t channel) const;
    bool IsAlarmInput(int32_t channel) const;
    bool IsAlarmOutput(int32_t channel) const;
    // Index of a video channel in per-channel tables (channel number - first channel).
    int ChannelIndex(int32_t channel) const { return channel - static_cast<int32_t>(m_profile.firstChannel); }
    uint32_t IpAlarmInCount() const;
    // IP cameras have as many alarm outputs as inputs (ipAlarmInsPerChannel each).
    uint32_t IpAlarmOutCount() const;

    DEZ_DEVICEINFO_V30 Info() const;
    void FillWorkState(DEZ_WORKSTATE_V30& state) const;
    // What the work state reports for one channel (index as ChannelIndex) instead of the
    // defaults (recording, 2 Mbit/s, no links): bit rate, link count, IP link count.
    void SetChannelState(int index, uint32_t bitRate, uint32_t linkCount, uint32_t ipLinkCount);

    // Links: every connection of this device registers while it runs, so that
    // DropLinks can cut them (the connection thread then ends and unregisters).
    void AddLink(int fd);
    void RemoveLink(int fd);
    void DropLinks();
    size_t LinkCount() const;

    // Sessions: a log-in's id and the link token its secondary connections open with.
    void AddSession(const SessionToken& token, std::vector<uint8_t> linkToken);
    void RemoveSession(const SessionToken& token);
    // The session's link token; empty when there is no such session.
    std::vector<uint8_t> LinkToken(const SessionToken& token) const;
    // The TLS identity the device shows now (another one while an impostor stands in).
    std::shared_ptr<DevWire::CTlsContext> TlsContext()
    {
        return m_identity.Context(m_faults.impostor.load());
    }
    std::string Fingerprint() { return m_identity.Fingerprint(m_faults.impostor.load()); }

    // One talk at a time: owner identifies the connection that holds it, fd its socket.
    bool TryStartTalk(const void* owner, int fd);
    void EndTalk(const void* owner);
    // Cuts the talk link only (the log-ins stay); false when no talk is open.
    bool DropTalk();
    bool IsTalking() const;
    tagVoiceCounters& Voice() { return m_voice; }
    // The PTZ heads of the video channels (their positions are what a live picture may show).
    CPtzCameras& Ptz() { return m_ptz; }

    // The firmware version the device runs (major << 24 | minor << 16 | patch): the profile's
    // until an upgrade done by readyAt is followed by a restart.
    uint32_t FirmwareVersion() const;
    void SetPendingFirmware(uint32_t version, std::chrono::steady_clock::time_point readyAt);

    // Offline for downMs: links are cut, the listener closes, and when it opens
    // again the configuration is read back from the state folder; a pending firmware whose
    // upgrade is done takes over.
    void Restart(unsigned downMs);
    bool IsDown() const;
    // Called by the acceptor when the device comes back.
    void Revive();

private:
    const tagDeviceProfile m_profile;
    const std::string m_address;
    const uint16_t m_port;
    tagDeviceFaults m_faults;
    CConfigStore m_store;
    CDeviceIdentity m_identity;
    CStreamHub m_streams;
    CDeviceRecordings m_recordings;
    CConfigGate m_gate;
    CLongOperations m_operations;
    CDeviceLog m_log{static_cast<uint32_t>(m_profile.disks.size()), static_cast<int64_t>(std::time(nullptr))};

    mutable std::mutex m_mutex;
    // Set before the constructor's body: the alarm outlet's scheduler reads it from its start.
    tagLiveState m_live{m_profile.serial, m_profile.analogChannels, m_profile.ipChannels,
                        m_profile.zeroChannels};
    bool m_abilityOverridden = false;
    std::vector<uint16_t> m_abilitySizes;
    std::set<int> m_links;
    std::map<SessionToken, std::vector<uint8_t>> m_sessions;
    const void* m_talkOwner = nullptr;
    int m_talkFd = -1;
    tagVoiceCounters m_voice;
    CPtzCameras m_ptz;
    std::map<int, std::array<uint32_t, 3>> m_channelStates; // index -> bit rate, links, IP links
    std::chrono::steady_clock::time_point m_downUntil{};
    bool m_restarting = false;
    uint32_t m_firmware = m_profile.softwareVersion;
    std::optional<std::pair<uint32_t, std::chrono::steady_clock::time_point>> m_pendingFirmware;

    // Last: its scheduler stops before anything above goes.
    CAlarmOutlet m_alarms{*this};
};
} // namespace DevSim
