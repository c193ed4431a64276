// A recorder's playback taken straight from the SDK at full speed: what the device link gives
// without the client's player or downloader.
#pragma once

#include "module/Playback/Private/DezTime.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <chrono>
#include <thread>

namespace DizidBench
{
// Plays [from, to) of channel on the recorder logged in as userID, every block going to onData
// with user, until the playback ends.  -1 when it did not start, else its last position
// (DEZ_PLAYPOS_DONE, or DEZ_PLAYPOS_BROKEN when it broke off).
inline long PlayBackAtFullSpeed(int userID, int channel, long from, long to, DEZ_PLAYDATA_CALLBACK onData,
                                void* user)
{
    const DEZ_TIME start = Dizid::ToDezTime(from);
    const DEZ_TIME stop = Dizid::ToDezTime(to);
    const int handle = DEZ_PlayBackByTime(userID, channel, &start, &stop, nullptr);
    unsigned int fullSpeed = 0;
    if (handle < 0 || !DEZ_SetPlayDataCallBack(handle, onData, user) ||
        !DEZ_PlayBackControl_V40(handle, DEZ_PLAYSETSPEED, &fullSpeed, 4, nullptr, nullptr) ||
        !DEZ_PlayBackControl(handle, DEZ_PLAYSTART, 0, nullptr))
        return -1;
    unsigned int pos = 0;
    while (pos != DEZ_PLAYPOS_DONE && pos != DEZ_PLAYPOS_BROKEN)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        DEZ_PlayBackControl(handle, DEZ_PLAYGETPOS, 0, &pos);
    }
    DEZ_StopPlayBack(handle);
    return static_cast<long>(pos);
}
} // namespace DizidBench
