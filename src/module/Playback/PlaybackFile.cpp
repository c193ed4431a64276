#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

CPlaybackFile::CPlaybackFile(std::string name, unsigned int size, long begin, long end)
    : m_strFileName(std::move(name)), m_dwFileSize(size), m_tBeginTime(begin), m_tEndTime(end)
{
}

CPlaybackFile::~CPlaybackFile() = default;

bool CPlaybackFile::FindFileAndPos(Position& result, const List& files, long t)
{
    return FindFileAndPos(result, files.begin(), files.end(), t);
}

bool CPlaybackFile::FindFileAndPos(Position& result, List::const_iterator first, List::const_iterator last,
                                   long t)
{
    result = Position(static_cast<unsigned long>(-1), -1);
    for (auto it = first; it != last; ++it)
    {
        const CPlaybackFile& file = **it;
        if (file.m_tEndTime > t)
        {
            result.first = static_cast<unsigned long>(it - first);
            result.second = file.IsTimeIn(t) ? t : file.m_tBeginTime;
            return true;
        }
    }
    return false;
}

} // namespace Dizid
