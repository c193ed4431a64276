// The C entry points of PTZ: one request each on the log-in's link.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "SdkError.h"
#include "SdkRequest.h"

using namespace Dudizavu;

namespace
{
DEZ_BOOL Command(int userID, uint16_t code, const DevWire::CWriter& request)
{
    std::vector<uint8_t> body;
    return Result(Request(userID, code, request, body));
}
} // namespace

extern "C"
{

    DEZ_BOOL DEZ_PTZControlWithSpeed_Other(int userID, int channel, unsigned int command, unsigned int stop,
                                           unsigned int speed)
    {
        const Dudizavu::CEntryName entry(__func__);
        DevWire::CWriter request;
        request.I32(channel).U32(command).U32(stop).U32(speed);
        return Command(userID, DevWire::kPtzControl, request);
    }

    DEZ_BOOL DEZ_PTZPreset_Other(int userID, int channel, unsigned int command, unsigned int preset)
    {
        const Dudizavu::CEntryName entry(__func__);
        DevWire::CWriter request;
        request.I32(channel).U32(command).U32(preset);
        return Command(userID, DevWire::kPtzPreset, request);
    }

    DEZ_BOOL DEZ_PTZCruise_Other(int userID, int channel, unsigned int command, unsigned char route,
                                 unsigned char point, unsigned short value)
    {
        const Dudizavu::CEntryName entry(__func__);
        DevWire::CWriter request;
        request.I32(channel).U32(command).U8(route).U8(point).U16(value);
        return Command(userID, DevWire::kPtzCruise, request);
    }

    DEZ_BOOL DEZ_GetPTZCruise(int userID, int channel, int route, DEZ_CRUISE_RET* cruise)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (cruise == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.I32(channel).I32(route);
        std::vector<uint8_t> body;
        DEZ_CRUISE_RET answer;
        unsigned int size = 0;
        if (!Request(userID, DevWire::kPtzGetCruise, request, body) ||
            !TakeRecord(body, &answer, sizeof answer, &size))
        {
            return DEZ_FALSE;
        }
        if (size != sizeof answer)
        {
            return Result(Fail(DEZ_ERR_BAD_DATA));
        }
        *cruise = answer;
        return DEZ_TRUE;
    }

    DEZ_BOOL DEZ_PTZTrack_Other(int userID, int channel, unsigned int command)
    {
        const Dudizavu::CEntryName entry(__func__);
        DevWire::CWriter request;
        request.I32(channel).U32(command);
        return Command(userID, DevWire::kPtzTrack, request);
    }

    DEZ_BOOL DEZ_PTZSelZoomIn_EX(int userID, int channel, const DEZ_POINT_FRAME* box)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (box == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.I32(channel).Blob(box, sizeof *box);
        return Command(userID, DevWire::kPtzZoomBox, request);
    }

    DEZ_BOOL DEZ_FocusOnePush(int userID, int channel)
    {
        const Dudizavu::CEntryName entry(__func__);
        DevWire::CWriter request;
        request.I32(channel).U32(DevWire::kLensFocusOnePush);
        return Command(userID, DevWire::kPtzLens, request);
    }

    DEZ_BOOL DEZ_ResetLens(int userID, int channel)
    {
        const Dudizavu::CEntryName entry(__func__);
        DevWire::CWriter request;
        request.I32(channel).U32(DevWire::kLensReset);
        return Command(userID, DevWire::kPtzLens, request);
    }

} // extern "C"
