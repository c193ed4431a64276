#include "module/Playback/DVRLabelFile.h"

namespace Dizid
{

CDVRLabelFile::CDVRLabelFile(std::string name, std::string labelId, long t)
    : CPlaybackFile(std::move(name), 0, t, t + 1), m_strLabelId(std::move(labelId))
{
}

std::unique_ptr<CPlaybackFile> CDVRLabelFile::Duplicate(long begin, long /*end*/) const
{
    return std::make_unique<CDVRLabelFile>(m_strFileName, m_strLabelId, begin);
}

} // namespace Dizid
