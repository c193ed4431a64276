#include "module/Playback/DVREventFile.h"

namespace Dizid
{

CDVREventFile::CDVREventFile(long begin, long end)
    : CPlaybackFile(std::string(), 0, begin, end), m_tStreamBegTime(-1)
{
}

long CDVREventFile::GetStreamBegTime() const
{
    return m_tStreamBegTime != -1 ? m_tStreamBegTime : m_tBeginTime - kMargin;
}

std::unique_ptr<CPlaybackFile> CDVREventFile::Duplicate(long begin, long end) const
{
    return std::make_unique<CDVREventFile>(begin, end == -1 ? m_tEndTime : end);
}

} // namespace Dizid
