// One device file chosen by name in a remote file list (the single-file player).
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CSimplePlaybackFile : public CPlaybackFile
{
public:
    CSimplePlaybackFile(std::string name, unsigned int size, long begin, long end);

    Type GetFileType() const override { return SimpleFile; }
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;
};

} // namespace Dizid
