// The voice side of a simulated device: what it counts of talk and broadcast
// sound (the control port reports it for tests), and the echo that sends a
// talk's sound back after a delay.
#pragma once

#include "platform/DevWire/LinkTls.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace DevSim
{
struct tagVoiceCounters
{
    std::atomic<uint32_t> talksOpened{0};
    std::atomic<uint64_t> talkBytes{0};   // talk sound received
    std::atomic<uint64_t> echoedBytes{0}; // talk sound sent back
    std::atomic<uint32_t> broadcastLinks{0};
    std::atomic<uint64_t> broadcastBytes{0}; // broadcast sound received
};

// Sends each block of talk sound back on the talk link kDelayMs after it came.
// Thread-safe; its thread ends when the link fails or the echo is destroyed.
class CVoiceEcho
{
public:
    static constexpr unsigned kDelayMs = 200;

    // sendMutex serialises every send on fd and through its tls (the connection
    // answers on it too).
    CVoiceEcho(int fd, DevWire::CLinkTls& tls, std::mutex& sendMutex, tagVoiceCounters& counters);
    ~CVoiceEcho();
    CVoiceEcho(const CVoiceEcho&) = delete;
    CVoiceEcho& operator=(const CVoiceEcho&) = delete;

    void Push(const uint8_t* bytes, size_t size);

private:
    struct tagBlock
    {
        std::chrono::steady_clock::time_point due;
        std::vector<uint8_t> bytes;
    };

    void Run();

    const int m_fd;
    DevWire::CLinkTls& m_tls;
    std::mutex& m_sendMutex;
    tagVoiceCounters& m_counters;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<tagBlock> m_blocks;
    bool m_stopping = false;
    std::thread m_thread;
};
} // namespace DevSim
