// The mixed player of a remote playback window, with its player port's sound within reach: the
// window turns sound on and sets the volume of its own port.
#pragma once

#include "module/Playback/MixStreamPlayerEx.h"
#include "module/Playback/Private/PlayStream.h"

namespace Dizid
{

// Threads and errors as CMixStreamPlayerEx; the port's sound calls as CPlayStream's.
class CRemoteMixPlayer : public CMixStreamPlayerEx
{
public:
    // Finished clips and pictures go into the file catalogue.
    CRemoteMixPlayer() : CMixStreamPlayerEx(true) {}

    CPlayStream& Port() { return m_player; }
};

} // namespace Dizid
