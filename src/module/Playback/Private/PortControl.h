// Steps that every user of a player port takes the same way: taking and giving
// back a port listed for the player's callbacks, reading the player's packed
// picture times, mapping a zoom rectangle given in fractions
// to pixels, and the B-frame skipping that follows a speed step.
// Threads: plain functions of the player's calls; any thread.
#pragma once

#include "module/Public/SafeMapPointer.h"
#include "platform/Vudove/Vudove.h"

#include <ctime>

namespace Dizid
{
namespace PortControl
{

// Takes a free player port and lists owner under its number, so that the
// player's callbacks find it; -1 when the player has no free port.
template <class T>
int ClaimPort(CSafeMapPointer<T>& owners, T* owner)
{
    int port = -1;
    if (RDX_GetPort(&port) == 0)
        return -1;
    owners.Insert(port, owner);
    return port;
}

// Unlists the port's owner, then frees the port; nothing for -1.
template <class T>
void ReleasePort(CSafeMapPointer<T>& owners, int port)
{
    if (port < 0)
        return;
    owners.Remove(port);
    RDX_FreePort(port);
}

// Packed local time of the player (second bits 0-5, minute 6-11, hour 12-16,
// day 17-21, month 22-25, year-2000 26-31) -> calendar seconds; -1 for none.
time_t UnpackPackedTime(unsigned packed);

// Shows the part of the picture between the fractions; an empty rectangle
// shows the whole picture.  The player's answer (0 on failure).
int ApplyDisplayRegion(int port, float left, float top, float right, float bottom);

// After a speed step from previous to current (within -3..3) with the skip
// level the owner set: faster play decodes less, B pictures go from step 1,
// every non-reference picture at the top step; stepping back restores them.
void ThrowBFramesAfterStep(int port, int previous, int current, unsigned ownLevel);

} // namespace PortControl
} // namespace Dizid
