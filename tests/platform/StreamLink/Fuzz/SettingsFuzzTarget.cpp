// libFuzzer entry for the stream media server's settings answers as the client reads them: byte 0
// picks the call (even: the state query, odd: the settings write), the rest is what the server
// sends back.  A call either succeeds or fails with one of the library's error numbers.
#include "ScriptedServer.h"

#include "platform/StreamLink/StreamLink.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
bool KnownError(int error)
{
    switch (error)
    {
    case MF_ERR_CONNECT:
    case MF_ERR_SERVER:
    case MF_ERR_PARAMETER:
    case MF_ERR_SESSION_ENDED:
    case MF_ERR_STATE:
    case MF_ERR_NETWORK:
        return true;
    default:
        return error > 0; // the server's own status, passed on
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = InitStreamClientLib() == 0;
    if (!started || size == 0)
        return 0;
    DizidTest::CScriptedServer server(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const MF_HANDLE client = MF_ClientInit("127.0.0.1", server.Port());
    if (client == 0)
        return 0;
    int error = 0;
    int result = 0;
    if (data[0] % 2 == 0)
    {
        uint32_t links = 0;
        uint32_t streams = 0;
        uint16_t lower = 0;
        uint16_t upper = 0;
        uint16_t rtsp = 0;
        result = MF_StateQuery(client, &links, &streams, &lower, &upper, &rtsp, &error);
    }
    else
    {
        result = MF_ClientRemoteConfig(client, 554, 11119, 60000, 50000, &error);
    }
    MF_ClientDestroy(client);
    if (result != 0 && !KnownError(error))
    {
        std::fprintf(stderr, "settings fuzz: a failed call without its reason (%d)\n", error);
        std::abort();
    }
    return 0;
}
