// The passes of the event search against a scripted device.
#include "AnswerRecords.h"
#include "FakeSearchSdk.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/EventFinder.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

namespace
{
constexpr long kBegin = 1700000000;
constexpr unsigned int kFirstChannel = 33;

class EventSearchTest : public ::testing::Test
{
protected:
    EventSearchTest()
    {
        m_deadline.SetTiming(m_clock.Timing(std::chrono::seconds(5)));
        m_deadline.Start();
        MakeEventCondition(m_condition, DEZ_EVENT_MOTION, 2, kBegin, kBegin + 86400);
    }

    bool Find()
    {
        return CEventFinder(m_deadline, m_stop).Find(3, kFirstChannel, m_condition, kBegin, m_lists, m_error);
    }

    static tagFakeSearch Events(long start, int n)
    {
        tagFakeSearch search;
        for (int i = 0; i < n; ++i)
            search.Found(EventAnswer(start + 10 * i, start + 10 * i + 5, {2}));
        return search;
    }

    CFakeSearchSdk m_fake;
    tagFakeClock m_clock;
    CFindDeadline m_deadline;
    std::atomic<bool> m_stop{false};
    tagDEZ_SEARCH_EVENT_PARAM m_condition;
    tagEventLists m_lists;
    uint64_t m_error = 0;
};
} // namespace

// The condition byte names the channel index or input; indexes outside the 300 bytes are refused.
TEST_F(EventSearchTest, ConditionIndexStaysInItsArea)
{
    tagDEZ_SEARCH_EVENT_PARAM condition;
    ASSERT_TRUE(MakeEventCondition(condition, DEZ_EVENT_ALARM_IN, 299, kBegin, kBegin + 60));
    EXPECT_EQ(condition.conditions[299], 1);
    EXPECT_EQ(condition.majorType, DEZ_EVENT_ALARM_IN);
    EXPECT_EQ(condition.minorType, DEZ_EVENT_MINOR_ALL);
    EXPECT_EQ(FromDezTime(condition.stop), kBegin + 60);
    ASSERT_TRUE(MakeEventCondition(condition, DEZ_EVENT_MOTION, 0, kBegin, -1));
    EXPECT_EQ(condition.stop.year, 0u);
    EXPECT_FALSE(MakeEventCondition(condition, DEZ_EVENT_MOTION, 300, kBegin, kBegin + 60));
    EXPECT_FALSE(MakeEventCondition(condition, DEZ_EVENT_MOTION, -1, kBegin, kBegin + 60));
}

// Events before the begin are dropped or start at it, empty ones make nothing; an event of three
// channels is listed once and under each channel.
TEST_F(EventSearchTest, ClippingAndChannelLists)
{
    m_fake.AddSearch(tagFakeSearch()
                         .Found(EventAnswer(kBegin - 30, kBegin, {0}))
                         .Found(EventAnswer(kBegin - 30, kBegin + 20, {0}))
                         .Busy()
                         .Found(EventAnswer(kBegin + 50, kBegin + 50, {0}))
                         .Found(EventAnswer(kBegin + 60, kBegin + 90, {0, 2, 63})));
    ASSERT_TRUE(Find());
    ASSERT_EQ(m_lists.events.size(), 2u);
    EXPECT_EQ(m_lists.events[0]->m_tBeginTime, kBegin);
    EXPECT_EQ(m_lists.events[0]->m_tEndTime, kBegin + 20);
    EXPECT_EQ(m_lists.events[1]->GetStreamBegTime(), kBegin + 30);
    EXPECT_EQ(m_lists.batch->events.size(), 2u);
    EXPECT_EQ(m_lists.channels.at(kFirstChannel),
              (CPlaybackFile::List{m_lists.events[0], m_lists.events[1]}));
    EXPECT_EQ(m_lists.channels.at(kFirstChannel + 2), CPlaybackFile::List{m_lists.events[1]});
    EXPECT_EQ(m_lists.channels.at(kFirstChannel + 63), CPlaybackFile::List{m_lists.events[1]});
    EXPECT_EQ(m_lists.channels.size(), 3u);
}

// A pass of exactly the device's limit goes on from the last event's end, appending.
TEST_F(EventSearchTest, FullPassContinuesFromTheLastEnd)
{
    m_fake.AddSearch(Events(kBegin, DEZ_MAX_RESULTS_PER_SEARCH));
    const long lastEnd = kBegin + 10 * (DEZ_MAX_RESULTS_PER_SEARCH - 1) + 5;
    m_fake.AddSearch(Events(lastEnd + 100, 2));
    ASSERT_TRUE(Find());
    ASSERT_EQ(m_fake.opens, 2);
    EXPECT_EQ(FromDezTime(m_fake.ConditionAt<tagDEZ_SEARCH_EVENT_PARAM>(1).start), lastEnd);
    EXPECT_EQ(m_fake.ConditionAt<tagDEZ_SEARCH_EVENT_PARAM>(1).conditions[2], 1);
    ASSERT_EQ(m_lists.events.size(), DEZ_MAX_RESULTS_PER_SEARCH + 2u);
    EXPECT_EQ(m_lists.events.back()->m_tBeginTime, lastEnd + 110);
}

// A failure answer fails the search with the SDK's error, in any pass; the events found stay.
TEST_F(EventSearchTest, FailureAnswerFailsTheSearch)
{
    m_fake.failError = 41;
    m_fake.AddSearch(Events(kBegin, DEZ_MAX_RESULTS_PER_SEARCH));
    m_fake.AddSearch(Events(kBegin + 100000, 3).Failed());
    EXPECT_FALSE(Find());
    EXPECT_EQ(m_error, PlaybackError::Sdk(41));
    EXPECT_EQ(m_lists.events.size(), DEZ_MAX_RESULTS_PER_SEARCH + 3u);
    EXPECT_EQ(m_fake.closes, 2);

    m_fake.RefuseNextOpen(DEZ_ERR_USER_ID);
    tagEventLists fresh;
    EXPECT_FALSE(
        CEventFinder(m_deadline, m_stop).Find(3, kFirstChannel, m_condition, kBegin, fresh, m_error));
    EXPECT_EQ(m_error, PlaybackError::Sdk(DEZ_ERR_USER_ID));
}

// A device busy for ever meets the deadline; a stop ends the search as cancelled.
TEST_F(EventSearchTest, DeadlineAndStop)
{
    tagFakeSearch busy;
    busy.busyForever = true;
    m_fake.AddSearch(busy);
    EXPECT_FALSE(Find());
    EXPECT_EQ(m_error, PlaybackError::Sdk(DEZ_ERR_TIMEOUT));

    m_deadline.Start();
    m_fake.AddSearch(Events(kBegin, 5));
    m_stop = true;
    EXPECT_FALSE(Find());
    EXPECT_EQ(m_error, PlaybackError::Own(PlaybackError::Cancelled));
}
