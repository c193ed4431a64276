// Snapshot of a stream player's notification: its state and a value given by the observer.
#pragma once

#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace Dizid
{
class CStreamPlayer;
}

namespace qDizid
{

class CStreamPlayerEvent : public CSnapshotEvent
{
public:
    CStreamPlayerEvent() { RegisterType<CStreamPlayerEvent>(); }
    CStreamPlayerEvent(const Dizid::CStreamPlayer& player, unsigned int value);
    CStreamPlayerEvent(const CStreamPlayerEvent& other) = default;
    CStreamPlayerEvent& operator=(const CStreamPlayerEvent& other) = default;
    ~CStreamPlayerEvent() override = default;

    unsigned int GetValue() const { return m_uiValue; }

private:
    unsigned int m_uiValue = ~0u;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CStreamPlayerEvent)
