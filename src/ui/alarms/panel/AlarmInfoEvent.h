// One alarm handed from the alarm centre's threads to the alarm list model: type 1000 the
// alarm started, 1001 it finished.  Owns a copy of the record for exactly its own life.
#pragma once

#include <QEvent>

namespace Dizid
{
class CAlarmInfo;
} // namespace Dizid

class CAlarmInfoEvent : public QEvent
{
public:
    static constexpr QEvent::Type kStarted = QEvent::Type(1000);
    static constexpr QEvent::Type kFinished = QEvent::Type(1001);

    // Takes ownership of the copy (made with Duplicate).
    CAlarmInfoEvent(QEvent::Type type, Dizid::CAlarmInfo* copy);
    ~CAlarmInfoEvent() override;
    CAlarmInfoEvent(const CAlarmInfoEvent&) = delete;
    CAlarmInfoEvent& operator=(const CAlarmInfoEvent&) = delete;

    const Dizid::CAlarmInfo* GetAlarmInfo() const { return m_pInfo; }
    bool IsStarted() const { return type() == kStarted; }

    // The event when it is one of these (exact types, checked class); otherwise null.
    static const CAlarmInfoEvent* From(const QEvent* event);

private:
    Dizid::CAlarmInfo* m_pInfo;
};
