// A stand-in for the remote stream of the event playback windows: each start sends, on a thread
// of its own, a test stream whose pictures show the times from the record's stream begin on,
// as a device playing that span would.  The sources of one test share a log of their starts.
#pragma once

#include "module/Playback/Private/StreamSource.h"
#include "platform/StreamFormat/TestSourceEncoder.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace DizidTest
{

class CFakeEventSource : public Dizid::CStreamSource
{
public:
    struct tagStart
    {
        size_t source = 0;
        long eventBegin = 0;
        long streamBegin = 0;
    };
    // What the sources of one test share.
    struct tagShared
    {
        int seconds = 20;    // of pictures sent per start
        bool finish = false; // report each stream sent completely (the player goes on)
        std::mutex mutex;
        std::vector<tagStart> starts;

        std::vector<tagStart> Starts()
        {
            std::lock_guard<std::mutex> lock(mutex);
            return starts;
        }
    };

    CFakeEventSource(tagShared& shared, size_t index) : m_shared(shared), m_index(index) {}
    ~CFakeEventSource() override { Stop(); }

    void SetCallBack(Dizid::CRemoteStream::DataCallBack callback, void* userData) override
    {
        m_callback = callback;
        m_user = userData;
    }
    bool StartByTime(const std::shared_ptr<Dizid::CPlaybackFile>& file, int, unsigned int) override
    {
        Stop();
        const long begin = file->GetStreamBegTime();
        {
            std::lock_guard<std::mutex> lock(m_shared.mutex);
            m_shared.starts.push_back({m_index, file->m_tBeginTime, begin});
        }
        m_stop = false;
        m_handle = ++m_lastHandle;
        m_thread = std::thread([this, begin] { Feed(begin); });
        return true;
    }
    bool StartByTime(const std::shared_ptr<Dizid::CPlaybackFile>& file, int userID, unsigned int channel,
                     const Dizid::NVRParamEx&) override
    {
        return StartByTime(file, userID, channel);
    }
    void Stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        m_handle = -1;
        m_pos = 0;
    }
    bool Pause(bool) override { return m_handle != -1; }
    int GetStreamPos() const override { return m_pos; }
    bool SetPlaySpeedStep(int) override { return m_handle != -1; }
    bool SetStreamSpeed(unsigned int) override { return false; } // players never limit the transfer
    int GetPlayHandle() const override { return m_handle; }
    uint64_t GetLastErrorCode() const override { return 0; }

private:
    static constexpr size_t kHeaderSize = 40;
    static constexpr size_t kPiece = 4000;
    static constexpr int kFrameRate = 5;

    void Feed(long begin)
    {
        StreamFormat::tagTestSourceConfig config;
        config.frameRate = kFrameRate;
        config.gopFrames = kFrameRate;
        config.audio = false;
        std::vector<uint8_t> stream = StreamFormat::BuildTestStream(
            config, static_cast<int64_t>(begin) * 1000000, m_shared.seconds * kFrameRate);
        if (stream.size() > kHeaderSize && !Stopping())
        {
            m_callback(m_handle, 1, stream.data(), kHeaderSize, m_user);
            for (size_t offset = kHeaderSize; offset < stream.size() && !Stopping(); offset += kPiece)
            {
                const size_t length = std::min(kPiece, stream.size() - offset);
                m_callback(m_handle, 2, stream.data() + offset, static_cast<unsigned>(length), m_user);
            }
            m_pos = m_shared.finish ? Dizid::CRemoteStream::StreamPosDone : 50;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stop; });
    }
    bool Stopping()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    }

    tagShared& m_shared;
    const size_t m_index;
    Dizid::CRemoteStream::DataCallBack m_callback = nullptr;
    void* m_user = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
    std::atomic<int> m_handle{-1};
    int m_lastHandle = 0;
    std::atomic<int> m_pos{0};
};

} // namespace DizidTest
