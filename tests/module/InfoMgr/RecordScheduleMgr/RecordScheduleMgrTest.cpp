#include <gtest/gtest.h>

#include <string>

#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"
#include "module/Public/Error.h"
#include "support/LocalTime.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::QueryColumn;
using Week = CRecordSchedule::Week;

namespace
{

const unsigned long kNoMatch = CRecordScheduleMgr::s_nNoMatch;

// A clock time on some day of January 2024 (the date must not matter).
time_t At(int day, int hour, int minute, int second)
{
    return DizidTest::LocalTime(2024, 1, day, hour, minute, second);
}

CRecordingTime Period(int fromHour, int toHour, int type = 0, int day = 1)
{
    return CRecordingTime(At(day, fromHour, 0, 0), At(day, toHour - 1, 59, 59),
                          tagRecordingTimeData::RecordTypes(type));
}

Week AllDay(size_t days, int type)
{
    return Week(days,
                {CRecordingTime(At(3, 0, 0, 0), At(3, 23, 59, 59), tagRecordingTimeData::RecordTypes(type))});
}

tagRecordScheduleData::Week Slot(int day)
{
    return tagRecordScheduleData::Week(day);
}

class RecordScheduleMgr : public ::testing::Test
{
protected:
    CTestDatabase m_db;
    CRecordScheduleMgr m_mgr;
};

} // namespace

// Periods compare by clock times and kind, whatever their dates.
TEST(RecordingTime, EqualByClockTimes)
{
    EXPECT_EQ(Period(8, 12, 0, 1), Period(8, 12, 0, 20));
    EXPECT_NE(Period(8, 12, 0), Period(8, 12, 3));
    EXPECT_NE(Period(8, 12, 0), Period(8, 13, 0));
    EXPECT_EQ(CRecordingTime(-1, -5, tagRecordingTimeData::RecordTypes(0)),
              CRecordingTime(At(2, 0, 0, 0), At(2, 0, 0, 0), tagRecordingTimeData::RecordTypes(0)));
}

// The shipped templates load as 66 of 8 days; indexes past them give null.
TEST_F(RecordScheduleMgr, LoadsTheShippedTemplates)
{
    std::vector<CRecordSchedule*> all;
    m_mgr.GetRecordSchedule(all);
    ASSERT_EQ(all.size(), 66u);
    EXPECT_EQ(m_mgr.GetRecordSchedule(66), nullptr);
    CRecordSchedule* weekday = m_mgr.GetRecordSchedule(1);
    ASSERT_NE(weekday, nullptr);
    EXPECT_EQ(weekday->GetTemplateNo(), 2u);
    EXPECT_EQ(weekday->GetTemplateName(), "Weekday");
    std::vector<CRecordingTime> periods;
    weekday->GetRecordingTimes(periods, Slot(0));
    EXPECT_EQ(periods, (std::vector<CRecordingTime>{Period(8, 18)}));
    weekday->GetRecordingTimes(periods, tagRecordScheduleData::Holiday);
    EXPECT_TRUE(periods.empty());
    weekday->GetRecordingTimes(periods, Slot(8));
    EXPECT_TRUE(periods.empty());
    EXPECT_EQ(all[11]->GetTemplateName(), "All Day");
}

// Exact matching, the holiday slot, the kinds, and the range examined.
TEST_F(RecordScheduleMgr, ExactMatching)
{
    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(8, 0), 0, 11, 0), kNoMatch); // nothing loaded yet
    ASSERT_NE(m_mgr.GetRecordSchedule(0), nullptr);

    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(8, 0), 0, 11, 0), 0u);
    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(8, 3), 11, 11, 0), 11u);
    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(8, 3), 0, 11, 0), kNoMatch);
    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(6, 0), 0, 11, 0), kNoMatch);
    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(9, 0), 0, 11, 0), kNoMatch);

    // Template 4 (index 3): all day but no holiday.  Eight days tell it apart; seven
    // days leave the holiday out, so "All Day" comes first.
    CRecordSchedule* custom = m_mgr.GetRecordSchedule(3);
    for (int day = 0; day < 7; ++day)
        ASSERT_TRUE(custom->SetRecordingTimes(AllDay(1, 0)[0], Slot(day)));
    ASSERT_TRUE(custom->DelRecordingTimes(tagRecordScheduleData::Holiday));
    Week noHoliday = AllDay(8, 0);
    noHoliday[7].clear();
    EXPECT_EQ(m_mgr.MathRecordSchedule(noHoliday, 0, 11, 0), 3u);
    EXPECT_EQ(m_mgr.MathRecordSchedule(AllDay(7, 0), 0, 11, 0), 0u);

    // The last kind: indexes 55 to 65 only.
    CRecordSchedule* last = m_mgr.GetRecordSchedule(65);
    Week odd(8);
    odd[2] = {Period(1, 2, 8)};
    for (int day = 0; day < 8; ++day)
        ASSERT_TRUE(last->SetRecordingTimes(odd[day], Slot(day)));
    EXPECT_EQ(m_mgr.MathRecordSchedule(odd, 55, 11, 0), 65u);
    EXPECT_EQ(m_mgr.MathRecordSchedule(odd, 60, 11, 0), 65u);
    EXPECT_EQ(m_mgr.MathRecordSchedule(odd, 44, 11, 0), kNoMatch);
    EXPECT_EQ(m_mgr.MathRecordSchedule(odd, 66, 11, 0), kNoMatch);
    EXPECT_EQ(m_mgr.MathRecordSchedule(odd, 0, static_cast<unsigned long>(-1), 0), 65u);
}

// Partial matching compares the first periods of each day only.
TEST_F(RecordScheduleMgr, PartialMatching)
{
    CRecordSchedule* schedule = m_mgr.GetRecordSchedule(4);
    const std::vector<CRecordingTime> four = {Period(0, 2), Period(4, 6), Period(8, 10), Period(12, 14)};
    for (int day = 0; day < 8; ++day)
        ASSERT_TRUE(schedule->SetRecordingTimes(four, Slot(day)));

    Week firstThree(7, {four[0], four[1], four[2]});
    EXPECT_TRUE(schedule->Compare(firstThree, 3));
    EXPECT_FALSE(schedule->Compare(firstThree, 4));
    EXPECT_FALSE(*schedule == firstThree);
    EXPECT_EQ(m_mgr.MathRecordSchedule(firstThree, 0, 11, 3), 4u);
    EXPECT_EQ(m_mgr.MathRecordSchedule(firstThree, 0, 11, 0), kNoMatch);

    Week shortDay = firstThree;
    shortDay[5].pop_back();
    EXPECT_FALSE(schedule->Compare(shortDay, 3));
    EXPECT_TRUE(schedule->Compare(Week(7), 0));
    EXPECT_FALSE(schedule->Compare(Week(6), 0));

    // Two stored periods against three asked for.
    const std::vector<CRecordingTime> two = {four[0], four[1]};
    for (int day = 0; day < 8; ++day)
        ASSERT_TRUE(schedule->SetRecordingTimes(two, Slot(day)));
    EXPECT_FALSE(schedule->Compare(firstThree, 4));
}

// Changes reach the database: a fresh load sees them, periods by start time.
TEST_F(RecordScheduleMgr, ChangesAreStored)
{
    CRecordSchedule* schedule = m_mgr.GetRecordSchedule(7);
    ASSERT_TRUE(schedule->SetRecordingTimes({Period(14, 16, 3), Period(6, 8, 1)}, Slot(2)));
    std::vector<CRecordingTime> periods;
    schedule->GetRecordingTimes(periods, Slot(2));
    EXPECT_EQ(periods, (std::vector<CRecordingTime>{Period(14, 16, 3), Period(6, 8, 1)}));
    ASSERT_TRUE(schedule->SetTemplateName("Night's watch"));
    EXPECT_TRUE(schedule->SetTemplateName("Night's watch"));
    EXPECT_FALSE(schedule->SetRecordingTimes({}, Slot(-1)));

    CRecordScheduleMgr reloaded;
    CRecordSchedule* read = reloaded.GetRecordSchedule(7);
    EXPECT_EQ(read->GetTemplateName(), "Night's watch");
    read->GetRecordingTimes(periods, Slot(2));
    EXPECT_EQ(periods, (std::vector<CRecordingTime>{Period(6, 8, 1), Period(14, 16, 3)}));
}

// A day is rewritten in one transaction: a refused insert leaves its old periods.
TEST_F(RecordScheduleMgr, FailedRewriteKeepsTheDay)
{
    DizidTest::CRecordingSink sink;
    CRecordSchedule* schedule = m_mgr.GetRecordSchedule(0);
    DizidTest::RunSql(m_db.Path(), "CREATE TRIGGER Refuse BEFORE INSERT ON TCfg_RecordingTime "
                                   "WHEN NEW.RecordType = 8 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_FALSE(schedule->SetRecordingTimes({Period(1, 2, 0), Period(3, 4, 8)}, Slot(0)));
    EXPECT_EQ(sink.m_nCount, 1);
    std::vector<CRecordingTime> periods;
    schedule->GetRecordingTimes(periods, Slot(0));
    EXPECT_EQ(periods, AllDay(1, 0)[0]);
    CRecordScheduleMgr reloaded;
    reloaded.GetRecordSchedule(0)->GetRecordingTimes(periods, Slot(0));
    EXPECT_EQ(periods, AllDay(1, 0)[0]);
}

// A database without all 66 templates of 8 days is refused, every time, with
// nothing half loaded.
TEST_F(RecordScheduleMgr, IncompleteTemplatesAreRefused)
{
    for (const char* damage :
         {"DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 40 AND DayOfWeek = 7;",
          "UPDATE TCfg_RecordSchedule SET DayOfWeek = 0 WHERE TemplateNo = 2 AND DayOfWeek = 1;",
          "DELETE FROM TCfg_RecordScheduleTemplate WHERE No = 66;"})
    {
        CTestDatabase db;
        DizidTest::RunSql(db.Path(), damage);
        CRecordScheduleMgr mgr;
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            try
            {
                mgr.GetRecordSchedule(0);
                ADD_FAILURE() << damage;
            }
            catch (const CError& error)
            {
                EXPECT_EQ(error.GetErrorLevel1(), CError::DataInconsistent) << damage;
            }
        }
        EXPECT_EQ(mgr.MathRecordSchedule(AllDay(8, 0), 0, 66, 0), kNoMatch);
    }
}
