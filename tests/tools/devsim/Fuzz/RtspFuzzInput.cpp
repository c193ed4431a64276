#include "RtspFuzzInput.h"

#include "RtspServer.h"
#include "SmsServer.h"

#include "platform/DevWire/WireSocket.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace DizidTest
{
namespace
{
void Check(bool holds, const char* what, const std::string& answers = {})
{
    if (!holds)
    {
        std::fprintf(stderr, "rtsp fuzz: %s\n%s\n", what, answers.c_str());
        std::abort();
    }
}

// A server with no devices: every URL is refused, but each request is read whole.
DevSim::CRtspServer& Server()
{
    static const std::vector<std::unique_ptr<DevSim::CSimDevice>> devices;
    static DevSim::CSmsServer sms(DevSim::tagSmsProfile(), "127.0.0.1", std::string());
    static DevSim::CRtspServer server(devices, sms);
    return server;
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[8192];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

void CheckAnswers(const std::string& answers)
{
    static const std::set<std::string> known = {"200", "400", "401", "404", "454",
                                                "455", "461", "501", "503"};
    std::size_t at = 0;
    while (at < answers.size())
    {
        const std::size_t end = answers.find("\r\n\r\n", at);
        Check(end != std::string::npos, "an answer cut short", answers);
        Check(answers.compare(at, 9, "RTSP/1.0 ") == 0, "an answer without a status line", answers);
        Check(known.count(answers.substr(at + 9, 3)) == 1, "an unknown status", answers);
        at = end + 4;
    }
}
} // namespace

void RunRtspFuzzInput(const std::uint8_t* data, std::size_t size)
{
    int ends[2];
    Check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "no socket pair");
    std::string answers;
    std::thread client(
        [&]
        {
            DevWire::SendAll(ends[1], data, size, DevWire::DeadlineIn(5000));
            ::shutdown(ends[1], SHUT_WR);
            answers = ReadAll(ends[1]);
        });
    const std::atomic<bool> stopping{false};
    Server().Serve(ends[0], stopping);
    ::shutdown(ends[0], SHUT_RDWR);
    client.join();
    ::close(ends[0]);
    ::close(ends[1]);
    CheckAnswers(answers);
}

std::vector<std::string> RtspFuzzSeeds()
{
    const std::string url = "rtsp://127.0.0.1:554/127.0.0.1:8000:recorder:0:0:admin:pass%2512/av_stream";
    return {
        "OPTIONS " + url + " RTSP/1.0\r\nCSeq: 1\r\n\r\n",
        "DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 2\r\nAccept: application/sdp\r\n\r\n",
        "SETUP " + url +
            "/trackID=0 RTSP/1.0\r\nCSeq: 3\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n"
            "PLAY " +
            url +
            " RTSP/1.0\r\nCSeq: 4\r\nSession: 12345678\r\n\r\n"
            "TEARDOWN " +
            url + " RTSP/1.0\r\nCSeq: 5\r\nSession: 12345678\r\n\r\n",
        std::string("$\x01\x00\x04") + "abcd" + "GET_PARAMETER " + url + " RTSP/1.0\r\nCSeq: 6\r\n\r\n",
        "SET_PARAMETER " + url + " RTSP/1.0\r\nCSeq: 7\r\nContent-Length: 5\r\n\r\nhello" +
            "RECORD x RTSP/1.0\r\n\r\n",
        "PLAY * HTTP/1.1\r\n\r\n",
    };
}
} // namespace DizidTest
