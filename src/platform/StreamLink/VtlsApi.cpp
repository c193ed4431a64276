// The C entry points of the players.
#include "platform/StreamLink/StreamLink.h"

#include "FfmpegLog.h"
#include "PlayerTable.h"
#include "TlsBridge.h"

#include <cstdio>
#include <cstring>

extern "C"
{
#include <libavformat/avformat.h>
}

using namespace StreamLink;

namespace
{
thread_local int t_lastError = VTLS_ERR_NONE;

int Outcome(int error)
{
    t_lastError = error;
    return error == VTLS_ERR_NONE ? 0 : -1;
}

CPlayerTable& Table()
{
    return CPlayerTable::Instance();
}

bool ValidLevels(const int (&levels)[4])
{
    for (int level : levels)
    {
        if (level < 1 || level > 10)
        {
            return false;
        }
    }
    return true;
}

// Runs call on the player under its call lock: its outcome, or VTLS_ERR_PARAMETER
// for an unknown player.
template <class Call>
int OnPlayer(int handle, Call call)
{
    const auto player = Table().Find(handle);
    if (!player)
    {
        return Outcome(VTLS_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(player->CallMutex());
    return Outcome(call(*player));
}
} // namespace

namespace StreamLink
{
void OpenPlayers()
{
    avformat_network_init();
    RouteFfmpegLog();
    Table().Open();
}

void ClosePlayers()
{
    Table().Close();
}
} // namespace StreamLink

extern "C"
{

    int VTLS_CreatePlayer(void* /*window*/, int /*reserved1*/, VTLS_DATA_CALLBACK onData,
                          VTLS_MSG_CALLBACK onMessage, int /*reserved2*/)
    {
        if (onData == nullptr)
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        const int handle = Table().Add(onData, onMessage);
        Outcome(handle < 0 ? VTLS_ERR_STATE : VTLS_ERR_NONE);
        return handle;
    }

    int VTLS_OpenURL(int player, const char* url, void* user)
    {
        if (url == nullptr || url[0] == '\0')
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        return OnPlayer(player, [&](CRtspPlayer& found) { return found.Open(url, std::string(), user); });
    }

    int VTLS_OpenURLPinned(int player, const char* url, const char* fingerprint, void* user)
    {
        if (url == nullptr || url[0] == '\0' || fingerprint == nullptr ||
            std::strlen(fingerprint) != VTLS_FINGERPRINT_SIZE - 1)
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        return OnPlayer(player, [&](CRtspPlayer& found) { return found.Open(url, fingerprint, user); });
    }

    int VTLS_ProbeServer(const char* address, uint16_t port, char* fingerprint)
    {
        if (address == nullptr || fingerprint == nullptr || port == 0)
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        std::string found;
        const int probed = ProbeServer(address, port, found);
        std::snprintf(fingerprint, VTLS_FINGERPRINT_SIZE, "%s", found.c_str());
        return Outcome(probed);
    }

    void VTLS_SetLogCallback(VTLS_LOG_CALLBACK callback)
    {
        SetLogSink(callback);
    }

    int VTLS_Play(int player)
    {
        return OnPlayer(player, [](CRtspPlayer& found) { return found.Play(); });
    }

    int VTLS_Stop(int player)
    {
        const auto found = Table().Take(player);
        if (!found)
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        StopPlayer(*found);
        return Outcome(VTLS_ERR_NONE);
    }

    int VTLS_Destroy(int player)
    {
        return VTLS_Stop(player);
    }

    int VTLS_GetVideoParams(int player, int* brightness, int* contrast, int* saturation, int* hue)
    {
        if (brightness == nullptr || contrast == nullptr || saturation == nullptr || hue == nullptr)
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        return OnPlayer(player,
                        [&](CRtspPlayer& found)
                        {
                            int levels[4];
                            found.GetParams(levels);
                            *brightness = levels[0];
                            *contrast = levels[1];
                            *saturation = levels[2];
                            *hue = levels[3];
                            return VTLS_ERR_NONE;
                        });
    }

    int VTLS_SetVideoParams(int player, int brightness, int contrast, int saturation, int hue)
    {
        const int levels[4] = {brightness, contrast, saturation, hue};
        if (!ValidLevels(levels))
        {
            return Outcome(VTLS_ERR_PARAMETER);
        }
        return OnPlayer(player,
                        [&](CRtspPlayer& found)
                        {
                            found.SetParams(levels);
                            return VTLS_ERR_NONE;
                        });
    }

    int VTLS_GetLastError(void)
    {
        return t_lastError;
    }

} // extern "C"
