// The C entry points of talk and broadcast.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "Broadcast.h"
#include "SdkCore.h"
#include "SdkError.h"
#include "SdkRequest.h"
#include "TalkSession.h"
#include "VoiceLink.h"

using namespace Dudizavu;

extern "C"
{

    int DEZ_StartVoiceCom_V30(int userID, unsigned int voiceChannel, DEZ_BOOL needCallback,
                              DEZ_VOICE_DATA_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        auto link = CVoiceLink::Open(userID, DevWire::kTalkOpen, DevWire::kTalkAudio, voiceChannel);
        if (!link)
        {
            return -1;
        }
        auto talk = std::make_shared<tagTalk>();
        talk->userID = userID;
        talk->voice =
            std::make_shared<CTalkSession>(std::move(link), needCallback ? callback : nullptr, user);
        CSdkCore& core = CSdkCore::Instance();
        const int handle = core.AddTalk(talk);
        // A log-out racing this start may have closed the talk already: then it stays closed.
        if (!talk->voice->Start(handle))
        {
            core.TakeTalk(handle);
            Fail(DEZ_ERR_OPERATION);
            return -1;
        }
        core.Log().Write(LogLevel::Info, "talk %d opened on log-in %d", handle, userID);
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_StopVoiceCom(int talkHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        const auto talk = CSdkCore::Instance().TakeTalk(talkHandle);
        if (!talk)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        talk->voice->Close();
        CSdkCore::Instance().Log().Write(LogLevel::Info, "talk %d closed", talkHandle);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_ClientAudioStart_V30(DEZ_CLIENT_AUDIO_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(Started() && CBroadcast::Instance().StartCapture(callback, user));
    }

    DEZ_BOOL DEZ_ClientAudioStop(void)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(Started() && CBroadcast::Instance().StopCapture());
    }

    int DEZ_AddDVR_V30(int userID, unsigned int voiceChannel)
    {
        const Dudizavu::CEntryName entry(__func__);
        return CBroadcast::Instance().AddMember(userID, voiceChannel);
    }

    DEZ_BOOL DEZ_DelDVR_V30(int memberHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(Started() && CBroadcast::Instance().RemoveMember(memberHandle));
    }

} // extern "C"
