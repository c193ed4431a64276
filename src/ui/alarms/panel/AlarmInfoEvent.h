// One alarm handed from the alarm centre's threads to the alarm list model: type 1000 the
// alarm started, 1001 it finished, 1002 it arrived again (merged into the live one).  Owns a copy of the
// record for exactly its own life.
#pragma once

#include <QEvent>

#include <cstdint>

namespace Dizid
{
class CAlarmInfo;
} // namespace Dizid

class CAlarmInfoEvent : public QEvent
{
public:
    static constexpr QEvent::Type kStarted = QEvent::Type(1000);
    static constexpr QEvent::Type kFinished = QEvent::Type(1001);
    static constexpr QEvent::Type kRepeated = QEvent::Type(1002);

    // Takes ownership of the copy (made with Duplicate); arrivals only for kRepeated.
    CAlarmInfoEvent(QEvent::Type type, Dizid::CAlarmInfo* copy, uint32_t arrivals = 1);
    ~CAlarmInfoEvent() override;
    CAlarmInfoEvent(const CAlarmInfoEvent&) = delete;
    CAlarmInfoEvent& operator=(const CAlarmInfoEvent&) = delete;

    const Dizid::CAlarmInfo* GetAlarmInfo() const { return m_pInfo; }
    bool IsStarted() const { return type() == kStarted; }
    bool IsRepeated() const { return type() == kRepeated; }
    uint32_t GetArrivals() const { return m_uArrivals; }

    // The event when it is one of these (exact types, checked class); otherwise null.
    static const CAlarmInfoEvent* From(const QEvent* event);

private:
    Dizid::CAlarmInfo* m_pInfo;
    uint32_t m_uArrivals;
};
