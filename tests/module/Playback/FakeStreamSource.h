// A scripted remote stream for the stream players' tests: each start takes the next step of a
// script (send the stream and report it sent, send it and hold, send no header, refuse, send once
// released) and a thread of its own delivers the header and the data as a device would.
#pragma once

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/StreamSource.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace DizidTest
{

class CFakeStreamSource : public Dizid::CStreamSource
{
public:
    enum class Step
    {
        SendAndFinish, // header, data, then position 100
        SendAndHold,   // header, data, position stays 50
        NoHeader,      // nothing at all
        Refuse,        // the start fails with an SDK error
        HoldHeader,    // as SendAndHold once the test released the header (ReleaseHeader)
    };

    struct tagStart
    {
        Dizid::CPlaybackFile::Type type;
        long begin = 0;
        long end = 0;
        long streamBegin = 0;
        int userID = -1;
        unsigned channel = 0;
        bool pcnvr = false;
        Dizid::NVRParamEx param;
    };

    static constexpr uint32_t kRefusedNumber = 7;

    CFakeStreamSource(std::vector<uint8_t> header, std::vector<uint8_t> data)
        : m_header(std::move(header)), m_data(std::move(data))
    {
    }
    ~CFakeStreamSource() override { Stop(); }

    // ---- the test's side (any thread) ----
    // Steps for the next starts; when the script runs out every start sends and holds.
    void Script(std::initializer_list<Step> steps)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_script.insert(m_script.end(), steps);
    }
    // A started HoldHeader stream sends its header now.
    void ReleaseHeader()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_headerReleased = true;
        }
        m_wake.notify_all();
    }
    void Break() { m_pos = Dizid::CRemoteStream::StreamPosBroken; }
    // A held stream reports everything sent.
    void Finish() { m_pos = Dizid::CRemoteStream::StreamPosDone; }
    std::vector<tagStart> Starts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts;
    }
    std::size_t StartCount() const { return Starts().size(); }
    std::vector<int> SpeedSteps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_speedSteps;
    }
    std::vector<bool> Pauses() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pauses;
    }
    bool Running() const { return m_handle != -1; }

    // ---- the player's side ----
    void SetCallBack(Dizid::CRemoteStream::DataCallBack callback, void* userData) override
    {
        m_callback = callback;
        m_user = userData;
    }
    bool StartByTime(const std::shared_ptr<Dizid::CPlaybackFile>& file, int lUserID,
                     unsigned int channel) override
    {
        return Start(file, lUserID, channel, false, {});
    }
    bool StartByTime(const std::shared_ptr<Dizid::CPlaybackFile>& file, int lUserID, unsigned int channel,
                     const Dizid::NVRParamEx& param) override
    {
        return Start(file, lUserID, channel, true, param);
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
    bool Pause(bool pause) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pauses.push_back(pause);
        return m_handle != -1;
    }
    int GetStreamPos() const override { return m_pos; }
    bool SetPlaySpeedStep(int step) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_speedSteps.push_back(step);
        return m_handle != -1;
    }
    bool SetStreamSpeed(unsigned int) override { return false; } // players never limit the transfer
    int GetPlayHandle() const override { return m_handle; }
    uint64_t GetLastErrorCode() const override { return m_error; }

private:
    bool Start(const std::shared_ptr<Dizid::CPlaybackFile>& file, int userID, unsigned channel, bool pcnvr,
               const Dizid::NVRParamEx& param)
    {
        Stop();
        Step step = Step::SendAndHold;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_starts.push_back({file->GetFileType(), file->m_tBeginTime, file->m_tEndTime,
                                file->GetStreamBegTime(), userID, channel, pcnvr, param});
            if (!m_script.empty())
            {
                step = m_script.front();
                m_script.pop_front();
            }
            m_stop = false;
            m_headerReleased = false;
        }
        if (step == Step::Refuse)
        {
            m_error = Dizid::PlaybackError::Sdk(kRefusedNumber);
            return false;
        }
        m_handle = ++m_lastHandle;
        m_thread = std::thread([this, step] { Feed(step); });
        return true;
    }

    void Feed(Step step)
    {
        if (step == Step::HoldHeader)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_headerReleased; });
            if (m_stop)
                return;
        }
        if (step != Step::NoHeader)
        {
            m_callback(m_handle, 1, m_header.data(), static_cast<unsigned>(m_header.size()), m_user);
            for (std::size_t offset = 0; offset < m_data.size() && !Stopping(); offset += kPiece)
            {
                const std::size_t length = std::min(kPiece, m_data.size() - offset);
                m_callback(m_handle, 2, m_data.data() + offset, static_cast<unsigned>(length), m_user);
            }
            if (m_pos != Dizid::CRemoteStream::StreamPosBroken)
                m_pos = step == Step::SendAndFinish ? Dizid::CRemoteStream::StreamPosDone : 50;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stop; });
    }

    bool Stopping()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    }

    static constexpr std::size_t kPiece = 8000;

    std::vector<uint8_t> m_header; // handed out as the callback wants them, never changed
    std::vector<uint8_t> m_data;
    Dizid::CRemoteStream::DataCallBack m_callback = nullptr;
    void* m_user = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_headerReleased = false;
    std::deque<Step> m_script;
    std::vector<tagStart> m_starts;
    std::vector<int> m_speedSteps;
    std::vector<bool> m_pauses;
    std::thread m_thread;
    std::atomic<int> m_handle{-1};
    int m_lastHandle = 0;
    std::atomic<int> m_pos{0};
    std::atomic<uint64_t> m_error{0};
};

} // namespace DizidTest
