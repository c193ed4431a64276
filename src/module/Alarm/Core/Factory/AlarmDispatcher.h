// What each queued alarm message becomes: typed records of its sender, handed to the
// alarm centre as one batch.
#pragma once

#include "module/Alarm/Core/Arming/ArmedLinks.h"
#include "module/Alarm/Core/Center/AlarmCenter.h"
#include "module/Alarm/Core/Factory/AlarmRawData.h"
#include "module/Alarm/Core/Neighbours/AlarmSourceDirectory.h"

#include <atomic>

namespace Dizid
{

// The sender of a message is the device or NVR holding the log-in whose alarm
// channel carried it, never whoever the message claims to be: the log-in must belong
// to a registered device or NVR, be logged in and armed, and the serial the message
// carries must be that object's stored serial.  A message failing any of these is
// dropped with a log line (a sender merely logged out drops silently, as its alarms
// are stale).  Then:
//   basic alarm         records of a device (16 channels, 16 disks)
//   V30 alarm           records of a device, or an NVR's device-level disk alarms
//   analytics messages  one record of a device's channel named by number
// and the batch goes to the centre, empty or not.
//
// Threads: the factory's thread.  Errors: a sender deleted meanwhile
// (CHandleException) or memory exhaustion drops the one message with a log line.
class CAlarmDispatcher : public CAlarmMessageHandler
{
public:
    CAlarmDispatcher(CAlarmCenter& center, const CArmedLinks& armedLinks);

    // Null (the start) drops every message with a log line.
    void SetDirectory(CAlarmSourceDirectory* directory) { m_pDirectory = directory; }

    void DispatchMessage(const tagAlarmRawData& message) override;

private:
    // The checked sender, or false (logged where the message is dropped for cause).
    bool FindSender(const tagAlarmRawData& message, tagAlarmSender& sender) const;
    void Build(const tagAlarmRawData& message, const tagAlarmSender& sender, AlarmBatch& alarms) const;

    CAlarmCenter& m_Center;
    const CArmedLinks& m_ArmedLinks;
    std::atomic<CAlarmSourceDirectory*> m_pDirectory{nullptr};
};

} // namespace Dizid
