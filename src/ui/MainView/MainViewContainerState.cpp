// Save and restore of the live view through the core's preview work state, and the description
// of what runs written to the log before an emergency stop.
#include "ui/MainView/MainViewContainer.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/video/VideoSurface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>
#include <QStringList>

#include <mutex>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
Dizid::CPreviewWorkState& WorkState()
{
    return Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->m_previewWorkState;
}

struct LayoutPart
{
    int page = -1;
    int type = 0;
};

// The layout string's four "page-type" parts; false unless there are exactly four.
bool SplitLayout(const std::string& text, std::vector<QStringList>& parts)
{
    parts.clear();
    const QStringList pages = QString::fromLatin1(text.c_str()).split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (pages.size() != 4)
        return false;
    for (const QString& page : pages)
        parts.push_back(page.split(QLatin1Char('-'), Qt::SkipEmptyParts));
    return true;
}

Dizid::tagWorkCamera WorkCamera(CHandle<CStream> camera)
{
    Dizid::tagWorkCamera entry;
    entry.StreamLSH = camera->GetLSH();
    entry.GroupLSH = camera->GetHostGroupData().LSH;
    const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(camera);
    entry.DeviceLSH = device.Empty() ? 0 : device->GetLSH();
    return entry;
}

std::string CameraName(const CHandle<CStream>& camera)
{
    try
    {
        return camera.Empty() ? std::string() : camera->GetData().Name;
    }
    catch (const Dizid::CHandleException&)
    {
        return std::string();
    }
}
} // namespace

int CMainViewContainer::PlayWndIDToPosIndex(int poolIndex) const
{
    const int page = GetMainViewIndexByPlayWndID(poolIndex);
    if (page < 0)
        return -1;
    const int display = Page(page)->GetPlayWndDisplayIndex(poolIndex);
    return display < 0 ? -1 : page * 1000 + display;
}

int CMainViewContainer::PlayWndPosIndexToID(int positionId) const
{
    if (positionId < 0 || positionId > 3999)
        return -1;
    const CMainViewMulit* page = m_pages[positionId / 1000];
    const int display = positionId % 1000;
    if (page == nullptr || display >= page->GetPlayWndCount())
        return -1;
    return page->PlayWnds()[display]->GetWndNOInMaiview();
}

std::string CMainViewContainer::LayoutString() const
{
    std::string text;
    for (int i = 0; i < s_pageCount; ++i)
        text +=
            QStringLiteral("%1-%2_").arg(i).arg(m_pages[i] ? m_pages[i]->GetLayoutType() : 0).toStdString();
    return text;
}

void CMainViewContainer::SaveState()
{
    m_bSaved = true;
    SaveLayoutState();
    SavePreviewState();
}

void CMainViewContainer::SaveLayoutState()
{
    WorkState().SetParam(LayoutString());
}

void CMainViewContainer::SavePreviewState()
{
    Dizid::CPreviewWorkState& work = WorkState();
    work.DelPreviewWorkState();
    const tagShownPreviews shown = ShownPreviews();
    for (const auto& entry : shown.groups)
    {
        work.AddGroupCycling(entry.GroupLSH, entry.Params);
        qDebug() << "==qb== CMainViewContainer::SavePreviewState AddGroupCycling Group : " << entry.GroupLSH
                 << entry.Params;
    }
    for (const auto& entry : shown.cameras)
    {
        try
        {
            work.AddStreamPreview(WorkCamera(entry.first), entry.second);
            qDebug() << "==qb== CMainViewContainer::SavePreviewState AddStreamPreview Stream : "
                     << entry.first->GetLSH() << entry.second;
        }
        catch (const Dizid::CHandleException&)
        {
            // deleted meanwhile: not recorded
        }
    }
}

// The pages' windows in page order: each page's multi-window cycle, or its windows that cycle a
// group alone or preview a camera.
CMainViewContainer::tagShownPreviews CMainViewContainer::ShownPreviews() const
{
    tagShownPreviews shown;
    for (int p = 0; p < s_pageCount; ++p)
    {
        CMainViewMulit* page = m_pages[p];
        if (page == nullptr || !page->IsOpened() || page->GetPlayWndCount() == 0)
            continue;
        if (page->IsMultiCyclePreview())
        {
            unsigned int interval = 0;
            unsigned int group = ~0u;
            std::vector<int> numbers;
            page->GetMulitCycleInfo(interval, group, numbers);
            std::vector<int> values{static_cast<int>(interval)};
            for (int number : numbers)
                values.push_back(PlayWndIDToPosIndex(number));
            if (group != ~0u && !numbers.empty())
                shown.groups.push_back({group, values});
            continue;
        }
        if (!page->IsAnyWindowWorking())
            continue;
        for (CPreviewPlayWnd* window : page->PlayWnds())
        {
            const int position = PlayWndIDToPosIndex(window->GetWndNOInMaiview());
            if (window->IsSingalCyclePreview())
            {
                const int group = window->GetCycleGroupLsh();
                if (group != -1)
                    shown.groups.push_back(
                        {static_cast<unsigned int>(group),
                         {static_cast<int>(m_singleCycleInterval[window->GetWndNOInMaiview()]), position}});
            }
            else if (window->IsPreviewing())
                shown.cameras.emplace_back(window->GetPreviewStream(), position);
        }
    }
    return shown;
}

void CMainViewContainer::RestoreState()
{
    // The display scale applies whatever the record holds.
    RestorePlayWndScaleType();
    // The record names windows by page and place: they must all be there to be found.
    if (!HasSavedLayout())
        return;
    FinishBuild();
    if (!CheckRestoreInfo())
        return;
    RestoreLayoutState();
    Dizid::tagSystemParamData settings;
    const bool resume = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings) &&
                        settings.IsResumePreview;
    if (resume)
        RestorePreviewState();
    else
        TellPreviewsNotResumed();
    WorkState().DelPreviewWorkState();
}

void CMainViewContainer::RestorePlayWndScaleType()
{
    Dizid::tagSystemParamData settings;
    if (Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        SetPlayWndScale(static_cast<int>(settings.DisplayScale));
}

bool CMainViewContainer::HasSavedLayout() const
{
    std::lock_guard<DOD_Mutex> lock(WorkState().m_mutex);
    return !WorkState().m_strParam.empty();
}

bool CMainViewContainer::CheckRestoreInfo() const
{
    Dizid::CPreviewWorkState& work = WorkState();
    std::string param;
    std::list<Dizid::CPreviewWorkState::GroupWorkState> groups;
    {
        std::lock_guard<DOD_Mutex> lock(work.m_mutex);
        param = work.m_strParam;
        groups = work.m_lstGroupCycling;
    }
    std::vector<QStringList> parts;
    if (!SplitLayout(param, parts))
        return false;
    for (const QStringList& part : parts)
    {
        if (part.size() != 2)
            return false;
        const int page = part[0].toInt();
        const int type = part[1].toInt();
        if (page < 0 || page >= s_pageCount || Page(page)->IsOpened() != (type != 0))
            return false;
    }
    std::array<bool, s_pageCount> pageMarked{};
    std::array<bool, s_windowCount> windowMarked{};
    for (const auto& group : groups)
    {
        if (group.Params.size() < 2)
            continue;
        const int window = PlayWndPosIndexToID(group.Params[1]);
        const int page = GetMainViewIndexByPlayWndID(window);
        if (page < 0)
            continue;
        if (pageMarked[page])
            return false;
        if (group.Params.size() >= 3)
        {
            pageMarked[page] = true;
        }
        else
        {
            if (windowMarked[window])
                return false;
            windowMarked[window] = true;
        }
    }
    return true;
}

void CMainViewContainer::RestoreLayoutState()
{
    std::string param;
    {
        std::lock_guard<DOD_Mutex> lock(WorkState().m_mutex);
        param = WorkState().m_strParam;
    }
    std::vector<QStringList> parts;
    if (!SplitLayout(param, parts))
        return;
    for (const QStringList& part : parts)
    {
        if (part.size() != 2)
            continue;
        const int page = part[0].toInt();
        if (page >= 0 && page < s_pageCount && Page(page)->IsOpened())
            Page(page)->SetLayoutType(part[1].toInt());
    }
}

// The layout came back without its pictures: the operator is told why, not left with empty windows.
void CMainViewContainer::TellPreviewsNotResumed()
{
    size_t saved = 0;
    {
        std::lock_guard<DOD_Mutex> lock(WorkState().m_mutex);
        saved = WorkState().m_lstStreamPreview.size() + WorkState().m_lstGroupCycling.size();
    }
    if (saved == 0)
        return;
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CMainViewContainer",
                                        "The live view of the last session was not started again (%n "
                                        "camera(s) or cycle(s)): \"Resume Preview\" is off in the system "
                                        "options.",
                                        nullptr, static_cast<int>(saved)),
            nullptr, false);
}

void CMainViewContainer::RestorePreviewState()
{
    tagStoppedPreviews saved;
    {
        std::lock_guard<DOD_Mutex> lock(WorkState().m_mutex);
        saved.streams = WorkState().m_lstStreamPreview;
        saved.groups = WorkState().m_lstGroupCycling;
    }
    StartPreviews(saved);
}

// Cameras and groups that were deleted meanwhile, or whose window is gone, are left out.
void CMainViewContainer::StartPreviews(const tagStoppedPreviews& previews)
{
    const auto& streams = previews.streams;
    const auto& groups = previews.groups;
    Dizid::CGroupMgr& groupMgr = *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
    for (const auto& entry : streams)
    {
        CHandle<Dizid::CGroup> group;
        CHandle<CStream> camera;
        if (!groupMgr.FindGroupAndStream(group, camera, entry.StreamLSH))
            continue;
        const int window = PlayWndPosIndexToID(entry.Position);
        if (CMainViewMulit* page = PageHolding(window))
            page->UiStartStreamPreview(camera, m_windows[window]);
    }
    for (const auto& entry : groups)
    {
        if (entry.Params.size() < 2)
            continue;
        CHandle<Dizid::CGroup> group = groupMgr.FindGroup(entry.GroupLSH);
        const int interval = entry.Params[0];
        const int window = PlayWndPosIndexToID(entry.Params[1]);
        CMainViewMulit* page = PageHolding(window);
        if (page == nullptr || group.Empty())
            continue;
        if (entry.Params.size() == 2)
            StartWindowCycle(m_windows[window], group, interval);
        else
            page->StartGroupCyclePreview(group, static_cast<unsigned int>(interval), true);
    }
}

// The largest pictures take the most memory: each call stops the one window of a camera with the
// largest picture (the watchdog calls again while memory stays short), so one camera of huge
// pictures costs its own window, not the wall.  Only when no window shows a camera alone are the
// cycles stopped, all at once.
void CMainViewContainer::SetMemNotEnoughStopPlay()
{
    CPreviewPlayWnd* largest = nullptr;
    CMainViewMulit* largestPage = nullptr;
    qint64 largestPixels = -1;
    for (CMainViewMulit* page : m_pages)
    {
        if (page == nullptr || !page->IsOpened() || page->IsMultiCyclePreview())
            continue;
        for (CPreviewPlayWnd* window : page->PlayWnds())
        {
            if (window->IsSingalCyclePreview() || !window->IsPreviewing())
                continue;
            const qint64 pixels = window->LiveSurface()->PicturePixels();
            if (pixels > largestPixels)
            {
                largest = window;
                largestPage = page;
                largestPixels = pixels;
            }
        }
    }
    if (largest != nullptr)
        return StopLargestForMemory(*largestPage, *largest, largestPixels);
    StopAllForMemory();
}

void CMainViewContainer::StopLargestForMemory(CMainViewMulit& page, CPreviewPlayWnd& window, qint64 pixels)
{
    const int position = PlayWndIDToPosIndex(window.GetWndNOInMaiview());
    try
    {
        const CHandle<CStream> camera = window.GetPreviewStream();
        DIZID_LOG_ERR("[qb][CMainViewContainer::SetMemNotEnoughStopPlay]Not enough memory, stopping the "
                      "largest picture: window %d, camera %u, %lld pixels.",
                      position, camera->GetLSH(), static_cast<long long>(pixels));
        m_memStopped.streams.push_back({camera->GetLSH(), position});
    }
    catch (const Dizid::CHandleException&)
    {
        // deleted meanwhile: nothing to start again
    }
    page.StopWindowInBackground(&window);
}

void CMainViewContainer::StopAllForMemory()
{
    DIZID_LOG_ERR("[qb][CMainViewContainer::SetMemNotEnoughStopPlay]Not enough memory, StopAllWorking.");
    SavePreviewStateToLog();
    const tagShownPreviews shown = ShownPreviews();
    m_memStopped.groups.insert(m_memStopped.groups.end(), shown.groups.begin(), shown.groups.end());
    for (const auto& entry : shown.cameras)
    {
        try
        {
            m_memStopped.streams.push_back({entry.first->GetLSH(), entry.second});
        }
        catch (const Dizid::CHandleException&)
        {
            // deleted meanwhile: nothing to start again
        }
    }
    // The streams end on workers: a device slow to answer never holds the window.
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->StopAllPreviewForSwitch();
    }
}

void CMainViewContainer::RestartMemStoppedPreviews()
{
    const tagStoppedPreviews stopped = std::move(m_memStopped);
    m_memStopped = tagStoppedPreviews{};
    DIZID_LOG_INF("[qb][CMainViewContainer::RestartMemStoppedPreviews]%zu windows, %zu cycles.",
                  stopped.streams.size(), stopped.groups.size());
    StartPreviews(stopped);
}

void CMainViewContainer::SavePreviewStateToLog() const
{
    for (int p = 0; p < s_pageCount; ++p)
    {
        CMainViewMulit* page = m_pages[p];
        if (page == nullptr || !page->IsOpened())
            continue;
        if (page->IsMultiCyclePreview())
        {
            DIZID_LOG_INF("[qb][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] MultiWindows Cycle",
                          p);
            unsigned int interval = 0;
            unsigned int group = ~0u;
            std::vector<int> numbers;
            page->GetMulitCycleInfo(interval, group, numbers);
            for (int number : numbers)
            {
                if (CPreviewPlayWnd* window = Window(number))
                    DIZID_LOG_INF(
                        "[qb][CMainViewContainer][SavePreviewStateToLog]Play Window ID [%d] Position ID "
                        "[%d] Stream Name [%s] ",
                        number, PlayWndIDToPosIndex(number), CameraName(window->GetPreviewStream()).c_str());
            }
            continue;
        }
        if (!page->IsAnyWindowWorking())
            continue;
        for (CPreviewPlayWnd* window : page->PlayWnds())
        {
            const std::string name = CameraName(window->GetPreviewStream());
            const int number = window->GetWndNOInMaiview();
            if (name.empty())
                continue;
            if (window->IsSingalCyclePreview())
                DIZID_LOG_INF(
                    "[qb][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] Play Window ID [%d] "
                    "Position ID [%d] Single Window Cycle Stream Name [%s] ",
                    p, number, PlayWndIDToPosIndex(number), name.c_str());
            else if (window->IsPreviewing())
                DIZID_LOG_INF(
                    "[qb][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] Play Window ID [%d] "
                    "Position ID [%d] Normal Preview Stream Name [%s] ",
                    p, number, PlayWndIDToPosIndex(number), name.c_str());
        }
    }
}
