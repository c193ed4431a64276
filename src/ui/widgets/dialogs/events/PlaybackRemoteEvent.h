// Snapshot of a remote playback controller's notification: its state and the value that came
// with it, two numbers of the observer's, and what the playback page adds of the controller's
// downloader and player (file records, indexes, camera, total download position).
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "ui/widgets/dialogs/events/SnapshotEvent.h"

namespace Dizid
{
class CObservablePlaybackRemote;
}

namespace qDizid
{

class CPlaybackRemoteEvent : public CSnapshotEvent
{
public:
    CPlaybackRemoteEvent() { RegisterType<CPlaybackRemoteEvent>(); }
    CPlaybackRemoteEvent(const Dizid::CObservablePlaybackRemote& playback, unsigned int first,
                         unsigned int second);
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other) = default;
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other) = default;
    ~CPlaybackRemoteEvent() override = default;

    // The downloader's part: the file it downloads and its two indexes.
    void SetDownload(const Dizid::tagClipFileData& file, int currentIndex, int lastIndex, int totalPosition);
    void SetClip(const Dizid::tagClipFileData& clip) { m_clip = clip; }
    void SetStream(const Dizid::CHandle<Dizid::CStream>& stream) { m_stream = stream; }

    const Dizid::tagClipFileData& GetDownloadFile() const { return m_download; }
    const Dizid::tagClipFileData& GetClipFile() const { return m_clip; }
    int GetCurrentDownloadIndex() const { return m_iCurrentIndex; }
    int GetLastDownloadIndex() const { return m_iLastIndex; }
    Dizid::CHandle<Dizid::CStream> GetStream() const { return m_stream; }
    unsigned int GetFirst() const { return m_uiFirst; }
    unsigned int GetSecond() const { return m_uiSecond; }
    int GetTotalDownloadPos() const { return m_iTotalPosition; }
    // The value that came with the state; -1 when none.
    int GetValue() const { return m_iValue; }
    // The player's last error when the snapshot was taken (its cause, for an exception).
    void SetError(uint64_t error) { m_uError = error; }
    uint64_t GetError() const { return m_uError; }

private:
    Dizid::tagClipFileData m_download;
    Dizid::tagClipFileData m_clip;
    int m_iCurrentIndex = -1;
    int m_iLastIndex = -1;
    Dizid::CHandle<Dizid::CStream> m_stream;
    unsigned int m_uiFirst = ~0u;
    unsigned int m_uiSecond = ~0u;
    int m_iTotalPosition = -1;
    int m_iValue = -1;
    uint64_t m_uError = 0;
};

} // namespace qDizid

Q_DECLARE_METATYPE(qDizid::CPlaybackRemoteEvent)
