// The answer loop every device search shares: ask for the next answer until the device ends
// the search, fails it, the search is stopped, or a busy device runs past the deadline (which
// every result moves on).
#pragma once

#include "module/Playback/Private/FindDeadline.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <cstdint>

namespace Dizid
{

enum class FindEnd
{
    Done,     // the device ended the search, or take() asked to end it
    Stopped,  // the stop flag was set
    TimedOut, // the device stayed busy past the deadline
    Failed,   // the device answered DEZ_FIND_FAILED (or a find-next call failed)
};

// next() asks for one answer (a DEZ_FIND_ status); take() is called for each found result and
// returns false to end the search there.  The stop flag is read after every answer, so another
// thread can end a search whatever the device does.
template <typename Next, typename Take>
FindEnd RunFindLoop(CFindDeadline& deadline, const std::atomic<bool>& stop, Next next, Take take)
{
    for (;;)
    {
        const int status = next();
        if (stop.load())
            return FindEnd::Stopped;
        switch (status)
        {
        case DEZ_FIND_FOUND:
            deadline.Progress();
            if (!take())
                return FindEnd::Done;
            break;
        case DEZ_FIND_BUSY:
            if (!deadline.WaitAgain())
                return FindEnd::TimedOut;
            break;
        case DEZ_FIND_FAILED:
            return FindEnd::Failed;
        default:
            return FindEnd::Done;
        }
    }
}

// The playback error of an end other than Done: Cancelled (22) for a stop, the SDK's
// time-out for a deadline, the SDK's error number for a failure; 0 for Done.
uint64_t FindEndError(FindEnd end, unsigned int sdkError);

// One device search from its open to its close: open() gives the handle (-1: the SDK's error),
// next(handle) asks for an answer, take() as in RunFindLoop, close(handle) ends it.  Returns 0
// when the device ended the search, else the playback error (read before the close).
template <typename Open, typename Next, typename Take, typename Close>
uint64_t RunDeviceSearch(CFindDeadline& deadline, const std::atomic<bool>& stop, unsigned int (*lastError)(),
                         Open open, Next next, Take take, Close close)
{
    const int handle = open();
    if (handle == -1)
        return FindEndError(FindEnd::Failed, lastError());
    const FindEnd end = RunFindLoop(
        deadline, stop, [&] { return next(handle); }, take);
    const uint64_t error = FindEndError(end, lastError());
    close(handle);
    return error;
}

} // namespace Dizid
