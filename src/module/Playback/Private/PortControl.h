// Steps that every user of a player port takes the same way: taking and giving
// back a port listed for the player's callbacks, reading the player's packed
// picture times, mapping a zoom rectangle given in fractions
// to pixels, the B-frame skipping that follows a speed step, and the port's
// sound through the sound controller (hand-over, volume, loss).
// Threads: plain functions of the player's calls; any thread.  The sound steps
// run under the controller's hand-over lock, so an owner's notice of a step is
// sent before another port can take the sound.
#pragma once

#include "module/Public/SafeMapPointer.h"
#include "platform/Vudove/Vudove.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>

namespace Dizid
{
class CObserver;
class CSoundControler;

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

// What the sound steps of one port work on: the controller, the port's owner (the
// controller's observer), the owner's mark that its port has the sound, and whether the
// port plays now.
struct tagPortSound
{
    CSoundControler& controler;
    CObserver* owner;
    std::atomic<bool>& has;
    bool playing;
};

// Takes the sound for port (nothing to do when it has it); opened runs once it is taken.
// 0, or the error code for the owner to keep: (SubOwn, ErrRefused) when the port does not play,
// else the controller's.
uint64_t OpenSound(const tagPortSound& sound, int port, const std::function<void()>& opened);
// Gives the sound back; false when the port does not play or has no sound, or the
// controller did not close it.
bool CloseSound(const tagPortSound& sound);
// Sets the volume through a port that has the sound; changed runs once it is set.  0, or
// (SubOwn, ErrRefused) when the port does not play or has no sound.
uint64_t SetVolume(const tagPortSound& sound, unsigned short volume, const std::function<void()>& changed);
unsigned short Volume(const CSoundControler& controler);
// For the owner's Update(): true once after the controller closed the sound the port had
// (closed by the owner or taken by another port).
bool SoundWasTaken(const tagPortSound& sound);

} // namespace PortControl
} // namespace Dizid
