// Putting the client's cameras onto an NVR's free IP channels and finding which channel carries a
// camera: pure functions over a copy of the IP-channel record.  The entries scanned are those the
// channel numbering gives a channel (NvrChannels), and an entry is free only when it is an unused
// direct entry, so a channel counted in use is never overwritten and an unhandled kind is kept.
#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <vector>

namespace qDizid
{
namespace NvrChannels
{

// How the client reaches a device (its LoginType).
enum CameraLogin
{
    LoginByAddress = 0,
    LoginByDomain = 1,
    LoginByIpServer = 2,
    LoginByVtDdns = 3,
};

// One camera of the client as an assignment needs it.
struct tagCameraSource
{
    Dizid::tagDeviceData device; // the host device
    unsigned int channelNo = 0;
    bool zeroChannel = false;
    int streamType = 0; // 0 main, 1 sub
    int protocol = 0;   // 0 TCP, 1 UDP, 2 multicast, 3 RTP
    // Set when the camera streams through a stream media server; found tells whether the
    // server still exists, server is its record then.
    bool viaMediaServer = false;
    bool mediaServerFound = false;
    Dizid::tagSMSData mediaServer;
};

// The source entries with a channel, in order; none when the record gives no first channel.
std::vector<int> NumberedEntries(const tagDEZ_IPPARACFG_V40& table);
// The numbered entries of the NVR's own channels (the record's IP channel count): only these take
// a camera.
std::vector<int> DeviceEntries(const tagDEZ_IPPARACFG_V40& table);
// The NVR's entries from entry from on, then those before it.
std::vector<int> EntriesFrom(const tagDEZ_IPPARACFG_V40& table, int from);

// Free for a new channel: an unused direct entry.
bool IsSourceFree(const DEZ_STREAM_MODE& source);
// The NVR's entries free for a new channel.
int FreeEntryCount(const tagDEZ_IPPARACFG_V40& table);

// Source entry index takes its stream from the device's channel channelNo.
bool SourceCarriesCamera(const tagDEZ_IPPARACFG_V40& table, int index, const Dizid::tagDeviceData& device,
                         unsigned int channelNo);

// Some numbered entry already carries the camera.
bool IsCameraAssigned(const tagDEZ_IPPARACFG_V40& table, const tagCameraSource& camera);

// The part of a camera's log-in the NVR's record cannot hold whole, and why.
enum class LogInPart
{
    None,
    UserName,
    Password,
    DeviceName, // the name a name service knows the device by
};
struct tagLogInRefusal
{
    LogInPart part = LogInPart::None;
    QString reason;
};
// Every kind of entry keeps the user name and password in fields of fixed size in the device's
// character set (and, for a device reached through a name service, its name): a log-in that
// does not fit is refused, never cut, since a cut one fails at the NVR.
tagLogInRefusal LogInRefusal(const tagCameraSource& camera);

// Gives each camera, in order, the first free entry of the NVR from entry from on (then those
// before it) and, for a direct channel, an IP device entry (the device's own when there is one).
// A camera whose server is gone, which is already there by the same device and channel, whose
// login kind is unknown or for which no entry is free is skipped.  The entries written, in camera
// order.
std::vector<int> AssignCameras(tagDEZ_IPPARACFG_V40& table, const std::vector<tagCameraSource>& cameras,
                               int from = 0);

// One camera of the client as the rebinding after a save sees it.
struct tagBoundCamera
{
    uint32_t channelId = 0;      // its channel's row id
    Dizid::tagDeviceData device; // the channel's host device
    unsigned int channelNo = 0;
    bool linked = false;    // the channel is linked to some NVR
    uint32_t linkedNvr = 0; // that NVR's row id
};

enum class BindingStep
{
    Keep,
    Link,   // to this NVR
    Unlink, // from this NVR
};

// What the save does to each camera's NVR link, in camera order: a camera some numbered entry
// carries is linked to the NVR of row id nvrId; one linked to that NVR that no entry carries is
// unlinked, unless a camera of the same channel was linked earlier in the pass.
std::vector<BindingStep> BindingSteps(const tagDEZ_IPPARACFG_V40& table, uint32_t nvrId,
                                      const std::vector<tagBoundCamera>& cameras);

} // namespace NvrChannels
} // namespace qDizid
