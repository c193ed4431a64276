// A recording stored on a network storage share.  No search of this program makes these yet;
// the kind exists for the playback path of network stores.
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CNASContinuousFile : public CPlaybackFile
{
public:
    // The channel is read from the name's third and fourth characters (0 when it has none).
    CNASContinuousFile(std::string name, unsigned int size, std::string nasPath, long begin, long end,
                       int fileType, bool locked);

    Type GetFileType() const override { return NASContinuous; }
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;

    std::string m_strNASPath; // host, a slash, then the share's path
    int m_iChannel;
    int m_iFileType;
    bool m_bLocked;
};

} // namespace Dizid
