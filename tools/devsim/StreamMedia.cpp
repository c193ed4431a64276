// Loop encoding with the test source, and the library of loops.
#include "StreamMedia.h"

#include "StreamFrames.h"

#include "platform/StreamFormat/NalUnits.h"
#include "platform/StreamFormat/TestSourceEncoder.h"

#include <chrono>
#include <tuple>

namespace DevSim
{
namespace
{
constexpr int64_t kMinLoopUs = 2000000;
constexpr int kAudioSampleRate = 8000;

size_t LoopLength(const tagLoopKey& key)
{
    const uint64_t gop = key.gopFrames > 0 ? key.gopFrames : 1;
    const uint64_t minFrames = (static_cast<uint64_t>(kMinLoopUs) * key.frameRate + 999999) / 1000000;
    return static_cast<size_t>((minFrames + gop - 1) / gop * gop);
}

int64_t WallNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

bool tagLoopKey::operator<(const tagLoopKey& other) const
{
    return std::tie(width, height, frameRate, gopFrames, label, audio) <
           std::tie(other.width, other.height, other.frameRate, other.gopFrames, other.label, other.audio);
}

CMediaLoop::CMediaLoop(const tagLoopKey& key) : m_key(key), m_frames(LoopLength(key))
{
    m_encoder = std::thread([this] { Encode(); });
}

CMediaLoop::~CMediaLoop()
{
    m_abort = true;
    m_encoder.join();
}

void CMediaLoop::Publish(size_t count, bool failed)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready = count;
        m_failed = failed;
    }
    m_published.notify_all();
}

void CMediaLoop::Encode()
{
    StreamFormat::tagTestSourceConfig config;
    config.width = static_cast<int>(m_key.width);
    config.height = static_cast<int>(m_key.height);
    config.frameRate = static_cast<int>(m_key.frameRate);
    config.gopFrames = static_cast<int>(m_key.gopFrames);
    config.audio = m_key.audio;
    config.audioSampleRate = kAudioSampleRate;
    config.label = m_key.label;
    StreamFormat::CTestSourceEncoder encoder;
    if (!encoder.Open(config))
    {
        Publish(0, true);
        return;
    }
    const int64_t startUs = WallNowUs();
    std::vector<StreamFormat::tagEncodedUnit> units;
    if (m_key.audio)
    {
        const int samples = kAudioSampleRate / static_cast<int>(m_key.frameRate);
        if (!encoder.EncodeAudio(startUs, samples, units) || units.empty())
        {
            Publish(0, true);
            return;
        }
        // Written before the first frame is published: readers never see it change.
        m_audioChunk = std::move(units.back().data);
        units.clear();
    }
    for (size_t index = 0; index < m_frames.size() && !m_abort.load(); ++index)
    {
        units.clear();
        const int64_t wallUs = startUs + static_cast<int64_t>(index) * FrameDurationUs();
        // Without B frames every picture comes out at once, in order.
        if (!encoder.EncodeVideo(wallUs, units) || units.size() != 1 || (index == 0 && !units[0].key))
        {
            Publish(index, true);
            return;
        }
        m_frames[index].accessUnit = std::move(units[0].data);
        m_frames[index].key = units[0].key;
        Publish(index + 1, false);
    }
}

const tagLoopFrame* CMediaLoop::Frame(size_t index) const
{
    if (index >= m_frames.size())
    {
        return nullptr;
    }
    if (index < m_ready.load())
    {
        return &m_frames[index];
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_published.wait(lock, [&] { return index < m_ready.load() || m_failed; });
    return index < m_ready.load() ? &m_frames[index] : nullptr;
}

bool CMediaLoop::ParameterSets(std::vector<uint8_t>& sps, std::vector<uint8_t>& pps) const
{
    const tagLoopFrame* first = Frame(0);
    if (first == nullptr)
    {
        return false;
    }
    sps.clear();
    pps.clear();
    for (const auto& nal : StreamFormat::SplitAnnexB(first->accessUnit.data(), first->accessUnit.size()))
    {
        if (nal.Type() == StreamFormat::kNalSps && sps.empty())
        {
            sps.assign(nal.data, nal.data + nal.size);
        }
        else if (nal.Type() == StreamFormat::kNalPps && pps.empty())
        {
            pps.assign(nal.data, nal.data + nal.size);
        }
    }
    return !sps.empty() && !pps.empty();
}

bool CMediaLoop::Encoded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed || m_ready.load() >= m_frames.size();
}

uint64_t CMediaLoop::StreamBytes(uint64_t frames) const
{
    std::call_once(m_measured, [this] { m_streamBytesBefore = MeasureStream(); });
    if (m_streamBytesBefore.empty())
    {
        return 0;
    }
    const uint64_t header = m_streamBytesBefore.front();
    const uint64_t pass = m_streamBytesBefore.back() - header;
    return header + frames / Length() * pass + (m_streamBytesBefore[frames % Length()] - header);
}

// Muxes one pass as a playback sends it; the header counts before the first frame.
std::vector<uint64_t> CMediaLoop::MeasureStream() const
{
    uint64_t bytes = StreamFormat::kStreamHeaderSize;
    bool framing = false; // what the muxer writes outside a frame is not sent
    const StreamFormat::tagStreamHeader header = LoopStreamHeader(m_key, false, 0);
    StreamFormat::CStreamMuxer muxer;
    if (!muxer.Open(header, [&](const uint8_t*, size_t size) { bytes += framing ? size : 0; }))
    {
        return {};
    }
    std::vector<uint64_t> before{bytes};
    for (size_t index = 0; index < Length(); ++index)
    {
        const tagLoopFrame* frame = Frame(index);
        const int64_t wallUs = static_cast<int64_t>(index) * FrameDurationUs();
        framing = true;
        if (frame == nullptr ||
            !muxer.WriteVideo(frame->accessUnit.data(), frame->accessUnit.size(), frame->key, wallUs) ||
            (!m_audioChunk.empty() && !muxer.WriteAudio(m_audioChunk.data(), m_audioChunk.size(), wallUs)))
        {
            return {};
        }
        framing = false;
        before.push_back(bytes);
    }
    return before;
}

CMediaLibrary& CMediaLibrary::Instance()
{
    static CMediaLibrary library;
    return library;
}

void CMediaLibrary::Release()
{
    std::map<tagLoopKey, std::shared_ptr<CMediaLoop>> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        released.swap(m_loops);
    }
    // Destroyed outside the lock: each destructor waits for its encoder.
}

std::shared_ptr<CMediaLoop> CMediaLibrary::Loop(const tagLoopKey& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_loops.find(key);
    if (found != m_loops.end())
    {
        return found->second;
    }
    if (m_loops.size() >= kKeptLoops)
    {
        for (auto it = m_loops.begin(); it != m_loops.end();)
        {
            it = it->second.use_count() == 1 ? m_loops.erase(it) : std::next(it);
        }
    }
    auto loop = std::make_shared<CMediaLoop>(key);
    m_loops.emplace(key, loop);
    return loop;
}
} // namespace DevSim
