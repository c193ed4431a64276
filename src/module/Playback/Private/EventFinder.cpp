#include "module/Playback/Private/EventFinder.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/FindLoop.h"
#include "module/Playback/Private/SearchSdk.h"

#include <cstring>

namespace Dizid
{

bool MakeEventCondition(tagDEZ_SEARCH_EVENT_PARAM& condition, uint16_t major, long long index, long begin,
                        long end)
{
    if (index < 0 || index >= DEZ_EVENT_CONDITION_BYTES)
        return false;
    std::memset(&condition, 0, sizeof condition);
    condition.majorType = major;
    condition.minorType = DEZ_EVENT_MINOR_ALL;
    condition.start = ToDezTime(begin);
    condition.stop = ToDezTime(end);
    condition.conditions[index] = 1;
    return true;
}

bool CEventFinder::Find(int userID, unsigned int firstChannel, tagDEZ_SEARCH_EVENT_PARAM condition,
                        long begin, tagEventLists& lists, uint64_t& error)
{
    long passStart = begin;
    for (;;)
    {
        size_t found = 0;
        size_t clipped = 0;
        if (!FindOnce(userID, firstChannel, condition, begin, lists, found, clipped, error))
            return false;
        if (found + clipped < DEZ_MAX_RESULTS_PER_SEARCH || lists.events.empty() ||
            lists.events.back()->m_tEndTime <= passStart)
            return true;
        passStart = lists.events.back()->m_tEndTime;
        condition.start = ToDezTime(passStart);
    }
}

bool CEventFinder::FindOnce(int userID, unsigned int firstChannel, const tagDEZ_SEARCH_EVENT_PARAM& condition,
                            long begin, tagEventLists& lists, size_t& found, size_t& clipped, uint64_t& error)
{
    const tagSearchSdk& sdk = SearchSdk();
    tagDEZ_SEARCH_EVENT_RET answer;
    error = RunDeviceSearch(
        m_deadline, m_stop, sdk.getLastError, [&] { return sdk.findFileByEvent(userID, &condition); },
        [&](int handle) { return sdk.findNextEvent(handle, &answer); },
        [&]
        {
            Take(answer, firstChannel, begin, lists, found, clipped);
            return true;
        },
        sdk.findClose);
    return error == 0;
}

void CEventFinder::Take(const tagDEZ_SEARCH_EVENT_RET& answer, unsigned int firstChannel, long begin,
                        tagEventLists& lists, size_t& found, size_t& clipped)
{
    long start = FromDezTime(answer.start);
    const long stop = FromDezTime(answer.stop);
    if (start < begin)
    {
        if (stop <= begin)
            return;
        ++clipped;
        start = begin;
    }
    if (start >= stop)
    {
        ++clipped;
        return;
    }
    lists.batch->events.push_back(std::make_unique<CDVREventFile>(start, stop));
    CPlaybackFile* event = lists.batch->events.back().get();
    lists.events.push_back(event);
    ++found;
    for (unsigned int index = 0; index < DEZ_EVENT_CHANNEL_BYTES; ++index)
    {
        if (answer.channels[index] == 0)
            continue;
        CPlaybackFile::List& channel = lists.channels[firstChannel + index];
        if (channel.empty())
            channel.reserve(kReserve);
        channel.push_back(event);
    }
}

} // namespace Dizid
