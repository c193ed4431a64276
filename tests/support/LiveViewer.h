// A consumer of live stream data for tests and benchmarks: takes the stream
// header and data as the device SDK or the stream client deliver them, feeds a
// player port (real-time mode, no window) and records what arrives and what is
// shown: counts, key frames, picture sizes, packed times, the time of the first
// shown picture.  Header-only; link the player library (dizid_platform_vudove).
//
// Thread-safe: the data callbacks and the display callback run on library
// threads; the accessors may be called from any thread.
#pragma once

#include "platform/StreamFormat/StreamHeader.h"
#include "platform/Vudove/Vudove.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Dizid::Test
{
class CLiveViewer
{
public:
    using Clock = std::chrono::steady_clock;

    CLiveViewer() = default;
    ~CLiveViewer() { Close(); }
    CLiveViewer(const CLiveViewer&) = delete;
    CLiveViewer& operator=(const CLiveViewer&) = delete;

    // The device SDK's real-data callback (user: the viewer).
    static void OnSdkData(int, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
    {
        static_cast<CLiveViewer*>(user)->Input(type == 1, buffer, size);
    }
    // The stream client's data callback (user: the viewer).
    static int OnVtlsData(int, void* user, int type, char* data, int length)
    {
        static_cast<CLiveViewer*>(user)->Input(type == 0, reinterpret_cast<const uint8_t*>(data),
                                               static_cast<size_t>(length));
        return 0;
    }

    // One packet: the header opens the player port (once), data go to it.
    void Input(bool header, const uint8_t* data, size_t size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_packets == 0)
        {
            m_firstWasHeader = header;
        }
        ++m_packets;
        if (header)
        {
            ++m_headers;
            m_headerSize = size;
            if (size == StreamFormat::kStreamHeaderSize && m_port < 0)
            {
                OpenPort(data);
            }
            return;
        }
        m_bytes += size;
        if (IsKeyFrame(data, size))
        {
            ++m_keyFrames;
            m_lastKeyFrame = Clock::now();
        }
        if (m_port >= 0)
        {
            RDX_InputData(m_port, data,
                          static_cast<unsigned int>(size)); // a full buffer drops, as live views do
        }
    }

    // Stops the port; nothing is shown after it returns.
    void Close()
    {
        int port = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(port, m_port);
        }
        if (port < 0)
        {
            return;
        }
        RDX_Stop(port);
        RDX_CloseStream(port);
        RDX_FreePort(port);
        std::lock_guard<std::mutex> lock(Ports().mutex);
        Ports().viewers.erase(port);
    }

    size_t Packets() const { return Locked(m_packets); }
    size_t Headers() const { return Locked(m_headers); }
    size_t HeaderSize() const { return Locked(m_headerSize); }
    bool FirstWasHeader() const { return Locked(m_firstWasHeader); }
    size_t KeyFrames() const { return Locked(m_keyFrames); }
    uint64_t Bytes() const { return Locked(m_bytes); }
    Clock::time_point LastKeyFrame() const { return Locked(m_lastKeyFrame); }
    size_t Pictures() const { return m_pictures.load(); }
    // What the port did with its pictures so far (all zero before it opened).
    RDX_PICTURE_STATS PictureStats() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RDX_PICTURE_STATS stats{};
        if (m_port >= 0)
        {
            RDX_GetPictureStats(m_port, &stats);
        }
        return stats;
    }
    int Width() const { return m_width.load(); }
    int Height() const { return m_height.load(); }
    unsigned PackedTime() const { return m_packedTime.load(); }
    Clock::time_point FirstPicture() const { return Locked(m_firstPicture); }
    // Runs on the display thread once, with the first picture shown.
    void OnFirstPicture(std::function<void()> action)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_onFirst = std::move(action);
    }

    // True once condition holds, false after limit.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = Clock::now() + limit;
        while (!condition())
        {
            if (Clock::now() > deadline)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // A key frame: the transport packet that starts the video's PES (PID 0x100)
    // has its random access indicator set.
    static bool IsKeyFrame(const uint8_t* data, size_t size)
    {
        constexpr size_t kPacket = 188;
        for (size_t at = 0; at + kPacket <= size; at += kPacket)
        {
            const uint8_t* packet = data + at;
            const int pid = ((packet[1] & 0x1f) << 8) | packet[2];
            const bool unitStart = (packet[1] & 0x40) != 0;
            if (packet[0] != 0x47 || pid != 0x100 || !unitStart)
            {
                continue;
            }
            const bool adaptation = (packet[3] & 0x20) != 0;
            return adaptation && packet[4] > 0 && (packet[5] & 0x40) != 0;
        }
        return false;
    }

private:
    struct tagPorts
    {
        std::mutex mutex;
        std::map<int, CLiveViewer*> viewers;
    };
    static tagPorts& Ports()
    {
        static tagPorts ports;
        return ports;
    }

    template <class T>
    T Locked(const T& field) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return field;
    }

    void OpenPort(const uint8_t* header)
    {
        int port = -1;
        if (RDX_GetPort(&port) == 0)
        {
            return;
        }
        {
            std::lock_guard<std::mutex> lock(Ports().mutex);
            Ports().viewers[port] = this;
        }
        if (RDX_SetStreamOpenMode(port, RDX_STREAM_REALTIME) == 0 ||
            RDX_OpenStream(port, header, StreamFormat::kStreamHeaderSize, 2 * 1024 * 1024) == 0 ||
            RDX_SetDisplayCallBack(port, &CLiveViewer::OnDisplay) == 0 || RDX_Play(port, nullptr) == 0)
        {
            RDX_FreePort(port);
            std::lock_guard<std::mutex> lock(Ports().mutex);
            Ports().viewers.erase(port);
            return;
        }
        m_port = port;
    }

    static void OnDisplay(int port, char* buffer, int, int width, int height, int, int, int)
    {
        CLiveViewer* viewer = nullptr;
        {
            std::lock_guard<std::mutex> lock(Ports().mutex);
            const auto found = Ports().viewers.find(port);
            viewer = found == Ports().viewers.end() ? nullptr : found->second;
        }
        if (viewer != nullptr)
        {
            viewer->Shown(*reinterpret_cast<const RDX_PICTURE*>(buffer), width, height);
        }
    }

    void Shown(const RDX_PICTURE& picture, int width, int height)
    {
        m_width = width;
        m_height = height;
        m_packedTime = picture.packedTime;
        std::function<void()> first;
        if (m_pictures.fetch_add(1) == 0)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_firstPicture = Clock::now();
            first = std::move(m_onFirst);
        }
        if (first)
        {
            first();
        }
    }

    mutable std::mutex m_mutex;
    int m_port = -1;
    size_t m_packets = 0;
    size_t m_headers = 0;
    size_t m_headerSize = 0;
    bool m_firstWasHeader = false;
    size_t m_keyFrames = 0;
    uint64_t m_bytes = 0;
    Clock::time_point m_lastKeyFrame{};
    Clock::time_point m_firstPicture{};
    std::function<void()> m_onFirst;
    std::atomic<size_t> m_pictures{0};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<unsigned> m_packedTime{RDX_NO_TIME};
};
} // namespace Dizid::Test
