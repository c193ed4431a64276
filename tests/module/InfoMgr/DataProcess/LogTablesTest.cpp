#include <gtest/gtest.h>

#include "DataTestHelpers.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/Public/Error.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::HostileTexts;
using DizidTest::Put;

namespace
{

const time_t s_base = 1700000000;

tagALarmLog Alarm(uint32_t device, uint32_t channel, time_t when, uint32_t user = 1)
{
    tagALarmLog log;
    log.DeviceLSH = device;
    log.ChannelLSH = channel;
    log.HappenTime = when;
    log.LogType = tagALarmLog::LogTypes(3);
    log.CurrentUserLSH = user;
    return log;
}

} // namespace

// Texts round-trip in all three logs.
TEST(LogTables, TextsRoundTrip)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagALarmLog alarm = Alarm(1, 2, s_base);
        Put(alarm.Content, text);
        Put(alarm.Details, text);
        Put(alarm.Comment, text);
        ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(alarm));
        std::vector<tagALarmLog> alarms;
        ASSERT_TRUE(
            CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {1}, {1}, {2}, s_base, s_base, 10));
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_SAME_TEXT(alarm, alarms[0], Content);
        EXPECT_SAME_TEXT(alarm, alarms[0], Details);
        EXPECT_SAME_TEXT(alarm, alarms[0], Comment);
        EXPECT_EQ(alarms[0].HappenTime, s_base);
        EXPECT_EQ(alarms[0].NVRLSH, INVALID_LSH);

        // The comment update matches on all eight values, details included.
        ASSERT_TRUE(CAlarmLogDataProcess::Update(text, 1, 2, INVALID_LSH, INVALID_LSH, s_base,
                                                 tagALarmLog::LogTypes(3), GetText(alarm.Details) + "x", 1));
        ASSERT_TRUE(CAlarmLogDataProcess::Update("seen'", 1, 2, INVALID_LSH, INVALID_LSH, s_base,
                                                 tagALarmLog::LogTypes(3), GetText(alarm.Details), 1));
        ASSERT_TRUE(
            CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {1}, {1}, {2}, s_base, s_base, 10));
        EXPECT_EQ(GetText(alarms[0].Comment), "seen'");
        ASSERT_TRUE(CAlarmLogDataProcess::DeleteAll());

        tagOperationLog operation;
        Put(operation.Content, text);
        operation.HappenTime = s_base;
        operation.CurrentUserLSH = 1;
        operation.IsClip = true;
        ASSERT_TRUE(COperationLogDataProcess::InsertInto(operation));
        std::vector<tagOperationLog> operations;
        ASSERT_TRUE(COperationLogDataProcess::SelectWithoutGroup(operations, tagOperationLog::AllCategories,
                                                                 {1}, s_base, s_base, 10));
        ASSERT_EQ(operations.size(), 1u);
        EXPECT_SAME_TEXT(operation, operations[0], Content);
        EXPECT_TRUE(operations[0].IsClip);
        EXPECT_EQ(operations[0].ClipFileLSH, INVALID_LSH);
        ASSERT_TRUE(COperationLogDataProcess::DeleteAll());

        tagSystemLog system;
        Put(system.Content, text);
        system.HappenTime = s_base;
        system.CurrentUserLSH = 1;
        system.LogType = tagSystemLog::Lock;
        ASSERT_TRUE(CSystemLogDataProcess::InsertInto(system));
        std::vector<tagSystemLog> systems;
        ASSERT_TRUE(CSystemLogDataProcess::Select(systems, tagSystemLog::Lock, {1}, s_base, s_base));
        ASSERT_EQ(systems.size(), 1u);
        EXPECT_SAME_TEXT(system, systems[0], Content);
        ASSERT_TRUE(CSystemLogDataProcess::DeleteAll());
    }
}

// The alarm search: empty lists, device-level alarms, users and the row limit;
// the decoder search appends.
TEST(LogTables, AlarmSearch)
{
    CTestDatabase db;
    ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(Alarm(1, 5, s_base)));
    ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(Alarm(1, INVALID_LSH, s_base + 1)));
    ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(Alarm(1, 6, s_base + 2)));
    ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(Alarm(2, 5, s_base + 3)));
    tagALarmLog decoderAlarm = Alarm(INVALID_LSH, INVALID_LSH, s_base + 4);
    decoderAlarm.DecoderLSH = 3;
    ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(decoderAlarm));

    std::vector<tagALarmLog> alarms(1);
    ASSERT_TRUE(
        CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {1}, {}, {5}, -1, s_base + 10, 100));
    EXPECT_TRUE(alarms.empty());
    ASSERT_TRUE(
        CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {}, {1}, {5}, -1, s_base + 10, 100));
    EXPECT_TRUE(alarms.empty());
    ASSERT_TRUE(
        CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {1}, {1}, {5}, -1, s_base + 10, 100));
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].ChannelLSH, 5u);
    EXPECT_EQ(alarms[1].ChannelLSH, INVALID_LSH);
    ASSERT_TRUE(
        CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {1}, {1, 2}, {5, 6}, -1, s_base + 10, 2));
    EXPECT_EQ(alarms.size(), 2u);
    ASSERT_TRUE(
        CAlarmLogDataProcess::Select(alarms, tagALarmLog::LogTypes(4), {1}, {1}, {5}, -1, s_base + 10, 9));
    EXPECT_TRUE(alarms.empty());

    ASSERT_TRUE(
        CAlarmLogDataProcess::SelectDecoderLog(alarms, tagALarmLog::LogTypes(3), {1}, -1, s_base + 9, 9));
    EXPECT_TRUE(alarms.empty());
    alarms.resize(1);
    // The five-argument form searches with the usual row limit.
    ASSERT_TRUE(CAlarmLogDataProcess::SelectDecoderLog(alarms, tagALarmLog::AnyAlarm, {1}, -1, s_base + 9));
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[1].DecoderLSH, 3u);

    ASSERT_TRUE(CAlarmLogDataProcess::DeleteBefor(s_base + 2));
    ASSERT_TRUE(CAlarmLogDataProcess::Select(alarms, tagALarmLog::AnyAlarm, {1}, {1, 2}, {5, 6}, -1,
                                             s_base + 10, 99));
    EXPECT_EQ(alarms.size(), 2u);
}

// Operation categories map to their codes; unknown categories are refused before
// anything runs; the group and camera conditions; the system search is limited.
TEST(LogTables, OperationAndSystemSearch)
{
    CTestDatabase db;
    const int codes[] = {10, 400, 401, 601, 1217};
    for (int code : codes)
    {
        tagOperationLog log;
        log.HappenTime = s_base;
        log.CurrentUserLSH = 1;
        log.LogType = tagOperationLog::LogTypes(code);
        log.GroupLSH = code == 601 ? 5 : INVALID_LSH;
        log.StreamLSH = code == 601 ? 9 : INVALID_LSH;
        ASSERT_TRUE(COperationLogDataProcess::InsertInto(log));
    }
    std::vector<tagOperationLog> found;
    struct Case
    {
        int category;
        size_t rows;
    };
    for (Case c : {Case{-1, 4}, Case{0, 1}, Case{4, 2}, Case{12, 1}, Case{13, 0}})
    {
        ASSERT_TRUE(COperationLogDataProcess::SelectWithoutGroup(
            found, tagOperationLog::LogCategories(c.category), {1}, -1, s_base, 100));
        EXPECT_EQ(found.size(), c.rows) << c.category;
    }
    for (int bad : {7, 22, -2})
    {
        try
        {
            COperationLogDataProcess::Select(found, tagOperationLog::LogCategories(bad), {1}, INVALID_LSH,
                                             INVALID_LSH, -1, s_base, 100);
            FAIL() << bad;
        }
        catch (const CError& error)
        {
            EXPECT_EQ(error.GetErrorLevel1(), 2);
            // GBK, as every other message of the core's errors.
            EXPECT_EQ(error.GetErrorMsg(), "\xce\xb4\xd6\xaa\xb5\xc4\xb2\xd9\xd7\xf7\xc8\xd5"
                                           "\xd6\xbe\xb7\xd6\xc0\xe0\xc0\xe0\xd0\xcd");
        }
    }
    ASSERT_TRUE(
        COperationLogDataProcess::Select(found, tagOperationLog::AllCategories, {1}, 5, 9, -1, s_base, 100));
    EXPECT_EQ(found.size(), 1u);
    ASSERT_TRUE(COperationLogDataProcess::Select(found, tagOperationLog::AllCategories, {1}, INVALID_LSH, 9,
                                                 -1, s_base, 100));
    EXPECT_EQ(found.size(), 5u);
    ASSERT_TRUE(COperationLogDataProcess::Select(found, tagOperationLog::AllCategories, {}, INVALID_LSH, 9,
                                                 -1, s_base, 100));
    EXPECT_TRUE(found.empty());

    for (int i = 0; i < 5; ++i)
    {
        tagSystemLog log;
        log.HappenTime = s_base + i;
        log.CurrentUserLSH = 1;
        log.LogType = tagSystemLog::UserLogin;
        ASSERT_TRUE(CSystemLogDataProcess::InsertInto(log));
    }
    std::vector<tagSystemLog> systems;
    ASSERT_TRUE(CSystemLogDataProcess::Select(systems, tagSystemLog::AnyType, {1}, -1, s_base + 9, 3));
    EXPECT_EQ(systems.size(), 3u);
    ASSERT_TRUE(CSystemLogDataProcess::DeleteBefor(s_base + 3));
    ASSERT_TRUE(CSystemLogDataProcess::Select(systems, tagSystemLog::AnyType, {1}, -1, s_base + 9));
    EXPECT_EQ(systems.size(), 2u);
}
