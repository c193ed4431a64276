// The alarm channels of the SDK: one extra connection per channel on which the
// device pushes its alarm messages, one receiver thread reading every channel, and
// the message callback.  The receiver takes what each channel has sent without
// waiting for the rest of a frame, so one device's half frame never holds up the
// others' alarms; a half frame not whole within the SDK's frame time drops its
// channel.
//
// Thread-safe: every function may be called from any thread.  Sockets are closed
// only by the receiver thread (or, when it does not run, by the caller of CloseAll),
// so a socket it is reading is never closed and reused under it.  The callback runs
// on the receiver thread with no lock held but the callback's own running mark.
#pragma once

#include "platform/DevWire/LinkTls.h"
#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Dudizavu
{
class CAlarmChannels
{
public:
    // The one registry of the process; never destroyed, so callers running at exit
    // (guards closing their channels) always find it.
    static CAlarmChannels& Instance();

    // Opens a channel on a log-in (its address, port and token).  The handle, or -1
    // with the SDK's last error set.
    int Open(int userID);
    // False (DEZ_ERR_USER_ID) for an unknown handle.
    bool Close(int handle);
    // Closes every channel of a log-in (at its log-out).
    void CloseForLogin(int userID);
    // Closes every channel and stops the receiver.  False when called on the receiver
    // thread (from the callback): the receiver cannot wait for itself.
    bool CloseAll();

    void SetCallback(DEZ_MSG_CALLBACK callback, void* user);
    void SetKeyboardCallback(DEZ_KEYBOARD_CALLBACK callback, void* user);

private:
    struct tagChannel
    {
        int userID = -1;
        int fd = -1; // -1 once the link dropped and the receiver closed it
        std::string address;
        uint16_t port = 0;
        // The link's TLS session; only the receiver thread reads through it.
        std::shared_ptr<DevWire::CLinkTls> tls;
    };

    // The frame each channel is in the middle of, by handle: each receiver thread's own.
    using Readers = std::map<int, DevWire::CFrameReader>;

    CAlarmChannels();
    void StartReceiver();
    void Wake();
    void ReceiveLoop(uint64_t generation);
    // Polls the open channels once (at most 200 ms) and handles what arrived.
    void ReceiveOnce(Readers& readers);
    void CloseRetired();
    // Takes what the channel has sent and delivers each whole frame.
    void Read(Readers& readers, int handle, int fd);
    // Drops the channel's link (closed by the device, malformed, or a half frame
    // that stayed half).
    void DropLink(Readers& readers, int handle, int fd);
    // Drops the links whose half frame is older than the frame time.
    void DropStalled(Readers& readers);
    void Deliver(const tagChannel& channel, DevWire::tagFrame& frame);
    void DeliverKeyboard(const tagChannel& channel, const uint8_t* payload, size_t length);
    // Swaps a callback in under the callback lock, then waits for a call of the one it
    // replaced that is still running (unless called from inside a callback).
    template <typename Assign>
    void ReplaceCallback(Assign assign);
    // Marks a call as running and returns whether the callback the reader picks is set.
    template <typename Pick>
    bool BeginCall(Pick pick);
    void EndCall();

    std::mutex m_mutex;
    std::map<int, tagChannel> m_channels;
    std::vector<int> m_retired; // sockets of closed channels, for the receiver to close
    int m_nextHandle = 0;
    int m_wakeFd = -1;
    // The running receiver's generation; any other receiver ends.
    uint64_t m_generation = 0;
    std::thread m_receiver;

    std::mutex m_callbackMutex;
    std::condition_variable m_callbackIdle;
    DEZ_MSG_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    DEZ_KEYBOARD_CALLBACK m_keyboardCallback = nullptr;
    void* m_keyboardUser = nullptr;
    bool m_callbackRunning = false;
    // Each SetCallback starts a generation; a call runs with the one it started in.
    uint64_t m_callbackGeneration = 1;
    uint64_t m_runningGeneration = 0;
};
} // namespace Dudizavu
