// RTSP sessions of the simulated stream media servers.
#include "RtspServer.h"

#include "LiveSource.h"
#include "RtpPacketizer.h"
#include "RtspUrl.h"
#include "StreamHub.h"

#include "SelfSignedCert.h"
#include "platform/DevWire/WireSocket.h"
#include "platform/StreamFormat/TimeAnchor.h"
#include "platform/StreamLink/TlsLink.h"

#include <openssl/evp.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace DevSim
{
namespace
{
constexpr size_t kMaxRequest = 16 * 1024;
constexpr unsigned kSendTimeoutMs = 5000;
constexpr int kPollMs = 100;
constexpr uint8_t kVideoPayloadType = 96;
constexpr uint8_t kPcmuPayloadType = 0;
constexpr int kVideoTrack = 0;
constexpr int kAudioTrack = 1;
constexpr const char* kMethods = "OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN, GET_PARAMETER, SET_PARAMETER";

struct tagRequest
{
    std::string method;
    std::string url;
    std::map<std::string, std::string> headers; // names in lower case

    std::string Header(const std::string& name) const
    {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    const size_t end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

bool ParseHead(const std::string& head, tagRequest& request)
{
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    line = Trim(line);
    // METHOD URL RTSP/1.0; a URL with unencoded spaces is taken whole (and not found).
    const size_t first = line.find(' ');
    const size_t last = line.rfind(' ');
    const bool wellFormed =
        first != std::string::npos && last > first && line.compare(last + 1, 5, "RTSP/") == 0;
    if (wellFormed)
    {
        request.method = line.substr(0, first);
        request.url = Trim(line.substr(first + 1, last - first - 1));
    }
    while (std::getline(lines, line))
    {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
        {
            continue;
        }
        std::string name = Trim(line.substr(0, colon));
        for (char& c : name)
        {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        request.headers[name] = Trim(line.substr(colon + 1));
    }
    return wellFormed && !request.url.empty();
}

const char* ReasonOf(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 454:
        return "Session Not Found";
    case 455:
        return "Method Not Valid in This State";
    case 461:
        return "Unsupported Transport";
    case 501:
        return "Not Implemented";
    default:
        return "Service Unavailable";
    }
}

std::string Base64(const std::vector<uint8_t>& bytes)
{
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string Hex(uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// What a URL names: the device, its channel and stream, and the loop it shows.
struct tagTarget
{
    CSimDevice* device = nullptr;
    int32_t channel = 0;
    StreamKind kind = StreamKind::Main;
    std::shared_ptr<CMediaLoop> loop;

    bool SameStream(const tagTarget& other) const
    {
        return device == other.device && channel == other.channel && kind == other.kind;
    }
};

class CRtspConnection
{
public:
    CRtspConnection(const std::vector<std::unique_ptr<CSimDevice>>& devices, CSmsServer& sms, int fd,
                    const std::atomic<bool>& stopping, const CRtspServer::SessionIds& sessionIds)
        : m_devices(devices), m_sms(sms), m_fd(fd), m_stopping(stopping), m_sessionIds(sessionIds)
    {
    }
    ~CRtspConnection() { StopStreaming(); }
    CRtspConnection(const CRtspConnection&) = delete;
    CRtspConnection& operator=(const CRtspConnection&) = delete;

    void Run()
    {
        tagRequest request;
        bool malformed = false;
        while (ReadRequest(request, malformed) && Handle(request))
        {
            request = tagRequest();
        }
        if (malformed)
        {
            Reply(request, 400);
        }
    }

private:
    bool Fill()
    {
        char buffer[4096];
        for (;;)
        {
            if (m_stopping.load())
            {
                return false;
            }
            pollfd entry{m_fd, POLLIN, 0};
            const int ready = ::poll(&entry, 1, kPollMs);
            if (ready == 0 || (ready < 0 && errno == EINTR))
            {
                continue;
            }
            const ssize_t n = ready > 0 ? ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT) : -1;
            if (n > 0)
            {
                m_input.append(buffer, static_cast<size_t>(n));
                return true;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
            {
                continue;
            }
            return false;
        }
    }

    // Skips interleaved packets from the client (its RTCP reports) before a request.
    bool SkipInterleaved()
    {
        while (!m_input.empty() && m_input[0] == '$')
        {
            const size_t length =
                m_input.size() >= 4
                    ? (static_cast<uint8_t>(m_input[2]) << 8 | static_cast<uint8_t>(m_input[3]))
                    : 0;
            if (m_input.size() >= 4 && m_input.size() >= 4 + length)
            {
                m_input.erase(0, 4 + length);
            }
            else if (!Fill())
            {
                return false;
            }
        }
        return true;
    }

    bool ReadRequest(tagRequest& request, bool& malformed)
    {
        for (;;)
        {
            if (!SkipInterleaved())
            {
                return false;
            }
            const size_t end = m_input.find("\r\n\r\n");
            if (end == std::string::npos)
            {
                if (m_input.size() > kMaxRequest)
                {
                    malformed = true;
                    return false;
                }
                if (!Fill())
                {
                    return false;
                }
                continue;
            }
            if (!ParseHead(m_input.substr(0, end), request))
            {
                malformed = true;
                return false;
            }
            const std::string lengthText = request.Header("content-length");
            const size_t bodyLength = lengthText.empty() ? 0 : std::strtoul(lengthText.c_str(), nullptr, 10);
            if (bodyLength > kMaxRequest)
            {
                malformed = true;
                return false;
            }
            while (m_input.size() < end + 4 + bodyLength)
            {
                if (!Fill())
                {
                    return false;
                }
            }
            m_input.erase(0, end + 4 + bodyLength);
            return true;
        }
    }

    bool SendBytes(const void* data, size_t size)
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        if (DevWire::SendAll(m_fd, data, size, DevWire::DeadlineIn(kSendTimeoutMs)) == DevWire::IoStatus::Ok)
        {
            return true;
        }
        DevWire::ShutdownSocket(m_fd); // a client that does not read is let go
        return false;
    }

    bool Reply(const tagRequest& request, int status, const std::string& headers = {},
               const std::string& body = {})
    {
        std::string text = "RTSP/1.0 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
        const std::string sequence = request.Header("cseq");
        if (!sequence.empty())
        {
            text += "CSeq: " + sequence + "\r\n";
        }
        text += "Server: dizid-devsim\r\n";
        if (status == 501)
        {
            text += std::string("Public: ") + kMethods + "\r\n";
        }
        text += headers;
        if (!body.empty())
        {
            text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        }
        text += "\r\n" + body;
        return SendBytes(text.data(), text.size());
    }

    // An RTSP status: 200 with the target filled, or the refusal.
    int Resolve(const std::string& url, tagTarget& target, int& track)
    {
        tagStreamUrl parsed;
        if (!ParseStreamUrl(url, parsed))
        {
            return 404;
        }
        track = parsed.track;
        for (const auto& device : m_devices)
        {
            if (device->Address() == parsed.deviceAddress && device->Port() == parsed.devicePort)
            {
                target.device = device.get();
            }
        }
        if (target.device == nullptr)
        {
            return 404;
        }
        if (target.device->IsDown())
        {
            return 503;
        }
        bool accepted = false;
        for (const auto& account : target.device->Profile().users)
        {
            accepted = accepted || (account.name == parsed.user && account.password == parsed.password);
        }
        if (!accepted)
        {
            return 401;
        }
        const bool zero = parsed.channel == 1000;
        target.channel = zero ? 1 : parsed.channel + 1;
        target.kind = zero ? StreamKind::Zero : (parsed.stream == 0 ? StreamKind::Main : StreamKind::Sub);
        tagLoopKey key;
        const int error = ResolveStream(*target.device, target.channel, target.kind, key);
        if (error != DEZ_ERR_NONE)
        {
            return error == DEZ_ERR_CHANNEL ? 404 : 503;
        }
        target.loop = CMediaLibrary::Instance().Loop(key);
        return 200;
    }

    bool Handle(const tagRequest& request)
    {
        if (request.method == "OPTIONS")
        {
            return Reply(request, 200, std::string("Public: ") + kMethods + "\r\n");
        }
        if (request.method == "GET_PARAMETER" || request.method == "SET_PARAMETER")
        {
            return Reply(request, 200, SessionHeader());
        }
        if (request.method == "DESCRIBE")
        {
            return OnDescribe(request);
        }
        if (request.method == "SETUP")
        {
            return OnSetup(request);
        }
        if (request.method == "PLAY")
        {
            return OnPlay(request);
        }
        if (request.method == "TEARDOWN")
        {
            StopStreaming();
            Reply(request, 200);
            return false;
        }
        return Reply(request, 501);
    }

    std::string NewSessionId() const
    {
        if (m_sessionIds)
        {
            return m_sessionIds();
        }
        uint32_t id = 0;
        DevWire::RandomBytes(reinterpret_cast<uint8_t*>(&id), sizeof id);
        return Hex(id, 8);
    }

    std::string SessionHeader() const { return m_session.empty() ? "" : "Session: " + m_session + "\r\n"; }

    bool OnDescribe(const tagRequest& request)
    {
        tagTarget target;
        int track = -1;
        const int status = Resolve(request.url, target, track);
        std::vector<uint8_t> sps;
        std::vector<uint8_t> pps;
        if (status != 200 || !target.loop->ParameterSets(sps, pps) || sps.size() < 4)
        {
            return Reply(request, status != 200 ? status : 503);
        }
        const tagLoopKey& key = target.loop->Key();
        std::string sdp = "v=0\r\no=- 1 1 IN IP4 " + m_sms.Address() + "\r\ns=" + key.label +
                          "\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\na=control:*\r\na=range:npt=now-\r\n";
        sdp += "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
        sdp += "a=fmtp:96 packetization-mode=1;profile-level-id=" + Hex(sps[1], 2) + Hex(sps[2], 2) +
               Hex(sps[3], 2) + ";sprop-parameter-sets=" + Base64(sps) + "," + Base64(pps) + "\r\n";
        sdp += "a=framerate:" + std::to_string(key.frameRate) + "\r\na=control:trackID=0\r\n";
        if (key.audio)
        {
            sdp += "m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=control:trackID=1\r\n";
        }
        std::string base = request.url;
        if (base.empty() || base.back() != '/')
        {
            base += '/';
        }
        return Reply(request, 200, "Content-Base: " + base + "\r\nContent-Type: application/sdp\r\n", sdp);
    }

    bool OnSetup(const tagRequest& request)
    {
        if (m_streamer.joinable())
        {
            return Reply(request, 455);
        }
        const std::string session = request.Header("session");
        if (!session.empty() && session.substr(0, session.find(';')) != m_session)
        {
            return Reply(request, 454);
        }
        tagTarget target;
        int track = -1;
        const int status = Resolve(request.url, target, track);
        if (status != 200)
        {
            return Reply(request, status);
        }
        if (track < 0 || (track == kAudioTrack && !target.loop->Key().audio) ||
            (m_target.device != nullptr && !m_target.SameStream(target)))
        {
            return Reply(request, 404);
        }
        const std::string transport = request.Header("transport");
        if (transport.find("RTP/AVP/TCP") == std::string::npos)
        {
            return Reply(request, 461);
        }
        unsigned first = static_cast<unsigned>(2 * track);
        const size_t interleaved = transport.find("interleaved=");
        if (interleaved != std::string::npos)
        {
            std::sscanf(transport.c_str() + interleaved + 12, "%u", &first);
        }
        if (first > 254)
        {
            return Reply(request, 461);
        }
        const uint8_t channel = static_cast<uint8_t>(first);
        auto& packetizer = track == kVideoTrack ? m_video : m_audio;
        packetizer =
            std::make_unique<CRtpPacketizer>(track == kVideoTrack ? kVideoPayloadType : kPcmuPayloadType,
                                             track == kVideoTrack ? 90000 : 8000, channel);
        m_target = target;
        if (m_session.empty())
        {
            m_session = NewSessionId();
        }
        return Reply(request, 200,
                     "Transport: RTP/AVP/TCP;unicast;interleaved=" + std::to_string(channel) + "-" +
                         std::to_string(channel + 1) + ";ssrc=" + Hex(packetizer->Ssrc(), 8) +
                         "\r\nSession: " + m_session + ";timeout=60\r\n");
    }

    bool OnPlay(const tagRequest& request)
    {
        const std::string session = request.Header("session");
        if (session.substr(0, session.find(';')) != m_session || m_session.empty())
        {
            return Reply(request, m_session.empty() ? 455 : 454);
        }
        if (!m_video)
        {
            return Reply(request, 455);
        }
        if (m_streamer.joinable())
        {
            return Reply(request, 200, SessionHeader());
        }
        std::string base = request.url;
        if (!base.empty() && base.back() == '/')
        {
            base.pop_back();
        }
        std::string info = "url=" + base + "/trackID=0;seq=" + std::to_string(m_video->NextSequence()) +
                           ";rtptime=" + std::to_string(m_video->TimestampAt(0));
        if (m_audio)
        {
            info += ",url=" + base + "/trackID=1;seq=" + std::to_string(m_audio->NextSequence()) +
                    ";rtptime=" + std::to_string(m_audio->TimestampAt(0));
        }
        if (!Reply(request, 200, "Range: npt=0.000-\r\nRTP-Info: " + info + "\r\n" + SessionHeader()))
        {
            return false;
        }
        m_source = std::make_shared<CLiveSource>(m_target.loop, m_target.channel, m_target.kind);
        m_streamStop = false;
        m_streamer = std::thread([this] { StreamLoop(); });
        return true;
    }

    void StopStreaming()
    {
        m_streamStop = true;
        if (m_streamer.joinable())
        {
            m_streamer.join();
        }
    }

    void StreamLoop()
    {
        CLiveSource& source = *m_source;
        CStreamRegistration registration(m_target.device->Streams(), source);
        m_sms.StreamStarted();
        const auto stop = [this]
        { return m_streamStop.load() || m_stopping.load() || m_target.device->IsDown(); };
        const int64_t durationUs = source.Loop().FrameDurationUs();
        const std::vector<uint8_t>& audio = source.Loop().AudioChunk();
        std::vector<uint8_t> packets;
        std::vector<uint8_t> unit;
        tagLiveFrame frame;
        int64_t lastWallUs = 0;
        for (int64_t index = 0; source.Next(frame, stop); ++index)
        {
            const auto& accessUnit = frame.frame->accessUnit;
            const bool anchor = frame.frame->key || index == 0 || frame.wallUs - lastWallUs != durationUs;
            lastWallUs = frame.wallUs;
            if (anchor)
            {
                StreamFormat::InsertAnchorSei(accessUnit.data(), accessUnit.size(), frame.wallUs, unit);
            }
            else
            {
                unit.assign(accessUnit.begin(), accessUnit.end());
            }
            if (frame.damage)
            {
                for (size_t i = unit.size() / 3; i < 2 * unit.size() / 3; ++i)
                {
                    unit[i] ^= 0xA7;
                }
            }
            packets.clear();
            const int64_t mediaUs = index * durationUs;
            m_video->AddAccessUnit(unit.data(), unit.size(), mediaUs, packets);
            if (m_audio && !audio.empty())
            {
                m_audio->AddSamples(audio.data(), audio.size(), mediaUs, packets);
            }
            if (source.Silent())
            {
                continue;
            }
            if (!SendBytes(packets.data(), packets.size()))
            {
                break;
            }
            source.Delivered();
        }
        m_sms.StreamEnded();
        if (!m_streamStop.load())
        {
            DevWire::ShutdownSocket(m_fd); // the device went away: the session ends with it
        }
    }

    const std::vector<std::unique_ptr<CSimDevice>>& m_devices;
    CSmsServer& m_sms;
    const int m_fd;
    const std::atomic<bool>& m_stopping;
    const CRtspServer::SessionIds& m_sessionIds;
    std::string m_input;
    std::mutex m_sendMutex;
    std::string m_session;
    tagTarget m_target;
    std::unique_ptr<CRtpPacketizer> m_video;
    std::unique_ptr<CRtpPacketizer> m_audio;
    std::shared_ptr<CLiveSource> m_source;
    std::atomic<bool> m_streamStop{false};
    std::thread m_streamer;
};
} // namespace

namespace
{
constexpr int kTlsHandshakeRecord = 0x16;
constexpr unsigned kHandshakeTimeoutMs = 5000;

// The connection's first byte, left in place; -1 once it closed or the simulator stops.
int PeekFirstByte(int fd, const std::atomic<bool>& stopping)
{
    while (!stopping.load())
    {
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kPollMs);
        if (ready < 0 && errno != EINTR)
            return -1;
        if (ready <= 0)
            continue;
        unsigned char first = 0;
        const ssize_t n = ::recv(fd, &first, 1, MSG_PEEK);
        if (n == 1)
            return first;
        if (n == 0 || (errno != EINTR && errno != EAGAIN))
            return -1;
    }
    return -1;
}
} // namespace

bool CRtspServer::OfferTls(const std::string& stateFolder, std::string& error)
{
    m_tls.reset(SSL_CTX_new(TLS_server_method()));
    if (!m_tls)
    {
        error = "no TLS context";
        return false;
    }
    SSL_CTX_set_min_proto_version(m_tls.get(), TLS1_2_VERSION);
    return UseSelfSignedCert(m_tls.get(), stateFolder, "sms-" + m_sms.Profile().name, error);
}

void CRtspServer::Serve(int fd, const std::atomic<bool>& stopping)
{
    const int first = PeekFirstByte(fd, stopping);
    if (first < 0)
    {
        return;
    }
    if (first != kTlsHandshakeRecord)
    {
        ServePlain(fd, stopping);
        return;
    }
    if (!m_tls)
    {
        static const char kRefusal[] = "RTSP/1.0 400 Bad Request\r\n\r\n";
        DevWire::SendAll(fd, kRefusal, sizeof kRefusal - 1, DevWire::DeadlineIn(kSendTimeoutMs));
        return;
    }
    ServeTls(fd, stopping);
}

void CRtspServer::ServePlain(int fd, const std::atomic<bool>& stopping)
{
    CRtspConnection connection(m_devices, m_sms, fd, stopping, m_sessionIds);
    connection.Run();
}

void CRtspServer::ServeTls(int fd, const std::atomic<bool>& stopping)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    StreamLink::TlsPtr tls(SSL_new(m_tls.get()));
    if (!tls || SSL_set_fd(tls.get(), fd) != 1)
    {
        return;
    }
    SSL_set_accept_state(tls.get());
    if (StreamLink::Handshake(tls.get(), fd, DevWire::DeadlineIn(kHandshakeTimeoutMs), stopping) !=
        StreamLink::TlsOutcome::Done)
    {
        return;
    }
    // The RTSP session runs plain on one end of a socket pair; this thread relays the other.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
    {
        return;
    }
    std::thread session(
        [this, plain = pair[0], &stopping]
        {
            ServePlain(plain, stopping);
            DevWire::ShutdownSocket(plain);
        });
    ::fcntl(pair[1], F_SETFL, ::fcntl(pair[1], F_GETFL) | O_NONBLOCK);
    StreamLink::RelayTls(tls.get(), fd, pair[1], stopping);
    DevWire::ShutdownSocket(pair[0]);
    session.join();
    ::close(pair[0]);
    ::close(pair[1]);
}
} // namespace DevSim
