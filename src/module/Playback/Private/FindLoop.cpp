#include "module/Playback/Private/FindLoop.h"

#include "module/Playback/PlaybackError.h"

namespace Dizid
{

uint64_t FindEndError(FindEnd end, unsigned int sdkError)
{
    switch (end)
    {
    case FindEnd::Stopped:
        return PlaybackError::Own(PlaybackError::Cancelled);
    case FindEnd::TimedOut:
        return PlaybackError::Sdk(DEZ_ERR_TIMEOUT);
    case FindEnd::Failed:
        return PlaybackError::Sdk(sdkError);
    case FindEnd::Done:
        break;
    }
    return 0;
}

} // namespace Dizid
