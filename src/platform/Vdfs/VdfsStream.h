// One open stream of libVdfsSDK: the header, then the byte ranges of its recordings, sent on
// a thread of its own at the pace the stream is set to.
//
// Threads: Start and Stop from the opening / stopping caller; the setters and GetPos from any
// thread; the callback runs on the stream's thread, never under the stream's lock.
#pragma once

#include "platform/Vdfs/Vdfs.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VdfsPrivate
{

constexpr std::size_t kHeaderSize = 40;
constexpr std::uint64_t kPacketSize = 188;

// Bytes [from, to) of a recording's stream data (after its header), lasting seconds.
struct tagSpanPart
{
    std::string path;
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    long seconds = 0;
};

// Running counts over all streams, for tests that check nothing was sent while a stream was
// held: a wait is one pass of a stream's thread that found it paused or out of credit (a
// chunk would have gone at any of them had the hold not been there); a stream runs from
// Start until its thread returned from its last callback.
struct tagStreamCounts
{
    std::uint64_t pausedWaits = 0;
    std::uint64_t creditWaits = 0;
    int running = 0;
};
tagStreamCounts StreamCounts();

// Held in shared_ptr: the thread keeps its stream alive until it ends.
class CVdfsStream : public std::enable_shared_from_this<CVdfsStream>
{
public:
    CVdfsStream(int handle, const std::uint8_t* header, std::vector<tagSpanPart> parts,
                VDFS_DATA_CALLBACK callback, void* user);
    ~CVdfsStream();
    CVdfsStream(const CVdfsStream&) = delete;
    CVdfsStream& operator=(const CVdfsStream&) = delete;

    bool Start();
    // Ends the thread: waits for it unless called on it (from the callback).
    void Stop();
    void SetPaused(bool paused);
    void SetSpeed(unsigned int kbitPerSecond);
    void SetStep(int step);
    int GetPos() const;

private:
    void Run();
    bool SendPart(const tagSpanPart& part);
    // Waits until bytes may go out at the current pace; false when stopped.
    bool WaitForCredit(std::size_t bytes);
    double RateLocked() const;

    const int m_handle;
    std::uint8_t m_header[kHeaderSize];
    const std::vector<tagSpanPart> m_parts;
    const VDFS_DATA_CALLBACK m_callback;
    void* const m_user;
    std::uint64_t m_totalBytes = 0;
    double m_recordedRate = 0; // bytes per second of recording

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_paused = false;
    bool m_speedSet = false;
    double m_speedRate = 0; // bytes per second; 0 unlimited
    int m_step = 0;
    double m_credit = 0; // bytes that may go out now
    std::chrono::steady_clock::time_point m_lastCredit;
    std::uint64_t m_sentBytes = 0;
    bool m_done = false;
    bool m_broken = false;
    std::thread m_thread;
};

} // namespace VdfsPrivate
