// One live-view page (view types MainView to MainView4): the live-view camera tree beside a play area
// where the windows the container lends to the page are laid out by the page's split manager,
// and a bottom bar with the calendar, the instant-playback time bar and the preview tool bar.
// Starts and stops camera and group previews and cycles (MainViewMulitPreview.cpp), maximises a
// window, enters and leaves full screen; shows the selected window's instant playback on the time
// bar and the record days of its camera on the calendar (MainViewMulitPlayback.cpp).
// The page never owns its windows; the container hands them over with SetAvaliablePlayWnd.
// UI thread only; the group cycle runs its own thread and reaches the page through the windows.
#pragma once

#include "module/Public/Handle.h"
#include "ui/PreviewPlayWnd/PreviewWndPage.h"
#include "ui/shell/window/pages/BaseFrame.h"

#include <QDate>
#include <QIcon>
#include <QModelIndex>
#include <QPointer>
#include <QVector>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QGridLayout;
class QStackedWidget;
class QTimer;
class QToolButton;
class QWidget;
class CCalendarLabel;
class CCheckRemoteFileExistThread;
class CCyclePreviewParams;
class CDisplayPicture;
class CDisplayPlayBackVideo;
class CInterfaceSplitManager;
class CLocationViewWidget;
class CMainViewContainer;
class CMainviewGroupModel;
class CMainviewGroupView;
class CMainviewStartButton;
class CPlayBackSearch;
class CPTZControlWnd;
class CSelectCutNum;
class CStreamStateWnd;
class CTagTimeSlider;
class CVolumeButton;

namespace Dizid
{
class CPreviewStreamCycle;
}

class CMainViewMulit : public CBaseFrame, public CPreviewWndPage
{
    Q_OBJECT
public:
    enum MuliMainViewState
    {
        StateNone = 0,
        StateLive = 1,
        StateInstantPlayback = 2,
        StateFileView = 3
    };

    explicit CMainViewMulit(QWidget* parent = nullptr);
    ~CMainViewMulit() override;

    // ---- binding by the container ----------------------------------------------------------
    void SetContainer(CMainViewContainer* container) { m_pContainer = container; }
    void SetIndex(int index);
    void SetGroupModel(CMainviewGroupModel* model);
    QFrame* GetPlayArea() const { return m_pFramePlayArea; }
    // Binds the shared PTZ panel (null: none); its 3D positioning closes the selected window's zoom.
    void SetPTZWnd(CPTZControlWnd* panel);
    void SetStreamStateWnd(CStreamStateWnd* window) { m_pStateWnd = window; }
    CMainViewMulit* OpenView();
    void CloseView();
    bool IsOpened() const { return m_bOpened; }
    void SetAvaliablePlayWnd(const QVector<CPreviewPlayWnd*>& windows);
    // A window made after the page opened joins it at the end (the container makes its windows
    // from the event loop).
    void AddPlayWnd(CPreviewPlayWnd* window);

    // ---- queries and commands ------------------------------------------------------------------
    int GetType() override { return m_iType; }
    int GetLayoutType() const { return m_typeSplite; }
    void SetLayoutType(int type) { LayoutPlayWnd(type); }
    void LayoutPlayWnd(int type);
    void GetPlayWnd(int first, int count, QVector<CPreviewPlayWnd*>& out) const;
    const QVector<CPreviewPlayWnd*>& PlayWnds() const { return m_playWnds; }
    int GetPlayWndCount() const { return static_cast<int>(m_playWnds.size()); }
    int GetShowPlayWndCount() const { return m_iShowPlayWndCount; }
    bool IsContainWindow(const CPreviewPlayWnd* window) const;
    int GetPlayWndDisplayIndex(int number) const;
    int GetPlayWndIndexByPtr(const CPreviewPlayWnd* window) const;
    CPreviewPlayWnd* GetNextPlayWnd(CPreviewPlayWnd* window, int direction) const;
    bool IsAnyWindowWorking() const;
    bool IsWindowWorking(const CPreviewPlayWnd* window) const;
    bool IsCyclePreview() const;
    QPoint GetPTZPos() const;
    void PopWndHided() { m_pPopAnchor = nullptr; }
    void ExitFullScreen();
    int GetBottomState() const { return m_eBottomState; }
    CInterfaceSplitManager& SplitManager() { return *m_pSplitManager; }

    // ---- previews and cycles (MainViewMulitPreview.cpp) ----------------------------------------
    // With autoLayout the page keeps its layout when that has a window for every camera of the
    // group (up to the page's windows), else takes the layout suited to the group.
    bool UiStartGroupPreview(Dizid::CHandle<Dizid::CGroup>& group, bool autoLayout);
    // The layout a group of that many cameras starts in on a page of that many windows now laid
    // out in current.
    static int LayoutForGroup(int current, int cameras, int windows);
    bool StartGroupPreview(Dizid::CHandle<Dizid::CGroup>& group);
    // Group previews still waiting to start in their windows.
    int PendingStarts() const { return static_cast<int>(m_pendingStarts.size()); }
    bool StartMultiStreamPreview(const std::vector<Dizid::CHandle<Dizid::CStream>>& cameras,
                                 unsigned int interval, bool forceCycle);
    bool StartGroupCyclePreview(Dizid::CHandle<Dizid::CGroup> group, unsigned int interval, bool multiWindow);
    // Returns once every window's stream has ended (closing, stopping all, a cycle that drives
    // the windows' engines itself).
    void StopAllPreview();
    // Returns at once, the streams ending on workers: for a group replacing what the page shows.
    void StopAllPreviewForSwitch();
    // The one window's preview, ending on a worker as StopAllPreviewForSwitch ends them.
    void StopWindowInBackground(CPreviewPlayWnd* window);
    void StopCyclePreview();
    void StopMultiCyclePreview();
    void StopGroupPreview(Dizid::CHandle<Dizid::CGroup>& group);
    void StopGroupCyclePreview(Dizid::CHandle<Dizid::CGroup>& group);
    bool IsGroupPreview(Dizid::CHandle<Dizid::CGroup>& group) const;
    bool IsGroupCyclePreview(Dizid::CHandle<Dizid::CGroup>& group) const;
    bool IsStreamMultiCyclePreview(const Dizid::CHandle<Dizid::CStream>& camera) const;
    bool IsWindowInCyclePreview(const QWidget* frame) const;
    void FindPreviewWndByStreamItem(std::vector<CPreviewPlayWnd*>& out,
                                    const Dizid::CHandle<Dizid::CStream>& camera) const;
    void SetAllEnableUpdatePreviewWindow(bool on);
    void GetMulitCycleInfo(unsigned int& interval, unsigned int& groupLsh,
                           std::vector<int>& windowNumbers) const;
    unsigned int GroupCycleInterval() const;

    // ---- instant-playback bar, calendar and record days (MainViewMulitPlayback.cpp) ---------------
    // Draws a search's record spans and tags on the time bar (callers reset it first).
    void SetPlayBackSlider(CPlayBackSearch* search);
    // A day chosen on the calendar: the bar shows it; a window in instant playback searches it.
    void SetCurrentDate(QDate date);
    // Selects the day on the calendar, then applies it.
    void SetCalenderDate(QDate date);
    // Searches the calendar's day for the selected window; "Search failed!" when it cannot start.
    bool SearchPlayBackFile();
    void SetTimeSlider(long time) override;
    // The search of a window of the page ended: the selected window's day is drawn and played.
    void SetPlaybackSearchFinishState(CPreviewPlayWnd* window);
    // Marks the record days of the shown month for the selected window's camera.
    void CheckRemoteFile();
    CCalendarLabel* CalendarLabel() const { return m_pDate; }
    CTagTimeSlider* TimeSlider() const { return m_pTimeSlider; }
    CVolumeButton* VolumeButton() const { return m_pVolumeBtn; }
    CPlayBackSearch* CurrentSearch() const;

    // ---- CPreviewWndPage -----------------------------------------------------------------------
    QWidget* PageWidget() override { return this; }
    void StopPlayWndPreview(CPreviewPlayWnd* window) override;
    void SetSelectedPlayWnd(CPreviewPlayWnd* window, bool force) override;
    CPreviewPlayWnd* GetSelectedPlayWnd() const override { return m_pSelected; }
    void UpdateBottomState() override;
    void ShowStreamState(const Dizid::CHandle<Dizid::CStream>& camera) override;
    void ShowSnapshotWnd(const QString& path) override;
    void FullScreenCtrl() override;
    bool IsFullScreen() const override { return m_bFullScreen; }
    bool IsFullPlayArea(const CPreviewPlayWnd* window) const override;
    bool IsMultiCyclePreview() const override;
    bool IsMainViewAndStreamConfigInSameFrame() const override;
    bool UiStartStreamPreview(Dizid::CHandle<Dizid::CStream>& camera, CPreviewPlayWnd* window) override;
    Dizid::CHandle<Dizid::CGroup> GetGroup(int groupRow) const override;
    Dizid::CHandle<Dizid::CStream> GetStream(int groupRow, int cameraRow) const override;

    // ---- tree menu actions (MainViewMulitActions.cpp) -------------------------------------------
    // Starts or stops voice talk with the camera (logged only when it started or stopped).
    void VoiceTalk(Dizid::CHandle<Dizid::CStream>& camera);
    void SetGroupMenuTalkState(bool talking, unsigned int uStreamLsh);

    // ---- page base -----------------------------------------------------------------------------
    bool IsClose() override;
    bool IsEnableSwitch() override { return !IsAnyWindowWorking(); }
    void OnClose() override;
    void StopWorking() override { StopAllPreview(); }

    // ---- parts, for the container and for tests --------------------------------------------------
    CMainviewGroupView* Tree() const { return m_pGroupTree; }
    CSelectCutNum* DivisionPopup() const { return m_pSelectCutNum; }
    CCyclePreviewParams* CyclePopup() const { return m_pCycleParams; }
    CMainviewStartButton* StartButton() const { return m_pBtnStartPreview; }
    QToolButton* ToolButton(const char* objectName) const;
    // The file browsers and their tool bar are made when first shown or asked for.
    CDisplayPicture* SnapshotBrowser() const;
    CDisplayPlayBackVideo* ClipBrowser() const;
    // The browser the file tool bar acts on: the snapshot browser when shown, else the clips'.
    CDisplayPicture* ShownBrowser() const;

public slots:
    // The display scale of the system options changed: every window takes the stored one.
    void OnDisplayScaleChanged();
    void OnGroupDoubleClicked(const QModelIndex& index);
    void OnStartPreviewBtnClicked();
    void OnGetDropSigFromGroup(int iGroup, int iStream, void* pPlayWnd);
    void OnDragGroupPreview(unsigned int uGroupLsh);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int start);
    void OnGroupRowsAdd(const QModelIndex& parent, int start, int end);
    void OnPlayBeStarted(unsigned int uStreamLsh);
    void OnPlayBeStopped(unsigned int uStreamLsh);
    void OnCycleBtnClicked();
    void OnCyclePreBtnClicked();
    void OnCycleNextBtnClicked();
    void OnCyclePreviewCtrlBtnClicked();
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int type);
    void OnDoubleClickedPlayWnd();
    void OnShrinkBtnClicked();
    void OnGroupSelectionChanged(const QModelIndex& current, const QModelIndex& previous);
    void OnSnapshotBtnClicked();
    void OnLocalRecordBtnClicked();
    void OnVolumeChanged(int value);
    void OnOpenVoice(bool open);
    void OnReceiveLocalRecord();
    void OnGroupMenuVoiceTalk(unsigned int uStreamLsh);
    void OnGroupMenuShowState(unsigned int uStreamLsh);
    void OnGroupMenuShowConfig(unsigned int uStreamLsh);
    void OnGroupMenuCheckTime(unsigned int uStreamLsh);
    void OnSaveBtnClicked();
    void OnOpen3DPos();
    void OnOpenEZoom();
    void OnRemoveBtnClicked();
    void OnSendEmailBtnClicked();
    void OnCalenderClick(const QDate& date);
    bool OnSearchPlayBackFile();
    void OnEnterTimeSliderArea();
    void OnLeaveTimeSliderArea();
    void OnTimeSliderClicked(time_t timeStart);
    void OnSlotDelTag(time_t time);
    void OnModifyTagName(const QString& name, time_t tmTime);
    void OnPlaybackSearchFinish(int iWindowID);
    void OnCheckRemoteFile();
    void OnResetCheckResoult();
    void OnCalcPageChanged(int iYear, int iMonth);
    void OnRemoteCheckFinish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A tag change on the device, run under the busy box; its result.
    bool TagCallOnWorker(const std::function<bool()>& call);
    void BuildForm();
    QWidget* BuildBottomBar();
    void MakeFileView();
    QWidget* BuildPicturePage();
    void BuildFileToolBar(class QGridLayout* bottom);
    void ShowBrowser(CDisplayPicture* browser, const QModelIndex& groupIndex);
    bool IsFileViewRow() const;
    QToolButton* AddToolButton(QGridLayout* bar, int column, const char* name, const QString& tip,
                               const QString& icon);
    void ConnectWindow(CPreviewPlayWnd* window, bool on);
    void TakeWindow(CPreviewPlayWnd* window);
    // What counts or lays out the page's windows first has the container make those still to come.
    void EnsureAllWindows();
    void SetBottomToolbarState(int state);
    void UpdateVolumeButton();
    void EnterFullScreen();
    void TogglePopup(QWidget* popup, QToolButton* opener, bool centred);
    Dizid::CHandle<Dizid::CGroup> CurrentTreeGroup() const;
    void StopWindowsShowing(const Dizid::CHandle<Dizid::CStream>& camera);
    void StopCyclesOfGroup(const Dizid::CHandle<Dizid::CGroup>& group);
    void ApplyGroupStart(bool started);
    void BuildPlaybackBar(QGridLayout* bottom);
    void ConnectPlaybackBar();
    void ConnectWindowSearch(CPreviewPlayWnd* window, bool on);
    void ShowPlaybackBar(bool enteredInstantPlayback);
    // A re-search of a window (tags added, renamed or deleted) ended.
    void OnTagSearchFinish(CPreviewPlayWnd* window);
    void StartRecordDayFinder();
    void StopRecordDayFinder();
    void ClearRecordDays();
    void CheckRecordDays(int year, int month);

    CMainViewContainer* m_pContainer = nullptr;
    bool m_bOpened = false;
    int m_iType = -1;
    int m_iShowPlayWndCount = 0;
    bool m_bFullScreen = false;
    bool m_bTreeHidden = false;
    CMainviewGroupView* m_pGroupTree = nullptr;
    CLocationViewWidget* m_pLocationViewWidget = nullptr;
    QPointer<CMainviewGroupModel> m_pModel;
    QVector<CPreviewPlayWnd*> m_playWnds;
    CPreviewPlayWnd* m_pSelected = nullptr;
    CSelectCutNum* m_pSelectCutNum = nullptr;
    CCyclePreviewParams* m_pCycleParams = nullptr;
    CPTZControlWnd* m_pPTZWnd = nullptr;
    std::unique_ptr<CInterfaceSplitManager> m_pSplitManager;
    int m_typeSplite = 0;
    QPointer<QWidget> m_pFullScreenParent;
    QWidget* m_pPopAnchor = nullptr;
    std::unique_ptr<Dizid::CPreviewStreamCycle> m_pGroupCycle;
    CStreamStateWnd* m_pStateWnd = nullptr;
    int m_eBottomState = StateNone;
    // Direct group previews waiting for their turn: one window starts per event-loop turn, so
    // the UI thread never stalls for a whole group.
    struct tagPendingStart
    {
        QPointer<CPreviewPlayWnd> window;
        Dizid::CHandle<Dizid::CStream> camera;
    };
    std::vector<tagPendingStart> m_pendingStarts;
    QTimer* m_pStartTimer = nullptr;
    void StartNextPending();
    void DropPendingStart(const CPreviewPlayWnd* window);
    unsigned int m_groupCycleInterval = 0;
    std::vector<Dizid::CHandle<Dizid::CStream>> m_groupCycleCameras;

    QFrame* m_pFrameGroup = nullptr;
    QToolButton* m_pBtnShrink = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QWidget* m_pPagePlayArea = nullptr;
    QFrame* m_pFramePlayArea = nullptr;
    QFrame* m_pFramePlayState = nullptr;
    QFrame* m_pFrameBottom = nullptr;
    QFrame* m_pFramePreViewCtrl = nullptr;
    QWidget* m_pPagePicture = nullptr;
    CDisplayPicture* m_pDisplayPic = nullptr;
    CDisplayPlayBackVideo* m_pDisplayVideo = nullptr;
    QFrame* m_pFrameSnapshot = nullptr;
    QToolButton* m_pBtnSave = nullptr;
    QToolButton* m_pBtnRemove = nullptr;
    QToolButton* m_pBtnSendEmail = nullptr;
    QToolButton* m_pBtnFullScreen = nullptr;
    QToolButton* m_pBtnCutMore = nullptr;
    CMainviewStartButton* m_pBtnStartPreview = nullptr;
    QToolButton* m_pBtnSnapshot = nullptr;
    QToolButton* m_pBtnLocalRecord = nullptr;
    QToolButton* m_pBtnCyclePre = nullptr;
    QToolButton* m_pBtnCycleNext = nullptr;
    QToolButton* m_pBtnCycle = nullptr;
    QToolButton* m_pBtnCyclePreviewCtrl = nullptr;
    CVolumeButton* m_pVolumeBtn = nullptr;
    QIcon m_volumeOpenedIcon; // read on first use
    QIcon m_volumeClosedIcon;
    CCalendarLabel* m_pDate = nullptr;
    CTagTimeSlider* m_pTimeSlider = nullptr;
    // The selected window's own search, drawn on the time bar (owned by its window).
    QPointer<CPlayBackSearch> m_pCurSearch;
    std::unique_ptr<CCheckRemoteFileExistThread> m_pCheckThread;
    // The camera whose record days were asked for last: a late answer for another is dropped.
    Dizid::CHandle<Dizid::CStream> m_hCheckedCamera;
};
