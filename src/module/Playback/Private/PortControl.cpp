#include "module/Playback/Private/PortControl.h"

#include "platform/DOD/DOD.h"
#include "platform/Vudove/Vudove.h"

namespace Dizid
{
namespace PortControl
{

namespace
{
const int kTopStep = 3;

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
    if (DOD_LocalTimeToSeconds(static_cast<int>((packed >> 26) & 0x3F) + 2000, static_cast<int>((packed >> 22) & 0x0F),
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

} // namespace PortControl
} // namespace Dizid
