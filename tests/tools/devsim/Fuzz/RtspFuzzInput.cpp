#include "RtspFuzzInput.h"

#include "RtspServer.h"
#include "SmsServer.h"
#include "StreamMedia.h"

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

constexpr const char* kSessionId = "12345678";

// One small recorder at 127.0.0.1:8000 (user "admin", password "pass%12") so that requests for
// it get past DESCRIBE to SETUP, PLAY and TEARDOWN; session ids are fixed so that a replayed
// request stream names the session the server gave.
std::vector<std::unique_ptr<DevSim::CSimDevice>> MakeDevices()
{
    DevSim::tagDeviceProfile profile;
    profile.name = "recorder";
    profile.address = "127.0.0.1";
    profile.analogChannels = 1;
    profile.mainStream = {160, 120, 25};
    profile.subStream = {160, 120, 25};
    profile.users = {{"admin", "pass%12"}};
    char folder[] = "/tmp/dizid-rtsp-fuzz-XXXXXX";
    Check(::mkdtemp(folder) != nullptr, "no state folder");
    std::vector<std::unique_ptr<DevSim::CSimDevice>> devices;
    devices.push_back(std::make_unique<DevSim::CSimDevice>(profile, "127.0.0.1", 8000, folder));
    return devices;
}

DevSim::CRtspServer& Server()
{
    static const std::vector<std::unique_ptr<DevSim::CSimDevice>> devices = MakeDevices();
    static DevSim::CSmsServer sms(DevSim::tagSmsProfile(), "127.0.0.1", std::string());
    static DevSim::CRtspServer server = []
    {
        DevSim::CRtspServer made(devices, sms);
        made.SetSessionIds([] { return std::string(kSessionId); });
        return made;
    }();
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

std::size_t BodyLength(const std::string& head)
{
    const std::string name = "\r\nContent-Length: ";
    const std::size_t at = head.find(name);
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
}

void CheckAnswers(const std::string& answers)
{
    static const std::set<std::string> known = {"200", "400", "401", "404", "454",
                                                "455", "461", "501", "503"};
    std::size_t at = 0;
    while (at < answers.size())
    {
        if (answers[at] == '$') // media sent after PLAY: skipped by its length
        {
            Check(at + 4 <= answers.size(), "a media packet cut short", answers.substr(0, 200));
            at += 4 + (static_cast<std::uint8_t>(answers[at + 2]) << 8 |
                       static_cast<std::uint8_t>(answers[at + 3]));
            Check(at <= answers.size(), "a media packet cut short", answers.substr(0, 200));
            continue;
        }
        const std::size_t end = answers.find("\r\n\r\n", at);
        Check(end != std::string::npos, "an answer cut short", answers);
        Check(answers.compare(at, 9, "RTSP/1.0 ") == 0, "an answer without a status line", answers);
        Check(known.count(answers.substr(at + 9, 3)) == 1, "an unknown status", answers);
        at = end + 4 + BodyLength(answers.substr(at, end - at));
        Check(at <= answers.size(), "a body cut short", answers);
    }
}
} // namespace

void RunRtspFuzzInput(const std::uint8_t* data, std::size_t size)
{
    CheckAnswers(ServeRtspInput(data, size));
}

std::string ServeRtspInput(const std::uint8_t* data, std::size_t size)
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
    // No media loop's encoder outlives the input: the harness may end right after it.
    DevSim::CMediaLibrary::Instance().Release();
    return answers;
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
            url + " RTSP/1.0\r\nCSeq: 4\r\nSession: " + kSessionId +
            "\r\n\r\n"
            "TEARDOWN " +
            url + " RTSP/1.0\r\nCSeq: 5\r\nSession: " + kSessionId + "\r\n\r\n",
        std::string("$\x01\x00\x04") + "abcd" + "GET_PARAMETER " + url + " RTSP/1.0\r\nCSeq: 6\r\n\r\n",
        "SET_PARAMETER " + url + " RTSP/1.0\r\nCSeq: 7\r\nContent-Length: 5\r\n\r\nhello" +
            "RECORD x RTSP/1.0\r\n\r\n",
        "PLAY * HTTP/1.1\r\n\r\n",
    };
}
} // namespace DizidTest
