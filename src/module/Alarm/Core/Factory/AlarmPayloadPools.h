// The seven alarm messages the intake accepts, and the pools of their payload records.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{
namespace details
{

// The payload record type of each accepted message code.
template <int Code>
struct Int2AlarmType;
template <>
struct Int2AlarmType<DEZ_MSG_ALARM>
{
    typedef DEZ_ALARMINFO Type;
};
template <>
struct Int2AlarmType<DEZ_MSG_RULE_ALARM>
{
    typedef tagVLKVCA_RULE_ALARM Type;
};
template <>
struct Int2AlarmType<DEZ_MSG_FACE_SNAP>
{
    typedef tagVLKVCA_FACESNAP_RESULT Type;
};
template <>
struct Int2AlarmType<DEZ_MSG_SCENE_CHANGE>
{
    typedef tagDEZ_SCENECHANGE_DETECTION_RESULT Type;
};
template <>
struct Int2AlarmType<DEZ_MSG_AUDIO_EXCEPTION>
{
    typedef tagDEZ_AUDIOEXCEPTION_ALARM Type;
};
template <>
struct Int2AlarmType<DEZ_MSG_DEFOCUS>
{
    typedef tagDEZ_DEFOCUS_ALARM Type;
};
template <>
struct Int2AlarmType<DEZ_MSG_ALARM_V30>
{
    typedef DEZ_ALARMINFO_V30 Type;
};

// True for the seven (code, length) pairs the intake takes; any other code, or one
// of these codes with another length, is not an alarm message of ours.
bool IsAcceptedAlarmMessage(int command, unsigned int length);

// Storage for a payload: a chunk of the code's pool for the seven codes (the length
// is then not used), an array of length bytes for any other.  Throws std::bad_alloc.
// Threads: any; each pool has its own mutex.
char* AlarmerPoolMallocHelper(int command, unsigned int length);
// Gives storage back where AlarmerPoolMallocHelper took it; false for null.
bool AlarmerPoolFreeHelper(int command, char* payload);

} // namespace details
} // namespace Dizid
