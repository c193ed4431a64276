// The instant playback of one live-view video window: the same camera's recordings on its
// device, played in the window's playback surface from a configurable number of seconds before
// the present moment.  Owns the window's search (and through it the remote-playback engine),
// drives the playback set of the window's bar and its playback menu from the engine's
// notifications, tracks the shown time on the page's time bar, records clips of the playback,
// and adds and downloads tags.  Made by the window in its constructor; never replaced.
//
// The page drives the search: on the window's SwitchToPlayBack it calls SearchDay, and when the
// search reports the window's number it calls OnSearchFinished (which starts the playback).
// Threads: UI thread only; the engine's notifications arrive queued through the search.
#pragma once

#include "ui/MainViewBusiness/PlayBackSearch.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <ctime>

class QTimer;
class CPreviewPlayWnd;
class CRemoteSearchDownLoad;

class CInstantPlayback : public QObject
{
    Q_OBJECT
public:
    explicit CInstantPlayback(CPreviewPlayWnd* window);
    ~CInstantPlayback() override;

    CPlayBackSearch* GetPlaybackPtr() const { return m_pSearch; }
    Dizid::CPlaybackRemote* Engine() const { return m_pSearch->Engine(); }
    int PlaybackState() const { return m_nState; }
    time_t PlaybackStartTime() const { return m_tStartTime; }
    QDate GetSearchDate() const;
    bool IsPlaybacking() const;
    bool IsPlaybackRecord() const;
    bool IsDownloadTag() const;
    CRemoteSearchDownLoad* DownloadDialog() const;

    // The page's part: stops the last search and playback and searches the day; "Search
    // failed!" when it cannot start.
    bool SearchDay(const QDate& date);
    // The page's part when the search reported this window: refreshes the tag list, then
    // plays from the instant-playback start time.
    void OnSearchFinished();

    // Where instant playback of a searched day begins: now - offset when that lies in the day;
    // for an earlier day the same offset before the day's end, for a later day its begin; and
    // when nothing is recorded from there on, the last offset seconds of the day's last
    // recording.  Never before the day's begin.
    static long InstantStartTime(long now, long offset, long dayBegin, long dayEnd,
                                 const PlaybackFileList& records);

    void RecordPlaybackStartTime();
    void PlaybackFromStartTime();
    void StartPlayBack(long time);
    void StopPlayback();
    // Leaves instant playback: stops playback and download.
    void LeavePlayback();
    void GetPlaySpeed();
    int GetPreviewStreamDeviceType() const;

public slots:
    void PlaybackStartPlay();
    void PlaybackStopPlay();
    void PlaybackFast();
    void PlaybackSlow();
    void PlaybackFrame();
    void PlaybackSnapshot();
    void PlaybackVoiceCtrl();
    void PlaybackRecord();
    void CheckPlaybackVedioSpace();
    void UpdatePlaybackTime();
    void OnSlotUpdateSwitchFile();
    void UpdatePlaybackState(Dizid::PlaybackRemoteNotice::StateType statePlay, REMOTE_PLAYBACK_DATA struData,
                             unsigned int uStreamLsh);
    void OnPlaybackWndEnableUpdate(int bEnable);
    // Tags.
    void OnSlotQuickAddTag();
    void OnSlotCustomAddTag();
    void OnSlotSaveTag(const QString& str);
    void OnSlotDownLoadTag();
    void OnUpdateDownLoadTag();
    void OnCloseDownload();

private:
    void ConnectControls();
    void SetStopPlaybackState(Dizid::CHandle<Dizid::CStream> camera);
    void SetPlayingLook(bool playing, bool stopEnabled);
    void SetPausedLook(bool frameEnabled);
    void SetStartedControls();
    void SetTagControlsEnabled(bool enabled);
    void SetRecordLook(bool recording);
    void SetSoundLook(bool open);
    void HandleDownloadState(Dizid::PlaybackRemoteNotice::StateType state, const REMOTE_PLAYBACK_DATA& data,
                             Dizid::CHandle<Dizid::CStream>& camera);
    bool CanAddTag();
    void InsertTag(const std::string& name);
    bool IsSelectedWindow() const;
    QWidget* PageWidget() const;
    Dizid::CHandle<Dizid::CStream> Camera() const;

    CPreviewPlayWnd* m_pWnd;
    CPlayBackSearch* m_pSearch;
    QTimer* m_pTimeTimer;
    QTimer* m_pRecordSpaceTimer;
    QPointer<CRemoteSearchDownLoad> m_pDownload;
    int m_nState = 5;
    time_t m_tStartTime = 0;
    unsigned int m_nDiskError = 0;
    bool m_bTagListShown = false;
};
