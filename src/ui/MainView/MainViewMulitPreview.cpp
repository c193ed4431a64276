// Starting and stopping camera and group previews and cycles on a live-view page.
#include "ui/MainView/MainViewMulit.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/PreviewStreamCycle.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using Dizid::CGroup;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{
std::vector<CHandle<CStream>> CamerasOf(const CHandle<CGroup>& group)
{
    std::vector<CHandle<CStream>> cameras;
    try
    {
        if (!group.Empty())
            group->GetAllStreams(cameras);
    }
    catch (const Dizid::CHandleException&)
    {
        cameras.clear();
    }
    return cameras;
}

bool IsDeviceOnline(const CHandle<CStream>& camera)
{
    try
    {
        CHandle<CStream> asked = camera;
        const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(asked);
        return !device.Empty() && device->IsOnline();
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

int HandleNumber(void* handle)
{
    return static_cast<int>(reinterpret_cast<quintptr>(handle));
}
} // namespace

// ---- tree lookups ----------------------------------------------------------------------------------

CHandle<CGroup> CMainViewMulit::GetGroup(int groupRow) const
{
    if (m_pModel == nullptr || groupRow < 0)
        return {};
    return m_pModel->GetGroup(groupRow);
}

CHandle<CStream> CMainViewMulit::GetStream(int groupRow, int cameraRow) const
{
    if (m_pModel == nullptr)
        return {};
    return m_pModel->GetStream(groupRow, cameraRow);
}

CHandle<CGroup> CMainViewMulit::CurrentTreeGroup() const
{
    const QModelIndex current = m_pGroupTree->currentIndex();
    if (!current.isValid())
        return {};
    return GetGroup(current.parent().isValid() ? current.parent().row() : current.row());
}

// ---- one camera ------------------------------------------------------------------------------------

bool CMainViewMulit::UiStartStreamPreview(CHandle<CStream>& camera, CPreviewPlayWnd* window)
{
    if (window == nullptr || camera.Empty() || !g_VerifyPrivilege_StreamPreview(camera, this))
        return false;
    const int number = m_pContainer ? m_pContainer->GetPlayWndIndex(window) : -1;
    if (number < 0)
        return false;
    DropPendingStart(window);
    m_pContainer->StopStreamNormalPreview(camera);
    bool started = false;
    if (m_pContainer->IsPlayWndInCyclePreview(number))
    {
        // The cycle that owns the window shows the camera there until its next step.
        started = m_pGroupCycle->IsCycling()
                      ? m_pGroupCycle->TemporaryPreview(camera, window->GetPreviewWindowHandle())
                      : window->TemporaryCyclePreview(camera);
    }
    else if (IsDeviceOnline(camera))
    {
        started = window->StartPreview(camera);
    }
    else
    {
        // The log-in may wait for the device's time-out: the window says what it waits for
        // instead of a busy box over the whole program.
        started = window->StartPreviewInBackground(camera);
    }
    DIZID_LOG_INF("[qb][UiStartStreamPreview]CPreviewPlayWnd [%d] WindowHandle [%d] ", number,
                  HandleNumber(window->GetPreviewWindowHandle()));
    return started;
}

void CMainViewMulit::OnGroupDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (!index.parent().isValid())
    {
        StopAllPreviewForSwitch();
        CHandle<CGroup> group = GetGroup(index.row());
        ApplyGroupStart(UiStartGroupPreview(group, true));
        return;
    }
    CHandle<CStream> camera = GetStream(index.parent().row(), index.row());
    if (camera.Empty() || m_pSelected == nullptr)
        return;
    if (m_pContainer->IsStreamNormalPreview(camera) && m_pSelected->GetPreviewStream() == camera &&
        !m_pContainer->IsPlayWndInCyclePreview(m_pSelected->GetWndNOInMaiview()))
    {
        m_pSelected->StopPreview();
        return;
    }
    UiStartStreamPreview(camera, m_pSelected);
}

void CMainViewMulit::ApplyGroupStart(bool started)
{
    if (started)
        m_pBtnStartPreview->SetState(CMainviewStartButton::StateStopAll);
    UpdateBottomState();
}

void CMainViewMulit::OnStartPreviewBtnClicked()
{
    if (m_pBtnStartPreview->GetState() == CMainviewStartButton::StateStopAll)
    {
        StopAllPreviewForSwitch(); // the streams end on workers
        return;
    }
    CHandle<CGroup> group = CurrentTreeGroup();
    if (group.Empty())
        return;
    ApplyGroupStart(UiStartGroupPreview(group, true));
}

void CMainViewMulit::OnGetDropSigFromGroup(int iGroup, int iStream, void* pPlayWnd)
{
    auto* target = static_cast<QObject*>(pPlayWnd);
    auto* window = qobject_cast<CPreviewPlayWnd*>(target);
    if (window == nullptr || window->metaObject() != &CPreviewPlayWnd::staticMetaObject)
        return;
    CHandle<CStream> camera = GetStream(iGroup, iStream);
    if (camera.Empty())
        return;
    UiStartStreamPreview(camera, window);
    UpdateBottomState();
}

void CMainViewMulit::OnDragGroupPreview(unsigned int uGroupLsh)
{
    StopAllPreviewForSwitch();
    CHandle<CGroup> group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(uGroupLsh);
    ApplyGroupStart(UiStartGroupPreview(group, true));
}

// ---- groups ------------------------------------------------------------------------------------------

bool CMainViewMulit::UiStartGroupPreview(CHandle<CGroup>& group, bool autoLayout)
{
    if (group.Empty() || !g_VerifyPrivilege_GroupPreview(group, this))
        return false;
    if (IsGroupCyclePreview(group))
    {
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("This operation will stop current group cycle, do you want continue?"),
                this) != 1)
            return false;
        StopGroupCyclePreview(group);
    }
    if (IsGroupPreview(group))
        StopGroupPreview(group);
    EnsureAllWindows(); // the layout suits the page's windows
    if (autoLayout)
    {
        const int cameras = static_cast<int>(CamerasOf(group).size());
        if (cameras == 0)
            return false;
        LayoutPlayWnd(LayoutForGroup(m_typeSplite, cameras, GetPlayWndCount()));
    }
    return StartGroupPreview(group);
}

int CMainViewMulit::LayoutForGroup(int current, int cameras, int windows)
{
    const int wanted = std::min(cameras, windows);
    // The operator's layout stays while it has a window for every camera the group can show.
    if (current != 0 && CInterfaceSplitManager::GetWndCountByType(current) >= wanted)
        return current;
    return CInterfaceSplitManager::GetSuitableLayoutType(wanted, windows);
}

bool CMainViewMulit::StartGroupPreview(CHandle<CGroup>& group)
{
    if (group.Empty())
        return false;
    const int shown = std::min(CInterfaceSplitManager::GetWndCountByType(m_typeSplite), GetPlayWndCount());
    for (int i = 0; i < shown; ++i)
        DIZID_LOG_INF("[qb][StartGroupPreview]CPreviewPlayWnd [%d] WindowHandle [%d] ",
                      m_playWnds[i]->GetWndNOInMaiview(),
                      HandleNumber(m_playWnds[i]->GetPreviewWindowHandle()));
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    if (cameras.empty())
        return false;
    return StartMultiStreamPreview(cameras, m_pCycleParams->GetCycleTime(), false);
}

bool CMainViewMulit::StartMultiStreamPreview(const std::vector<CHandle<CStream>>& cameras,
                                             unsigned int interval, bool forceCycle)
{
    EnsureAllWindows();
    const int shown = std::min(CInterfaceSplitManager::GetWndCountByType(m_typeSplite), GetPlayWndCount());
    if (!forceCycle && shown >= static_cast<int>(cameras.size()))
    {
        // Each window starts its camera itself (log-in, right and operation log included), one
        // window per event-loop turn; the stream set-ups run on workers side by side.
        m_pendingStarts.clear();
        for (size_t i = 0; i < cameras.size(); ++i)
            m_pendingStarts.push_back({m_playWnds[static_cast<int>(i)], cameras[i]});
        std::reverse(m_pendingStarts.begin(), m_pendingStarts.end());
        StartNextPending();
        return true;
    }
    // The cycle drives the engines on this thread: the stops a switch left on workers end first.
    CPreviewPlayWnd::WaitForEngineWork(m_playWnds, this);
    std::vector<void*> windows;
    std::vector<Dizid::CCyclePreview*> previews;
    for (int i = 0; i < shown; ++i)
    {
        windows.push_back(m_playWnds[i]->GetPreviewWindowHandle());
        previews.push_back(m_playWnds[i]->PreviewEngine());
    }
    if (!m_pGroupCycle->SetParams(windows, previews, cameras, interval) || !m_pGroupCycle->StartCycle())
        return false;
    m_groupCycleInterval = interval;
    m_groupCycleCameras = cameras;
    return true;
}

void CMainViewMulit::StartNextPending()
{
    if (m_pendingStarts.empty())
        return;
    tagPendingStart next = m_pendingStarts.back();
    m_pendingStarts.pop_back();
    if (next.window && IsContainWindow(next.window))
        next.window->StartPreviewInBackground(next.camera);
    if (m_pendingStarts.empty())
        return;
    if (m_pStartTimer == nullptr)
    {
        m_pStartTimer = new QTimer(this);
        m_pStartTimer->setSingleShot(true);
        m_pStartTimer->setInterval(0);
        connect(m_pStartTimer, &QTimer::timeout, this, &CMainViewMulit::StartNextPending);
    }
    m_pStartTimer->start();
}

void CMainViewMulit::DropPendingStart(const CPreviewPlayWnd* window)
{
    m_pendingStarts.erase(std::remove_if(m_pendingStarts.begin(), m_pendingStarts.end(),
                                         [window](const tagPendingStart& pending)
                                         { return pending.window == window; }),
                          m_pendingStarts.end());
}

bool CMainViewMulit::StartGroupCyclePreview(CHandle<CGroup> group, unsigned int interval, bool multiWindow)
{
    if (!g_VerifyPrivilege_GroupPreview(group, this))
        return false;
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    if (cameras.empty())
        return false;
    if (!multiWindow)
        return m_pSelected && m_pContainer &&
               m_pContainer->StartWindowCycle(m_pSelected, group, static_cast<int>(interval));
    return StartMultiStreamPreview(cameras, interval, true);
}

// ---- stopping ----------------------------------------------------------------------------------------

void CMainViewMulit::StopAllPreview()
{
    StopAllPreviewForSwitch();
    CPreviewPlayWnd::WaitForEngineWork(m_playWnds, nullptr);
}

void CMainViewMulit::StopAllPreviewForSwitch()
{
    m_pendingStarts.clear();
    StopCyclePreview();
    // Side by side on workers, each window's stream end waiting on its device; starts made now
    // queue behind their window's stop.
    CPreviewPlayWnd::StopPreviewsInBackground(m_playWnds);
    UpdateBottomState();
}

void CMainViewMulit::StopWindowInBackground(CPreviewPlayWnd* window)
{
    DropPendingStart(window);
    CPreviewPlayWnd::StopPreviewsInBackground({window});
    UpdateBottomState();
}

void CMainViewMulit::StopMultiCyclePreview()
{
    if (!m_pGroupCycle->IsCycling())
        return;
    CPreviewPlayWnd::StopCycleInBackground(m_pGroupCycle, m_playWnds);
    m_groupCycleCameras.clear();
    SetAllEnableUpdatePreviewWindow(true);
}

void CMainViewMulit::StopCyclePreview()
{
    StopMultiCyclePreview();
    for (CPreviewPlayWnd* window : m_playWnds)
        window->StopCyclePreview();
}

void CMainViewMulit::StopPlayWndPreview(CPreviewPlayWnd* window)
{
    if (window == nullptr)
        return;
    DropPendingStart(window);
    if (window->IsSingalCyclePreview())
        window->StopCyclePreview();
    else
        window->StopPreview();
}

void CMainViewMulit::StopGroupPreview(CHandle<CGroup>& group)
{
    for (const CHandle<CStream>& camera : CamerasOf(group))
    {
        if (m_pContainer->IsStreamPreview(camera))
            m_pContainer->StopStreamPreview(camera, false);
    }
}

void CMainViewMulit::StopGroupCyclePreview(CHandle<CGroup>& group)
{
    StopCyclesOfGroup(group);
}

void CMainViewMulit::StopCyclesOfGroup(const CHandle<CGroup>& group)
{
    for (const CHandle<CStream>& camera : CamerasOf(group))
        m_pContainer->StopStreamCyclePreview(camera);
}

bool CMainViewMulit::IsGroupPreview(CHandle<CGroup>& group) const
{
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    return std::any_of(cameras.begin(), cameras.end(),
                       [this](const CHandle<CStream>& camera)
                       { return m_pContainer->IsStreamPreview(camera); });
}

bool CMainViewMulit::IsGroupCyclePreview(CHandle<CGroup>& group) const
{
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    return std::any_of(cameras.begin(), cameras.end(),
                       [this](const CHandle<CStream>& camera)
                       { return m_pContainer->IsStreamCyclePreview(camera); });
}

bool CMainViewMulit::IsStreamMultiCyclePreview(const CHandle<CStream>& camera) const
{
    return m_pGroupCycle->IsCycling() && !camera.Empty() && m_pGroupCycle->IsStreamInCycle(camera);
}

bool CMainViewMulit::IsWindowInCyclePreview(const QWidget* frame) const
{
    auto* window = qobject_cast<const CPreviewPlayWnd*>(frame);
    if (window == nullptr)
        return false;
    return window->IsSingalCyclePreview() || (IsContainWindow(window) && m_pGroupCycle->IsCycling());
}

void CMainViewMulit::FindPreviewWndByStreamItem(std::vector<CPreviewPlayWnd*>& out,
                                                const CHandle<CStream>& camera) const
{
    out.clear();
    for (CPreviewPlayWnd* window : m_playWnds)
    {
        if (!camera.Empty() && window->GetPreviewStream() == camera)
            out.push_back(window);
    }
}

void CMainViewMulit::SetAllEnableUpdatePreviewWindow(bool on)
{
    for (CPreviewPlayWnd* window : m_playWnds)
        window->SetPreviewWindowUpdateEnabled(on);
}

void CMainViewMulit::GetMulitCycleInfo(unsigned int& interval, unsigned int& groupLsh,
                                       std::vector<int>& windowNumbers) const
{
    groupLsh = ~0u;
    windowNumbers.clear();
    if (!m_pGroupCycle->IsCycling() || m_iShowPlayWndCount <= 0)
        return;
    const std::vector<CHandle<CStream>> cameras = m_pGroupCycle->GetAllStreams();
    if (cameras.empty())
        return;
    try
    {
        groupLsh = cameras.front()->GetHostGroupData().LSH;
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    interval = m_groupCycleInterval;
    for (int i = 0; i < std::min(m_iShowPlayWndCount, GetPlayWndCount()); ++i)
        windowNumbers.push_back(m_playWnds[i]->GetWndNOInMaiview());
}

unsigned int CMainViewMulit::GroupCycleInterval() const
{
    return m_groupCycleInterval;
}

// ---- tree changes and window reports ----------------------------------------------------------------------

void CMainViewMulit::StopWindowsShowing(const CHandle<CStream>& camera)
{
    std::vector<CPreviewPlayWnd*> windows;
    FindPreviewWndByStreamItem(windows, camera);
    for (CPreviewPlayWnd* window : windows)
        StopPlayWndPreview(window);
}

void CMainViewMulit::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int start)
{
    if (m_pModel == nullptr || m_pContainer == nullptr)
        return;
    if (parent.isValid())
    {
        StopCyclesOfGroup(GetGroup(parent.row()));
        StopWindowsShowing(GetStream(parent.row(), start));
    }
    else
    {
        StopCyclesOfGroup(GetGroup(start));
        const int cameras = m_pModel->rowCount(m_pModel->index(start, 0)) - 2;
        for (int row = 0; row < cameras; ++row)
            StopWindowsShowing(GetStream(start, row));
    }
    if (m_pModel->rowCount() > 0)
        m_pGroupTree->setCurrentIndex(m_pModel->index(0, 0));
}

void CMainViewMulit::OnGroupRowsAdd(const QModelIndex& parent, int, int)
{
    if (m_pModel == nullptr || m_pContainer == nullptr)
        return;
    if (parent.isValid())
    {
        StopCyclesOfGroup(GetGroup(parent.row()));
        return;
    }
    if (m_pModel->rowCount() == 1)
        m_pGroupTree->setCurrentIndex(m_pModel->index(0, 0));
}

void CMainViewMulit::OnPlayBeStarted(unsigned int) {}

void CMainViewMulit::OnPlayBeStopped(unsigned int uStreamLsh)
{
    CHandle<CGroup> group;
    CHandle<CStream> camera;
    if (!Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, uStreamLsh))
        return;
    if (!IsAnyWindowWorking())
        m_pBtnStartPreview->SetState(CMainviewStartButton::StateStart);
    if (m_pContainer && !m_pContainer->IsStreamPreview(camera))
        m_pContainer->SetStreamStopPreviewState(uStreamLsh);
}

// ---- cycle buttons
// -----------------------------------------------------------------------------------------

void CMainViewMulit::OnCycleBtnClicked()
{
    if (m_pSelected && m_pSelected->IsSingalCyclePreview())
    {
        m_pSelected->StopCyclePreview();
        UpdateBottomState();
        return;
    }
    if (m_pGroupCycle->IsCycling())
    {
        StopMultiCyclePreview();
        UpdateBottomState();
        return;
    }
    CHandle<CGroup> group = CurrentTreeGroup();
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    if (cameras.empty())
    {
        // The cycle runs over the tree's chosen group: say so instead of doing nothing.
        CToolTip::showText(m_pBtnCycle->mapToGlobal(QPoint(0, 0)),
                           group.Empty() ? tr("Choose a group in the tree to cycle its cameras.")
                                         : tr("This group has no cameras to cycle."),
                           m_pBtnCycle);
        return;
    }
    if (IsGroupCyclePreview(group))
    {
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("This group is cycle preivewing. Are you sure to stop?"), this) != 1)
            return;
        StopGroupCyclePreview(group);
    }
    if (m_pCycleParams->IsMultiWindowCycle())
    {
        if (IsAnyWindowWorking())
            StopAllPreviewForSwitch();
        if (static_cast<int>(cameras.size()) > m_iShowPlayWndCount)
            StartGroupCyclePreview(group, m_pCycleParams->GetCycleTime(), true);
        else
            UiStartGroupPreview(group, true);
    }
    else if (m_pSelected && cameras.size() >= 2)
    {
        m_pContainer->StartWindowCycle(m_pSelected, group, static_cast<int>(m_pCycleParams->GetCycleTime()));
    }
    else if (m_pSelected)
    {
        CHandle<CStream> camera = cameras.front();
        UiStartStreamPreview(camera, m_pSelected);
    }
    UpdateBottomState();
}

void CMainViewMulit::OnCyclePreBtnClicked()
{
    if (m_pSelected == nullptr)
        return;
    if (m_pGroupCycle->IsCycling())
        m_pGroupCycle->PrevCycle();
    else
        m_pSelected->PrevCycle();
}

void CMainViewMulit::OnCycleNextBtnClicked()
{
    if (m_pSelected == nullptr)
        return;
    if (m_pGroupCycle->IsCycling())
        m_pGroupCycle->NextCycle();
    else
        m_pSelected->NextCycle();
}

void CMainViewMulit::OnCyclePreviewCtrlBtnClicked()
{
    if (m_pPopAnchor != m_pBtnCyclePreviewCtrl)
    {
        if (m_pSelected && m_pSelected->IsSingalCyclePreview())
        {
            m_pCycleParams->SetCycleType(false);
            m_pCycleParams->SetCycleTime(static_cast<unsigned int>(
                m_pContainer->WindowCycleInterval(m_pSelected->GetWndNOInMaiview())));
            m_pCycleParams->SetEnableConfig(false);
        }
        else if (m_pGroupCycle->IsCycling())
        {
            m_pCycleParams->SetCycleType(true);
            m_pCycleParams->SetCycleTime(m_groupCycleInterval);
            m_pCycleParams->SetEnableConfig(false);
        }
        else
        {
            m_pCycleParams->SetEnableConfig(true);
        }
    }
    TogglePopup(m_pCycleParams, m_pBtnCyclePreviewCtrl, true);
}
