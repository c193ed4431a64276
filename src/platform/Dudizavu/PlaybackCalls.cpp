// The C entry points of playback: opening a playback of recordings (by time,
// through a PC-NVR, by file name), its commands and position, and stopping it.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "AnswerParse.h"
#include "Playback.h"
#include "RealPlayTable.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include <cstring>
#include <string>

using namespace Dudizavu;

namespace
{
constexpr size_t kMaxFileName = 100;

CRealPlayTable& Table()
{
    return CRealPlayTable::Instance();
}

// Opens a playback link for target (what follows the target kind in the open request)
// and starts receiving: the handle, or -1 with the last error set.
int OpenPlayback(int userID, DevWire::PlaybackTarget kind, const DevWire::CWriter& target)
{
    DevWire::CWriter request;
    request.U8(kind).Raw(target.Data().data(), target.Data().size());
    std::vector<uint8_t> answer;
    const auto link = OpenSecondaryLink(userID, DevWire::kPlaybackOpen, request, &answer);
    if (!link)
    {
        Core().Log().Write(LogLevel::Error, "playback of log-in %d refused: %u", userID, LastError());
        return -1;
    }
    uint32_t channel = 0;
    if (!ParseU32Answer(answer, channel))
    {
        return FailHandle(DEZ_ERR_BAD_DATA);
    }
    const int handle =
        LaunchStream(std::make_shared<CPlayback>(userID, static_cast<int>(channel), link->Detach()));
    if (handle >= 0)
    {
        Core().Log().Write(LogLevel::Info, "playback %d opened: log-in %d, channel %u", handle, userID,
                           channel);
        Succeed();
    }
    return handle;
}

int PlayByTime(int userID, int channel, const DEZ_TIME* start, const DEZ_TIME* stop)
{
    if (!Started())
    {
        return -1;
    }
    if (start == nullptr || stop == nullptr || channel < 0)
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter target;
    target.U32(static_cast<uint32_t>(channel)).Raw(start, sizeof *start).Raw(stop, sizeof *stop);
    return OpenPlayback(userID, DevWire::kPlayByTime, target);
}

int PlayPcNvr(int userID, const tagDEZ_PLAYCOND_PCNVR* condition)
{
    if (!Started())
    {
        return -1;
    }
    if (condition == nullptr || condition->size != sizeof *condition)
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter target;
    target.Blob(condition, sizeof *condition);
    return OpenPlayback(userID, DevWire::kPlayPcNvr, target);
}

int PlayByName(int userID, const char* fileName)
{
    if (!Started())
    {
        return -1;
    }
    if (fileName == nullptr || fileName[0] == '\0')
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter target;
    target.Text(std::string(fileName, strnlen(fileName, kMaxFileName)));
    return OpenPlayback(userID, DevWire::kPlayByName, target);
}

bool IsPlainCommand(unsigned int command)
{
    switch (command)
    {
    case DEZ_PLAYSTART:
    case DEZ_PLAYSTOP:
    case DEZ_PLAYPAUSE:
    case DEZ_PLAYRESTART:
    case DEZ_PLAYFAST:
    case DEZ_PLAYSLOW:
    case DEZ_PLAYNORMAL:
        return true;
    default:
        return false;
    }
}

// One command with its 4-byte value in (DEZ_PLAYSETSPEED) or out (DEZ_PLAYGETPOS, to out,
// which the caller checked).
bool Control(int handle, unsigned int command, uint32_t in, uint32_t* out)
{
    const auto play = Table().Find<CPlayback>(handle);
    if (!play)
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    if (command == DEZ_PLAYGETPOS)
    {
        *out = play->Position();
        return Succeed();
    }
    if (!IsPlainCommand(command) && command != DEZ_PLAYSETSPEED)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    return play->Send(command, in) ? Succeed() : Fail(DEZ_ERR_SEND);
}

bool ControlV40(int handle, unsigned int command, const void* inBuffer, unsigned int inLength,
                void* outBuffer, unsigned int* outLength)
{
    uint32_t in = 0;
    uint32_t out = 0;
    if ((command == DEZ_PLAYSETSPEED && (inBuffer == nullptr || inLength < sizeof in)) ||
        (command == DEZ_PLAYGETPOS && outBuffer == nullptr))
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    if (command == DEZ_PLAYSETSPEED)
    {
        std::memcpy(&in, inBuffer, sizeof in);
    }
    if (!Control(handle, command, in, &out))
    {
        return false;
    }
    const bool wrote = command == DEZ_PLAYGETPOS;
    if (wrote)
    {
        std::memcpy(outBuffer, &out, sizeof out);
    }
    if (outLength != nullptr)
    {
        *outLength = wrote ? sizeof out : 0;
    }
    return true;
}
} // namespace

extern "C"
{

    int DEZ_PlayBackByTime(int userID, int channel, const DEZ_TIME* start, const DEZ_TIME* stop,
                           void* /*window*/)
    {
        const Dudizavu::CEntryName entry(__func__);
        return PlayByTime(userID, channel, start, stop);
    }

    int DEZ_PlayBackByTime_PCNVR(int userID, const tagDEZ_PLAYCOND_PCNVR* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return PlayPcNvr(userID, condition);
    }

    int DEZ_PlayBackByName(int userID, const char* fileName, void* /*window*/)
    {
        const Dudizavu::CEntryName entry(__func__);
        return PlayByName(userID, fileName);
    }

    DEZ_BOOL DEZ_SetPlayDataCallBack(int playHandle, DEZ_PLAYDATA_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        const auto play = Table().Find<CPlayback>(playHandle);
        if (!play)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        play->SetCallback(callback, user);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_PlayBackControl(int playHandle, unsigned int command, unsigned int inValue,
                                 unsigned int* outValue)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        uint32_t out = 0;
        if (command == DEZ_PLAYGETPOS && outValue == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        if (!Control(playHandle, command, inValue, &out))
        {
            return DEZ_FALSE;
        }
        if (outValue != nullptr)
        {
            *outValue = command == DEZ_PLAYGETPOS ? out : 0;
        }
        return DEZ_TRUE;
    }

    DEZ_BOOL DEZ_PlayBackControl_V40(int playHandle, unsigned int command, const void* inBuffer,
                                     unsigned int inLength, void* outBuffer, unsigned int* outLength)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        return Result(ControlV40(playHandle, command, inBuffer, inLength, outBuffer, outLength));
    }

    DEZ_BOOL DEZ_StopPlayBack(int playHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        const auto play = Table().Take<CPlayback>(playHandle);
        if (!play)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        play->Stop();
        Core().Log().Write(LogLevel::Info, "playback %d stopped", playHandle);
        return Result(Succeed());
    }

} // extern "C"
