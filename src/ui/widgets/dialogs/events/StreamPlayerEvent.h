// Snapshot of a stream player's notification: its state, a value given by the observer and, for
// a saved clip, the clip's catalogue row.
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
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
    // Read from the player while it notifies ClipSaved (LSH -1 otherwise).
    void SetClip(const Dizid::tagClipFileData& clip) { m_clip = clip; }
    const Dizid::tagClipFileData& GetClipFile() const { return m_clip; }

private:
    unsigned int m_uiValue = ~0u;
    Dizid::tagClipFileData m_clip;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CStreamPlayerEvent)
