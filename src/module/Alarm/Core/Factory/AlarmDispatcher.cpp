// Checking the sender of an alarm message and building its records.
#include "module/Alarm/Core/Factory/AlarmDispatcher.h"

#include "module/Alarm/Core/Factory/AlarmRecordBuilders.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"

#include <cstring>
#include <new>

namespace Dizid
{
namespace
{
// The serial a message claims: its 48 bytes up to the first zero byte.
std::string ClaimedSerial(const DEZ_ALARMER& alarmer)
{
    char serial[DEZ_SERIALNO_LEN + 1] = {};
    std::memcpy(serial, alarmer.sDeviceSerial, DEZ_SERIALNO_LEN);
    return serial;
}

// A device's text made safe for a log line: printable ASCII, anything else as '?'.
std::string Printable(const std::string& text)
{
    std::string shown = text;
    for (char& c : shown)
    {
        if (c < 0x20 || c > 0x7e)
        {
            c = '?';
        }
    }
    return shown;
}

template <typename Record>
Record PayloadAs(const tagAlarmRawData& message)
{
    Record record;
    std::memcpy(&record, message.alarmInfo, sizeof record);
    return record;
}
} // namespace

CAlarmDispatcher::CAlarmDispatcher(CAlarmCenter& center, const CArmedLinks& armedLinks)
    : m_Center(center), m_ArmedLinks(armedLinks)
{
}

void CAlarmDispatcher::DispatchMessage(const tagAlarmRawData& message)
{
    try
    {
        AlarmBatch alarms;
        tagAlarmSender sender;
        if (!FindSender(message, sender))
        {
            return;
        }
        Build(message, sender, alarms);
        m_Center.ProcessAlarm(alarms);
    }
    catch (const CHandleException& failure)
    {
        // "the device or stream has been deleted, so this alarm is void"
        WriteLog(
            LOG_LEVEL_INF, __FILE__, __LINE__,
            "[qa][CAlarmFactoryV30::Run]"
            "\xd3\xc9\xd3\xda\xc9\xe8\xb1\xb8\xbb\xf2\xd5\xdf\xc1\xf7\xd2\xd1\xbe\xad\xb1\xbb\xc9\xbe\xb3\xfd"
            "\xa3\xac\xb8\xc3\xcc\xf5\xb1\xa8\xbe\xaf\xce\xde\xd0\xa7\xa3\xac"
            "[%s]",
            failure.what());
    }
    catch (const std::bad_alloc&)
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CAlarmFactoryV30::Run]no memory for the records of alarm message 0x%x of log-in %d, "
                 "dropped",
                 static_cast<unsigned>(message.command), message.alarmer.userID);
    }
}

bool CAlarmDispatcher::FindSender(const tagAlarmRawData& message, tagAlarmSender& sender) const
{
    const int loginId = message.alarmer.userID;
    CAlarmSourceDirectory* directory = m_pDirectory.load();
    if (directory == nullptr || !directory->FindSenderByLogin(loginId, sender))
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CAlarmFactoryV30::Run]alarm message 0x%x on log-in %d, which no device or NVR holds, "
                 "dropped",
                 static_cast<unsigned>(message.command), loginId);
        return false;
    }
    // A logged-out device's basic alarm record still becomes records; other messages of a
    // sender that is not logged in give none.
    if (!sender.LoggedIn && message.command != DEZ_MSG_ALARM)
    {
        return false;
    }
    if (!m_ArmedLinks.IsArmed(loginId))
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CAlarmFactoryV30::Run]alarm message 0x%x on log-in %d, which is not armed, dropped",
                 static_cast<unsigned>(message.command), loginId);
        return false;
    }
    const std::string claimed = ClaimedSerial(message.alarmer);
    if (claimed != sender.Serial)
    {
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CAlarmFactoryV30::Run]alarm message 0x%x on log-in %d claims serial [%s], but %s %u has "
            "[%s]; dropped",
            static_cast<unsigned>(message.command), loginId, Printable(claimed).c_str(),
            sender.kind == tagAlarmSender::NVR ? "NVR" : "device", sender.LSH,
            Printable(sender.Serial).c_str());
        return false;
    }
    return true;
}

void CAlarmDispatcher::Build(const tagAlarmRawData& message, const tagAlarmSender& sender,
                             AlarmBatch& alarms) const
{
    const bool isDevice = sender.kind == tagAlarmSender::Device;
    switch (message.command)
    {
    case DEZ_MSG_ALARM:
        if (isDevice)
        {
            AlarmBuilders::CreateCommAlarms(alarms, sender, PayloadAs<DEZ_ALARMINFO>(message));
        }
        else
        {
            WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[qa][CAlarmFactoryV30::Run]basic alarm message from NVR %u ignored", sender.LSH);
        }
        return;
    case DEZ_MSG_ALARM_V30:
        if (isDevice)
            AlarmBuilders::CreateCommAlarmsV30ForDevice(alarms, sender,
                                                        PayloadAs<DEZ_ALARMINFO_V30>(message));
        else
            AlarmBuilders::CreateNVRAlarmsV30(alarms, sender, PayloadAs<DEZ_ALARMINFO_V30>(message));
        return;
    default:
        if (isDevice)
        {
            AlarmBuilders::CreateAnalyticsAlarms(alarms, sender, message.command, message.alarmInfo);
        }
        return;
    }
}

} // namespace Dizid
