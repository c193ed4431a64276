// The alarm log writer: one alarm-log row per live alarm, for the logged-in user.
#pragma once

#include "module/Alarm/Core/Center/AlarmListener.h"
#include "module/Alarm/Core/Neighbours/AlarmLogSink.h"

namespace Dizid
{

// Listens to every device and channel.  The application holds one for its whole life
// and registers it (CAlarmMgr::RegisterListener) at the end of a start-up whose
// database loading succeeded.  Repeats merged by the centre are not logged again, and
// alarms arriving while nobody is logged in are not logged at all.
//
// Threads: Receive runs on the alarm factory's thread with the centre's lock held and
// only queues the row (the sink's local-log queue writes it within about a second).
class CAlarmAppLog : public CAlarmListener
{
public:
    explicit CAlarmAppLog(CAlarmLogSink& sink);
    ~CAlarmAppLog() override;

    void Receive(const CAlarmInfo* info) override;

private:
    CAlarmLogSink& m_Sink;
};

} // namespace Dizid
