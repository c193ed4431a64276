// The rules of the camera configuration page that need neither widgets nor a device: when a
// loaded camera may be configured and which pages it offers, when a page's records count as
// changed, and how device values are read into the page's lists.  Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qDizid
{
namespace CameraConfig
{

// The nine pages, numbered as the page buttons count them.
enum Page
{
    PagePicture = 1,
    PageQuality = 2,
    PageSchedule = 3,
    PageDisplay = 4,
    PageMotion = 5,
    PageTampering = 6,
    PageVideoLoss = 7,
    PagePtz = 8,
    PageConnection = 9,
};

// Channel types of the information model as the page tells them apart.
enum ChannelKind
{
    ChannelAnalog = 0,
    ChannelIp = 1,
    ChannelZero = 2,
    ChannelLocal = 3, // needs no device log-in; only its connection settings are offered
};

// Host device types the page branches on.
enum DeviceKind
{
    DeviceWithoutMulticast = 200,
    DeviceNotConfigurable = 705,
    DevicePerChannelPtz = 2301,
};

struct tagGateInput
{
    bool cameraFound = false;
    bool permitted = false; // the user holds the camera configuration right for the camera
    int userId = -1;        // the device's log-in id, -1 when the log-in failed
    int channelType = ChannelAnalog;
    int hostDeviceType = 0; // the device type of the information model's device record
};

struct tagGate
{
    bool enabled = false;        // page buttons and pages usable
    bool onlyConnection = false; // every page button but Connection disabled
    bool streamTypeEnabled = true;
    bool serverEnabled = true; // the stream media server controls of the Connection page
};

// Every camera needs the configuration right, whatever its channel type; a camera of the local
// kind needs no log-in.  A device of the kind that cannot be configured stays disabled.
tagGate LoadGate(const tagGateInput& input);

// A text overlay record differs from its copy as loaded when a shown flag differs, a shown
// entry differs in any byte, or a hidden entry differs in length or text (a hidden entry's
// position is not compared).
bool ShowStringDiffers(const DEZ_SHOWSTRING_V30& current, const DEZ_SHOWSTRING_V30& loaded);
// The on-screen display fields of the picture record (name, its label and the date label).
bool OsdDiffers(const DEZ_PICCFG_V30& current, const DEZ_PICCFG_V30& loaded);
// The privacy zones of the picture record.
bool PrivacyDiffers(const DEZ_PICCFG_V30& current, const DEZ_PICCFG_V30& loaded);

// The on-screen display fields copied to another camera's picture record: its own camera name
// stays.
void CopyOsdKeepingName(const DEZ_PICCFG_V30& from, DEZ_PICCFG_V30& to);
// What the Display page owns of the picture record (name, OSD, privacy zones), put into a record
// read fresh from the device so the detection blocks stay as the device keeps them.
void PutDisplayFields(const DEZ_PICCFG_V30& from, DEZ_PICCFG_V30& to);

// The date formats a language lists, in order: English lists 0, 1 and 4 only.
std::vector<int> DateFormatCodes(int language);
// The transport protocols a device type offers (0 TCP, 1 UDP, 2 MCAST, 3 RTP).
std::vector<int> ProtocolCodes(int deviceType);
// A decoder's protocol as the page reads it: numbers from 200 up stand for the first.
uint16_t ReadPtzProtocol(uint16_t stored);
// The PTZ address typed: blanks around it are ignored; anything but a number from 0 to 255 is 0.
uint16_t ParsePtzAddress(const QString& text);

// The protocol list of a device: entries with their names read within their 16 bytes.
struct tagPtzProtocol
{
    uint32_t type = 0;
    QString name;
};
std::vector<tagPtzProtocol> PtzProtocols(const DEZ_PTZCFG& list);

// The connection settings of a camera, kept by the client (not by the device).
struct tagConnection
{
    uint8_t protocol = 0;   // 0 TCP, 1 UDP, 2 MCAST, 3 RTP
    uint8_t streamType = 0; // 0 main, 1 sub
    uint8_t useServer = 0;  // 1: the stream comes through a stream media server
    uint8_t reserved = 0;
    int32_t serverId = -1; // the server's key, -1 for none
};
static_assert(sizeof(tagConnection) == 8, "the connection record is 8 bytes");

// The stored camera values as the page reads them: unknown protocols are TCP, unknown stream
// types the main stream.
tagConnection ReadConnection(int storedProtocol, int storedStreamType, int serverId);

} // namespace CameraConfig
} // namespace qDizid
