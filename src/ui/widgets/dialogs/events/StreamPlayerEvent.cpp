#include "ui/widgets/dialogs/events/StreamPlayerEvent.h"

#include "module/Playback/StreamPlayer.h"

namespace qDizid
{

CStreamPlayerEvent::CStreamPlayerEvent(const Dizid::CStreamPlayer& player, unsigned int value)
    : CSnapshotEvent(int(player.GetState())), m_uiValue(value)
{
    RegisterType<CStreamPlayerEvent>();
}

} // namespace qDizid
