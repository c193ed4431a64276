// A motion hit of the smart search; its stream runs one second past the hit.
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CDVRSmartFile : public CPlaybackFile
{
public:
    CDVRSmartFile(long begin, long end);

    Type GetFileType() const override { return DVRSmart; }
    long GetStreamEndTime() const override { return m_tEndTime + 1; }
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;
};

} // namespace Dizid
