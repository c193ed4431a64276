#include "module/Playback/DVRSmartFile.h"

namespace Dizid
{

CDVRSmartFile::CDVRSmartFile(long begin, long end) : CPlaybackFile(std::string(), 0, begin, end) {}

std::unique_ptr<CPlaybackFile> CDVRSmartFile::Duplicate(long begin, long end) const
{
    return std::make_unique<CDVRSmartFile>(begin, end == -1 ? m_tEndTime : end);
}

} // namespace Dizid
