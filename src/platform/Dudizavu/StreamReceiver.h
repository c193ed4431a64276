// The client side of one stream link (a live stream or a playback): the link, the
// thread that receives the device's frames and hands them to the data callback,
// and the held stream header.
//
// Thread-safe.  The callback runs with m_deliver held, so Stop() (from any other
// thread) waits for it; the mutex is recursive so that the callback may stop or
// re-register its own stream.
#pragma once

#include "DeviceLink.h"

#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace Dudizavu
{
class CStreamReceiver : public std::enable_shared_from_this<CStreamReceiver>
{
public:
    // Takes ownership of the connected stream link (and its TLS session).
    CStreamReceiver(int userID, int channel, tagDetachedLink link);
    virtual ~CStreamReceiver();
    CStreamReceiver(const CStreamReceiver&) = delete;
    CStreamReceiver& operator=(const CStreamReceiver&) = delete;

    int UserID() const { return m_userID; }
    int Channel() const { return m_channel; }
    int Handle() const { return m_handle.load(); }

    void SetHandle(int handle) { m_handle = handle; }
    // Starts receiving; false when no thread could be made.
    bool Start();
    void SetCallback(DEZ_REALDATA_CALLBACK callback, void* user);
    // Ends the stream: after it returns no callback runs or will run.  Called once.
    void Stop();

protected:
    int Fd() const { return m_fd; }
    // What the link's frames go through (may be null: plain).
    DevWire::CLinkTls* Tls() const { return m_tls.get(); }
    // What the log calls this kind of stream.
    virtual const char* What() const = 0;
    // A frame other than the header and data, on the receiving thread after every
    // frame before it was delivered; false when it is malformed (the link ends).
    virtual bool OnOtherFrame(const DevWire::tagFrame& frame);
    // The link ended without Stop (closed by the device, broken, malformed, idle).
    virtual void OnLinkLost() {}
    // How long the device may send nothing before the link is taken for dead, unless
    // the link may be quiet now (MayBeQuiet).  A frame once begun must always be whole
    // within the SDK's frame time.
    virtual unsigned IdleMs() const;
    // Whether the device may rightly send nothing at the moment (a paused playback);
    // the idle time is then not counted.  Asked on the receiving thread.
    virtual bool MayBeQuiet() const { return false; }

private:
    void Receive();
    void Deliver(unsigned int type, uint8_t* data, size_t size);

    const int m_userID;
    const int m_channel;
    std::atomic<int> m_handle{-1};
    int m_fd;
    const std::shared_ptr<DevWire::CLinkTls> m_tls;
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
