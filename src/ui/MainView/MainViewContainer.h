// The process-wide owner of the live view: the four live-view pages (view types MainView to MainView4),
// the 64 video windows (pool index 0-63), the one PTZ panel and the one camera state window.
// Shares the windows among the open pages, answers questions about a camera across all windows,
// stops a camera everywhere, keeps the tree's camera icons in step, swaps two windows, moves the
// keyboard selection, and saves and restores the live view (MainViewContainerState.cpp).
//
// Created once with the application (InstallLiveView) and kept to the end of the process: it
// never deletes its pages or windows.  UI thread only.
//
// Making 64 windows and four pages takes the UI thread for about a second, so the constructor makes
// only page 0; the state window, the PTZ panel, the windows and the other pages follow from the
// event loop, a few at a time (IsBuilt), once a page shown has painted its first picture.  The first
// page opened meanwhile takes each window as it is made.  What needs a window or page not made yet
// (another page opening, a larger layout, a restore, a window by number) has the rest made at once
// (FinishBuild).
#pragma once

#include "module/PreviewEx/PreviewWorkState.h"
#include "module/Public/Handle.h"
#include "ui/PreviewPlayWnd/PreviewWndContainer.h"
#include "ui/shell/startup/KeyboardLiveView.h"
#include "ui/shell/window/pages/MainViewAccess.h"

#include <QVector>

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QStandardItem;
class QTimer;
class CMainViewMulit;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CStreamStateWnd;

namespace Dizid
{
class CGroup;
class CStream;
} // namespace Dizid

class CMainViewContainer : public CMainViewAccess, public CPreviewWndContainer, public CKeyboardLiveView
{
public:
    static constexpr int s_pageCount = 4;
    static constexpr int s_windowCount = 64;

    // Takes the live-view tree model of the model registry (id 2) unless given one.
    explicit CMainViewContainer(CMainviewGroupModel* model = nullptr);
    // The program keeps its container to the end; a container that is deleted (tests) takes its
    // pages and windows with it.
    ~CMainViewContainer() override;
    CMainViewContainer(const CMainViewContainer&) = delete;
    CMainViewContainer& operator=(const CMainViewContainer&) = delete;

    // ---- making the windows and pages ----------------------------------------------------------
    // Every window and page is made.
    bool IsBuilt() const;
    // Makes now what the event loop has not made yet.
    void FinishBuild();
    int MadeWindows() const { return m_madeWindows; }

    // ---- pages -------------------------------------------------------------------------------
    CBaseFrame* OpenMainView(int type) override;
    void CloseMainView(int type) override;
    bool CanOpenMainView(int type, bool& cycling) override;
    CBaseFrame* GetMainView(int type) override;
    CMainViewMulit* Page(int index) const;
    int GetOpenedMainViewCount() const;
    int GetMaxPlayWndMainViewIndex() const;
    int GetMinPlayWndMainViewIndex() const;
    static int GetMainViewIndex(int type);
    static int GetMinPlayWndCount(int opened);
    static int GetMaxPlayWndCount(int opened);
    int GetMainViewIndexByPlayWndID(int poolIndex) const;

    // ---- windows and cameras ------------------------------------------------------------------
    CPreviewPlayWnd* Window(int poolIndex) const;
    int GetPlayWndIndex(const CPreviewPlayWnd* window) const;
    bool IsStreamPreview(const Dizid::CHandle<Dizid::CStream>& camera) const override;
    bool IsStreamRecord(const Dizid::CHandle<Dizid::CStream>& camera) const override;
    bool IsStreamCyclePreview(const Dizid::CHandle<Dizid::CStream>& camera) const;
    bool IsStreamNormalPreview(const Dizid::CHandle<Dizid::CStream>& camera) const;
    bool IsPlayWndInCyclePreview(int poolIndex) const override;
    bool IsCyclePreview() const;
    void StopStreamPreview(const Dizid::CHandle<Dizid::CStream>& camera, bool stopCycles);
    void StopStreamCyclePreview(const Dizid::CHandle<Dizid::CStream>& camera);
    void StopStreamNormalPreview(const Dizid::CHandle<Dizid::CStream>& camera);
    void StopStreamRecord(const Dizid::CHandle<Dizid::CStream>& camera) override;
    void UpdateStreamIcon(const Dizid::CHandle<Dizid::CStream>& camera) override;
    bool HasStreamItem(const Dizid::CHandle<Dizid::CStream>& camera) const override;
    QStandardItem* GetStreamItem(const Dizid::CHandle<Dizid::CStream>& camera) const;
    void SetStreamRecordState(int recording, unsigned int cameraId) override;
    void SetStreamStopPreviewState(unsigned int id);
    bool ExchangePreview(int a, int b) override;
    bool IsStateSaved() const override { return m_bSaved; }
    // Starts a group cycling inside one window and keeps its dwell time for the saved record.
    bool StartWindowCycle(CPreviewPlayWnd* window, Dizid::CHandle<Dizid::CGroup> group, int interval);
    int WindowCycleInterval(int poolIndex) const
    {
        return poolIndex >= 0 && poolIndex < s_windowCount ? m_singleCycleInterval[poolIndex] : 0;
    }

    // ---- fan-outs and panels -----------------------------------------------------------------
    void StopAllCycle() override;
    void StopAllWorking();
    // Every page's calendar takes the day.
    void SetCurrentDate(QDate date) override;
    // A window's instant-playback search ended: the page holding it draws and plays the day.
    // A number outside 0-63 (a re-search reports -1) names no window.
    void PlaybackSearchFinish(int poolIndex);
    void SetPlayWndScale(int scale);
    QPoint GetPTZPos(QWidget* page) const override;
    QWidget* GetShowPtzMainView() const override;
    // Where the state window shows for the page (it stays where the user left it on that page).
    QPoint GetStreamStatePos(QWidget* page);
    CPTZControlWnd* PtzPanel() const { return m_pPtz; }
    // Made by the build, or now when asked for before it.
    CStreamStateWnd* StateWindow() const;

    // ---- keyboard ------------------------------------------------------------------------------
    void SetPlayWndSelected(int pageIndex, int poolIndex);
    void SetPtzControl(int poolIndex, int command, int stop, int speed) override;
    int MoveSelectPlayWndToNext(int poolIndex, SelectWindowMoveDirection direction) override;

    // ---- memory, save and restore (MainViewContainerState.cpp) ---------------------------------
    void SetMemNotEnoughStopPlay() override;
    void RestartMemStoppedPreviews() override;
    void SaveState() override;
    void RestoreState() override;
    void SaveLayoutState();
    void SavePreviewState();
    bool CheckRestoreInfo() const;
    void RestoreLayoutState();
    void RestorePreviewState();
    void TellPreviewsNotResumed();
    void RestorePlayWndScaleType();
    void SavePreviewStateToLog() const;
    int PlayWndIDToPosIndex(int poolIndex) const;
    int PlayWndPosIndexToID(int positionId) const;
    // The layout string of the four pages, "p-t_" each.
    std::string LayoutString() const;

private:
    // What the live view played, by window position: the cameras previewed, the groups cycled.
    struct tagStoppedPreviews
    {
        std::list<Dizid::CPreviewWorkState::StreamWorkState> streams;
        std::list<Dizid::CPreviewWorkState::GroupWorkState> groups;
    };
    struct tagShownPreviews
    {
        std::vector<std::pair<Dizid::CHandle<Dizid::CStream>, int>> cameras; // camera, position
        std::list<Dizid::CPreviewWorkState::GroupWorkState> groups;
    };
    tagShownPreviews ShownPreviews() const;
    void StopLargestForMemory(CMainViewMulit& page, CPreviewPlayWnd& window, qint64 pixels);
    void StopAllForMemory();
    void StartPreviews(const tagStoppedPreviews& previews);

    // One step of the build: makes windows (then pages) until the step's time is used.
    void BuildStep();
    // Holds the build while a page shown has not painted yet, so that its first picture is not
    // kept waiting by windows made before it.
    void PageShownOrPainted(int eventType);
    void MakePtzPanel();
    void MakeNextWindow();
    void ForgetPage(int index);
    // The page, made now if the build has not come to it.
    CMainViewMulit* MadePage(int index) const;
    bool HasSavedLayout() const;

    template <typename Visit>
    void ForWindowsShowing(const Dizid::CHandle<Dizid::CStream>& camera, Visit visit) const;
    CMainViewMulit* PageHolding(int poolIndex) const;

    CMainviewGroupModel* m_pModel = nullptr;
    mutable std::array<CMainViewMulit*, s_pageCount> m_pages{}; // made on first use or by the build
    std::array<CPreviewPlayWnd*, s_windowCount> m_windows{};
    CPTZControlWnd* m_pPtz = nullptr;
    mutable CStreamStateWnd* m_pStateWnd = nullptr;
    CMainViewMulit* m_pPtzPage = nullptr;
    CMainViewMulit* m_pStatePage = nullptr;
    bool m_bSaved = false;
    std::array<int, s_windowCount> m_singleCycleInterval{};
    tagStoppedPreviews m_memStopped; // what the memory watchdog stopped, until started again
    int m_madeWindows = 0;
    // The page opened first while windows are still being made: it takes each one as it comes.
    CMainViewMulit* m_pGrowingPage = nullptr;
    int m_nScale = -1; // the display scale set before every window was made
    std::unique_ptr<QTimer> m_pBuildTimer;
    std::unique_ptr<QObject> m_pPaintWatch;
    bool m_bPagePainted = false;
};
