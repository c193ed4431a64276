// libFuzzer entry for the client's RTSP session: the input is everything a hostile server sends
// on the session's connection (its answers to OPTIONS, DESCRIBE, SETUP and PLAY, then the
// interleaved media), after which it stops sending.  The player opens or refuses; an opened one
// plays until the stream ends and then stops.
#include "ScriptedServer.h"

#include "platform/StreamLink/StreamLink.h"

#include <condition_variable>
#include <mutex>
#include <string>

namespace
{
std::mutex s_mutex;
std::condition_variable s_ended;
bool s_end = false;

int OnData(int, void*, int, char*, int)
{
    return 0;
}

int OnMessage(int, int message, int, int)
{
    if (message == VTLS_MSG_STREAM_END)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_end = true;
        s_ended.notify_all();
    }
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = InitStreamClientLib() == 0;
    if (!started)
        return 0;
    DizidTest::CScriptedServer server(std::string(reinterpret_cast<const char*>(data), size));
    const int player = VTLS_CreatePlayer(nullptr, 0, OnData, OnMessage, 0);
    if (player < 0)
        return 0;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_end = false;
    }
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/stream";
    if (VTLS_OpenURL(player, url.c_str(), nullptr) == 0 && VTLS_Play(player) == 0)
    {
        // The server stopped sending: the stream ends well within the time-out.
        std::unique_lock<std::mutex> lock(s_mutex);
        s_ended.wait_for(lock, std::chrono::milliseconds(VTLS_TIMEOUT_MS + 1000), [] { return s_end; });
    }
    VTLS_Stop(player);
    VTLS_Destroy(player);
    return 0;
}
