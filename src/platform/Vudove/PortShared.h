// What a port's API side and its playing threads share: the controls the API
// sets, the callbacks, and the status the display thread reports.  Scalars are
// atomic; the callbacks and the display region sit under callbackMutex.
#pragma once

#include "platform/Vudove/Vudove.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace Vudove
{

constexpr std::int64_t kNoMediaTime = std::numeric_limits<std::int64_t>::min();

// A port's playing threads are woken once per picture by the thread that hands it over.  Under
// the batch policy a woken thread does not preempt its waker, which then finishes its turn and
// goes to sleep on its own: one context switch per hand-over instead of two.  Same share of the
// processor; only the wake-up may wait for the current slice of a busy core (a few ms at most).
inline void LetWakersFinishTheirTurn()
{
#ifdef __linux__
    const sched_param normal{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
#endif
}

struct tagPortCallbacks
{
    RDX_DISPLAY_CB display = nullptr;
    RDX_DRAW_CB draw = nullptr;
    int drawUser = 0;
    RDX_FILE_END_CB fileEnd = nullptr;
    void* fileEndUser = nullptr;
    bool regionEnabled = false;
    RDX_RECT region{};
};

struct tagPortShared
{
    explicit tagPortShared(int portNumber) : port(portNumber) {}

    const int port;

    // Controls.
    std::atomic<bool> realTime{true};
    std::atomic<bool> paused{false};
    std::atomic<bool> stepping{false};
    std::atomic<int> stepRequests{0};
    std::atomic<int> speedStep{0};
    std::atomic<unsigned> throwBFrames{0};
    std::atomic<unsigned> displayBuffers{5};
    std::atomic<unsigned> displayMode{RDX_DISPLAY_BY_TIME};
    std::atomic<void*> window{nullptr};

    std::mutex callbackMutex;
    tagPortCallbacks callbacks;

    tagPortCallbacks Callbacks()
    {
        std::lock_guard<std::mutex> lock(callbackMutex);
        return callbacks;
    }

    // Status, written by the playing threads.
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<std::int64_t> shownMediaUs{kNoMediaTime};
    std::atomic<std::int64_t> firstShownMediaUs{kNoMediaTime};
    std::atomic<std::uint32_t> packedTime{0xFFFFFFFFu};
    std::atomic<unsigned> lastError{RDX_NOERROR}; // the port's RDX_GetLastError, also set while playing
    // The decoder refused the stream's picture size (RDX_ERR_PICTURE_TOO_LARGE): input is refused
    // until the stream is opened again.
    std::atomic<bool> pictureTooLarge{false};
    // The window's renderer dropped the port's last pictures undrawn (the presenter's word to
    // the live decoder, which then skips to the next key frame).
    std::atomic<bool> rendererBehind{false};

    // What became of the port's pictures (RDX_GetPictureStats), counted from RDX_OpenStream or
    // RDX_OpenFile.
    std::atomic<std::uint64_t> shownPictures{0};
    std::atomic<std::uint64_t> droppedQueueFull{0}; // the display queue was full (real time)
    std::atomic<std::uint64_t> decodeErrors{0};     // packets the decoder refused
    std::atomic<std::uint64_t> lateRestarts{0};     // the clock restarted at a late picture
    std::atomic<std::uint64_t> refusedInputs{0};    // input refused: the source buffer was full
    std::atomic<std::uint64_t> skippedBehind{0};    // live pictures skipped to catch up

    void ResetPictureStats()
    {
        shownPictures = droppedQueueFull = decodeErrors = lateRestarts = refusedInputs = skippedBehind = 0;
        pictureTooLarge = false;
        rendererBehind = false;
    }
};

} // namespace Vudove
