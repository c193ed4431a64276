#include "module/Playback/Private/EventStreamPlayer.h"

#include "module/Playback/Private/StreamSource.h"

namespace Dizid
{

CEventStreamPlayer::CEventStreamPlayer() : CStreamPlayer(true) {}

CEventStreamPlayer::CEventStreamPlayer(std::unique_ptr<CStreamSource> source, unsigned headerWaitMs)
    : CStreamPlayer(true, std::move(source), headerWaitMs)
{
}

std::string CEventStreamPlayer::GetLastSnapshotPath() const
{
    return m_player.GetSnapshotFile().FilePath;
}

std::string CEventStreamPlayer::GetLastClipsPath() const
{
    return m_player.GetClipFilePath();
}

} // namespace Dizid
