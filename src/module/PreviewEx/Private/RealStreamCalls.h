// The device SDK and stream client calls and the clock that shared live connections use, in one
// table of functions, so that a test can put fakes and a fake clock in their place.
#pragma once

#include "module/Public/CallTable.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/StreamLink/StreamLink.h"

#include <cstdint>

namespace Dizid
{
struct tagRealStreamCalls
{
    decltype(&DEZ_RealPlay_V30) realPlay;
    decltype(&DEZ_ZeroStartPlay) zeroStartPlay;
    decltype(&DEZ_StopRealPlay) stopRealPlay;
    decltype(&DEZ_ZeroStopPlay) zeroStopPlay;
    decltype(&DEZ_PreviewRequest) previewRequest;
    decltype(&DEZ_SetPreviewResponseCallBack) setPreviewResponseCallBack;
    decltype(&DEZ_SetRealDataCallBack) setRealDataCallBack;
    decltype(&DEZ_MakeKeyFrame) makeKeyFrame;
    decltype(&DEZ_MakeKeyFrameSub) makeKeyFrameSub;
    decltype(&DEZ_ZeroMakeKeyFrame) zeroMakeKeyFrame;
    decltype(&DEZ_ClientGetVideoEffect) clientGetVideoEffect;
    decltype(&DEZ_ClientSetVideoEffect) clientSetVideoEffect;
    decltype(&DEZ_GetLastError) getLastError;
    decltype(&VTLS_CreatePlayer) createPlayer;
    decltype(&VTLS_OpenURLPinned) openURL;
    decltype(&VTLS_GetLastError) playerLastError;
    decltype(&VTLS_Play) play;
    decltype(&VTLS_Stop) stop;
    decltype(&VTLS_Destroy) destroy;
    decltype(&VTLS_GetVideoParams) getVideoParams;
    decltype(&VTLS_SetVideoParams) setVideoParams;
    // Calendar time in whole seconds.
    int64_t (*now)();
    void (*sleepMs)(unsigned int milliseconds);
};

// The table in use: the libraries' own functions unless a test installed another.  Install only
// while no connection has a watchdog running.
CCallTable<tagRealStreamCalls>& RealStreamCalls();
} // namespace Dizid
