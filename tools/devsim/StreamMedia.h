// The encoded media the simulated devices stream.  For each picture size, frame
// rate, key-frame interval and label there is one short loop of H.264 access
// units (the test picture with the label and a running clock), encoded once and
// shared by every stream that shows the same picture; streams send its frames
// over and over with fresh times (CLiveSource), so serving a stream costs
// muxing and sending only.
//
// A loop is encoded on a thread of its own, frame by frame: a stream starts on
// the first frame while the rest is still being encoded.  The loop is a whole
// number of key-frame intervals, at least two seconds, and starts with a key
// frame, so any key frame of it may follow any frame.
//
// Thread-safe: frames are published once and never change; Frame() waits for a
// frame still being encoded.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DevSim
{
struct tagLoopKey
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameRate = 25;
    uint32_t gopFrames = 25; // key-frame interval in frames
    std::string label;       // drawn at the top of the picture
    bool audio = false;      // streams of this loop carry G.711 mu-law audio

    bool operator<(const tagLoopKey& other) const;
};

struct tagLoopFrame
{
    std::vector<uint8_t> accessUnit; // Annex B, access unit delimiter first
    bool key = false;                // an IDR picture with its parameter sets
};

class CMediaLoop
{
public:
    explicit CMediaLoop(const tagLoopKey& key);
    ~CMediaLoop();
    CMediaLoop(const CMediaLoop&) = delete;
    CMediaLoop& operator=(const CMediaLoop&) = delete;

    const tagLoopKey& Key() const { return m_key; }
    size_t Length() const { return m_frames.size(); }
    int64_t FrameDurationUs() const { return 1000000 / m_key.frameRate; }
    // The frame at index (below Length()), once encoded; null when encoding failed.
    const tagLoopFrame* Frame(size_t index) const;
    // G.711 mu-law bytes of one frame's time of a tone; empty without audio.
    const std::vector<uint8_t>& AudioChunk() const { return m_audioChunk; }
    // The sequence and picture parameter sets (NAL units without start codes) of
    // the first key frame; false when encoding failed.
    bool ParameterSets(std::vector<uint8_t>& sps, std::vector<uint8_t>& pps) const;
    // The bytes of a playback stream of the loop's first frames, over and over from
    // frame 0 (its header, each frame muxed with its audio): what a recording of that
    // many frames holds.  Waits for the whole loop; 0 when it could not be encoded.
    uint64_t StreamBytes(uint64_t frames) const;
    // Whether every frame is encoded (or encoding failed): StreamBytes then answers at once.
    bool Encoded() const;

private:
    void Encode();
    void Publish(size_t count, bool failed);
    // The muxed bytes before each frame of one pass of the loop (Length() + 1 sums).
    std::vector<uint64_t> MeasureStream() const;

    const tagLoopKey m_key;
    std::vector<tagLoopFrame> m_frames; // slots fixed at construction, filled in order
    std::vector<uint8_t> m_audioChunk;
    mutable std::once_flag m_measured;
    mutable std::vector<uint64_t> m_streamBytesBefore; // empty when encoding failed
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_published;
    std::atomic<size_t> m_ready{0};
    bool m_failed = false;
    std::atomic<bool> m_abort{false};
    std::thread m_encoder;
};

// The loops by key.  Thread-safe.
class CMediaLibrary
{
public:
    static CMediaLibrary& Instance();
    // The loop for key, started now when nobody asked for it before.
    std::shared_ptr<CMediaLoop> Loop(const tagLoopKey& key);
    // Lets go of every loop: those no stream holds stop encoding and are gone when this returns
    // (a harness that ends must not leave an encoder running).
    void Release();

private:
    // Loops no stream uses are let go once there are more than this many.
    static constexpr size_t kKeptLoops = 256;

    std::mutex m_mutex;
    std::map<tagLoopKey, std::shared_ptr<CMediaLoop>> m_loops;
};
} // namespace DevSim
