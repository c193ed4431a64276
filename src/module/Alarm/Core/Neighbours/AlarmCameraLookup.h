// What the alarm centre asks of the information model before it accepts a channel
// alarm: does the device exist, does it have the channel, and does any camera show it.
#pragma once

#include <cstdint>

namespace Dizid
{

class CAlarmCameraLookup
{
public:
    enum class Result
    {
        NoDevice,  // no device with that key
        NoChannel, // the device has no channel with that key
        NoCamera,  // the channel exists but no camera in any group shows it
        Shown,     // at least one camera shows the channel
    };

    virtual ~CAlarmCameraLookup() = default;
    // Threads: called on the alarm factory's thread, with no alarm lock held.
    virtual Result FindChannelCamera(uint32_t deviceLSH, uint32_t channelLSH) const = 0;
};

} // namespace Dizid
