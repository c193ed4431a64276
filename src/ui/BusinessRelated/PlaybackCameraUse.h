// A camera counted as in use by playback (the work-state registry's playback module) while a
// playback window plays it, so that its device, group and camera are not removed or changed
// under the window: counted once however often the player reports a start, given back at the
// stop and when the holder goes.  UI thread.
#pragma once

#include "module/Public/Handle.h"

namespace Dizid
{
class CStream;
} // namespace Dizid

class CPlaybackCameraUse
{
public:
    CPlaybackCameraUse() = default;
    ~CPlaybackCameraUse();
    CPlaybackCameraUse(const CPlaybackCameraUse&) = delete;
    CPlaybackCameraUse& operator=(const CPlaybackCameraUse&) = delete;

    // Counts the camera with the window's keys unless one is counted already (without a camera
    // handle, under no device); nothing without a camera key or for a camera deleted meanwhile.
    void Take(const Dizid::CHandle<Dizid::CStream>& camera, unsigned int streamLSH, unsigned int groupLSH);
    void Release();

private:
    unsigned int m_uStreamLSH = ~0u; // the counted camera, all bits set when none
};
