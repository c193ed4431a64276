// Playback error codes as log lines name them.
#include "module/Playback/PlaybackError.h"

#include <gtest/gtest.h>

using namespace Dizid;

TEST(PlaybackError, CodesAreNamedForTheLog)
{
    const struct
    {
        uint64_t code;
        const char* text;
    } cases[] = {
        {PlaybackError::Own(PlaybackError::Refused), "own Refused"},
        {PlaybackError::Own(PlaybackError::NeedStopPlaying), "own NeedStopPlaying"},
        {PlaybackError::Own(PlaybackError::NVROffline), "own NVROffline"},
        {PlaybackError::Own(static_cast<PlaybackError::Number>(5)), "own unknown"}, // a gap in the list
        {PlaybackError::Sdk(7), "device SDK 7"},
        {CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubPlayer, 12), "player 12"},
        {CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, static_cast<CErrorMgr::ErrorMgrSubModule>(6), 3),
         "sub module 6 3"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(PlaybackError::Describe(test.code), test.text) << test.code;
}
