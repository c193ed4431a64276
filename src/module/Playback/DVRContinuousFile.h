// A recording found on the camera's own device (recorder, encoder, IP camera).
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CDVRContinuousFile : public CPlaybackFile
{
public:
    CDVRContinuousFile(std::string name, unsigned int size, long begin, long end, int fileType, bool locked);

    Type GetFileType() const override { return DVRContinuous; }
    // Keeps name, size, record type and lock flag.
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;

    int m_iFileType; // the device's record type
    bool m_bLocked;
};

} // namespace Dizid
