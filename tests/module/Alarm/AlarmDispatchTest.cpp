// What the dispatch makes of one queued message: the sender checks and the records.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Factory/AlarmDispatcher.h"
#include "module/Alarm/Core/Factory/AlarmPayloadPools.h"
#include "module/Alarm/Core/Records/AlarmInfoMemPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace AlarmTest;

namespace
{
constexpr int kDeviceLogin = 5;
constexpr int kNVRLogin = 6;

class AlarmDispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_directory.Put(kDeviceLogin, MakeDevice(7, "dvr", "DVR-7"));
        m_directory.Put(kNVRLogin, MakeNVR(9, "Store", "NVR-9"));
        m_armed.Add(kDeviceLogin);
        m_armed.Add(kNVRLogin);
        m_dispatcher.SetDirectory(&m_directory);
        m_center.RegisterListener(&m_listener);
    }
    void TearDown() override { AlarmPoolFaults::FailNextAllocations(0); }

    template <typename Record>
    void Dispatch(int command, const Record& payload, int loginId = kDeviceLogin,
                  const std::string& serial = "DVR-7")
    {
        tagAlarmRawData raw(command, MakeAlarmer(loginId, serial), sizeof payload);
        raw.alarmInfo = details::AlarmerPoolMallocHelper(command, sizeof payload);
        std::memcpy(raw.alarmInfo, &payload, sizeof payload);
        m_dispatcher.DispatchMessage(raw);
    }
    DEZ_ALARMINFO_V30 Motion(uint32_t channelIndex = 0)
    {
        DEZ_ALARMINFO_V30 info = MakeV30(3);
        info.byChannelFlag[channelIndex] = 1;
        return info;
    }

    CFakeDirectory m_directory;
    CArmedLinks m_armed;
    CFakeCameraLookup m_cameras;
    CAlarmCenter m_center{&m_cameras, [] { return 1000u; }};
    CAlarmDispatcher m_dispatcher{m_center, m_armed};
    CRecordingListener m_listener;
};

// The message's sender is the holder of its log-in: a claimed serial that is not that
// device's is dropped with a log line, however well formed the message.
TEST_F(AlarmDispatchTest, ForgedSerialIsDropped)
{
    CLogCapture log;
    Dispatch(DEZ_MSG_ALARM_V30, Motion(), kDeviceLogin, "NVR-9");
    Dispatch(DEZ_MSG_ALARM_V30, Motion(), kDeviceLogin, "DVR-7X");
    EXPECT_EQ(m_listener.ReceivedCount(), 0u);
    EXPECT_EQ(log.Count("on log-in 5 claims serial [NVR-9], but device 7 has [DVR-7]; dropped"), 1);
    EXPECT_EQ(log.Count("claims serial [DVR-7X]"), 1);

    Dispatch(DEZ_MSG_ALARM_V30, Motion(), kDeviceLogin, "DVR-7");
    ASSERT_EQ(m_listener.ReceivedCount(), 1u);
    EXPECT_EQ(m_listener.Received()[0].device, 7u);
}

// A serial of all 48 bytes, without a terminating zero, is compared as 48 characters.
TEST_F(AlarmDispatchTest, FullLengthSerialIsComparedWhole)
{
    const std::string serial(48, 'S');
    m_directory.Put(kDeviceLogin, MakeDevice(7, "dvr", serial));
    Dispatch(DEZ_MSG_ALARM_V30, Motion(), kDeviceLogin, serial);
    EXPECT_EQ(m_listener.ReceivedCount(), 1u);
    m_directory.Put(kDeviceLogin, MakeDevice(7, "dvr", serial + "T"));
    Dispatch(DEZ_MSG_ALARM_V30, Motion(1), kDeviceLogin, serial);
    EXPECT_EQ(m_listener.ReceivedCount(), 1u);
}

// Log-ins that no device holds, or that are not armed, are dropped with a log line; a sender
// that is logged out is dropped silently, except for the basic alarm record, which a registered
// device's alarm still becomes.
TEST_F(AlarmDispatchTest, SenderMustHoldAnArmedLogIn)
{
    CLogCapture log;
    Dispatch(DEZ_MSG_ALARM_V30, Motion(), 42, "DVR-7");
    EXPECT_EQ(log.Count("alarm message 0x4000 on log-in 42, which no device or NVR holds, dropped"), 1);

    m_armed.Remove(kDeviceLogin);
    Dispatch(DEZ_MSG_ALARM_V30, Motion());
    EXPECT_EQ(log.Count("on log-in 5, which is not armed, dropped"), 1);
    m_armed.Add(kDeviceLogin);

    tagAlarmSender loggedOut = MakeDevice(7, "dvr", "DVR-7");
    loggedOut.LoggedIn = false;
    m_directory.Put(kDeviceLogin, loggedOut);
    Dispatch(DEZ_MSG_ALARM_V30, Motion());
    EXPECT_EQ(m_listener.ReceivedCount(), 0u);
    Dispatch(DEZ_MSG_ALARM, MakeBasic(8));
    ASSERT_EQ(m_listener.ReceivedCount(), 1u);
    EXPECT_EQ(m_listener.Received()[0].device, 7u);
    EXPECT_EQ(log.Count("[qa][CAlarmFactoryV30::Run]"), 2);
}

// Each analytics code becomes its kind for a device; an NVR's link gives nothing.
TEST_F(AlarmDispatchTest, AnalyticsCodesBecomeTheirKinds)
{
    tagVLKVCA_RULE_ALARM intrusion{};
    intrusion.dwRuleEvent = 8;
    intrusion.byChannelNo = 1;
    tagVLKVCA_RULE_ALARM crossing = intrusion;
    crossing.dwRuleEvent = 1;
    tagVLKVCA_FACESNAP_RESULT face{};
    face.byChannelNo = 2;
    tagDEZ_SCENECHANGE_DETECTION_RESULT scene{};
    scene.byChannelNo = 3;
    tagDEZ_AUDIOEXCEPTION_ALARM mutation{};
    mutation.byAudioAlarmType = 2;
    mutation.byChannelNo = 4;
    tagDEZ_AUDIOEXCEPTION_ALARM exception = mutation;
    exception.byAudioAlarmType = 1;
    tagDEZ_DEFOCUS_ALARM defocus{};
    defocus.byChannelNo = 1;

    Dispatch(DEZ_MSG_RULE_ALARM, intrusion);
    Dispatch(DEZ_MSG_RULE_ALARM, crossing);
    Dispatch(DEZ_MSG_FACE_SNAP, face);
    Dispatch(DEZ_MSG_SCENE_CHANGE, scene);
    Dispatch(DEZ_MSG_AUDIO_EXCEPTION, mutation);
    Dispatch(DEZ_MSG_AUDIO_EXCEPTION, exception);
    Dispatch(DEZ_MSG_DEFOCUS, defocus);
    Dispatch(DEZ_MSG_DEFOCUS, defocus, kNVRLogin, "NVR-9");

    std::vector<std::pair<int, uint32_t>> heard;
    for (const tagHeard& alarm : m_listener.Received())
    {
        heard.emplace_back(alarm.kind, alarm.channel);
        EXPECT_EQ(alarm.device, 7u);
    }
    EXPECT_EQ(heard,
              (std::vector<std::pair<int, uint32_t>>{
                  {904, 100}, {901, 100}, {1001, 101}, {1102, 102}, {1202, 103}, {1201, 103}, {1101, 100}}));
}

// An NVR's link: V30 disk alarms become NVR records; basic alarms are not an NVR's.
TEST_F(AlarmDispatchTest, NVRLinkGivesNVRRecords)
{
    CLogCapture log;
    DEZ_ALARMINFO_V30 disk = MakeV30(5);
    disk.byDiskFlag[1] = 1;
    Dispatch(DEZ_MSG_ALARM_V30, disk, kNVRLogin, "NVR-9");
    Dispatch(DEZ_MSG_ALARM, MakeBasic(8), kNVRLogin, "NVR-9");
    const auto received = m_listener.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].source, CAlarmInfo::NVR);
    EXPECT_EQ(received[0].device, 9u);
    EXPECT_EQ(received[0].details, "Store HDD2");
    EXPECT_EQ(log.Count("basic alarm message from NVR 9 ignored"), 1);
}

// A sender deleted while it is read, or no memory for the records: the message is
// dropped with a log line, and the next one is handled as ever.
TEST_F(AlarmDispatchTest, DeletedSenderAndExhaustedPoolDropOneMessage)
{
    CLogCapture log;
    m_directory.ThrowOnFind(true);
    Dispatch(DEZ_MSG_ALARM_V30, Motion(0));
    m_directory.ThrowOnFind(false);
    EXPECT_EQ(log.Count(VoidAlarmLinePrefix() + "empty Handle cannot be dereferenced]"), 1);

    AlarmPoolFaults::FailNextAllocations(1, 1); // the message's own payload first, then the record
    Dispatch(DEZ_MSG_ALARM_V30, Motion(1));
    EXPECT_EQ(log.Count("no memory for the records of alarm message 0x4000 of log-in 5, dropped"), 1);

    Dispatch(DEZ_MSG_ALARM_V30, Motion(2));
    ASSERT_EQ(m_listener.ReceivedCount(), 1u);
    EXPECT_EQ(m_listener.Received()[0].channel, 102u);
}
} // namespace
