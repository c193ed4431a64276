// Writes the RTSP session's fuzz seed corpus: a server's answers through PLAY with a session of
// H.264 over interleaved RTP, one cut after DESCRIBE, and a refusal.
#include "support/FuzzSeeds.h"

#include <string>

namespace
{
std::string Answer(int cseq, const std::string& headers, const std::string& body = std::string())
{
    return "RTSP/1.0 200 OK\r\nCSeq: " + std::to_string(cseq) + "\r\n" + headers +
           (body.empty() ? std::string() : "Content-Length: " + std::to_string(body.size()) + "\r\n") + "\r\n" +
           body;
}

// One interleaved RTP packet on channel 0 carrying one NAL unit.
std::string RtpPacket(uint16_t sequence, uint32_t time, const std::string& nal)
{
    std::string rtp = {char(0x80), char(0xE0 | 96), char(sequence >> 8), char(sequence & 0xFF),
                       char(time >> 24),  char(time >> 16),      char(time >> 8),      char(time),
                       0x12,              0x34,                  0x56,                 0x78};
    rtp += nal;
    return std::string{'$', 0, char(rtp.size() >> 8), char(rtp.size() & 0xFF)} + rtp;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string sdp = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=live\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\n"
                            "a=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1;"
                            "sprop-parameter-sets=Z0IAHpWoLQSZ,aM48gA==\r\na=control:track1\r\n";
    const std::string head = Answer(1, "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n") +
                             Answer(2, "Content-Type: application/sdp\r\nContent-Base: rtsp://127.0.0.1/stream/\r\n",
                                    sdp);
    const std::string setup = Answer(3, "Session: 12345678;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;"
                                        "interleaved=0-1\r\n") +
                              Answer(4, "Session: 12345678\r\nRange: npt=0.000-\r\n");
    const std::string key = std::string("\x65\x88\x84\x00\x33\xff", 6);
    const std::string other = std::string("\x41\x9a\x02\x04", 4);
    const std::string media = RtpPacket(1, 0, key) + RtpPacket(2, 3600, other) + RtpPacket(3, 7200, key);
    return DizidTest::WriteFuzzSeeds(
        argc, argv,
        {head + setup + media, head, "RTSP/1.0 401 Unauthorized\r\nCSeq: 1\r\n\r\n", head + setup});
}
