#include "module/Playback/Private/PortControl.h"

#include "module/Audio/SoundControler.h"
#include "module/Public/ErrorMgr.h"

#include "platform/DOD/DOD.h"
#include "platform/Vudove/Vudove.h"

namespace Dizid
{
namespace PortControl
{

namespace
{
const int kTopStep = 3;
// Own error number of every port owner: not playing (or, for its other steps, a limit reached).
const uint32_t kRefused = 0;

uint64_t PlaybackError(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, subModule, number);
}

long ToPixel(float fraction, unsigned size)
{
    return static_cast<long>(fraction * static_cast<float>(size) + 0.5f);
}
} // namespace

time_t UnpackPackedTime(unsigned packed)
{
    if (packed == RDX_NO_TIME)
        return -1;
    int64_t seconds = -1;
    if (DOD_LocalTimeToSeconds(
            static_cast<int>((packed >> 26) & 0x3F) + 2000, static_cast<int>((packed >> 22) & 0x0F),
            static_cast<int>((packed >> 17) & 0x1F), static_cast<int>((packed >> 12) & 0x1F),
            static_cast<int>((packed >> 6) & 0x3F), static_cast<int>(packed & 0x3F), &seconds) != 0)
        return -1;
    return static_cast<time_t>(seconds);
}

int ApplyDisplayRegion(int port, float left, float top, float right, float bottom)
{
    if (!(left < right) || !(top < bottom))
        return RDX_SetDisplayRegion(port, 0, nullptr, nullptr, 1);
    unsigned width = 0, height = 0;
    if (!RDX_GetPictureSize(port, &width, &height))
        return 0;
    RDX_RECT rect;
    rect.left = ToPixel(left, width);
    rect.top = ToPixel(top, height);
    rect.right = ToPixel(right, width);
    rect.bottom = ToPixel(bottom, height);
    return RDX_SetDisplayRegion(port, 0, &rect, nullptr, 1);
}

void ThrowBFramesAfterStep(int port, int previous, int current, unsigned ownLevel)
{
    if (current > previous)
    {
        if (current == kTopStep && ownLevel <= 1)
            RDX_ThrowBFrameNum(port, 2);
        if (previous == 0 && ownLevel == 0)
            RDX_ThrowBFrameNum(port, 1);
    }
    else
    {
        if (previous == 1 && ownLevel == 0)
            RDX_ThrowBFrameNum(port, 0);
        if (previous == kTopStep && ownLevel <= 1)
            RDX_ThrowBFrameNum(port, 1);
    }
}

uint64_t OpenSound(const tagPortSound& sound, int port, const std::function<void()>& opened)
{
    if (!sound.playing)
        return PlaybackError(CErrorMgr::SubOwn, kRefused);
    // The controller's answer and the owner's mark are one step: no other thread's hand-over
    // may take the sound in between.
    CSoundControler::CHandOverLock handOver(sound.controler);
    if (sound.has)
        return 0;
    if (!sound.controler.OpenSound(port, sound.owner))
    {
        CErrorMgr::ErrorMgrSubModule subModule = CErrorMgr::SubOwn;
        uint32_t number = kRefused;
        sound.controler.GetLastError(subModule, number);
        return PlaybackError(subModule, number);
    }
    sound.has = true;
    opened();
    return 0;
}

bool CloseSound(const tagPortSound& sound)
{
    return sound.playing && sound.has && sound.controler.CloseSound(sound.owner);
}

uint64_t SetVolume(const tagPortSound& sound, unsigned short volume, const std::function<void()>& changed)
{
    CSoundControler::CHandOverLock handOver(sound.controler);
    if (!sound.playing || !sound.has)
        return PlaybackError(CErrorMgr::SubOwn, kRefused);
    sound.controler.SetVolume(volume, sound.owner);
    changed();
    return 0;
}

unsigned short Volume(const CSoundControler& controler)
{
    return controler.GetVolume();
}

bool SoundWasTaken(const tagPortSound& sound)
{
    return sound.controler.GetState() == CSoundControler::SoundClosed && sound.has.exchange(false);
}

} // namespace PortControl
} // namespace Dizid
