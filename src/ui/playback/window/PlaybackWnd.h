// One of the sixteen windows of the remote playback page: the picture its controller draws, a
// title strip, a bottom bar and a context menu that drive the controller, and per-window
// snapshot, clip, sound, download, tags, smart search and digital zoom.
//
// Threads: UI thread, except Update(), which runs on the controller's notifying thread and only
// emits (queued to the window's own slot).
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Observer.h"
#include "ui/BusinessRelated/PlaybackCameraUse.h"
#include "ui/playback/window/PlaybackWndMath.h"
#include "ui/videowindows/PlayerFrame.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <atomic>
#include <ctime>
#include <memory>

class CDateTimePair;
class CInterfaceSplitManager;
class CPlayBackWidgetPrivate;
class CPlaybackDownLoad;
class CPlaybackEditTag;
class CPlaybackWndPrivate;
class CSlider;
class CSmartMenu;
class CSpeedLabel;
class CTagMenu;
class CVolumeButton;
class QAction;
class QLabel;
class QMimeData;
class QTimer;
class QToolButton;

namespace Dizid
{
class CPlaybackRemote;
} // namespace Dizid

namespace qDizid
{
class CPlaybackRemoteEvent;
} // namespace qDizid

class CPlaybackWnd : public CPlayerFrame, public Dizid::CObserver
{
    Q_OBJECT

public:
    CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent = nullptr);
    ~CPlaybackWnd() override;

    void setObjectName(const QString& name);
    void SetId(unsigned int id);
    unsigned int GetId() const { return m_uWndId; }
    // Attaches a camera, or none with an empty handle.
    void SetStream(const Dizid::CHandle<Dizid::CStream>& stream);
    // Back to the empty state: no camera, no picture, buttons as at construction.
    void Reset();
    void SetScaleType(int scaleType);
    void SetViewWindowSize(int width, int height);

    // Observer call of the window's controller: emits SignalPlaybackRemoteEvent only.
    void Update() override;

    // The page's controls the window drives besides the shared state: the volume button, the
    // smart-search frame's Draw Area, Previous Event and Next Event buttons and sensitivity
    // slider, and the layout manager that shows a window alone.  A control not given is the one
    // the page state holds; without either the window leaves that part out (the sensitivity then
    // goes straight to the page state).  The selection and the volume button's state are the page
    // state's (CPlayBackWidgetPrivate::SetSelectWnd, SetVoiceEnable, SetVoiceState).
    struct tagPageControls
    {
        CVolumeButton* volume = nullptr;
        QToolButton* drawArea = nullptr;
        QWidget* prevEvent = nullptr;
        QWidget* nextEvent = nullptr;
        CSlider* sensitivity = nullptr;
        CInterfaceSplitManager* splitManager = nullptr;
    };
    void SetPageControls(const tagPageControls& controls);

    // The player's draw function: draws the window's rectangle overlay (user: the window's key).
    static void DrawCallback(int port, void* context, int user);
    void DrawRectWithOpenGL(void* context);

    // A drag the window takes: cameras ("Playback/Stream") from another widget of the program.
    static bool IsCameraDrag(const QObject* source, const QWidget* self, const QMimeData* data);

    // What the page and the tests read.
    QString Title() const;
    QString TimeText() const;
    QString SpeedLabelText() const;
    bool IsSpeedLabelShown() const;
    QToolButton* Button(const char* objectName) const;
    QAction* Action(const char* objectName) const;
    const PlaybackWndMath::tagArea& Area() const { return m_rcArea; }
    bool IsDrawArea() const { return m_bDrawArea; }
    bool IsAllArea() const { return m_bAllArea; }
    bool IsDigitalZoom() const { return m_bDigitalZoom; }
    const PlaybackWndMath::AnalysisScope& GetAnalysisScope() const;
    CPlaybackDownLoad* DownLoadDialog() const;
    CPlaybackEditTag* EditTagDialog() const;
    unsigned int StreamLSH() const { return m_uStreamLSH; }
    unsigned int GroupLSH() const { return m_uGroupLSH; }

    // Starts the controller's playback from the first file (a start the page queued); nothing when
    // the window lost its camera or plays already.
    void StartPlaybackNow();

    // The page's keys that stand for one window (Draw Area's look, Previous and Next Event, the
    // sound button, Add Tag) show this window's state; nothing unless it is the selected window.
    // The page state calls it whenever the selection moves here.
    void ShowStateOnPageKeys();
    // A stopped window whose camera the logged-in user may not play back does not offer Play, the
    // reason as its tip; the page asks again after a user switch.
    void OfferPlay();

public slots:
    void OnSelectedThis();
    // Play: back to normal speed when playing, else a start (synchronous windows 0-3 at once,
    // others through the page's start queue).
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnFastPlay();
    void OnSlowPlay();
    void OnSingleFrame();
    void OnDigitalZoom();
    void OnOpenTag();
    void OnOpenDynamic();
    void OnSnapshot();
    void OnRecord();
    void OnDownLoad();
    void OnOpenVoice();

    // Tags and smart search; the page connects its side tools to these on the selected window.
    void OnAddDefaultTag();
    void OnAddCustomTag();
    void OnEditTag();
    void OnDrawArea();
    void OnDrawFullScreen();
    void OnClearScreen();
    void OnCloseDynamic();
    void OnAnalysis();
    void OnDynamicPrevious();
    void OnDynamicNext();

    void OnAddTag(const QString& name);
    void OnReLoadTag();
    void OnDeleteTag(int index);
    void OnSearchTagFinished();
    void OnSearchAnalysisFinished();
    void OnSetDownState();
    void OnUpdateOSDTime();
    void OnRightMouseResponse(const QPoint& point);
    // The window's answer to one controller notification (UI thread).
    void OnPlaybackRemoteEvent(const qDizid::CPlaybackRemoteEvent& event);

signals:
    void SignalSelected(int id);
    void SignalPlay(int id);
    void SignalSearchSelected(int id);
    void SignalShowTagToolBar(int id);
    void SignalShowDynamicFrame(int id);
    void SignalEnableAddTag(bool enable);
    void SignalSetPlaybackTime(int id, time_t time);
    void SignalPlaybackRemoteEvent(qDizid::CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(qDizid::CPlaybackRemoteEvent& event);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void ShowEvent() override;
    void HideEvent() override;

private:
    // Construction.
    void CreateLabels();
    void CreateButtons();
    void CreateActions();
    QToolButton* MakeButton(const char* name, bool left, const char* icon, const QString& tip, bool enabled);
    QAction* MakeAction(const char* name, const char* icon, const QString& text);

    // The window's controller, or null (UI thread).
    Dizid::CPlaybackRemote* Remote() const;
    // The controller when it holds a camera.
    Dizid::CPlaybackRemote* RemoteWithCamera() const;
    // The same after selecting the window (what every control does first).
    Dizid::CPlaybackRemote* SelectedRemote();
    void ChangeSpeed(bool faster);
    bool IsPlaying() const;
    // The controller with its camera when the user holds permission on the camera; else null,
    // the refusal shown after the camera's name.
    Dizid::CPlaybackRemote* PermittedRemote(Dizid::Right::Code permission, const QString& refusal);
    bool AcceptCameraDrag(QDropEvent* event);
    bool IsSelectedWindow() const;
    bool IsSyncPlayback() const;
    QString CameraName() const;
    void Notice(const QString& text, bool withEventRow = false);
    void ShowError() const;
    void WriteOperationLog(Dizid::OpLog::Code type, const QString& text, time_t when,
                           unsigned int snapshotLSH = ~0u, unsigned int clipLSH = ~0u);

    // States and labels.
    void UpdateTitleName();
    // The title strip: the time stamp whole at the right, the title in the rest, shortened with
    // an ellipsis (and whole as tool tip) where a small window has no room for it.
    void ShowTitle(const QString& text);
    void PlaceTitleStrip();
    void ShowClock(const QString& text);
    void UnPauseState();
    void ShowSpeedText();
    void PlaceSpeedLabel();
    void SetPlayState();
    void SetStopState();
    // The stopped state's controls without its log row.
    void ApplyStoppedControls();
    void SetSmartKey(bool playing);
    // offered: the window's device keeps record tags.
    void SetTagKey(bool offered);
    void ReleaseCameraUse();
    void HandleRemoteState(const qDizid::CPlaybackRemoteEvent& event);
    void OnPlaybackStarted();
    void OnPaused();
    void ShowPausedKeys();
    // A new file or position: the playing state, with the look of the pause or the single steps the
    // seek kept.
    void OnNewPosition();
    void OnResumed();
    void OnFrameShown();
    void OnNormalSpeed();
    void EnablePair(QToolButton* button, QAction* action, bool enabled);
    void ShowPlayButton(bool play);
    void SetCaptureEnabled(bool enabled);
    void SetRecordLook(bool recording);
    void SetSoundLook(bool open);

    // Tags, smart search, zoom.
    void UpdateTagToolBar();
    void InsertTag(const QString& name);
    bool RefuseWhileDownloading();
    void ToggleSideTool(int state);
    void SetDrawAreaButtonStyle(bool highlighted);
    void SetZoomButtonStyle(bool highlighted);
    void RestoreDigitalZoom();
    void ClearArea();
    void TransRectAreaToAnalysisScope();
    void SyncOverlay();
    void StepSmartHit(bool next);
    // The smart-hit keys of the menu and, when selected, of the page: on while a hit lies that way
    // from the picture's time (shown) and the window plays.
    void ShowSmartHitKeys(long shown);
    void ShowSpansOnBar(int level, QList<CDateTimePair>& spans);
    bool FilterVideoAreaEvent(QEvent* event);
    // The window the draw function reaches by key (null: none any more); any thread.
    static void SetDrawTarget(int key, CPlaybackWnd* window);

    // Clips and sound.
    void OnClipSaved(const qDizid::CPlaybackRemoteEvent& event);
    void ReportDiskCode(int code);
    // Reports a failed free-space check; true when there is room.
    bool HasSpace(int code);

    std::unique_ptr<CPlaybackWndPrivate> m_pPrivate;
    CPlayBackWidgetPrivate* m_pWidgetPrivate = nullptr;
    QPointer<CPlaybackDownLoad> m_pDownLoadDlg;
    QPointer<CPlaybackEditTag> m_pEditTagDlg;
    QToolButton* m_pDownLoadBtn = nullptr;
    QToolButton* m_pCaptureBtn = nullptr;
    QToolButton* m_pRecordBtn = nullptr;
    QToolButton* m_pSoundBtn = nullptr;
    std::atomic<unsigned int> m_uWndId{0};
    QString m_strWndName;
    QString m_strTitle; // the whole title, as the strip would show it with room
    QString m_strGroupName;
    QString m_strCameraName;
    QString m_strStateText;
    QAction* m_pPlayAction = nullptr;
    QAction* m_pPauseAction = nullptr;
    QAction* m_pStopAction = nullptr;
    QAction* m_pSlowAction = nullptr;
    QAction* m_pFastAction = nullptr;
    QAction* m_pFrameAction = nullptr;
    QAction* m_pZoomAction = nullptr;
    QAction* m_pDownLoadAction = nullptr;
    QAction* m_pSnapshotAction = nullptr;
    QAction* m_pRecordAction = nullptr;
    QAction* m_pSoundAction = nullptr;
    CSmartMenu* m_pSmartMenu = nullptr;
    CTagMenu* m_pTagMenu = nullptr;
    QLabel* m_pTitlelabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    CSpeedLabel* m_pSpeedLabel = nullptr;
    std::atomic<unsigned int> m_uStreamLSH{~0u};
    std::atomic<unsigned int> m_uGroupLSH{~0u};
    PlaybackWndMath::tagArea m_rcArea;
    bool m_bDrawArea = false;
    bool m_bAllArea = false;
    bool m_bMousePressed = false;
    bool m_bMouseIn = false;
    bool m_bBarShown = false;
    QPointF m_ptPress;
    bool m_bDigitalZoom = false;
    QTimer* m_pOSDTimer = nullptr;
    bool m_bUserPause = false;
    unsigned int m_uClipDiskError = 0;
    bool m_bHasContent = false;
    CPlaybackCameraUse m_cameraUse;      // the camera counted as in use by this playback
    unsigned int m_uEventGroupLSH = ~0u; // the keys of the notification being handled
    unsigned int m_uEventStreamLSH = ~0u;
    int m_iScaleType = 0;
    const int m_nDrawKey;
};
