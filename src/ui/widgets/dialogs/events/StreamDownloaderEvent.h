// Snapshot of a downloader's notification: its state, the record of the file it downloads, the
// index of that file and of the file whose download last ended (-1 for none).
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace Dizid
{
class CStreamDownloader;
}

namespace qDizid
{

class CStreamDownloaderEvent : public CSnapshotEvent
{
public:
    CStreamDownloaderEvent() { RegisterType<CStreamDownloaderEvent>(); }
    explicit CStreamDownloaderEvent(const Dizid::CStreamDownloader& downloader);
    CStreamDownloaderEvent(const CStreamDownloaderEvent& other) = default;
    CStreamDownloaderEvent& operator=(const CStreamDownloaderEvent& other) = default;
    ~CStreamDownloaderEvent() override = default;

    const Dizid::tagClipFileData& GetFile() const { return m_file; }
    int GetCurrentIndex() const { return m_iCurrentIndex; }
    int GetLastIndex() const { return m_iLastIndex; }

private:
    Dizid::tagClipFileData m_file;
    int m_iCurrentIndex = -1;
    int m_iLastIndex = -1;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CStreamDownloaderEvent)
