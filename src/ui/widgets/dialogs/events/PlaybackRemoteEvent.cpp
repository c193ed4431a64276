#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include "module/Playback/ObservablePlaybackRemote.h"

namespace qDizid
{

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Dizid::CObservablePlaybackRemote& playback,
                                           unsigned int first, unsigned int second)
    : CSnapshotEvent(int(playback.GetState())), m_uiFirst(first), m_uiSecond(second),
      m_iValue(int(playback.GetValue()))
{
    RegisterType<CPlaybackRemoteEvent>();
}

void CPlaybackRemoteEvent::SetDownload(const Dizid::tagClipFileData& file, int currentIndex, int lastIndex,
                                       int totalPosition)
{
    m_download = file;
    m_iCurrentIndex = currentIndex;
    m_iLastIndex = lastIndex;
    m_iTotalPosition = totalPosition;
}

} // namespace qDizid
