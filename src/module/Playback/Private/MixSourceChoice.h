// The mixed player's choice of where to play a time from: the camera's device or the NVR that
// records it.  A plain function of the two lists, so that it can be checked without a device.
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

struct tagMixChoice
{
    enum Source
    {
        None = 0, // neither list has a file at or after the time
        Device = 1,
        NVR = 2,
    };
    Source source = None;
    int deviceIndex = -1; // the device list's index after the locate, -1 out of play
    int nvrIndex = -1;    // the NVR list's index after the locate, -1 out of play
    long position = -1;   // where to play the chosen file from
};

// Locates t in each list still in play (index not -1): a list with nothing at or after t drops
// out.  t inside a file of both lists: the NVR when nvrFirst; inside one list's file: that list;
// in a gap: the list whose next file begins first, equal begins by nvrFirst.
tagMixChoice ChooseMixSource(const CPlaybackFile::List& deviceFiles, int deviceIndex,
                             const CPlaybackFile::List& nvrFiles, int nvrIndex, long t, bool nvrFirst);

} // namespace Dizid
