// The C entry points of live view: opening and stopping streams, key frames,
// picture adjustment and pushed streams.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "RealPlay.h"
#include "RealPlayTable.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include <system_error>
#include <thread>

using namespace Dudizavu;

namespace
{
// Stream kinds on the wire.
enum : uint8_t
{
    kWireMain = 0,
    kWireSub = 1,
    kWireZero = 2,
};

const char* KindName(uint8_t kind)
{
    return kind == kWireMain ? "main" : (kind == kWireSub ? "sub" : "zero");
}

CRealPlayTable& Table()
{
    return CRealPlayTable::Instance();
}

// Opens a stream link to the log-in's device: the socket with its TLS session, or fd -1 with
// the last error set (the device's refusal, or the link's failure).
tagDetachedLink OpenStreamLink(int userID, int channel, uint8_t kind)
{
    DevWire::CWriter request;
    request.I32(channel).U8(kind);
    const auto link = OpenSecondaryLink(userID, DevWire::kStreamOpen, request);
    return link ? link->Detach() : tagDetachedLink{};
}

// Opens a live stream link and starts receiving it: the handle, or -1 with the last error set.
int StartPlay(RealPlayKind kind, int userID, const DEZ_CLIENTINFO* info, DEZ_REALDATA_CALLBACK callback,
              void* user)
{
    if (!Started())
    {
        return -1;
    }
    if (info == nullptr)
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    const uint8_t wireKind = kind == RealPlayKind::Zero
                                 ? kWireZero
                                 : ((info->linkMode & DEZ_SUB_STREAM_FLAG) ? kWireSub : kWireMain);
    tagDetachedLink link = OpenStreamLink(userID, info->channel, wireKind);
    if (link.fd < 0)
    {
        Core().Log().Write(LogLevel::Error, "stream of log-in %d, channel %d (%s) refused: %u", userID,
                           info->channel, KindName(wireKind), LastError());
        return -1;
    }
    auto play = std::make_shared<CRealPlay>(kind, userID, info->channel, std::move(link));
    play->SetCallback(callback, user);
    const int handle = LaunchStream(play);
    if (handle >= 0)
    {
        Core().Log().Write(LogLevel::Info, "stream %d opened: log-in %d, channel %d (%s)", handle, userID,
                           info->channel, KindName(wireKind));
        Succeed();
    }
    return handle;
}

bool StopPlay(int handle, bool zero)
{
    if (!Started())
    {
        return false;
    }
    const auto found = Table().Find<CRealPlay>(handle);
    if (!found)
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    if ((found->Kind() == RealPlayKind::Zero) != zero)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    const auto play = Table().Take<CRealPlay>(handle);
    if (!play)
    {
        return Fail(DEZ_ERR_USER_ID); // stopped by another thread meanwhile
    }
    play->Stop();
    Core().Log().Write(LogLevel::Info, "stream %d stopped", handle);
    return Succeed();
}

bool MakeKeyFrame(int userID, int channel, uint8_t kind)
{
    DevWire::CWriter request;
    request.I32(channel).U8(kind);
    std::vector<uint8_t> body;
    return Request(userID, DevWire::kMakeKeyFrame, request, body);
}

// Opens a stream the device agreed to push and announces it; on an SDK thread.
void OpenPushed(int userID, int channel, uint8_t kind, uint8_t streamType)
{
    tagDetachedLink link = OpenStreamLink(userID, channel, kind);
    if (link.fd < 0)
    {
        Core().Log().Write(LogLevel::Error, "pushed stream of log-in %d, channel %d failed: %u", userID,
                           channel, LastError());
        return;
    }
    const int handle =
        LaunchStream(std::make_shared<CRealPlay>(RealPlayKind::Push, userID, channel, std::move(link)));
    if (handle < 0)
    {
        return;
    }
    const auto response = Table().ResponseCallback();
    tagDEZ_PREVIEWCALLBACKPARAM param{};
    param.channel = channel;
    param.streamType = streamType;
    const int answer =
        response.first != nullptr ? response.first(userID, handle, &param, response.second) : -1;
    if (answer != 0)
    {
        if (const auto play = Table().Take<CRealPlay>(handle))
        {
            play->Stop();
        }
        Core().Log().Write(LogLevel::Info, "pushed stream %d of log-in %d not taken", handle, userID);
        return;
    }
    Core().Log().Write(LogLevel::Info, "pushed stream %d opened: log-in %d, channel %d (%s)", handle, userID,
                       channel, KindName(kind));
}
} // namespace

extern "C"
{

    int DEZ_RealPlay_V30(int userID, const DEZ_CLIENTINFO* clientInfo, DEZ_REALDATA_CALLBACK callback,
                         void* user, DEZ_BOOL /*blocked*/)
    {
        const Dudizavu::CEntryName entry(__func__);
        return StartPlay(RealPlayKind::Live, userID, clientInfo, callback, user);
    }

    int DEZ_ZeroStartPlay(int userID, const DEZ_CLIENTINFO* clientInfo, DEZ_REALDATA_CALLBACK callback,
                          void* user, DEZ_BOOL /*blocked*/)
    {
        const Dudizavu::CEntryName entry(__func__);
        return StartPlay(RealPlayKind::Zero, userID, clientInfo, callback, user);
    }

    DEZ_BOOL DEZ_StopRealPlay(int realHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(StopPlay(realHandle, false));
    }

    DEZ_BOOL DEZ_ZeroStopPlay(int realHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(StopPlay(realHandle, true));
    }

    DEZ_BOOL DEZ_SetRealDataCallBack(int realHandle, DEZ_REALDATA_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        const auto play = Table().Find<CRealPlay>(realHandle);
        if (!play)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        play->SetCallback(callback, user);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_MakeKeyFrame(int userID, int channel)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(MakeKeyFrame(userID, channel, kWireMain));
    }

    DEZ_BOOL DEZ_MakeKeyFrameSub(int userID, int channel)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(MakeKeyFrame(userID, channel, kWireSub));
    }

    DEZ_BOOL DEZ_ZeroMakeKeyFrame(int userID, int zeroChannel)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(MakeKeyFrame(userID, zeroChannel, kWireZero));
    }

    DEZ_BOOL DEZ_SetPreviewResponseCallBack(DEZ_PREVIEW_RESPONSE_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        Table().SetResponseCallback(callback, user);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_PreviewRequest(int userID, int channel, const DEZ_PUSH_REQUEST* request,
                                unsigned int reserved)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        if (request == nullptr || reserved != 0)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        const uint8_t kind = request->streamType != 0 ? kWireSub : kWireMain;
        DevWire::CWriter ask;
        ask.I32(channel).U8(kind).U8(request->protocol);
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kPreviewRequest, ask, body))
        {
            return DEZ_FALSE;
        }
        const uint8_t streamType = request->streamType;
        Table().ThreadStarted();
        try
        {
            std::thread(
                [userID, channel, kind, streamType]
                {
                    CRealPlayTable::MarkStreamThread();
                    OpenPushed(userID, channel, kind, streamType);
                    Table().ThreadEnded();
                })
                .detach();
        }
        catch (const std::system_error&)
        {
            Table().ThreadEnded();
            return Result(Fail(DEZ_ERR_NO_MEMORY));
        }
        return Result(Succeed());
    }

} // extern "C"
