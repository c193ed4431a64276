// The video window of the live view (one of the container's 64, ids 0-63): the live picture of
// one camera with its button bar, context menus, pointer and keyboard control (PTZ by regions,
// keys and wheel, digital zoom and 3D positioning by a drawn rectangle) and the switch to the
// camera's instant playback.  The picture is a display surface (a widget, not a native handle),
// so full screen and re-parenting keep pictures coming; the zoom and 3D rectangles are drawn by
// the player's draw callback in the same painting pass.
//
// Links: the page that holds the window (CPreviewWndPage, may be none), the container
// (CPreviewWndContainer) and the shared PTZ panel (CPreviewWndPtz, may be none).
// Threads: UI thread only.  Core preview states arrive queued through the base's bridge; the
// draw callback runs inside the surface's painting on the UI thread.  A start in the background
// joins the stream on a worker, and every stop leaves it there too; a later start or stop orders
// itself after it.  The destructor never waits: a worker still busy keeps the
// engine and leaves its stream after it, and the engine is freed on the UI thread later.
#pragma once

#include "module/PreviewEx/PreviewStream.h"
#include "ui/videowindows/BasePreviewPlayFrame.h"

#include <QPoint>
#include <QVector>

#include <array>
#include <functional>
#include <future>

class QAction;
class QMenu;
class QTimer;
class CInstantPlayback;
class CLiveWindowMark;
class CPreviewPlayBottom;
class CPreviewWndPage;
class CPreviewWndPtz;
class CPTZControlWnd;
class CSpeedLabel;

namespace qDizid
{
class CVideoSurface;
}

namespace Dizid
{
class CGroup;
class CPreviewStreamCycle;
} // namespace Dizid

class CPreviewPlayWnd : public CBasePreviewPlayFrame
{
    Q_OBJECT
public:
    // The preview menu's entries, in menu order.
    enum PreviewAction
    {
        ActSnapshot,
        ActRecord,
        ActPtz,
        ActZoom,
        ActCameraState,
        ActCameraConfigure,
        ActSyncTime,
        ActSound,
        ActStopPreview,
        ActPlayback,
        ActFullScreen,
        PreviewActionCount
    };
    // The playback menu's own entries (the full-screen entry is shared).
    enum PlaybackAction
    {
        PbStart,
        PbStop,
        PbFast,
        PbSlow,
        PbFrame,
        PbQuickTag,
        PbCustomTag,
        PbDownloadTag,
        PbSnapshot,
        PbRecord,
        PbSound,
        PbPreview,
        PlaybackActionCount
    };

    CPreviewPlayWnd(int id, QWidget* parent = nullptr);
    ~CPreviewPlayWnd() override;

    // ---- wiring ---------------------------------------------------------------------------
    int GetWndNOInMaiview() const { return m_nWndId; }
    void* GetPreviewWindowHandle() const;
    void* GetPlayWndId() const { return GetPreviewWindowHandle(); }
    // Takes a page (null: leaves the page).  The page must outlive the link or clear it.
    void SetMainviewWnd(CPreviewWndPage* page);
    CPreviewWndPage* GetMainviewWnd() const { return m_pPage; }
    void SetPTZWnd(CPreviewWndPtz* panel) { m_pPtz = panel; }
    // The shared PTZ panel itself (the window keeps a link to it).
    void SetPTZWnd(CPTZControlWnd* panel);
    void SetBorderColor(int color);
    bool IsSelected() const { return m_bSelected; }
    void SetScaleType(int type);
    void SetViewWindowSize(int width, int height);
    void GetStreamSize(int& width, int& height) const;
    QRect ViewRect() const { return {m_nViewLeft, m_nViewTop, m_nViewWidth, m_nViewHeight}; }

    // ---- live preview ---------------------------------------------------------------------
    bool StartPreview(Dizid::CHandle<Dizid::CStream>& camera);
    // The same start (log-in when needed, right, "Start Preview" row), but the device work runs
    // on a worker with no busy box, so that many windows start at once; its failures are shown
    // as notices.  False only when refused at once (no preview right).
    bool StartPreviewInBackground(Dizid::CHandle<Dizid::CStream>& camera);
    // Stops the preview without waiting: the engine leaves its stream on a worker (after a start
    // still on its way), the window counts and shows as stopped at once, and a start made now
    // follows the stop on the worker.
    void StopPreview();
    // StopPreview for each window: their engines leave their streams side by side.
    static void StopPreviewsInBackground(const QVector<CPreviewPlayWnd*>& windows);
    // Returns once the windows' starts and stops queued so far have ended (as long as the
    // slowest, not their sum): before the engines are driven from this thread.  A start may wait
    // on a device's log-in, so the wait runs under the busy box over page (none: the page goes,
    // and the UI thread waits with no event running, as it always did there).
    static void WaitForEngineWork(const QVector<CPreviewPlayWnd*>& windows, QWidget* page);
    // Ends a running cycle without waiting: cycle is replaced by an idle one at once, and the old
    // one stops (joining its worker, then stopping its previews, which may wait on a device) on
    // the worker of the first of windows whose engine it drives, kept until then.  Those windows
    // show stopped at once, and their later starts queue behind that stop.  show false: the
    // windows go, nothing is redrawn.
    static void StopCycleInBackground(std::unique_ptr<Dizid::CPreviewStreamCycle>& cycle,
                                      const QVector<CPreviewPlayWnd*>& windows, bool show = true);
    // False from a background stop on, though the stream may not have ended yet.
    bool IsPreviewing() const;
    // None from a background stop on, as IsPreviewing.
    Dizid::CHandle<Dizid::CStream> GetPreviewStream() const;
    int GetWndState() const { return IsPlaybackMode() ? 1 : 0; }
    void SetPreviewWindowUpdateEnabled(bool enabled);

    // ---- actions and queries --------------------------------------------------------------
    bool UiStartLocalRecord(Dizid::CHandle<Dizid::CStream>& camera);
    bool StopLocalRecord();
    bool IsLocalRecord() const;
    bool IsRecord() const;
    bool IsEnableSnapshot() const;
    bool IsEnableRecord() const;
    void OpenVoice();
    void CloseVoice();
    bool IsOpenVoice() const;
    void SetVolume(unsigned short volume);
    unsigned short GetVolume() const;
    void PTZControl(int command, int stop, int speed);

    // ---- single-window cycle --------------------------------------------------------------
    bool StartGroupCyclePreview(Dizid::CHandle<Dizid::CGroup> group, int interval);
    bool StartMultiStreamPreview(const std::vector<Dizid::CHandle<Dizid::CStream>>& cameras, int interval);
    void StopCyclePreview();
    // Shows the camera in this window until the window's own cycle takes its next step.
    bool TemporaryCyclePreview(const Dizid::CHandle<Dizid::CStream>& camera);
    bool IsSingalCyclePreview() const;
    bool IsStreamSingalCyclePreview(Dizid::CHandle<Dizid::CStream>& camera) const;
    bool PrevCycle();
    bool NextCycle();
    int GetCycleGroupLsh() const;

    // ---- pointer control ------------------------------------------------------------------
    int MouseEventToPtzCommand(const QPoint& position) const;
    bool PTZControlByMouse(int command);
    void SetPTZMouse(int command);
    void SetZoomOpen(bool on);
    void CloseEZoom() { SetZoomOpen(false); }
    bool IsZoomOpen() const { return m_bZoomOpen; }
    void SetPTZOpen(bool open);
    // Called by the player for every picture shown, with a QPainter* as context; user is the
    // window's draw key.
    static void DrawFun3D(int port, void* context, int user);
    void DrawRectWithOpenGL(void* context);

    // The text of an instant-playback speed step: -3 "1/8x" ... 0 "1x" ... 3 "8x".
    static QString GetSpeedSting(int step);

    // ---- parts, for the page and for tests --------------------------------------------------
    CPreviewPlayBottom* ToolBar() const { return m_pBottom; }
    CSpeedLabel* SpeedLabel() const { return m_pSpeedLabel; }
    qDizid::CVideoSurface* LiveSurface() const { return m_pLiveFrame; }
    qDizid::CVideoSurface* PlaybackSurface() const { return m_pPlaybackFrame; }
    QAction* GetPreviewAction(PreviewAction action) const { return m_previewActions[action]; }
    QAction* GetPlaybackAction(PlaybackAction action) const { return m_playbackActions[action]; }
    QMenu* PreviewMenu() const { return m_pPreviewMenu; }
    QMenu* PlaybackMenu() const { return m_pPlaybackMenu; }
    // Shows the button bar over the window's lower edge (the client-wide switch keeps it hidden
    // otherwise).
    void ShowToolBar();
    // The display region the last rectangle applied (fractions; left >= right: whole picture).
    QRectF LastDisplayRegion() const { return m_lastRegion; }
    // The window's instant playback (search, engine, controls, tags).
    CInstantPlayback* InstantPlayback() const { return m_pInstant; }
    // What the window says over its picture when it is not live (empty: nothing).
    QString StateMarkText() const;
    // A camera asked for while its device was offline: the window starts it once the device
    // answers (until another start or a stop).
    bool IsWaitingForDevice() const { return !m_waitingCamera.Empty(); }

public slots:
    void StopPreviewSlot();
    void UpdatePreviewState(Dizid::CPreviewStream::StateType state, unsigned int streamId);
    void OnPreviewWndEnableUpdate(int enable);
    void OnShowMessage(const QString& title, const QString& text);
    void ChildWndClicked();
    void SingleClick();
    void LocalRecord();
    void Record();
    void Snapshot();
    void CheckTime();
    void VoiceCtrl();
    void VoiceTalk();
    void ShowStreamState();
    void ShowStreamConfig();
    void SwitchState();
    void FullScreenCtrl();
    void EZoom();
    void ShowPTZ();
    void ShowMenu(const QPoint& position);
    void SetVoiceTalkState(Dizid::CStreamVoiceIntercom::StateType state, unsigned int streamId) override;
    void FilterFunctionByChannelType() override {}
    virtual void FilterFunctionByChannelType(Dizid::CHandle<Dizid::CStream>& camera);

signals:
    void PreviewStartSig(uint streamId);
    void PreviewStopSig(uint streamId);
    void LocalRecordSignal();
    void DoubleClickedSignal();
    void SwitchToPlayBack();
    void SignalOpenEZoom();
    void SignalStartCheckRemoteFile();
    void SignalResetCalenderStatus();
    void SignalDragGroupPreview(uint groupId);
    void SignalPreviewWndEnableUpdate(int enable);
    void SignalShowMessage(const QString& title, const QString& text);
    void SignalCloseDownload();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction and reset.
    void BuildFrames();
    void BuildBars();
    void ConnectBar();
    void CreateMenu();
    void InitUi();
    void SetPreviewActionsEnabled(bool enabled);
    bool IsPlaybackMode() const;
    void PlayStateChanged(int state);

    // States.
    void SetStartPreviewState(Dizid::CHandle<Dizid::CStream>& camera);
    void SetStopPreivewState(Dizid::CHandle<Dizid::CStream>& camera, unsigned int streamId);
    void SetSoundLook(bool open);
    void SetRecordLook(bool recording);
    void EndSideActivities();
    // Background starts: the one running is awaited (busy box) before another start.
    void WaitForBackgroundStart();
    bool IsStopPending() const;
    // The look of a window whose stop is on its way: actions off, the tree's icon, the page's keys.
    void ShowStopPending(const Dizid::CHandle<Dizid::CStream>& camera);
    bool HasPreviewRight(Dizid::CHandle<Dizid::CStream>& camera);
    // failure: the start's failure text, empty after a success.
    void OnBackgroundStartDone(quint64 serial, const Dizid::CHandle<Dizid::CStream>& camera, bool started,
                               const QString& failure);
    void ConnectPtzControl(bool bind);
    void ShowPreviewError(const QString& message);
    // The picture stopped: why, and what the operator can do, in the event row.
    void ShowStreamLost();
    // While the picture stands still: a device that keeps its log-in but does not answer in time
    // is said once; once the picture moves again that is withdrawn.
    void OnPictureStill(bool still);
    // The notice and event row of this window's failure, remembered until a later success
    // withdraws it from the notice.
    void ShowFailure(const QString& text);
    void WithdrawFailure();
    // Offline device: the window says so and tries again until the device answers.
    bool WaitIfDeviceOffline(const Dizid::CHandle<Dizid::CStream>& camera);
    // The device of camera did not answer: the other windows starting one of its cameras wait too.
    void MarkWindowsStartingOn(const Dizid::CHandle<Dizid::CStream>& camera);
    void StopWaitingForDevice();
    void OnDeviceWaitTick();
    QString CameraName() const;

    // Pointer control.
    bool IsRectangleMode() const;
    bool FilterLiveFrameEvent(QEvent* event);
    bool FilterToolBarEvent(QEvent* event);
    bool IsOutsideInner(const QPoint& position) const;
    void HideBars();
    void ApplyRectangle();
    void StartWindowDrag();
    bool ZeroChannelDoubleClick(QMouseEvent* event);
    // The window the draw callback's key names (null: none).
    static void SetDrawTarget(int key, CPreviewPlayWnd* window);
    void RegisterRectangleDrawing(bool on);

    CPreviewPlayBottom* m_pBottom = nullptr; // a child window, deleted first
    CInstantPlayback* m_pInstant = nullptr;  // a child object
    CSpeedLabel* m_pSpeedLabel = nullptr;
    qDizid::CVideoSurface* m_pLiveFrame = nullptr;
    qDizid::CVideoSurface* m_pPlaybackFrame = nullptr;
    QWidget* m_pCurrentFrame = nullptr;
    CPreviewWndPage* m_pPage = nullptr;
    CPreviewWndPtz* m_pPtz = nullptr;
    QMenu* m_pPreviewMenu = nullptr;
    QMenu* m_pPlaybackMenu = nullptr;
    std::array<QAction*, PreviewActionCount> m_previewActions{};
    std::array<QAction*, PlaybackActionCount> m_playbackActions{};
    std::unique_ptr<Dizid::CPreviewStreamCycle> m_pCycle;
    std::unique_ptr<CPreviewWndPtz> m_pPanelLink; // the link SetPTZWnd(CPTZControlWnd*) made
    QTimer* m_pWheelStop = nullptr;
    CLiveWindowMark* m_pMark = nullptr;
    QTimer* m_pDeviceWait = nullptr;
    Dizid::CHandle<Dizid::CStream> m_waitingCamera;
    // The camera of the background start on its way (none once it ended or was stopped).
    Dizid::CHandle<Dizid::CStream> m_startingCamera;
    Dizid::CPreviewStream* m_pPreview = nullptr; // owned by the base's bridge
    std::shared_future<void> m_pendingStop;      // the latest stop on a worker
    quint64 m_nStartSerial = 0;                  // counts starts and stops
    quint64 m_nLastStart = 0;                    // m_nStartSerial of the latest start
    bool m_bToldNotAnswering = false;            // the still picture's device was said not to answer
    QString m_strFailureShown;                   // the last failure this window put in the notice

    const int m_nWndId;
    const int m_nDrawKey;
    int m_nLastMousePtzCmd = -1;
    int m_nWheelCmd = -1;
    bool m_bMousePtzHeld = false;
    bool m_bAutoPanThisPress = false; // the centre's auto pan toggle went with the press held now
    int m_nHBorder = 1;
    int m_nVBorder = 1;
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
    int m_nViewLeft = 0;
    int m_nViewTop = 0;
    bool m_bSelected = false;
    int m_nScaleType = -1;
    bool m_bZoomOpen = false;
    bool m_bMouseInToolBar = false;
    int m_nInstantPlaybackState = 5;
    QPoint m_rectStart;
    QPoint m_pressPoint;
    QPoint m_rectEnd;
    QRectF m_lastRegion;
};
