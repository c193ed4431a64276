// What became of the pictures of one display surface, and how many frames of them are held now:
// from the moment a port delivers a picture until its frame is freed (the surface's latest
// picture, those the renderer took, those waiting for the picture releaser).  Shared by the
// surface and every picture taken from it, so a picture given back after its surface went is
// still counted off.
//
// Thread contract: atomics; any thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace Vudove
{

struct tagSurfaceCounts
{
    std::atomic<std::uint64_t> delivered{0};
    std::atomic<std::uint64_t> taken{0};   // pictures the renderer took (each once)
    std::atomic<std::uint64_t> dropped{0}; // replaced or cleared before the renderer took them
    std::atomic<int> held{0};
    std::atomic<int> mostHeld{0};

    void Hold()
    {
        const int now = ++held;
        int most = mostHeld.load();
        while (now > most && !mostHeld.compare_exchange_weak(most, now))
        {
        }
    }
    void LetGo() { --held; }
};

} // namespace Vudove
