#include "platform/Vudove/SurfaceRegistry.h"

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/Vudove/PictureReleaser.h"

#include <atomic>
#include <utility>

namespace Vudove
{

// A picture handed to the renderer: the record first, so the pointer converts back.
struct CSurfaceRegistry::tagHeldPicture
{
    ~tagHeldPicture() { av_frame_free(&frame); }

    RDX_PICTURE picture{};
    AVFrame* frame = nullptr;
    unsigned long long serial = 0;
    std::shared_ptr<tagSurface> surface;
};

struct CSurfaceRegistry::tagSurface
{
    std::mutex pictureMutex; // latest picture, its meta and the draw callback
    StreamFormat::FramePtr latest{av_frame_alloc()};
    bool hasPicture = false;
    RDX_PICTURE meta{};
    unsigned long long serial = 0; // the latest picture's number
    bool latestTaken = false;      // the renderer took the latest picture
    RDX_DRAW_CB draw = nullptr;
    int drawUser = 0;
    const std::shared_ptr<tagSurfaceCounts> counts = std::make_shared<tagSurfaceCounts>();
    // Empty frame shells kept from one picture to the next: no allocation per picture.
    StreamFormat::FramePtr spareShell;         // for the next delivery
    std::unique_ptr<tagHeldPicture> spareHeld; // for the next picture taken

    std::mutex callbackMutex; // held while frameReady runs, so Unregister can wait for it
    RDX_FRAME_READY_CB frameReady = nullptr;
    void* user = nullptr;
    bool alive = true;
};

namespace
{
// Numbered across every surface of the process, so that a surface registered again never repeats
// a number its renderer may still remember.
unsigned long long NextSerial()
{
    static std::atomic<unsigned long long> last{0};
    return ++last;
}
} // namespace

CSurfaceRegistry& CSurfaceRegistry::Instance()
{
    static CSurfaceRegistry instance;
    return instance;
}

bool CSurfaceRegistry::Register(void* window, RDX_FRAME_READY_CB frameReady, void* user)
{
    if (!window)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<tagSurface>& surface = m_surfaces[window];
    if (!surface)
        surface = std::make_shared<tagSurface>();
    std::lock_guard<std::mutex> callbackLock(surface->callbackMutex);
    surface->frameReady = frameReady;
    surface->user = user;
    return surface->latest != nullptr;
}

bool CSurfaceRegistry::Unregister(void* window)
{
    std::shared_ptr<tagSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_surfaces.find(window);
        if (found == m_surfaces.end())
            return false;
        surface = found->second;
        m_surfaces.erase(found);
    }
    std::lock_guard<std::mutex> callbackLock(surface->callbackMutex);
    surface->alive = false;
    return true;
}

std::shared_ptr<CSurfaceRegistry::tagSurface> CSurfaceRegistry::Find(void* window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_surfaces.find(window);
    return found == m_surfaces.end() ? nullptr : found->second;
}

void CSurfaceRegistry::Notify(tagSurface& surface, void* window)
{
    std::lock_guard<std::mutex> callbackLock(surface.callbackMutex);
    if (surface.alive && surface.frameReady)
        surface.frameReady(window, surface.user);
}

bool CSurfaceRegistry::Deliver(void* window, const AVFrame& frame, const RDX_PICTURE& meta, RDX_DRAW_CB draw,
                               int drawUser)
{
    const std::shared_ptr<tagSurface> surface = Find(window);
    if (!surface)
        return false;
    ++surface->counts->delivered;
    StreamFormat::FramePtr picture;
    {
        std::lock_guard<std::mutex> lock(surface->pictureMutex);
        picture = std::move(surface->spareShell);
    }
    if (!picture)
        picture.reset(av_frame_alloc());
    // The new reference is taken, and the old picture let go, outside the lock the window's
    // painting takes: dropping a frame's last reference frees its buffers, which may wait on the
    // process's memory map for long while many streams start and stop.
    const bool referenced = picture && av_frame_ref(picture.get(), &frame) >= 0;
    if (referenced)
        surface->counts->Hold();
    bool replaced = false;
    bool dropped = false;
    {
        std::lock_guard<std::mutex> lock(surface->pictureMutex);
        dropped = surface->hasPicture && !surface->latestTaken;
        replaced = TakeLatestLocked(*surface);
        if (referenced)
            std::swap(surface->latest, picture);
        else
            av_frame_unref(surface->latest.get());
        surface->hasPicture = referenced;
        surface->serial = NextSerial();
        surface->meta = meta;
        surface->draw = draw;
        surface->drawUser = drawUser;
    }
    if (picture)
    {
        av_frame_unref(picture.get());
        std::lock_guard<std::mutex> lock(surface->pictureMutex);
        if (!surface->spareShell)
            surface->spareShell = std::move(picture);
    }
    picture.reset();
    if (replaced)
        surface->counts->LetGo();
    Notify(*surface, window);
    return dropped;
}

// The latest picture stops being shown (its frame stays in latest until swapped out or unset);
// true when there was one.  It counts as dropped when the renderer never took it.
bool CSurfaceRegistry::TakeLatestLocked(tagSurface& surface)
{
    if (!surface.hasPicture)
        return false;
    if (!surface.latestTaken)
        ++surface.counts->dropped;
    surface.latestTaken = false;
    surface.hasPicture = false;
    return true;
}

void CSurfaceRegistry::Clear(void* window, int port)
{
    const std::shared_ptr<tagSurface> surface = Find(window);
    if (!surface)
        return;
    StreamFormat::FramePtr empty(av_frame_alloc()); // the picture is freed outside the lock
    {
        std::lock_guard<std::mutex> lock(surface->pictureMutex);
        if (!surface->hasPicture || surface->meta.port != port)
            return;
        TakeLatestLocked(*surface);
        if (empty)
            std::swap(surface->latest, empty);
        else
            av_frame_unref(surface->latest.get());
        surface->draw = nullptr;
    }
    empty.reset();
    surface->counts->LetGo();
    Notify(*surface, window);
}

const RDX_PICTURE* CSurfaceRegistry::Acquire(void* window)
{
    const std::shared_ptr<tagSurface> surface = Find(window);
    if (!surface)
        return nullptr;
    std::unique_ptr<tagHeldPicture> held;
    {
        std::lock_guard<std::mutex> lock(surface->pictureMutex);
        held = std::move(surface->spareHeld);
    }
    if (!held)
        held = std::make_unique<tagHeldPicture>();
    if (!held->frame)
        held->frame = av_frame_alloc();
    if (!held->frame)
        return nullptr;
    std::lock_guard<std::mutex> lock(surface->pictureMutex);
    if (!surface->hasPicture || av_frame_ref(held->frame, surface->latest.get()) < 0)
    {
        if (!surface->spareHeld)
            surface->spareHeld = std::move(held);
        else
            av_frame_free(&held->frame);
        return nullptr;
    }
    if (!surface->latestTaken)
        ++surface->counts->taken;
    surface->latestTaken = true;
    surface->counts->Hold();
    held->surface = surface;
    held->serial = surface->serial;
    held->picture = surface->meta;
    for (int i = 0; i < 3; ++i)
    {
        held->picture.planes[i] = held->frame->data[i];
        held->picture.strides[i] = held->frame->linesize[i];
    }
    return &held.release()->picture;
}

bool CSurfaceRegistry::GiveBackToSurface(tagSurface& surface, tagHeldPicture& held)
{
    std::lock_guard<std::mutex> lock(surface.pictureMutex);
    // Under the lock the latest cannot be swapped out meanwhile: its reference outlives this one.
    if (!surface.hasPicture || surface.serial != held.serial || surface.spareHeld)
        return false;
    av_frame_unref(held.frame);
    surface.counts->LetGo();
    surface.spareHeld.reset(&held);
    return true;
}

void CSurfaceRegistry::Release(const RDX_PICTURE* picture)
{
    if (!picture)
        return;
    auto* held = reinterpret_cast<tagHeldPicture*>(const_cast<RDX_PICTURE*>(picture));
    // Out of the record first: a spare record holds no surface (no cycle), and the surface
    // outlives the lock taken on it.
    const std::shared_ptr<tagSurface> surface = std::move(held->surface);
    if (surface && GiveBackToSurface(*surface, *held))
        return;
    // The picture was replaced meanwhile: this may be its last reference, freed on the releaser's
    // thread.
    CPictureReleaser::Instance().Release(std::exchange(held->frame, nullptr),
                                         surface ? surface->counts : nullptr);
    delete held;
}

unsigned long long CSurfaceRegistry::Serial(const RDX_PICTURE* picture)
{
    return picture ? reinterpret_cast<const tagHeldPicture*>(picture)->serial : 0;
}

bool CSurfaceRegistry::Stats(void* window, RDX_SURFACE_STATS& stats)
{
    const std::shared_ptr<tagSurface> surface = Find(window);
    if (!surface)
        return false;
    const tagSurfaceCounts& counts = *surface->counts;
    stats.delivered = counts.delivered;
    stats.taken = counts.taken;
    stats.dropped = counts.dropped;
    stats.held = counts.held;
    stats.mostHeld = counts.mostHeld;
    return true;
}

bool CSurfaceRegistry::DrawOverlay(void* window, void* context)
{
    const std::shared_ptr<tagSurface> surface = Find(window);
    if (!surface)
        return false;
    RDX_DRAW_CB draw = nullptr;
    int user = 0, port = -1;
    {
        std::lock_guard<std::mutex> lock(surface->pictureMutex);
        draw = surface->draw;
        user = surface->drawUser;
        port = surface->meta.port;
    }
    if (draw)
        draw(port, context, user);
    return draw != nullptr;
}

} // namespace Vudove
