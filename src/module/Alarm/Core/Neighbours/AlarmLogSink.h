// Where the alarm log writer puts its rows: the logged-in user and the local log queue.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace Dizid
{

class CAlarmLogSink
{
public:
    virtual ~CAlarmLogSink() = default;

    // The logged-in user's key; false when nobody is logged in.
    virtual bool GetCurrentUserLSH(uint32_t& userLSH) const = 0;
    // Queues one alarm-log row (texts cut to 256 characters); returns at once.
    // Threads: called on the alarm factory's thread with the alarm centre's lock held,
    // so it only queues.
    virtual void AddAlarmLog(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH, uint32_t decoderLSH,
                             time_t happenTime, int32_t type, const std::string& content,
                             const std::string& details, uint32_t userLSH) = 0;
};

} // namespace Dizid
