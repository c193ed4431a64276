// One live stream on the client side: its stream link, the thread that receives
// the device's frames and hands them to the data callback, the held stream
// header and the picture adjustment the caller keeps with it.
//
// Thread-safe.  The callback runs with m_deliver held, so Stop() (from any other
// thread) waits for it; the mutex is recursive so that the callback may stop or
// re-register its own stream.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace Dudizavu
{
enum class RealPlayKind
{
    Live, // DEZ_RealPlay_V30
    Zero, // DEZ_ZeroStartPlay
    Push, // pushed after DEZ_PreviewRequest
};

class CRealPlay : public std::enable_shared_from_this<CRealPlay>
{
public:
    // Takes ownership of the connected stream link.
    CRealPlay(RealPlayKind kind, int userID, int channel, int fd);
    ~CRealPlay();
    CRealPlay(const CRealPlay&) = delete;
    CRealPlay& operator=(const CRealPlay&) = delete;

    RealPlayKind Kind() const { return m_kind; }
    int UserID() const { return m_userID; }
    int Channel() const { return m_channel; }

    void SetHandle(int handle) { m_handle = handle; }
    // Starts receiving; false when no thread could be made.
    bool Start();
    void SetCallback(DEZ_REALDATA_CALLBACK callback, void* user);
    // Ends the stream: after it returns no callback runs or will run.  Called once.
    void Stop();

private:
    void Receive();
    void Deliver(unsigned int type, uint8_t* data, size_t size);

    const RealPlayKind m_kind;
    const int m_userID;
    const int m_channel;
    std::atomic<int> m_handle{-1};
    int m_fd;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};

    std::recursive_mutex m_deliver;
    DEZ_REALDATA_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    bool m_stopped = false;
    bool m_hasHeader = false;
    bool m_headerOwed = false; // a callback set after the header came gets it first
    std::array<uint8_t, 40> m_header{};
};
} // namespace Dudizavu
