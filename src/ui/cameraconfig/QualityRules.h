// The pure rules of the Quality page of the camera configuration page: picture-quality levels,
// the recording size per day, and where the resolution lists come from.  No device calls, no
// widgets.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <string>
#include <vector>

namespace Dizid
{
class AudioVideoCompressInfo;
}

namespace qDizid
{
namespace CameraConfig
{

// The level shown for a picture quality (0 the best .. 5): 3 "High", 2 "Middle", 1 "Low";
// values outside 0-5 show "Middle".
int QualityLevel(int picQuality);
// The picture quality stored for a level: 1 gives 5, 2 gives 3, 3 gives 1, anything else 2.
int QualityValue(int level);
// The value a save stores for the level shown: the loaded one while the level is still the
// loaded one's, so an untouched level keeps what the device sent; otherwise the level's value.
int QualityParam(int loaded, int level);

// Gigabytes a day at a bitrate in kbit/s (single precision); a positive rate shows at least 0.1.
float RecordSizePerDay(int kbps);
// The "File Size Per Day:" text of a bitrate ("21.1G" for 2048 kbit/s).
QString SizePerDayText(int kbps);
// The bitrate code of the first item of the last non-empty bitrate list of a compression
// ability answer; -1 when there is none.
long long FirstOfferedBitrate(const tagDEZ_COMPRESSIONCFG_ABILITY& ability);

struct tagResolutionItem
{
    std::string name; // the resolution's name ("4CIF"), labelled by the caller
    int code = 0;
};
using ResolutionList = std::vector<tagResolutionItem>;

// The three resolution lists, each only when its source gave it (a list not given keeps what
// its box holds).
struct tagResolutionLists
{
    enum class Source
    {
        Capability,
        Ability,
        IpChannel,
        DeviceType,
    };
    Source source = Source::DeviceType;
    bool hasMain = false;
    bool hasSub = false;
    bool hasEvent = false;
    ResolutionList main;
    ResolutionList sub;
    ResolutionList event;
    // The event check box and rows are offered (every source but a capability without an
    // event stream).
    bool eventOffered = true;
};

struct tagResolutionInput
{
    const Dizid::AudioVideoCompressInfo* capability = nullptr; // null: none read
    const tagDEZ_COMPRESSIONCFG_ABILITY* ability = nullptr;    // null: none read
    bool answersAbility = false;                               // the device's support flags have bit 2
    int channel = 0;
    int analogChannels = 0;
    int deviceType = 0;
};

// From the first source that applies: the capability's video streams, the device's ability
// lists, the fixed IP-channel lists, the fixed lists of the device type.
tagResolutionLists ResolutionLists(const tagResolutionInput& input);

} // namespace CameraConfig
} // namespace qDizid
