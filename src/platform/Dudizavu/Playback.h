// One playback on the client side: a stream receiver (StreamReceiver.h) on a
// playback link, which also carries the caller's commands to the device and the
// device's progress reports back.
//
// Thread-safe: commands may come from any thread while the receiver runs.
#pragma once

#include "StreamReceiver.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Dudizavu
{
class CPlayback : public CStreamReceiver
{
public:
    // Takes ownership of the connected playback link.
    CPlayback(int userID, int channel, tagDetachedLink link)
        : CStreamReceiver(userID, channel, std::move(link))
    {
    }

    // Sends a command (DEZ_PLAY...) with its value to the device; false when the
    // link is down or broke before.
    bool Send(uint32_t command, uint32_t value);
    // 0..99 while the device sends, DEZ_PLAYPOS_DONE once everything was received
    // and handed to the callback, DEZ_PLAYPOS_BROKEN when the link broke before.
    uint32_t Position() const;

protected:
    const char* What() const override { return "playback"; }
    bool OnOtherFrame(const DevWire::tagFrame& frame) override;
    void OnLinkLost() override;
    // Quiet by design before the start, while paused, once stopped or done; a device that goes
    // silent while playing is given up after the idle time.
    bool MayBeQuiet() const override;

private:
    std::mutex m_send;
    std::atomic<bool> m_quiet{true};
    std::atomic<int64_t> m_activeSinceMs{0}; // steady clock, at the last start or restart
    std::atomic<uint32_t> m_position{0};
    std::atomic<bool> m_broken{false};
};
} // namespace Dudizavu
