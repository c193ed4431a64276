// One player of the stream client: an RTSP session through libavformat (RTP
// interleaved on the RTSP connection), its packets turned into the project's
// stream format (header, then MPEG-TS per frame with the wall-clock anchors) and
// handed to the data callback on the player's thread.
//
// Thread-safe.  The callbacks run with m_deliver held, so Stop() from any other
// thread waits for them; the mutex is recursive so that a callback may stop its
// own player.
#pragma once

#include "TlsBridge.h"
#include "platform/StreamFormat/StreamMuxer.h"
#include "platform/StreamLink/StreamLink.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AVFormatContext;
struct AVPacket;

namespace StreamLink
{
class CRtspPlayer : public std::enable_shared_from_this<CRtspPlayer>
{
public:
    CRtspPlayer(int handle, VTLS_DATA_CALLBACK onData, VTLS_MSG_CALLBACK onMessage);
    ~CRtspPlayer();
    CRtspPlayer(const CRtspPlayer&) = delete;
    CRtspPlayer& operator=(const CRtspPlayer&) = delete;

    // Serialises the owner's calls on this player (Open may block for the time-out).
    std::mutex& CallMutex() { return m_calls; }
    // Makes a blocking Open or read give up at once; any thread, no lock needed.
    void Abort() { m_abort = true; }

    // Each returns VTLS_ERR_NONE or the reason of the failure.
    // An rtsps URL goes through a TLS connection whose server certificate has
    // the SHA-256 fingerprint given (64 hex digits); fingerprint is unused for rtsp.
    int Open(const std::string& url, const std::string& fingerprint, void* user);
    int Play();
    // Ends the session: no callback runs or will run after it returns.  Called once.
    void Stop();

    void GetParams(int (&levels)[4]) const;
    void SetParams(const int (&levels)[4]);

private:
    using Steady = std::chrono::steady_clock;

    static int Interrupted(void* opaque);
    // Reads up to the first video key frame (kept in m_pending); learns the picture size.
    int ReadFirstKeyFrame();
    // The URL libavformat opens: the same, or for rtsps the bridge's loopback end.
    int PlainUrl(const std::string& url, const std::string& fingerprint, std::string& plain);
    void Run();
    void Forward(const AVPacket& packet);
    void ForwardVideo(const AVPacket& packet);
    void ForwardAudio(const AVPacket& packet);
    bool StartStream(int64_t baseWallUs);
    void DeliverOutput();
    void Deliver(int type, const uint8_t* data, size_t size);
    void Close();

    const int m_handle;
    const VTLS_DATA_CALLBACK m_onData;
    const VTLS_MSG_CALLBACK m_onMessage;
    void* m_user = nullptr;

    CTlsBridge m_bridge;
    std::string m_secret; // the URL's path, kept out of libavformat's log lines
    AVFormatContext* m_format = nullptr;
    AVPacket* m_pending = nullptr; // the first key frame, read while opening
    int m_video = -1;
    int m_audio = -1;
    std::mutex m_calls;
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_detached{false};    // stopped from its own callback: the thread closes up
    std::atomic<Steady::rep> m_deadline{0}; // the interrupt callback's, in Steady ticks
    std::atomic<bool> m_timedOut{false};    // the deadline passed: the session is over
    std::thread m_thread;

    // The reading thread's conversion state.
    StreamFormat::CStreamMuxer m_muxer;
    std::vector<uint8_t> m_output;
    bool m_started = false;            // the header went out
    bool m_anchored = false;           // m_anchorWallUs and m_anchorMediaUs hold a time anchor
    int64_t m_anchorWallUs = 0;        // wall-clock time of the anchor frame
    int64_t m_anchorMediaUs = 0;       // its time on the session's media clock
    int64_t m_lastVideoUs = INT64_MIN; // media time of the last picture (INT64_MIN: none yet)

    std::recursive_mutex m_deliver;
    bool m_stopped = false;

    mutable std::mutex m_paramsMutex;
    int m_params[4] = {6, 6, 6, 6};
};
} // namespace StreamLink
