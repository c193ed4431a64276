#include "ui/MainView/MainViewContainer.h"

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Singleton.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/shell/startup/KBCmdReceverMgr.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/videowindows/StreamStateWnd.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QTimer>

#include <algorithm>
#include <functional>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
const int s_viewTypes[CMainViewContainer::s_pageCount] = {
    qDizid::struFrameTypeData::MainView, qDizid::struFrameTypeData::MainView2,
    qDizid::struFrameTypeData::MainView3, qDizid::struFrameTypeData::MainView4};
const int s_minShare[5] = {0, 64, 32, 16, 16};
const int s_maxShare[5] = {0, 64, 32, 32, 16};

// Tells the container when a page is shown and when it first paints.
class CPaintWatch : public QObject
{
public:
    explicit CPaintWatch(std::function<void(QEvent::Type)> seen) : m_seen(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Paint)
            m_seen(event->type());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent::Type)> m_seen;
};

// Keyboard directions to the split manager's.
CInterfaceSplitManager::Direction ToSplitDirection(int direction)
{
    switch (direction)
    {
    case CKeyboardLiveView::MoveDown:
        return CInterfaceSplitManager::DirDown;
    case CKeyboardLiveView::MoveLeft:
        return CInterfaceSplitManager::DirLeft;
    case CKeyboardLiveView::MoveRight:
        return CInterfaceSplitManager::DirRight;
    default:
        return CInterfaceSplitManager::DirUp;
    }
}
} // namespace

CMainViewContainer::CMainViewContainer(CMainviewGroupModel* model) : m_pModel(model)
{
    if (m_pModel == nullptr)
        m_pModel = Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<CMainviewGroupModel>(2);
    m_pPaintWatch = std::make_unique<CPaintWatch>([this](QEvent::Type type) { PageShownOrPainted(type); });
    MadePage(0);
    CPreviewWndContainer::Install(this);
    m_pBuildTimer = std::make_unique<QTimer>();
    // Started again at the end of each step, so that what fell due meanwhile (input, the
    // pictures' timers) runs before the next step.
    m_pBuildTimer->setSingleShot(true);
    m_pBuildTimer->setInterval(0);
    QObject::connect(m_pBuildTimer.get(), &QTimer::timeout, m_pBuildTimer.get(), [this] { BuildStep(); });
    m_pBuildTimer->start();
}

CMainViewContainer::~CMainViewContainer()
{
    m_pBuildTimer.reset();
    CPreviewWndContainer::Install(nullptr);
    StopAllWorking();
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->SetAvaliablePlayWnd({});
    }
    for (CPreviewPlayWnd* window : m_windows)
        delete window;
    for (CMainViewMulit* page : m_pages)
        delete page;
}

// ---- making the windows and pages ---------------------------------------------------------------

bool CMainViewContainer::IsBuilt() const
{
    return m_pStateWnd != nullptr && m_pPtz != nullptr && m_madeWindows == s_windowCount &&
           std::all_of(m_pages.begin(), m_pages.end(),
                       [](const CMainViewMulit* page) { return page != nullptr; });
}

void CMainViewContainer::PageShownOrPainted(int eventType)
{
    if (m_bPagePainted || !m_pBuildTimer)
        return;
    if (eventType == QEvent::Show)
    {
        // The page's first picture comes before anything more is made; a page shown but not
        // drawn (a minimised window) holds the build for a second at most.
        m_pBuildTimer->stop();
        QTimer::singleShot(1000, m_pBuildTimer.get(), [this] { PageShownOrPainted(QEvent::Paint); });
        return;
    }
    m_bPagePainted = true;
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->removeEventFilter(m_pPaintWatch.get());
    }
    // Started from the paint: the first step comes in a later turn of the event loop.
    if (!IsBuilt())
        m_pBuildTimer->start();
}

void CMainViewContainer::BuildStep()
{
    if (!m_bPagePainted &&
        std::any_of(m_pages.begin(), m_pages.end(),
                    [](const CMainViewMulit* page) { return page != nullptr && page->isVisible(); }))
    {
        m_pBuildTimer->stop(); // the first paint starts it again
        return;
    }
    // On a quiet machine a window takes about 5-10 ms, a page about 8 and the PTZ panel 12-25: a
    // step stays well under the 50 ms after which the operator notices a stall, and makes at
    // least one of them.
    constexpr qint64 stepMs = 15;
    QElapsedTimer step;
    step.start();
    do
    {
        StateWindow();
        if (m_pPtz == nullptr)
        {
            MakePtzPanel(); // before the windows, which take it from their page
            break;          // the largest one: a step of its own
        }
        if (m_madeWindows < s_windowCount)
        {
            MakeNextWindow();
            continue;
        }
        auto unmade = std::find(m_pages.begin(), m_pages.end(), nullptr);
        if (unmade == m_pages.end())
            break;
        MadePage(static_cast<int>(unmade - m_pages.begin()));
    } while (!IsBuilt() && step.elapsed() < stepMs);
    if (IsBuilt())
    {
        m_pBuildTimer->stop();
        m_pGrowingPage = nullptr;
        return;
    }
    m_pBuildTimer->start();
}

void CMainViewContainer::ForgetPage(int index)
{
    if (m_pGrowingPage == m_pages[index])
        m_pGrowingPage = nullptr;
    m_pages[index] = nullptr;
    if (m_pBuildTimer)
        m_pBuildTimer->stop();
}

void CMainViewContainer::FinishBuild()
{
    m_bPagePainted = true; // what needs the windows now does not wait for a picture
    while (!IsBuilt())
        BuildStep();
}

CStreamStateWnd* CMainViewContainer::StateWindow() const
{
    if (m_pStateWnd != nullptr)
        return m_pStateWnd;
    m_pStateWnd = new CStreamStateWnd(MadePage(0));
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->SetStreamStateWnd(m_pStateWnd);
    }
    return m_pStateWnd;
}

void CMainViewContainer::MakePtzPanel()
{
    m_pPtz = new CPTZControlWnd(MadePage(0)->GetPlayArea());
    m_pPtz->resize(CPTZControlWnd::PanelSize());
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->SetPTZWnd(m_pPtz);
    }
}

void CMainViewContainer::MakeNextWindow()
{
    const int i = m_madeWindows;
    auto* window = new CPreviewPlayWnd(i, nullptr);
    m_windows[i] = window;
    ++m_madeWindows;
    DIZID_LOG_INF("[qb][CMainViewContainer]CPreviewPlayWnd [%d] WindowHandle [%d] ", i,
                  static_cast<int>(reinterpret_cast<quintptr>(window->GetPreviewWindowHandle())));
    if (m_nScale >= 0)
        window->SetScaleType(m_nScale);
    if (m_pGrowingPage != nullptr)
        m_pGrowingPage->AddPlayWnd(window);
}

CMainViewMulit* CMainViewContainer::MadePage(int index) const
{
    if (index < 0 || index >= s_pageCount)
        return nullptr;
    CMainViewMulit*& page = m_pages[index];
    if (page != nullptr)
        return page;
    page = new CMainViewMulit(nullptr);
    auto* self = const_cast<CMainViewContainer*>(this);
    page->SetContainer(self);
    page->SetIndex(index);
    page->SetGroupModel(m_pModel);
    // A page can go with the frame that shows it (at exit, before the container): the container
    // forgets it and makes nothing more for it.
    QObject::connect(page, &QObject::destroyed, [self, index] { self->ForgetPage(index); });
    if (!m_bPagePainted)
        page->installEventFilter(m_pPaintWatch.get());
    // Page 0 is made before its panels: they are bound as they are made.
    if (m_pPtz != nullptr)
        page->SetPTZWnd(m_pPtz);
    if (m_pStateWnd != nullptr)
        page->SetStreamStateWnd(m_pStateWnd);
    return page;
}

// ---- pages -------------------------------------------------------------------------------------

int CMainViewContainer::GetMainViewIndex(int type)
{
    for (int i = 0; i < s_pageCount; ++i)
    {
        if (s_viewTypes[i] == type)
            return i;
    }
    return -1;
}

int CMainViewContainer::GetMinPlayWndCount(int opened)
{
    return opened >= 1 && opened <= 4 ? s_minShare[opened] : 0;
}

int CMainViewContainer::GetMaxPlayWndCount(int opened)
{
    return opened >= 1 && opened <= 4 ? s_maxShare[opened] : 0;
}

CMainViewMulit* CMainViewContainer::Page(int index) const
{
    return MadePage(index);
}

CBaseFrame* CMainViewContainer::GetMainView(int type)
{
    return Page(GetMainViewIndex(type));
}

int CMainViewContainer::GetOpenedMainViewCount() const
{
    return static_cast<int>(std::count_if(m_pages.begin(), m_pages.end(),
                                          [](const CMainViewMulit* page)
                                          { return page != nullptr && page->IsOpened(); }));
}

int CMainViewContainer::GetMaxPlayWndMainViewIndex() const
{
    int best = -1;
    for (int i = 0; i < s_pageCount; ++i)
    {
        if (m_pages[i] != nullptr && m_pages[i]->IsOpened() &&
            (best < 0 || m_pages[i]->GetPlayWndCount() > m_pages[best]->GetPlayWndCount()))
            best = i;
    }
    return best;
}

int CMainViewContainer::GetMinPlayWndMainViewIndex() const
{
    int best = -1;
    for (int i = 0; i < s_pageCount; ++i)
    {
        if (m_pages[i] != nullptr && m_pages[i]->IsOpened() &&
            (best < 0 || m_pages[i]->GetPlayWndCount() < m_pages[best]->GetPlayWndCount()))
            best = i;
    }
    return best;
}

CBaseFrame* CMainViewContainer::OpenMainView(int type)
{
    const int index = GetMainViewIndex(type);
    if (index < 0)
        return nullptr;
    CMainViewMulit* page = MadePage(index);
    qDebug() << "==qb== CMainViewContainer::OpenMainView GetMainViewIndex = " << index
             << " Opened = " << (page->IsOpened() ? "true" : "false");
    if (page->IsOpened())
        return page;
    const int opened = GetOpenedMainViewCount();
    const int share = GetMinPlayWndCount(opened + 1);
    QVector<CPreviewPlayWnd*> given;
    if (opened == 0)
    {
        // The windows made so far; the others join the page as they are made.
        given = QVector<CPreviewPlayWnd*>(m_windows.begin(), m_windows.begin() + m_madeWindows);
        m_pGrowingPage = IsBuilt() ? nullptr : page;
    }
    else
    {
        // Shares are counted in whole windows.
        FinishBuild();
        CMainViewMulit* donor = m_pages[GetMaxPlayWndMainViewIndex()];
        const QVector<CPreviewPlayWnd*> donorWindows = donor->PlayWnds();
        const int keep = static_cast<int>(donorWindows.size()) - share;
        donor->SetAvaliablePlayWnd(donorWindows.mid(0, keep));
        given = donorWindows.mid(keep);
    }
    page->SetAvaliablePlayWnd(given);
    return page->OpenView();
}

void CMainViewContainer::CloseMainView(int type)
{
    const int index = GetMainViewIndex(type);
    CMainViewMulit* page = index < 0 ? nullptr : m_pages[index];
    if (page == nullptr || !page->IsOpened())
        return;
    FinishBuild();
    QVector<CPreviewPlayWnd*> freed = page->PlayWnds();
    page->SetAvaliablePlayWnd({});
    page->CloseView();
    const int share = GetMaxPlayWndCount(GetOpenedMainViewCount());
    int next = 0;
    for (CMainViewMulit* open : m_pages)
    {
        if (open == nullptr || !open->IsOpened())
            continue;
        const int more = std::min(share - open->GetPlayWndCount(), static_cast<int>(freed.size()) - next);
        if (more <= 0)
            continue;
        open->SetAvaliablePlayWnd(open->PlayWnds() + freed.mid(next, more));
        next += more;
    }
    // Windows left over belong to no page until a page opens.
    for (int i = next; i < freed.size(); ++i)
        freed[i]->hide();
}

bool CMainViewContainer::CanOpenMainView(int type, bool& cycling)
{
    cycling = false;
    const int index = GetMainViewIndex(type);
    if (index < 0)
        return false;
    const bool opened = m_pages[index] != nullptr && m_pages[index]->IsOpened();
    qDebug() << "==qb== CMainViewContainer::CanOpenMainView GetMainViewIndex = " << index
             << " Opened = " << (opened ? "true" : "false");
    if (opened)
        return true;
    if (IsCyclePreview())
    {
        cycling = true;
        return false;
    }
    return true;
}

// ---- windows and cameras ------------------------------------------------------------------------

CPreviewPlayWnd* CMainViewContainer::Window(int poolIndex) const
{
    if (poolIndex < 0 || poolIndex >= s_windowCount)
        return nullptr;
    if (poolIndex >= m_madeWindows)
        const_cast<CMainViewContainer*>(this)->FinishBuild();
    return m_windows[poolIndex];
}

int CMainViewContainer::GetPlayWndIndex(const CPreviewPlayWnd* window) const
{
    auto found = std::find(m_windows.begin(), m_windows.end(), window);
    return window == nullptr || found == m_windows.end() ? -1 : static_cast<int>(found - m_windows.begin());
}

CMainViewMulit* CMainViewContainer::PageHolding(int poolIndex) const
{
    CPreviewPlayWnd* window = Window(poolIndex);
    if (window == nullptr)
        return nullptr;
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr && page->IsContainWindow(window))
            return page;
    }
    return nullptr;
}

int CMainViewContainer::GetMainViewIndexByPlayWndID(int poolIndex) const
{
    CMainViewMulit* page = PageHolding(poolIndex);
    return page ? static_cast<int>(std::find(m_pages.begin(), m_pages.end(), page) - m_pages.begin()) : -1;
}

template <typename Visit>
void CMainViewContainer::ForWindowsShowing(const CHandle<CStream>& camera, Visit visit) const
{
    if (camera.Empty())
        return;
    for (CPreviewPlayWnd* window : m_windows)
    {
        if (window != nullptr && window->GetPreviewStream() == camera)
            visit(window);
    }
}

bool CMainViewContainer::IsStreamPreview(const CHandle<CStream>& camera) const
{
    bool shown = false;
    ForWindowsShowing(camera, [&shown](CPreviewPlayWnd*) { shown = true; });
    return shown;
}

bool CMainViewContainer::IsStreamRecord(const CHandle<CStream>& camera) const
{
    bool recorded = false;
    ForWindowsShowing(camera,
                      [&recorded](CPreviewPlayWnd* window) { recorded = recorded || window->IsRecord(); });
    return recorded;
}

bool CMainViewContainer::IsStreamCyclePreview(const CHandle<CStream>& camera) const
{
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr && page->IsStreamMultiCyclePreview(camera))
            return true;
    }
    CHandle<CStream> copy = camera;
    return std::any_of(m_windows.begin(), m_windows.end(),
                       [&copy](CPreviewPlayWnd* window)
                       { return window != nullptr && window->IsStreamSingalCyclePreview(copy); });
}

bool CMainViewContainer::IsPlayWndInCyclePreview(int poolIndex) const
{
    CMainViewMulit* page = PageHolding(poolIndex);
    return page != nullptr && page->IsWindowInCyclePreview(m_windows[poolIndex]);
}

bool CMainViewContainer::IsStreamNormalPreview(const CHandle<CStream>& camera) const
{
    bool normal = false;
    ForWindowsShowing(camera, [this, &normal](CPreviewPlayWnd* window)
                      { normal = normal || !IsPlayWndInCyclePreview(GetPlayWndIndex(window)); });
    return normal;
}

bool CMainViewContainer::IsCyclePreview() const
{
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [](CMainViewMulit* page) { return page != nullptr && page->IsCyclePreview(); });
}

void CMainViewContainer::StopStreamPreview(const CHandle<CStream>& camera, bool stopCycles)
{
    if (camera.Empty())
        return;
    if (stopCycles && IsStreamCyclePreview(camera))
        StopStreamCyclePreview(camera);
    ForWindowsShowing(camera, [](CPreviewPlayWnd* window) { window->StopPreview(); });
}

void CMainViewContainer::StopStreamCyclePreview(const CHandle<CStream>& camera)
{
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr && page->IsStreamMultiCyclePreview(camera))
            page->StopMultiCyclePreview();
    }
    CHandle<CStream> copy = camera;
    for (CPreviewPlayWnd* window : m_windows)
    {
        if (window != nullptr && window->IsStreamSingalCyclePreview(copy))
            window->StopCyclePreview();
    }
}

void CMainViewContainer::StopStreamNormalPreview(const CHandle<CStream>& camera)
{
    std::vector<CPreviewPlayWnd*> normal;
    ForWindowsShowing(camera,
                      [this, &normal](CPreviewPlayWnd* window)
                      {
                          if (!IsPlayWndInCyclePreview(GetPlayWndIndex(window)))
                              normal.push_back(window);
                      });
    for (CPreviewPlayWnd* window : normal)
        window->StopPreview();
}

void CMainViewContainer::StopStreamRecord(const CHandle<CStream>& camera)
{
    ForWindowsShowing(camera,
                      [](CPreviewPlayWnd* window)
                      {
                          if (window->IsRecord())
                              window->StopLocalRecord();
                      });
}

QStandardItem* CMainViewContainer::GetStreamItem(const CHandle<CStream>& camera) const
{
    if (m_pModel == nullptr || camera.Empty())
        return nullptr;
    return m_pModel->itemFromIndex(m_pModel->GetStreamIndex(camera));
}

bool CMainViewContainer::HasStreamItem(const CHandle<CStream>& camera) const
{
    return GetStreamItem(camera) != nullptr;
}

void CMainViewContainer::UpdateStreamIcon(const CHandle<CStream>& camera)
{
    if (m_pModel == nullptr || camera.Empty())
        return;
    const bool previewed = IsStreamPreview(camera);
    const bool recorded = previewed && IsStreamRecord(camera);
    const QModelIndex index = m_pModel->GetStreamIndex(camera);
    if (!index.isValid() || m_pModel->itemFromIndex(index) == nullptr)
        return;
    // The model shows the disabled picture itself for a camera whose channel is gone or disabled.
    m_pModel->SetStreamIcon(index, recorded    ? CMainviewGroupModel::StreamIconRecording
                                   : previewed ? CMainviewGroupModel::StreamIconPreviewing
                                               : CMainviewGroupModel::StreamIconNormal);
}

void CMainViewContainer::SetStreamRecordState(int, unsigned int cameraId)
{
    CHandle<Dizid::CGroup> group;
    CHandle<CStream> camera;
    if (Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, cameraId))
        UpdateStreamIcon(camera);
}

void CMainViewContainer::SetStreamStopPreviewState(unsigned int)
{
    const bool working =
        std::any_of(m_pages.begin(), m_pages.end(),
                    [](CMainViewMulit* page) { return page != nullptr && page->IsAnyWindowWorking(); });
    // Closing resets the panel's tables (a few ms): once, not again for each window a stop of
    // many windows ends.
    if (!working && m_pPtz && (m_pPtz->isVisible() || !m_pPtz->GetStream().Empty()))
        m_pPtz->ClosePtzWnd();
}

bool CMainViewContainer::ExchangePreview(int a, int b)
{
    CMainViewMulit* pageA = PageHolding(a);
    CMainViewMulit* pageB = PageHolding(b);
    if (pageA == nullptr || pageB == nullptr)
        return false;
    CPreviewPlayWnd* windowA = m_windows[a];
    CPreviewPlayWnd* windowB = m_windows[b];
    CHandle<CStream> cameraA = windowA->GetPreviewStream();
    CHandle<CStream> cameraB = windowB->GetPreviewStream();
    const bool recordA = windowA->IsRecord();
    const bool recordB = windowB->IsRecord();
    const bool startedB = pageA->UiStartStreamPreview(cameraB, windowA);
    if (startedB && recordB)
        windowA->UiStartLocalRecord(cameraB);
    const bool startedA = pageB->UiStartStreamPreview(cameraA, windowB);
    if (startedA && recordA)
        windowB->UiStartLocalRecord(cameraA);
    if (pageA->GetSelectedPlayWnd() == windowA)
        pageA->SetSelectedPlayWnd(windowA, true);
    if (pageB->GetSelectedPlayWnd() == windowB)
        pageB->SetSelectedPlayWnd(windowB, true);
    return startedA && startedB;
}

bool CMainViewContainer::StartWindowCycle(CPreviewPlayWnd* window, CHandle<Dizid::CGroup> group, int interval)
{
    const int number = GetPlayWndIndex(window);
    if (number < 0 || !window->StartGroupCyclePreview(group, interval))
        return false;
    m_singleCycleInterval[number] = interval;
    return true;
}

// ---- fan-outs and panels --------------------------------------------------------------------------

void CMainViewContainer::StopAllCycle()
{
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->StopCyclePreview();
    }
}

void CMainViewContainer::StopAllWorking()
{
    for (CMainViewMulit* page : m_pages)
    {
        if (page != nullptr)
            page->StopWorking();
    }
}

void CMainViewContainer::SetCurrentDate(QDate date)
{
    for (int i = 0; i < s_pageCount; ++i)
        MadePage(i)->SetCalenderDate(date);
}

void CMainViewContainer::PlaybackSearchFinish(int poolIndex)
{
    if (poolIndex < 0 || poolIndex >= s_windowCount)
        return;
    if (CMainViewMulit* page = PageHolding(poolIndex))
        page->SetPlaybackSearchFinishState(m_windows[poolIndex]);
}

void CMainViewContainer::SetPlayWndScale(int scale)
{
    m_nScale = scale;
    for (CPreviewPlayWnd* window : m_windows)
    {
        if (window != nullptr)
            window->SetScaleType(scale);
    }
}

QPoint CMainViewContainer::GetPTZPos(QWidget* page) const
{
    auto* livePage = qobject_cast<CMainViewMulit*>(page);
    if (livePage == nullptr)
        return {};
    // The panel stays where the user left it while it shows for the same page.
    if (livePage == m_pPtzPage && m_pPtz && m_pPtz->isVisible())
        return m_pPtz->pos();
    const_cast<CMainViewContainer*>(this)->m_pPtzPage = livePage;
    return livePage->GetPTZPos();
}

QPoint CMainViewContainer::GetStreamStatePos(QWidget* page)
{
    StateWindow();
    auto* livePage = qobject_cast<CMainViewMulit*>(page);
    if (livePage == nullptr)
        return {};
    if (livePage == m_pStatePage && m_pStateWnd->isVisible())
        return m_pStateWnd->pos();
    m_pStatePage = livePage;
    const QPoint centred(livePage->x() + (livePage->width() - m_pStateWnd->width()) / 2,
                         livePage->y() + (livePage->height() - m_pStateWnd->height()) / 2);
    return livePage->mapToGlobal(centred);
}

QWidget* CMainViewContainer::GetShowPtzMainView() const
{
    return m_pPtzPage;
}

// ---- keyboard ---------------------------------------------------------------------------------------

void CMainViewContainer::SetPlayWndSelected(int, int poolIndex)
{
    Dizid::CSingleton<CKBCmdReceverMgr>::Instance()->SetCurPreviewWndIndex(poolIndex);
}

void CMainViewContainer::SetPtzControl(int poolIndex, int command, int stop, int speed)
{
    if (CPreviewPlayWnd* window = Window(poolIndex))
        window->PTZControl(command, stop, speed);
}

int CMainViewContainer::MoveSelectPlayWndToNext(int poolIndex, SelectWindowMoveDirection direction)
{
    CMainViewMulit* page = PageHolding(poolIndex);
    if (page == nullptr)
        return -1;
    CPreviewPlayWnd* next = page->GetNextPlayWnd(m_windows[poolIndex], ToSplitDirection(direction));
    const int number = GetPlayWndIndex(next);
    if (number < 0 || !page->IsContainWindow(next))
        return -1;
    page->SetSelectedPlayWnd(next, false);
    return number;
}
