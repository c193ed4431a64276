// The display surfaces the user interface registers, by window handle.  A port
// playing into a window leaves its latest picture here (a reference to the
// decoded frame, no copy) and calls the surface's frame-ready callback; the
// renderer takes the picture on its own thread.  A picture is all a surface
// keeps: a newer one replaces it, and one the renderer never took counts as
// dropped (a renderer behind shows the newest picture when it comes to it).
//
// Thread contract: every method may be called from any thread.  Unregister
// waits for a frame-ready call in progress.
#pragma once

#include "platform/Vudove/Vudove.h"

#include <map>
#include <memory>
#include <mutex>

struct AVFrame;

namespace Vudove
{

class CSurfaceRegistry
{
public:
    static CSurfaceRegistry& Instance();

    bool Register(void* window, RDX_FRAME_READY_CB frameReady, void* user);
    bool Unregister(void* window);

    // A port shows frame (4:2:0) in window; meta gives everything but the planes.  True when the
    // picture it replaces was never drawn (dropped).
    bool Deliver(void* window, const AVFrame& frame, const RDX_PICTURE& meta, RDX_DRAW_CB draw, int drawUser);
    // The port stopped: drops its picture from window and tells the renderer.
    void Clear(void* window, int port);

    const RDX_PICTURE* Acquire(void* window);
    static void Release(const RDX_PICTURE* picture);
    // The number of an acquired picture (unique in the process); 0 for none.
    static unsigned long long Serial(const RDX_PICTURE* picture);
    bool DrawOverlay(void* window, void* context);
    // What became of the window's pictures; false for a window not registered.
    bool Stats(void* window, RDX_SURFACE_STATS& stats);

private:
    struct tagSurface;
    struct tagHeldPicture;
    std::shared_ptr<tagSurface> Find(void* window);
    // A picture given back while it is still the surface's latest: its frame is let go at once
    // (the surface's own reference keeps the buffers, so nothing is freed) and its record kept
    // for the next picture taken; false when the picture is no longer the latest.
    static bool GiveBackToSurface(tagSurface& surface, tagHeldPicture& held);
    static void Notify(tagSurface& surface, void* window);
    static bool TakeLatestLocked(tagSurface& surface);

    std::mutex m_mutex;
    std::map<void*, std::shared_ptr<tagSurface>> m_surfaces;
};

} // namespace Vudove
