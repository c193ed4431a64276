// Base of the snapshot events: a copy of what a core object was notifying when a UI-side
// observer ran, made on the notifying thread and carried by value through a queued signal
// (const reference parameters) to the UI thread.  Never posted or sent: its type is 1000.
#pragma once

#include <QEvent>
#include <QMetaType>

namespace qDizid
{

class CSnapshotEvent : public QEvent
{
public:
    int GetState() const { return m_iState; }

protected:
    explicit CSnapshotEvent(int state = 0) : QEvent(QEvent::Type(1000)), m_iState(state) {}
    CSnapshotEvent(const CSnapshotEvent& other) : QEvent(other), m_iState(other.m_iState) {}
    CSnapshotEvent& operator=(const CSnapshotEvent& other)
    {
        QEvent::operator=(other);
        m_iState = other.m_iState;
        return *this;
    }

    // Registers T for queued signals once; cheap afterwards.
    template <typename T>
    static void RegisterType()
    {
        static const int s_id = qRegisterMetaType<T>();
        Q_UNUSED(s_id);
    }

    int m_iState;
};

} // namespace qDizid
