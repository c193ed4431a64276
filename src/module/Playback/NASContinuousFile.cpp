#include "module/Playback/NASContinuousFile.h"

#include "module/Public/StringConvert.h"

namespace Dizid
{

namespace
{
int ChannelOfName(const std::string& name)
{
    return name.size() > 2 ? ConvertFromString<int>(name.substr(2, 2)) : 0;
}
} // namespace

CNASContinuousFile::CNASContinuousFile(std::string name, unsigned int size, std::string nasPath, long begin,
                                       long end, int fileType, bool locked)
    : CPlaybackFile(std::move(name), size, begin, end), m_strNASPath(std::move(nasPath)),
      m_iChannel(ChannelOfName(m_strFileName)), m_iFileType(fileType), m_bLocked(locked)
{
}

std::unique_ptr<CPlaybackFile> CNASContinuousFile::Duplicate(long begin, long end) const
{
    return CutCopy(*this, begin, end);
}

} // namespace Dizid
