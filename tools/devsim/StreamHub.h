// The live streams of one simulated device: the streams open now (over the
// device's own stream links and through stream media servers), so that key-frame
// requests and faults reach them, and the refusals the control port set.
//
// Thread-safe: everything is under the hub's mutex, never held while a stream
// sends.
#pragma once

#include "LiveSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace DevSim
{
class CSimDevice;
struct tagDeviceProfile;
struct tagVideoProfile;

// Which streams of a channel a request or fault is for.
enum class StreamSelector
{
    Main,
    Sub,
    Zero,
    MainAndSub,
};

bool Selects(StreamSelector selector, StreamKind kind);

class CStreamHub
{
public:
    void Add(CLiveSource& source);
    void Remove(CLiveSource& source);
    size_t Count() const;
    // Runs action on every open stream of the channel that the selector picks;
    // returns how many there were.
    size_t ForEach(int32_t channel, StreamSelector selector, const std::function<void(CLiveSource&)>& action);

    // error 0 lets the streams open again.
    void SetRefusal(int32_t channel, StreamSelector selector, int error);
    // 0, or the error a new stream of the channel is refused with.
    int Refusal(int32_t channel, StreamKind kind) const;

private:
    mutable std::mutex m_mutex;
    std::set<CLiveSource*> m_sources;
    std::map<std::pair<int32_t, StreamKind>, int> m_refusals;
};

// Registers a stream with its device's hub for the registration's life.
class CStreamRegistration
{
public:
    CStreamRegistration(CStreamHub& hub, CLiveSource& source) : m_hub(hub), m_source(source)
    {
        m_hub.Add(m_source);
    }
    ~CStreamRegistration() { m_hub.Remove(m_source); }
    CStreamRegistration(const CStreamRegistration&) = delete;
    CStreamRegistration& operator=(const CStreamRegistration&) = delete;

private:
    CStreamHub& m_hub;
    CLiveSource& m_source;
};

// The loop a new stream of the device's channel shows: the channel's stream
// profile, its key-frame interval, its name (the picture record's channel name;
// "Zero NN" for zero channels) and audio on main streams.  0, or the DEZ_ERR_
// number the stream is refused with (no such channel, or a refusal).
int ResolveStream(const CSimDevice& device, int32_t channel, StreamKind kind, tagLoopKey& key);
// The loop of a stream of video (one of profile's stream profiles) at profile's
// key-frame interval, drawn with label.
tagLoopKey LoopKeyOf(const tagDeviceProfile& profile, const tagVideoProfile& video, std::string label,
                     bool audio);
// The loop a channel's recordings show: the channel's live main-stream loop, or for
// a channel the device does not have itself (a PC-NVR's recorded devices) a loop of
// the main stream's size.  Searches size recordings by it.
tagLoopKey PlaybackLoopKey(const CSimDevice& device, uint32_t channel);
} // namespace DevSim
