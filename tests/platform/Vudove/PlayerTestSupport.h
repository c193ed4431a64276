// Shared by the player tests: a port that frees itself, a display-callback
// recorder per port, feeding a stream in random pieces, waiting for a condition.
#pragma once

#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/TestSourceEncoder.h"
#include "platform/Vudove/Vudove.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace VudoveTest
{

constexpr std::int64_t kStartWallUs = 1700000039500000LL; // half a second before a full minute

// A port taken for one test and freed at its end.
class CPort
{
public:
    CPort() { EXPECT_NE(RDX_GetPort(&m_port), 0); }
    ~CPort()
    {
        if (m_port >= 0)
            RDX_FreePort(m_port);
    }
    CPort(const CPort&) = delete;
    CPort& operator=(const CPort&) = delete;
    operator int() const { return m_port; }

private:
    int m_port = -1;
};

// What the display callback saw on one port.
struct tagShown
{
    int width;
    int height;
    int stamp;
    unsigned packedTime;
    RDX_RECT region;
};

class CDisplayRecorder
{
public:
    static CDisplayRecorder& Of(int port) { return All()[static_cast<std::size_t>(port)]; }

    // Installs the recording callback on port and forgets what it saw before.
    static void Attach(int port)
    {
        Of(port).Clear();
        ASSERT_NE(RDX_SetDisplayCallBack(port, &CDisplayRecorder::Callback), 0);
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shown.clear();
        m_onPicture = nullptr;
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown.size();
    }
    std::vector<tagShown> Shown()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shown;
    }
    // Runs on the display thread with each picture (for captures).
    void OnPicture(std::function<void(int, char*, int, int, int, int)> action)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_onPicture = std::move(action);
    }

private:
    static std::array<CDisplayRecorder, RDX_MAX_PORT>& All()
    {
        static std::array<CDisplayRecorder, RDX_MAX_PORT> recorders;
        return recorders;
    }

    static void Callback(int port, char* buffer, int size, int width, int height, int stamp, int type, int)
    {
        CDisplayRecorder& recorder = Of(port);
        std::function<void(int, char*, int, int, int, int)> action;
        {
            std::lock_guard<std::mutex> lock(recorder.m_mutex);
            const auto* picture = reinterpret_cast<const RDX_PICTURE*>(buffer);
            recorder.m_shown.push_back({width, height, stamp, picture->packedTime, picture->region});
            action = recorder.m_onPicture;
        }
        if (action)
            action(port, buffer, size, width, height, type);
    }

    std::mutex m_mutex;
    std::vector<tagShown> m_shown;
    std::function<void(int, char*, int, int, int, int)> m_onPicture;
};

inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A test stream: header and data apart, with what was encoded.
struct tagTestStream
{
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> data;
    std::vector<StreamFormat::tagEncodedUnit> units;

    std::size_t VideoCount() const
    {
        std::size_t count = 0;
        for (const auto& unit : units)
            count += unit.kind == StreamFormat::EMediaKind::Video;
        return count;
    }
};

inline tagTestStream MakeStream(int frames, StreamFormat::tagTestSourceConfig config = {},
                                std::int64_t startWallUs = kStartWallUs)
{
    tagTestStream stream;
    std::vector<std::uint8_t> whole =
        StreamFormat::BuildTestStream(config, startWallUs, frames, &stream.units);
    EXPECT_GT(whole.size(), StreamFormat::kStreamHeaderSize);
    stream.header.assign(whole.begin(), whole.begin() + StreamFormat::kStreamHeaderSize);
    stream.data.assign(whole.begin() + StreamFormat::kStreamHeaderSize, whole.end());
    return stream;
}

// Feeds data in pieces of random size, retrying while the source buffer is full.
inline void Feed(int port, const std::vector<std::uint8_t>& data, unsigned seed = 1)
{
    std::mt19937 random(seed);
    std::size_t offset = 0;
    while (offset < data.size())
    {
        const std::size_t piece = std::min<std::size_t>(data.size() - offset, 1 + random() % 5000);
        while (!RDX_InputData(port, data.data() + offset, static_cast<unsigned>(piece)))
        {
            ASSERT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_BUFFER_FULL));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        offset += piece;
    }
}

// What became of the port's pictures so far.
inline RDX_PICTURE_STATS PictureStats(int port)
{
    RDX_PICTURE_STATS stats{};
    EXPECT_NE(RDX_GetPictureStats(port, &stats), 0);
    return stats;
}

// Opens port for stream in the given mode and plays it into window.
inline void OpenAndPlay(int port, const tagTestStream& stream, unsigned mode, void* window = nullptr,
                        unsigned bufferSize = 2 * 1024 * 1024)
{
    ASSERT_NE(RDX_SetStreamOpenMode(port, mode), 0);
    ASSERT_NE(
        RDX_OpenStream(port, stream.header.data(), static_cast<unsigned>(stream.header.size()), bufferSize),
        0);
    ASSERT_NE(RDX_Play(port, window), 0);
}

} // namespace VudoveTest
