// The passes of an event search on one device: the device's answers become event records,
// listed in the order found and under every channel they involve.
#pragma once

#include "module/Playback/DVREventFile.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/FindDeadline.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Dizid
{

// The event records of one search, owned together.  The event search keeps the batch of its
// last search; event players hold the batch they play, so that a new search never frees
// records a player still shows.
struct tagEventBatch
{
    std::vector<std::unique_ptr<CDVREventFile>> events;
};

// What one search found: the batch owning the records, the records in the order found, and per
// channel number the records involving that channel.
struct tagEventLists
{
    std::shared_ptr<tagEventBatch> batch = std::make_shared<tagEventBatch>();
    CPlaybackFile::List events;
    std::map<unsigned int, CPlaybackFile::List> channels;
};

// The condition of an event search of major type (DEZ_EVENT_) in [begin, end] with the
// condition byte at index set; false for an index outside the condition's bytes.
bool MakeEventCondition(tagDEZ_SEARCH_EVENT_PARAM& condition, uint16_t major, long long index, long begin,
                        long end);

// Threads: the searching thread; the stop flag may be set from any thread.
class CEventFinder
{
public:
    static constexpr size_t kReserve = 128;

    CEventFinder(CFindDeadline& deadline, const std::atomic<bool>& stop) : m_deadline(deadline), m_stop(stop)
    {
    }

    // Runs passes until one comes back short: each pass that returned the device's limit of
    // answers (events plus answers clipped to nothing) goes on from the last event's end.  Answers
    // that end at or before begin are dropped, and ones that began before it start at begin.
    // False, with the playback error in error, as soon as a pass fails (the device refused or
    // failed it, the deadline passed, the stop flag was set); what earlier passes found stays.
    bool Find(int userID, unsigned int firstChannel, tagDEZ_SEARCH_EVENT_PARAM condition, long begin,
              tagEventLists& lists, uint64_t& error);

private:
    // One pass; clipped counts the answers that were clipped or came to nothing.
    bool FindOnce(int userID, unsigned int firstChannel, const tagDEZ_SEARCH_EVENT_PARAM& condition,
                  long begin, tagEventLists& lists, size_t& found, size_t& clipped, uint64_t& error);
    void Take(const tagDEZ_SEARCH_EVENT_RET& answer, unsigned int firstChannel, long begin,
              tagEventLists& lists, size_t& found, size_t& clipped);

    CFindDeadline& m_deadline;
    const std::atomic<bool>& m_stop;
};

} // namespace Dizid
