#include "module/Alarm/Core/Factory/AlarmPayloadPools.h"

#include "module/Alarm/Core/Factory/AlarmRawData.h"
#include "module/Alarm/Core/Records/AlarmInfoMemPool.h"

namespace Dizid
{
namespace details
{
namespace
{
template <int Code>
using PayloadPool = CAlarmInfoMemPoolBase<typename Int2AlarmType<Code>::Type>;

template <int Code>
char* MallocAs()
{
    return reinterpret_cast<char*>(PayloadPool<Code>::SafeMalloc());
}

template <int Code>
void FreeAs(char* payload)
{
    PayloadPool<Code>::Free(payload);
}

struct tagAcceptedMessage
{
    int command;
    unsigned int length;
    char* (*malloc)();
    void (*free)(char*);
    void (*prepare)();
};

#define DIZID_ALARM_MESSAGE(Code)                                                                            \
    {                                                                                                        \
        Code, sizeof(Int2AlarmType<Code>::Type), MallocAs<Code>, FreeAs<Code>, PayloadPool<Code>::Prepare    \
    }
// Pools in the order they are built.
const tagAcceptedMessage kMessages[] = {
    DIZID_ALARM_MESSAGE(DEZ_MSG_ALARM),           DIZID_ALARM_MESSAGE(DEZ_MSG_ALARM_V30),
    DIZID_ALARM_MESSAGE(DEZ_MSG_RULE_ALARM),      DIZID_ALARM_MESSAGE(DEZ_MSG_FACE_SNAP),
    DIZID_ALARM_MESSAGE(DEZ_MSG_DEFOCUS),         DIZID_ALARM_MESSAGE(DEZ_MSG_SCENE_CHANGE),
    DIZID_ALARM_MESSAGE(DEZ_MSG_AUDIO_EXCEPTION),
};
#undef DIZID_ALARM_MESSAGE

const tagAcceptedMessage* FindMessage(int command)
{
    for (const tagAcceptedMessage& message : kMessages)
    {
        if (message.command == command)
        {
            return &message;
        }
    }
    return nullptr;
}

// Built before main, like the alarm kinds' pools, so queued messages never outlive them.
const bool g_poolsPrepared = []
{
    for (const tagAcceptedMessage& message : kMessages)
    {
        message.prepare();
    }
    return true;
}();
} // namespace

bool IsAcceptedAlarmMessage(int command, unsigned int length)
{
    const tagAcceptedMessage* message = FindMessage(command);
    return message != nullptr && message->length == length;
}

char* AlarmerPoolMallocHelper(int command, unsigned int length)
{
    const tagAcceptedMessage* message = FindMessage(command);
    return message != nullptr ? message->malloc() : new char[length];
}

bool AlarmerPoolFreeHelper(int command, char* payload)
{
    if (payload == nullptr)
    {
        return false;
    }
    const tagAcceptedMessage* message = FindMessage(command);
    if (message != nullptr)
    {
        message->free(payload);
    }
    else
    {
        delete[] payload;
    }
    return true;
}
} // namespace details

tagAlarmRawData::~tagAlarmRawData()
{
    details::AlarmerPoolFreeHelper(command, alarmInfo);
}

} // namespace Dizid
