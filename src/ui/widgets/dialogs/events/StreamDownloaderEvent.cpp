#include "ui/widgets/dialogs/events/StreamDownloaderEvent.h"

#include "module/Playback/StreamDownloader.h"

namespace qDizid
{

CStreamDownloaderEvent::CStreamDownloaderEvent(const Dizid::CStreamDownloader& downloader)
    : CSnapshotEvent(int(downloader.GetState())), m_file(downloader.GetClipFile()),
      m_iCurrentIndex(downloader.GetCurIndex()), m_iLastIndex(downloader.GetLastIndex())
{
    RegisterType<CStreamDownloaderEvent>();
}

} // namespace qDizid
