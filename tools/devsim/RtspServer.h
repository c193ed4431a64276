// The RTSP side of a simulated stream media server: serves the channels of the
// simulated devices for the URLs of RtspUrl.h, checking the user name and
// password against the device's accounts.  RTSP 1.0 with RTP interleaved on the
// TCP connection (RTP/AVP/TCP); requests: OPTIONS, DESCRIBE, SETUP, PLAY,
// TEARDOWN, GET_PARAMETER, SET_PARAMETER.  Track 0 is the H.264 video, track 1
// the G.711 mu-law audio of main streams.  Each key frame (and the first frame
// after a clock jump) carries the wall-clock anchor SEI, so clients learn the
// device's time of every picture.  Refusals: 401 wrong user or password, 404 no
// such device or channel, 503 refused by the control port, 461 a transport
// other than TCP.
//
// RTSP over TLS: a connection that opens with a TLS handshake is served inside
// TLS with the server's own certificate (SelfSignedCert.h); one that opens with a
// plain request is served plain.  A server set to plain only answers a TLS
// handshake with 400 and closes.
//
// Thread-safe: each connection is served on its own thread, plus one thread
// while it plays (and one relaying its TLS); nothing in a password is ever
// written anywhere.
#pragma once

#include "SimDevice.h"
#include "SmsServer.h"

#include "platform/StreamLink/TlsLink.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DevSim
{
class CRtspServer
{
public:
    CRtspServer(const std::vector<std::unique_ptr<CSimDevice>>& devices, CSmsServer& sms)
        : m_devices(devices), m_sms(sms)
    {
    }

    // Offers TLS with the certificate kept in stateFolder (see SelfSignedCert.h); before the
    // first connection.  False with the reason in error.
    bool OfferTls(const std::string& stateFolder, std::string& error);

    // Serves one client connection until it closes or the simulator stops.
    void Serve(int fd, const std::atomic<bool>& stopping);

    // Where new session ids come from (default: random); a fixed id lets a replayed request
    // stream reach PLAY and TEARDOWN.  Set before the first connection.
    using SessionIds = std::function<std::string()>;
    void SetSessionIds(SessionIds ids) { m_sessionIds = std::move(ids); }

private:
    void ServePlain(int fd, const std::atomic<bool>& stopping);
    void ServeTls(int fd, const std::atomic<bool>& stopping);

    const std::vector<std::unique_ptr<CSimDevice>>& m_devices;
    StreamLink::TlsContextPtr m_tls; // null: plain RTSP only
    CSmsServer& m_sms;
    SessionIds m_sessionIds;
};
} // namespace DevSim
