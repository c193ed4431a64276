#include "module/Playback/DVRContinuousFile.h"

namespace Dizid
{

CDVRContinuousFile::CDVRContinuousFile(std::string name, unsigned int size, long begin, long end,
                                       int fileType, bool locked)
    : CPlaybackFile(std::move(name), size, begin, end), m_iFileType(fileType), m_bLocked(locked)
{
}

std::unique_ptr<CPlaybackFile> CDVRContinuousFile::Duplicate(long begin, long end) const
{
    return CutCopy(*this, begin, end);
}

} // namespace Dizid
