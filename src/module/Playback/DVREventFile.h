// An event span found by the event search: its stream is asked from 30 seconds before the
// event to 30 seconds after it, unless a player set an explicit stream begin.
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CDVREventFile : public CPlaybackFile
{
public:
    static constexpr long kMargin = 30;

    CDVREventFile(long begin, long end);

    Type GetFileType() const override { return DVREvent; }
    long GetStreamBegTime() const override;
    long GetStreamEndTime() const override { return m_tEndTime + kMargin; }
    // A new event record: the explicit stream begin is not carried over.
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;

    long m_tStreamBegTime; // -1: none
};

} // namespace Dizid
