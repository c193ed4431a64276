// One alarm message as the intake keeps it until the factory's thread handles it.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>

namespace Dizid
{

// The message code, a copy of the sender record and the payload in pooled storage of
// the code's record type.  Its destructor returns the payload to its pool.
struct tagAlarmRawData
{
    tagAlarmRawData(int32_t code, const DEZ_ALARMER& sender, uint32_t payloadLength)
        : command(code), alarmer(sender), length(payloadLength)
    {
    }
    ~tagAlarmRawData();
    tagAlarmRawData(const tagAlarmRawData&) = delete;
    tagAlarmRawData& operator=(const tagAlarmRawData&) = delete;

    int32_t command;
    DEZ_ALARMER alarmer;
    char* alarmInfo = nullptr;
    uint32_t length;
};

// What becomes of each message: the dispatch, or a test's recorder.
class CAlarmMessageHandler
{
public:
    virtual ~CAlarmMessageHandler() = default;
    // Threads: called on the factory's thread, one message at a time, in arrival order.
    // An exception leaving it drops the message (logged by the factory).
    virtual void DispatchMessage(const tagAlarmRawData& message) = 0;
};

} // namespace Dizid
