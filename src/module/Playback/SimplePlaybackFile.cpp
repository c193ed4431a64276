#include "module/Playback/SimplePlaybackFile.h"

namespace Dizid
{

CSimplePlaybackFile::CSimplePlaybackFile(std::string name, unsigned int size, long begin, long end)
    : CPlaybackFile(std::move(name), size, begin, end)
{
}

std::unique_ptr<CPlaybackFile> CSimplePlaybackFile::Duplicate(long begin, long end) const
{
    return CutCopy(*this, begin, end);
}

} // namespace Dizid
