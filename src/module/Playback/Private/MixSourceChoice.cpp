#include "module/Playback/Private/MixSourceChoice.h"

namespace Dizid
{
namespace
{

struct tagListSpot
{
    bool found = false;
    CPlaybackFile::Position position{-1, -1};
    bool inside = false; // t lies in the found file
    long nextBegin = -1; // where the found file begins (meaningful when not inside)
};

tagListSpot Locate(const CPlaybackFile::List& files, int index, long t)
{
    tagListSpot spot;
    if (index == -1)
        return spot;
    spot.found = CPlaybackFile::FindFileAndPos(spot.position, files, t);
    if (spot.found)
    {
        spot.inside = spot.position.second == t;
        spot.nextBegin = files[spot.position.first]->m_tBeginTime;
    }
    return spot;
}

bool PreferNVR(const tagListSpot& device, const tagListSpot& nvr, bool nvrFirst)
{
    if (!device.found)
        return true;
    if (!nvr.found)
        return false;
    if (device.inside && nvr.inside)
        return nvrFirst;
    if (device.inside != nvr.inside)
        return nvr.inside;
    if (device.nextBegin != nvr.nextBegin)
        return nvr.nextBegin < device.nextBegin;
    return nvrFirst;
}

} // namespace

tagMixChoice ChooseMixSource(const CPlaybackFile::List& deviceFiles, int deviceIndex,
                             const CPlaybackFile::List& nvrFiles, int nvrIndex, long t, bool nvrFirst)
{
    const tagListSpot nvr = Locate(nvrFiles, nvrIndex, t);
    const tagListSpot device = Locate(deviceFiles, deviceIndex, t);
    tagMixChoice choice;
    choice.nvrIndex = nvr.found ? static_cast<int>(nvr.position.first) : -1;
    choice.deviceIndex = device.found ? static_cast<int>(device.position.first) : -1;
    if (!nvr.found && !device.found)
        return choice;
    const bool useNVR = PreferNVR(device, nvr, nvrFirst);
    choice.source = useNVR ? tagMixChoice::NVR : tagMixChoice::Device;
    choice.position = useNVR ? nvr.position.second : device.position.second;
    return choice;
}

} // namespace Dizid
