#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(JpegCaptureAbility, ReadsACompleteDocument)
{
    const JpegCaptureAbility document(JpegCaptureAbilityFixture().Xml());
    ASSERT_TRUE(document.supported);
    EXPECT_EQ(document.channelNO, 4u);
    ASSERT_EQ(document.ManualCapture.ResolutionEntry.size(), 2u);
    EXPECT_EQ(document.ManualCapture.ResolutionEntry[1].resolutionName, "4CIF");
    EXPECT_EQ(document.ManualCapture.ResolutionEntry[1].index, 2);

    const TimingCap& timing = document.SchedCapture.TimingCap;
    EXPECT_EQ(timing.ResolutionEntry.size(), 2u);
    EXPECT_EQ(timing.intervalUnit, "s");
    EXPECT_EQ(timing.interval.minMax.max, 60u);
    EXPECT_EQ(timing.interval.range.range, Ints({1, 5, 10}));
    EXPECT_FALSE(timing.interval.supported); // only its parts carry flags
    EXPECT_EQ(timing.RecorderDuration.max, 3600u);
    EXPECT_EQ(timing.DayCapture.captureType.opt, Words({"timing", "event"}));
    EXPECT_EQ(timing.TimeSlot.slotNum, 8u);
    EXPECT_EQ(timing.HolidayTimeSlot.captureType.opt, Words({"event"}));

    const EventCap& event = document.SchedCapture.EventCap;
    EXPECT_EQ(event.eventType.opt, Words({"motion", "alarm"}));
    EXPECT_EQ(event.intervalUnit, "ms");
    EXPECT_EQ(event.capTimes.max, 4u);
    EXPECT_EQ(event.alarmInCapChan.opt, Words({"1"}));

    CXmlNode fixture = JpegCaptureAbilityFixture();
    CXmlNode& sched = fixture.Child("SchedCapture");
    ExpectEachElementAloneMarks<TimingCap>(sched.Child("TimingCap"), {"interval", "RecorderDuration"});
    ExpectEachElementAloneMarks<EventCap>(sched.Child("EventCap"), {"interval", "capTimes"});
    ExpectEachElementAloneMarks<HolidayTimeSlot>(sched.Child("TimingCap").Child("HolidayTimeSlot"));
}

TEST(JpegCaptureAbility, ReadsEntriesAndIntervalsAsSent)
{
    const ManualCapture bare("<ResolutionEntry/>");
    EXPECT_TRUE(bare.supported);
    ASSERT_EQ(bare.ResolutionEntry.size(), 1u);
    EXPECT_FALSE(bare.ResolutionEntry[0].supported);

    const ResolutionEntry indexFirst("<index>3</index><resolutionName>CIF</resolutionName>");
    EXPECT_TRUE(indexFirst.supported);
    EXPECT_EQ(indexFirst.index, 0);

    const TimingCap bounds("<interval min=\"0\" max=\"60\"/>");
    EXPECT_FALSE(bounds.supported);
    EXPECT_TRUE(bounds.interval.minMax.supported);
    EXPECT_FALSE(SchedCapture("<TimingCap><interval min=\"0\" max=\"60\"/></TimingCap>").supported);

    const TimingCap emptyMin("<interval min=\"\" max=\"30\"/>");
    EXPECT_EQ(emptyMin.interval.minMax.max, 30u);
    const TimingCap listOnly("<interval opt=\"5,10\"/>");
    EXPECT_EQ(listOnly.interval.range.range, Ints({5, 10}));
    EXPECT_EQ(listOnly.interval.minMax.max, 0u);

    const TimingCap unitLate("<intervalUnit>s</intervalUnit><interval min=\"1\" max=\"2\"/>");
    EXPECT_EQ(unitLate.intervalUnit, "s");
    EXPECT_EQ(unitLate.interval.minMax.max, 2u);
    const TimingCap unitAfter("<interval min=\"1\" max=\"2\"/><intervalUnit>s</intervalUnit>");
    EXPECT_EQ(unitAfter.intervalUnit, "s");
    EXPECT_EQ(unitAfter.interval.minMax.max, 0u);

    EXPECT_FALSE(TimeSlot("<captureType opt=\"\"/>").supported);
}

TEST(JpegCaptureAbility, ReadsWithoutRootAndResets)
{
    const JpegCaptureAbility withoutRoot(JpegCaptureAbilityFixture().Inner());
    EXPECT_EQ(withoutRoot.channelNO, 4u);
    EXPECT_TRUE(withoutRoot.SchedCapture.supported);

    const JpegCaptureAbility channelOnly("<channelNO>1</channelNO>");
    EXPECT_TRUE(channelOnly.supported);
    EXPECT_FALSE(channelOnly.ManualCapture.supported || channelOnly.SchedCapture.supported);

    JpegCaptureAbility document(JpegCaptureAbilityFixture().Xml());
    document = JpegCaptureAbility("");
    EXPECT_FALSE(document.supported);
    EXPECT_EQ(document.channelNO, 0xFFFFFFFFu);
    EXPECT_TRUE(document.ManualCapture.ResolutionEntry.empty());
}
