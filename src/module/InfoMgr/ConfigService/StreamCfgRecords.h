// The records in which the camera pages hold a channel's colours, on-screen display,
// privacy masks and the condensed encoding choices of an IP camera.  Plain values;
// the caller owns them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Dizid
{
// The picture values of a channel: the four colour values (levels 1 to 10 on the camera
// page, device bytes on the wire), then sharpness and noise reduction as the device keeps them.
// The four-value calls use the first four only.
struct _tagPictureColor
{
    int32_t brightness = 6;
    int32_t contrast = 6;
    int32_t saturation = 6;
    int32_t hue = 6;
    int32_t sharpness = 0;
    int32_t noiseReduction = 0;
};

// The on-screen display subset of a channel's picture parameters.
struct _tagOSDParameters
{
    uint32_t showName; // 1: the camera name is shown
    uint16_t nameX;
    uint16_t nameY;
    char name[34];    // device character set; only the first 32 bytes travel to and from the device
    uint32_t showOSD; // 1: date and time are shown
    uint16_t osdX;
    uint16_t osdY;
    uint8_t dateFormat;
    uint8_t showWeek;
    uint8_t osdAttribute;
    uint8_t timeFormat;
    uint8_t fontSize;
};

// The privacy-mask subset of a channel's picture parameters.
struct _tagPrivacyParameters
{
    struct tagArea
    {
        uint16_t x;
        uint16_t y;
        uint16_t width;
        uint16_t height;
    };

    uint32_t enabled; // non-zero: the masks are on
    tagArea areas[4];
};

constexpr int kIPCListSlots = 30;
constexpr size_t kIPCNameBytes = 32;

// The encoding choices of an IP camera's main and sub stream.  A list slot of -1 is
// empty; resolution number i and resolution name i belong together.  Names are
// ASCII, zero-terminated (at most 31 characters).
struct _tagIPCEncodeParameters
{
    uint32_t channelNumber;
    int32_t mainEncodeTypes[kIPCListSlots];
    int32_t subEncodeTypes[kIPCListSlots];
    int32_t mainResolutions[kIPCListSlots];
    int32_t subResolutions[kIPCListSlots];
    char mainResolutionNames[kIPCListSlots][kIPCNameBytes];
    char subResolutionNames[kIPCListSlots][kIPCNameBytes];
    uint32_t mainBitrateMin;
    uint32_t mainBitrateMax;
    uint32_t subBitrateMin;
    uint32_t subBitrateMax;
    int32_t mainFrameRates[kIPCListSlots];
    int32_t subFrameRates[kIPCListSlots];
};
} // namespace Dizid
