// The alarm log writer: one alarm-log row per live alarm, for the logged-in user.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Center/AlarmAppLog.h"
#include "module/Alarm/Core/Center/AlarmCenter.h"
#include "module/Alarm/Core/Neighbours/LocalLogAlarmSink.h"
#include "module/Alarm/Core/Records/AlarmInfoKinds.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/StringResource.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace AlarmTest;

namespace
{
// Writes the rows straight into TLog_Alarm (the local-log queue would, a second later).
class CTableLogSink : public CAlarmLogSink
{
public:
    bool GetCurrentUserLSH(uint32_t& userLSH) const override
    {
        userLSH = m_user;
        return m_user != CAlarmListener::kAny;
    }
    void AddAlarmLog(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH, uint32_t decoderLSH,
                     time_t happenTime, int32_t type, const std::string& content, const std::string& details,
                     uint32_t userLSH) override
    {
        tagALarmLog row;
        row.DeviceLSH = deviceLSH;
        row.ChannelLSH = channelLSH;
        row.NVRLSH = nvrLSH;
        row.DecoderLSH = decoderLSH;
        row.HappenTime = happenTime;
        row.LogType = static_cast<tagALarmLog::LogTypes>(type);
        SetText(row.Content, content);
        SetText(row.Details, details);
        row.CurrentUserLSH = userLSH;
        EXPECT_TRUE(CAlarmLogDataProcess::InsertInto(row));
    }
    uint32_t m_user = CAlarmListener::kAny;
};

class AlarmAppLogTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetResourceText(g_struStrResource.szMotionDetectionAlarm, "Motion detection alarm");
    }
    std::vector<tagALarmLog> Rows()
    {
        std::vector<tagALarmLog> rows;
        // User 12's rows of device 7 (channel 70 or none) and of no device (the NVR's).
        EXPECT_TRUE(CAlarmLogDataProcess::Select(rows, tagALarmLog::AnyAlarm, {12}, {7, 0xFFFFFFFFu}, {70}, 0,
                                                 0x7FFFFFFF, 100));
        return rows;
    }

    DizidTest::CTestDatabase m_db;
    CFakeCameraLookup m_cameras;
    CAlarmCenter m_center{&m_cameras, [] { return 5000u; }};
    CTableLogSink m_sink;
    CAlarmAppLog m_log{m_sink};
};

// A device's motion alarm and an NVR's disk alarm give one row each, in the columns of
// their source, with the translated caption; the repeat of a live alarm gives none.
TEST_F(AlarmAppLogTest, OneRowPerLiveAlarmForTheCurrentUser)
{
    m_sink.m_user = 12;
    SetResourceText(g_struStrResource.szMotionDetectionAlarm, "Motion Detection Alarm");
    m_center.RegisterListener(&m_log);
    const AlarmInfoPtr motion =
        MakeAlarm<CMotionDetectionAlarmInfo>(CAlarmInfo::Device, 7u, 70u, std::string("dvr Camera 1"));
    m_center.ProcessAlarm({motion});
    m_center.ProcessAlarm(
        {MakeAlarm<CMotionDetectionAlarmInfo>(CAlarmInfo::Device, 7u, 70u, std::string("dvr Camera 1"))});
    m_center.ProcessAlarm({MakeAlarm<CHDDFullAlarmInfo>(CAlarmInfo::NVR, 9u, std::string("Store HDD2"))});

    const std::vector<tagALarmLog> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const tagALarmLog& first = rows[0].LogType == 3 ? rows[0] : rows[1];
    const tagALarmLog& second = rows[0].LogType == 3 ? rows[1] : rows[0];
    EXPECT_EQ(first.DeviceLSH, 7u);
    EXPECT_EQ(first.ChannelLSH, 70u);
    EXPECT_EQ(first.NVRLSH, 0xFFFFFFFFu);
    EXPECT_EQ(first.DecoderLSH, 0xFFFFFFFFu);
    EXPECT_EQ(first.HappenTime, motion->GetAlarmTime());
    EXPECT_STREQ(first.Content, "Motion Detection Alarm");
    EXPECT_STREQ(first.Details, "dvr Camera 1");
    EXPECT_EQ(first.CurrentUserLSH, 12u);
    EXPECT_EQ(second.LogType, 1);
    EXPECT_EQ(second.DeviceLSH, 0xFFFFFFFFu);
    EXPECT_EQ(second.NVRLSH, 9u);
    EXPECT_EQ(second.ChannelLSH, 0xFFFFFFFFu);
    EXPECT_STREQ(second.Details, "Store HDD2");
}

// Alarms arriving while nobody is logged in are not logged.
TEST_F(AlarmAppLogTest, NoRowWithoutALoggedInUser)
{
    m_center.RegisterListener(&m_log);
    m_center.ProcessAlarm({MakeAlarm<CIllegalAccessAlarmInfo>(CAlarmInfo::Device, 7u, std::string("dvr"))});
    m_sink.m_user = 12;
    EXPECT_TRUE(Rows().empty());
}

// Through the user and local-log managers: the row is queued for the user logged in
// and written by the log's writer.
TEST(AlarmAppLogLocalLogTest, RowGoesThroughTheLocalLogQueue)
{
    DizidTest::CTestDatabase db;
    CUserMgr users;
    users.InitUserMgr();
    tagLocalLogMgrOptions options;
    options.passIntervalMs = 60000; // only the final pass writes
    CLocalLogMgr logs(options);
    logs.InitLocalLogMgr();
    CLocalLogAlarmSink sink(users, logs);
    CFakeCameraLookup cameras;
    CAlarmCenter center(&cameras, [] { return 5000u; });
    CAlarmAppLog writer(sink);
    center.RegisterListener(&writer);

    center.ProcessAlarm({MakeAlarm<CIllegalAccessAlarmInfo>(CAlarmInfo::Device, 7u, std::string("nobody"))});
    ASSERT_NE(users.RegisterSuperAdmin("root", "rootpw"), nullptr);
    tagUserData root;
    ASSERT_TRUE(users.GetCurrentUserData(root));
    center.ProcessAlarm(
        {MakeAlarm<CSignalLossAlarmInfo>(CAlarmInfo::Device, 7u, 70u, std::string("dvr Camera 1"))});
    logs.UninitLocalLogMgr();

    EXPECT_EQ(DizidTest::QueryColumn(db.Path(),
                                     "SELECT Details || '/' || LogType || '/' || CurrentUserLSH FROM "
                                     "TLog_Alarm"),
              std::vector<std::string>{"dvr Camera 1/2/" + std::to_string(root.LSH)});
}
} // namespace
