#include "module/Playback/NVRContinuousFile.h"

namespace Dizid
{

CNVRContinuousFile::CNVRContinuousFile(std::string name, unsigned int size, long begin, long end,
                                       int fileType, bool locked, bool pcNvr)
    : CPlaybackFile(std::move(name), size, begin, end), m_iFileType(fileType), m_bLocked(locked),
      m_bPCNVR(pcNvr)
{
}

std::unique_ptr<CPlaybackFile> CNVRContinuousFile::Duplicate(long begin, long end) const
{
    return CutCopy(*this, begin, end);
}

} // namespace Dizid
