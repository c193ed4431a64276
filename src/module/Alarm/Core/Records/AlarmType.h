// The alarm kinds: one number per kind of alarm record, also the alarm-log type
// numbers and the kinds listeners filter on.  There is no kind 11.
#pragma once

#include <cstdint>

namespace Dizid
{
namespace AlarmType
{
enum Type : int32_t
{
    Semaphore = 0,
    HDDFull = 1,
    SignalLoss = 2,
    MotionDetection = 3,
    HDDNotFormatted = 4,
    HDDReadAndWriteFailed = 5,
    MaskAlarm = 6,
    VideoStandardNotMatch = 7,
    IllegalAccess = 8,
    VidoSignalExcepted = 9,
    RecordExcepted = 10,
    RaidExcepted = 12,
    ResolutionNotMatch = 13,
    VcaTraversePlane = 901,
    VcaIntrusion = 904,
    UploadFaceSnap = 1001,
    Defocus = 1101,
    SceneChange = 1102,
    AudioException = 1201,
    AudioMutation = 1202,
};
} // namespace AlarmType
} // namespace Dizid
