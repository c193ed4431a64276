// A recording found on the NVR or PC-NVR that records the camera.
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CNVRContinuousFile : public CPlaybackFile
{
public:
    CNVRContinuousFile(std::string name, unsigned int size, long begin, long end, int fileType, bool locked,
                       bool pcNvr);

    Type GetFileType() const override { return NVRContinuous; }
    // Keeps name, size, record type and both flags.
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;

    int m_iFileType;
    bool m_bLocked;
    bool m_bPCNVR; // found through the PC-NVR search
};

} // namespace Dizid
