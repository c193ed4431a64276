// The stream player of one event playback window.
#pragma once

#include "module/Playback/StreamPlayer.h"

#include <memory>
#include <string>

namespace Dizid
{

// A catalogue-saving stream player that also tells where its last snapshot and clip went.
// Threads and errors as CStreamPlayer.
class CEventStreamPlayer : public CStreamPlayer
{
public:
    CEventStreamPlayer();
    // On the given stream source and header wait (tests).
    CEventStreamPlayer(std::unique_ptr<CStreamSource> source, unsigned headerWaitMs);

    // Empty before the first.
    std::string GetLastSnapshotPath() const;
    std::string GetLastClipsPath() const;
};

} // namespace Dizid
