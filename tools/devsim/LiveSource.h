// One live stream's frames in time: the frames of a media loop, over and over,
// each at its due time (steady pacing at the loop's frame rate) with its
// wall-clock time (this computer's clock; continuous, re-anchored when the
// clock jumps by more than a second).  A key-frame request makes the next frame
// a key frame (the loop skips ahead to its next key frame); a stream may be
// silenced (it keeps its link but sends nothing), have its next frame damaged, or be paced
// slower or faster than its loop (a camera of a few pictures a minute).
//
// Thread contract: Next() is called by the one thread that sends the stream;
// the requests come from any thread.
#pragma once

#include "StreamMedia.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace DevSim
{
enum class StreamKind : uint8_t
{
    Main = 0,
    Sub = 1,
    Zero = 2,
};

struct tagLiveFrame
{
    const tagLoopFrame* frame = nullptr;
    int64_t wallUs = 0;
    bool damage = false; // send this frame damaged
};

class CLiveSource
{
public:
    CLiveSource(std::shared_ptr<CMediaLoop> loop, int32_t channel, StreamKind kind);

    int32_t Channel() const { return m_channel; }
    StreamKind Kind() const { return m_kind; }
    const CMediaLoop& Loop() const { return *m_loop; }
    // Wall-clock time of the first frame.
    int64_t StartWallUs() const { return m_wallStartUs; }

    // Waits until the next frame is due and hands it out.  False when stop()
    // turned true (asked at least every 50 ms) or the loop could not be encoded.
    bool Next(tagLiveFrame& out, const std::function<bool()>& stop);

    void RequestKeyFrame() { m_keyRequested = true; }
    void Silence() { m_silent = true; }
    bool Silent() const { return m_silent.load(); }
    void Damage() { m_damage = true; }
    // From the next frame on, one frame every paceUs (0: at the loop's frame rate).
    void SetPace(int64_t paceUs) { m_paceUs = paceUs; }

    // What the stream did so far, for tests that must know a frame had its chance: frames
    // handed out by Next(), and those of them that went out on the link (Delivered()).
    void Delivered() { ++m_delivered; }
    uint64_t HandedOut() const { return m_handedOut.load(); }
    uint64_t DeliveredCount() const { return m_delivered.load(); }

private:
    using Steady = std::chrono::steady_clock;

    const std::shared_ptr<CMediaLoop> m_loop;
    const int32_t m_channel;
    const StreamKind m_kind;
    Steady::time_point m_steadyStart;
    int64_t m_wallStartUs;
    int64_t m_sent = 0;    // frames handed out
    size_t m_position = 0; // next frame of the loop
    std::atomic<bool> m_keyRequested{false};
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_damage{false};
    std::atomic<int64_t> m_paceUs{0};
    int64_t m_durationUs = 0; // the pacing the schedule was anchored with
    std::atomic<uint64_t> m_handedOut{0};
    std::atomic<uint64_t> m_delivered{0};
};
} // namespace DevSim
