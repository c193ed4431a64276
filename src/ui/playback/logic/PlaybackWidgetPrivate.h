// The state the playback page shares with its windows, search thread, tag editors and download
// dialogs: the search conditions, one remote playback controller per window (owned), and per
// window the files and time spans the last searches found.
//
// Threads: UI thread, except GetRemote/TakeRemote under m_mutexRemote for the windows' observers.
// The search thread never writes here: it hands its results over on the UI thread (see
// CPlaybackSearchThread).
#pragma once

#include "ui/widgets/controls/DateTimePair.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class CInterfaceSplitManager;
class CMultiTimeSlider;
class CPlaybackWnd;
class CSlider;
class CToolButton;
class CVolumeButton;
class CPlaybackTagToolBar;
class QCheckBox;
class QFrame;
class QTimer;
class QToolButton;
class QWidget;

namespace qDizid
{
class CPlaybackRemoteEvent;
} // namespace qDizid

namespace Dizid
{
class CPlaybackFile;
class CPlaybackRemote;
class SynPlaybackRemote;
} // namespace Dizid

class CPlayBackWidgetPrivate
{
public:
    using FileList = std::vector<Dizid::CPlaybackFile*>;
    using FileMap = QMap<unsigned int, FileList>;
    using SpanMap = QMap<unsigned int, QList<CDateTimePair>>;
    static constexpr int kWindowCount = 16;

    explicit CPlayBackWidgetPrivate(QWidget* page = nullptr);
    ~CPlayBackWidgetPrivate();
    CPlayBackWidgetPrivate(const CPlayBackWidgetPrivate&) = delete;
    CPlayBackWidgetPrivate& operator=(const CPlayBackWidgetPrivate&) = delete;

    // Erases window id from the six result maps.
    void ClearOne(int id);
    // Empties the result maps and the batch, and deletes every controller (taken out of the map
    // under the lock, deleted outside it, so a notification in flight cannot deadlock).
    void ClearResults();
    // The window's device keeps record tags; false without controller or camera.
    bool IsSupportTag(int id) const;
    // The window's device searches motion in recordings (support bit 0); false likewise.
    bool IsSupportSmart(int id) const;
    // The controller's last error as a notice named after its camera; nothing without controller.
    void ShowErrorCode(int index) const;

    // On the thread that notifies: a copy of window index's controller state (with its downloader's
    // file, indexes and position) while it notifies, else an empty event.  a, b pass through.
    qDizid::CPlaybackRemoteEvent GetPlaybackRemoteEvent(int index, unsigned int a, unsigned int b) const;

    // The window's controller or null (UI thread: no lock needed).
    Dizid::CPlaybackRemote* Remote(int id) const { return m_mapPlaybackRemote.value(id, nullptr); }
    // Puts remote (owned from now) in window id; a replaced controller is stopped, its window's
    // results dropped, the window reset and unhooked from it (and from the step set for windows
    // 0-3), and deleted outside the lock.  The window then observes remote.
    void SetPlaybackRemote(int id, Dizid::CPlaybackRemote* remote);

    // ---- the page's windows (UI thread) ----
    // Window id becomes the selected one (yellow border); the volume button follows its playback.
    // Ids outside the windows and the selected id itself change nothing.
    void SetSelectWnd(int id);
    CPlaybackWnd* GetSelectWnd() const;
    CPlaybackWnd* Window(int id) const;
    // Every window reset and unhooked, results dropped, the step set emptied, controllers deleted.
    void Clear();
    // The window's controller plays (its player holds a current file).
    bool IsPlaying(int id) const;
    // Only for the selected window: the volume button's enabled state, and its sound state.
    void SetVoiceEnable(unsigned int id, bool enable);
    void SetVoiceState(unsigned int id, bool on);
    bool IsSyncPlayback() const;
    bool SyncNormal();
    Dizid::CPlaybackRemote* GetPlaybackRemote(int index) const { return Remote(index); }
    Dizid::CPlaybackRemote* GetSelectedPlaybackRemote() const { return Remote(m_iSelectWnd); }
    // Of windows 0-3 with a shown picture time, the one furthest behind (lowest id on ties), or -1.
    int GetSlowestPlayTimeId() const;
    // Every window 0-3 with a controller is paused (true when none has one).
    bool IsSyncPause() const;
    // Starts window id's playback now when no other start waits, else after the waiting ones,
    // one window per event-loop turn: sixteen starts would hold the UI thread at once.
    void QueueStart(int id);
    // A waiting start forgotten (the window stopped, lost its camera, the page was cleared).
    void DropQueuedStart(int id);
    bool IsStartQueued(int id) const;

    QWidget* m_pPlayBackWidget = nullptr;
    time_t m_tmSearchStart;
    time_t m_tmSearchStop;
    int m_iRecordType = 255;
    int m_iLockedType = 255;
    std::string m_strCardNo;
    CMultiTimeSlider* m_pTimeSlider = nullptr;
    Dizid::SynPlaybackRemote* m_pSynPlayback = nullptr;
    CVolumeButton* m_pVolumeButton = nullptr;
    QToolButton* m_pFullScreenButton = nullptr;
    QCheckBox* m_pSyncCheckBox = nullptr;
    CInterfaceSplitManager* m_pSplitManager = nullptr;
    FileMap m_mapRecordFiles;
    FileMap m_mapSmartFiles;
    FileMap m_mapTagFiles;
    SpanMap m_mapRecordSegments;
    SpanMap m_mapSmartSegments;
    SpanMap m_mapTagSegments;
    QVector<CPlaybackWnd*> m_vecPlaybackWnd;
    QMap<unsigned int, Dizid::CPlaybackRemote*> m_mapPlaybackRemote;
    int m_iSearchCount = 0;
    QFrame* m_pDynamicFrame = nullptr;
    CPlaybackTagToolBar* m_pTagToolBar = nullptr;
    QMap<int, int> m_mapToolBarState;
    int m_iSensitivity = 1;
    QToolButton* m_pDrawAreaBtn = nullptr;
    QToolButton* m_pAllAreaBtn = nullptr;
    QToolButton* m_pClearAreaBtn = nullptr;
    CSlider* m_pSensitivitySlider = nullptr;
    QToolButton* m_pAnalysisBtn = nullptr;
    CToolButton* m_pPrevEventBtn = nullptr;
    CToolButton* m_pNextEventBtn = nullptr;
    QToolButton* m_pCloseAnalysisBtn = nullptr;
    int m_iSelectWnd = -1;
    int m_iSearchStartWnd = 0;
    mutable QMutex m_mutexRemote;

private:
    void StartNextQueued();

    std::deque<int> m_queuedStarts;
    std::unique_ptr<QTimer> m_pStartTimer;
};
