#include "PreviewPlayWnd.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "InstantPlayback.h"
#include "LiveWindowMark.h"
#include "PreviewWndContainer.h"
#include "PreviewWndPage.h"
#include "PreviewWndPtz.h"
#include "PreviewWndPtzPanel.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/PreviewEx/PreviewStreamCycle.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/PlaybackStarters.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/MainViewBusiness/SoundTalkMgr.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/CameraConfigLink.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

using Dizid::CHandle;
using Dizid::CPreviewStream;
using Dizid::CStream;

namespace
{
constexpr int s_nBarHeight = 27;
constexpr unsigned int s_uNoCamera = Dizid::INVALID_LSH;
constexpr int s_nDeviceWaitMs = 1000;

// Every live window, so that one that finds its device offline can mark the others starting a
// camera of that device (UI thread only).
QSet<CPreviewPlayWnd*>& LiveWindows()
{
    static QSet<CPreviewPlayWnd*> windows;
    return windows;
}

// The device's last error says it did not answer (not that it refused): only such a device is
// tried again, never a wrong password, which a device may answer by locking the account.
bool DidNotAnswer(uint64_t error)
{
    const uint32_t module = uint32_t(error >> 32) & 0xFFFFu;
    const uint32_t number = uint32_t(error & 0xFFFFFFFFu);
    return module == Dizid::CErrorMgr::SubDeviceSdk &&
           (number == DEZ_ERR_CONNECT || number == DEZ_ERR_SEND || number == DEZ_ERR_RECEIVE ||
            number == DEZ_ERR_TIMEOUT);
}

const char* const s_selectedStyle =
    "CPreviewPlayWnd{border: 1px solid yellow; background-color: rgb(77,82 ,86);}";
const char* const s_normalStyle =
    "CPreviewPlayWnd{border: 1px solid black; background-color: rgb(77,82 ,86);}";

int NextDrawKey()
{
    static int s_next = 0;
    return ++s_next;
}
} // namespace

// ---- construction ---------------------------------------------------------------------------

CPreviewPlayWnd::CPreviewPlayWnd(int id, QWidget* parent)
    : CBasePreviewPlayFrame(parent), m_pPreview(PreviewEngine()), m_nWndId(id), m_nDrawKey(NextDrawKey())
{
    setObjectName(QStringLiteral("CPreviewPlayWnd"));
    m_pCycle = std::make_unique<Dizid::CPreviewStreamCycle>();
    CreateMenu();
    setAcceptDrops(true);
    connect(PreviewBridge(), &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CPreviewPlayWnd::UpdatePreviewState, Qt::QueuedConnection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CPreviewPlayWnd::ShowMenu);
    setMouseTracking(true);
    BuildFrames();
    BuildBars();
    m_pWheelStop = new QTimer(this);
    m_pWheelStop->setSingleShot(true);
    m_pWheelStop->setInterval(100);
    connect(m_pWheelStop, &QTimer::timeout, this,
            [this]
            {
                if (m_nWheelCmd >= 0)
                    PTZControl(m_nWheelCmd, 1, 0);
                m_nWheelCmd = -1;
            });
    SetBorderColor(0);
    m_pMark = new CLiveWindowMark(m_pLiveFrame);
    m_pMark->OnStillPicture([this](bool still) { OnPictureStill(still); });
    m_pDeviceWait = new QTimer(this);
    m_pDeviceWait->setInterval(s_nDeviceWaitMs);
    connect(m_pDeviceWait, &QTimer::timeout, this, &CPreviewPlayWnd::OnDeviceWaitTick);
    InitUi();
    setFocusPolicy(Qt::StrongFocus);
    ConnectBar();
    m_pInstant = new CInstantPlayback(this);
    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this,
            &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
    LiveWindows().insert(this);
}

CPreviewPlayWnd::~CPreviewPlayWnd()
{
    LiveWindows().remove(this);
    StopCycleInBackground(m_pCycle, {this}, false);
    // A worker still using the engine keeps it: closing never waits on a device.
    if (IsEngineBusy())
    {
        HandOverEngine([drawKey = m_nDrawKey](Dizid::CPreviewStream* engine)
                       { engine->RegisterDrawFun(nullptr, drawKey); });
        m_pPreview = nullptr;
    }
    RegisterRectangleDrawing(false);
    delete m_pBottom;
    m_pBottom = nullptr;
}

void CPreviewPlayWnd::BuildFrames()
{
    for (qDizid::CVideoSurface** frame : {&m_pPlaybackFrame, &m_pLiveFrame})
    {
        *frame = new qDizid::CVideoSurface(this);
        (*frame)->move(m_nHBorder, m_nVBorder);
        (*frame)->setStyleSheet(QStringLiteral("border: none;"));
        // Without a picture the window shows its own background, so empty windows stay apart.
        (*frame)->SetEmptyColor(QColor(77, 82, 86));
        (*frame)->installEventFilter(this);
        (*frame)->setMouseTracking(true);
        (*frame)->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_pLiveFrame->raise();
    m_pPlaybackFrame->hide();
}

void CPreviewPlayWnd::BuildBars()
{
    m_pSpeedLabel = new CSpeedLabel(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(0,0,0);color:rgb(255,255,255);font-size:14px;}"));
    m_pSpeedLabel->hide();
    m_pBottom = new CPreviewPlayBottom(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pBottom->setStyleSheet(QStringLiteral("border: none;"));
    m_pBottom->installEventFilter(this);
    m_pBottom->setMouseTracking(true);
    m_pBottom->hide();
}

void CPreviewPlayWnd::ConnectBar()
{
    using B = CPreviewPlayBottom;
    const std::pair<B::Button, void (CPreviewPlayWnd::*)()> links[] = {
        {B::Snapshot, &CPreviewPlayWnd::Snapshot},
        {B::Record, &CPreviewPlayWnd::LocalRecord},
        {B::Ptz, &CPreviewPlayWnd::ShowPTZ},
        {B::DigitalZoom, &CPreviewPlayWnd::EZoom},
        {B::CameraState, &CPreviewPlayWnd::ShowStreamState},
        {B::CameraConfigure, &CPreviewPlayWnd::ShowStreamConfig},
        {B::StopPreview, &CPreviewPlayWnd::StopPreviewSlot},
        {B::Switch, &CPreviewPlayWnd::SwitchState},
        {B::Sound, &CPreviewPlayWnd::VoiceCtrl},
    };
    for (const auto& link : links)
        connect(m_pBottom->GetButton(link.first), &QToolButton::clicked, this, link.second);
    connect(m_pBottom, &CPlayWndBottom::SignalWndClicked, this, &CPreviewPlayWnd::ChildWndClicked);
}

void CPreviewPlayWnd::SetPreviewActionsEnabled(bool enabled)
{
    for (int action = ActSnapshot; action <= ActPlayback; ++action)
        m_previewActions[action]->setEnabled(enabled);
    m_pBottom->GetButton(CPreviewPlayBottom::StopPreview)->setEnabled(enabled);
}

void CPreviewPlayWnd::InitUi()
{
    SetPreviewActionsEnabled(false);
    m_pBottom->SetPlayState(CPreviewPlayBottom::LiveView, false);
    HideBars();
    emit SignalPreviewWndEnableUpdate(1);
    if (IsPlaybackMode())
        PlayStateChanged(0);
    SetPTZOpen(false);
    if (m_bSelected)
        emit SignalResetCalenderStatus();
    using B = CPreviewPlayBottom;
    m_pBottom->GetButton(B::Play)->setIcon(QIcon(QStringLiteral(":/images/MainView/PlayBack/play.png")));
    m_pBottom->GetButton(B::Play)->setToolTip(tr("Play"));
    for (B::Button button : {B::Stop, B::Fast, B::Slow, B::SingleFrame, B::PlaybackSound, B::PlaybackClip,
                             B::PlaybackSnapshot, B::QuickTag, B::CustomTag})
        m_pBottom->GetButton(button)->setEnabled(false);
    m_playbackActions[PbStart]->setIcon(QIcon(QStringLiteral(":/images/MainView/PlayBack/play.png")));
    m_playbackActions[PbStart]->setText(tr("Play"));
    for (PlaybackAction action :
         {PbStop, PbFast, PbSlow, PbFrame, PbSound, PbRecord, PbSnapshot, PbQuickTag, PbCustomTag})
        m_playbackActions[action]->setEnabled(false);
    m_nInstantPlaybackState = 5;
}

// ---- layout and selection ---------------------------------------------------------------------

void CPreviewPlayWnd::SetBorderColor(int color)
{
    if (color != 0 && color != 1)
        return;
    m_bSelected = color == 1;
    setStyleSheet(QString::fromLatin1(m_bSelected ? s_selectedStyle : s_normalStyle));
}

void CPreviewPlayWnd::SetScaleType(int type)
{
    m_nScaleType = type;
    SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder);
}

void CPreviewPlayWnd::GetStreamSize(int& width, int& height) const
{
    width = m_nScaleType == 2 ? 16 : m_nScaleType == 1 ? 4 : -1;
    height = m_nScaleType == 2 ? 9 : m_nScaleType == 1 ? 3 : -1;
}

void CPreviewPlayWnd::SetViewWindowSize(int width, int height)
{
    int a = 0, b = 0;
    GetStreamSize(a, b);
    qDizid::GetShowWindowsSize(a, b, width, height, m_nViewWidth, m_nViewHeight);
    m_nViewLeft = (width - m_nViewWidth) / 2 + m_nHBorder;
    m_nViewTop = (height - m_nViewHeight) / 2 + m_nVBorder;
    for (QWidget* frame : {static_cast<QWidget*>(m_pLiveFrame), static_cast<QWidget*>(m_pPlaybackFrame)})
        frame->setGeometry(m_nViewLeft, m_nViewTop, m_nViewWidth, m_nViewHeight);
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* event)
{
    CBasePreviewPlayFrame::resizeEvent(event);
    const int w = width(), h = height();
    SetViewWindowSize(w - 2 * m_nHBorder, h - 2 * m_nVBorder);
    m_pMark->Place();
    // The bar lays itself out when its width changes, a hidden bar only once it is shown: a layout
    // switch resizes every window at once, and moving each bar's buttons between bar and pop-up
    // (a style polish per button) would hold the window up for a bar nobody sees.
    m_pBottom->setFixedSize(w - 2 * m_nHBorder, s_nBarHeight);
    m_pBottom->move(mapToGlobal(QPoint(m_nHBorder, h - 1 - m_nVBorder - s_nBarHeight)));
    m_pSpeedLabel->setGeometry(
        QRect(mapToGlobal(QPoint(w - 2 * m_nHBorder - 44, m_nVBorder)), QSize(44, 28)));
}

void CPreviewPlayWnd::ShowToolBar()
{
    const int h = height();
    m_pBottom->move(mapToGlobal(QPoint(m_nHBorder, h - 1 - m_nVBorder - s_nBarHeight)));
    m_pBottom->show();
    m_pBottom->raise();
}

void CPreviewPlayWnd::HideBars()
{
    m_pBottom->hide();
    m_pSpeedLabel->hide();
}

void CPreviewPlayWnd::SingleClick()
{
    if (m_pPage)
    {
        ConnectPtzControl(true);
        CHandle<CStream> camera = GetHStream();
        const bool panelShown = m_pPtz && m_pPtz->PanelWidget()->isVisible();
        const bool allowed =
            !camera.Empty() &&
            g_VerifyPrivilege(Dizid::Right::PtzControl, camera, this,
                              panelShown ? qDizid::NoPrivilegeAtRightBottom : qDizid::NoPrivilegeSilent);
        if (m_pPtz)
            m_pPtz->SetEnableControl(allowed);
        m_pPage->SetSelectedPlayWnd(this, false);
    }
    setFocus();
}

void CPreviewPlayWnd::ChildWndClicked()
{
    SingleClick();
}

void CPreviewPlayWnd::SetPTZWnd(CPTZControlWnd* panel)
{
    m_pPanelLink = panel ? std::make_unique<CPreviewWndPtzPanel>(panel) : nullptr;
    m_pPtz = m_pPanelLink.get();
}

void CPreviewPlayWnd::SetMainviewWnd(CPreviewWndPage* page)
{
    m_pPage = page;
}

void* CPreviewPlayWnd::GetPreviewWindowHandle() const
{
    return m_pLiveFrame->Handle();
}

bool CPreviewPlayWnd::IsPlaybackMode() const
{
    return m_pCurrentFrame != nullptr && m_pCurrentFrame == m_pPlaybackFrame;
}

void CPreviewPlayWnd::SetPreviewWindowUpdateEnabled(bool enabled)
{
    emit SignalPreviewWndEnableUpdate(enabled ? 1 : 0);
}

void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int)
{
    // The display surface paints the player's pictures itself through Qt, so its repainting
    // must stay on while a preview runs; nothing to switch.
}

void CPreviewPlayWnd::OnShowMessage(const QString&, const QString& text)
{
    CBusinessInterfaceMgr::Instance()->ShowEventInformation(text);
}

QString CPreviewPlayWnd::CameraName() const
{
    try
    {
        const CHandle<CStream> camera = m_pPreview->GetStream();
        return camera.Empty() ? QString() : qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

void CPreviewPlayWnd::ShowPreviewError(const QString& message)
{
    const uint64_t code = m_pPreview->GetLastErrorCode();
    ShowFailure(CBusinessInterfaceMgr::GetLastErrorInfo(static_cast<unsigned int>(code >> 32),
                                                        static_cast<unsigned int>(code & 0xFFFFFFFFu),
                                                        CameraName(), message));
}

void CPreviewPlayWnd::ShowFailure(const QString& text)
{
    m_strFailureShown = text;
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
}

// A later success is the newest outcome: the failure leaves the notice and the status line (its
// event row stays).
void CPreviewPlayWnd::WithdrawFailure()
{
    if (m_strFailureShown.isEmpty())
        return;
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->WithdrawInformation(m_strFailureShown);
    m_strFailureShown.clear();
}

void CPreviewPlayWnd::ShowStreamLost()
{
    const QString lost = tr("Get stream failed, begin reconnect.");
    // The channel went down because its device stopped answering (or logged out): the catalogue's
    // "The channel is unavailable." would read as a fault of the channel, and says nothing to do.
    if (m_pPreview != nullptr && Dizid::CBasePreview::IsPictureTooLarge(m_pPreview->GetLastErrorCode()))
        return ShowFailure(CameraName() + QLatin1Char(' ') +
                           tr("The camera's pictures are larger than any supported device sends: they are "
                              "not shown, so that they cannot take the memory of the other windows."));
    const uint64_t deviceAway = Dizid::CErrorMgr::CreateErrorCode(
        Dizid::CErrorMgr::MainPreview, Dizid::CErrorMgr::SubOwn, Dizid::CBasePreview::ErrNotUsable);
    if (m_pPreview == nullptr || m_pPreview->GetLastErrorCode() != deviceAway)
        return ShowPreviewError(lost);
    ShowFailure(CameraName() + QLatin1Char(' ') + lost + QLatin1Char(' ') +
                tr("The device does not answer: the picture comes back by itself once it answers again. "
                   "If it does not, check the device's power and network."));
}

void CPreviewPlayWnd::OnPictureStill(bool still)
{
    if (!still)
    {
        if (!std::exchange(m_bToldNotAnswering, false))
            return;
        WithdrawFailure();
        if (auto* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInfoAtRightBottomANDAddEvent(CameraName() + " " + tr("Reconnect successful."), this);
        return;
    }
    if (m_bToldNotAnswering || m_pPreview == nullptr)
        return;
    try
    {
        CHandle<CStream> camera = m_pPreview->GetStream();
        if (camera.Empty())
            return;
        const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(camera);
        if (device.Empty() || !device->IsNotAnswering())
            return;
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    m_bToldNotAnswering = true;
    ShowFailure(CameraName() + QLatin1Char(' ') +
                tr("The device does not answer: the picture comes back by itself once it answers again. "
                   "If it does not, check the device's power and network."));
}

// ---- start and stop ---------------------------------------------------------------------------

bool CPreviewPlayWnd::IsPreviewing() const
{
    return m_pPreview && m_pPreview->IsPreviewing() && !IsStopPending();
}

CHandle<CStream> CPreviewPlayWnd::GetPreviewStream() const
{
    return IsStopPending() ? CHandle<CStream>() : GetHStream();
}

bool CPreviewPlayWnd::StartPreview(CHandle<CStream>& camera)
{
    StopWaitingForDevice();
    if (IsPreviewing())
        StopPreview();
    WaitForBackgroundStart();
    m_nLastStart = ++m_nStartSerial;
    if (!Mainview_LoginDevice(camera, this))
    {
        WaitIfDeviceOffline(camera);
        return false;
    }
    if (!HasPreviewRight(camera))
        return false;
    return Mainview_StartPreview(m_pPreview, camera, GetPreviewWindowHandle(), this);
}

bool CPreviewPlayWnd::StartPreviewInBackground(CHandle<CStream>& camera)
{
    StopWaitingForDevice();
    // The stream shown (or on its way) ends on the worker too, before this start.
    if (IsPreviewing() || IsEngineBusy())
        StopPreview();
    m_nLastStart = ++m_nStartSerial;
    if (!HasPreviewRight(camera))
        return false;
    m_startingCamera = camera;
    QueueEngineWork(
        [preview = m_pPreview, camera, window = GetPreviewWindowHandle(),
         self = QPointer<CPreviewPlayWnd>(this), serial = m_nStartSerial]() mutable
        {
            // The window may close meanwhile: the answer goes through the application object to the
            // window if it is still there; a failure is then only a row in the event list.
            QString failure;
            const bool started = Mainview_StartPreviewHere(preview, camera, window, failure);
            CHandOver::Post(QCoreApplication::instance(),
                            [self, serial, camera, started, failure]
                            {
                                if (self)
                                    self->OnBackgroundStartDone(serial, camera, started, failure);
                                else if (auto* notices = CBusinessInterfaceMgr::Instance())
                                    notices->ShowEventInformation(failure);
                            });
        });
    // A device known not to answer: the window says so now rather than after the log-in's time-out.
    WaitIfDeviceOffline(camera);
    return true;
}

void CPreviewPlayWnd::StopPreview()
{
    StopWaitingForDevice();
    ++m_nStartSerial;
    EndSideActivities();
    // Leaving a link's last taker joins the link's worker, which may be waiting for the device
    // (a connect or a reconnect): the engine leaves on a worker, after a start still on its way.
    if (!IsPreviewing() && !IsEngineBusy())
        return;
    const CHandle<CStream> camera = GetHStream();
    m_pendingStop = QueueEngineWork(
        [preview = m_pPreview]
        {
            if (preview->IsPreviewing())
                preview->StopPreview();
        });
    // The window shows stopped now; the engine's own notice completes the look once it left.
    ShowStopPending(camera);
}

void CPreviewPlayWnd::ShowStopPending(const CHandle<CStream>& camera)
{
    SetPreviewActionsEnabled(false);
    if (m_pPage && !camera.Empty() && CPreviewWndContainer::Instance().HasStreamItem(camera))
        CPreviewWndContainer::Instance().UpdateStreamIcon(camera);
    if (m_pPage && m_bSelected)
        m_pPage->UpdateBottomState();
}

void CPreviewPlayWnd::StopCycleInBackground(std::unique_ptr<Dizid::CPreviewStreamCycle>& cycle,
                                            const QVector<CPreviewPlayWnd*>& windows, bool show)
{
    if (!cycle->IsCycling())
        return;
    const std::vector<Dizid::CCyclePreview*> previews = cycle->GetPreviews();
    QVector<CPreviewPlayWnd*> driven;
    for (CPreviewPlayWnd* window : windows)
    {
        if (std::find(previews.begin(), previews.end(), window->m_pPreview) != previews.end())
            driven.push_back(window);
    }
    std::shared_ptr<Dizid::CPreviewStreamCycle> ending(std::move(cycle));
    cycle = std::make_unique<Dizid::CPreviewStreamCycle>();
    if (driven.isEmpty())
    {
        ending->StopCycle();
        return;
    }
    // Stopping the previews leaves the links, whose workers may wait on a connecting device.
    const std::shared_future<void> stopped =
        driven.front()->QueueEngineWork([ending] { ending->StopCycle(); });
    for (CPreviewPlayWnd* window : driven)
    {
        const CHandle<CStream> camera = window->GetHStream();
        // The other windows' engines are the cycle's too: their next work waits for its stop.
        window->m_pendingStop =
            window == driven.front() ? stopped : window->QueueEngineWork([stopped] { stopped.wait(); });
        if (show)
            window->ShowStopPending(camera);
    }
}

bool CPreviewPlayWnd::IsStopPending() const
{
    return m_pendingStop.valid() &&
           m_pendingStop.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void CPreviewPlayWnd::StopPreviewsInBackground(const QVector<CPreviewPlayWnd*>& windows)
{
    for (CPreviewPlayWnd* window : windows)
        window->StopPreview();
}

void CPreviewPlayWnd::WaitForEngineWork(const QVector<CPreviewPlayWnd*>& windows, QWidget* page)
{
    std::vector<std::shared_future<void>> pending;
    for (CPreviewPlayWnd* window : windows)
    {
        if (window->IsEngineBusy())
            pending.push_back(window->LatestEngineWork());
    }
    if (pending.empty())
        return;
    if (page == nullptr)
    {
        for (const std::shared_future<void>& work : pending)
            work.wait();
        return;
    }
    CBusyCall::Run(
        page, tr("Please wait..."),
        [&pending](const CBusyToken&)
        {
            for (const std::shared_future<void>& work : pending)
                work.wait();
        },
        false, CBusyCall::PageLock::ModalOnly);
}

void CPreviewPlayWnd::WaitForBackgroundStart()
{
    if (!IsEngineBusy())
        return;
    std::shared_future<void> running = LatestEngineWork();
    CBusyCall::Run(this, tr("Please wait..."), [running](const CBusyToken&) { running.wait(); });
}

void CPreviewPlayWnd::OnBackgroundStartDone(quint64 serial, const CHandle<CStream>& camera, bool started,
                                            const QString& failure)
{
    if (serial == m_nStartSerial)
        m_startingCamera = CHandle<CStream>();
    // Only the newest request's outcome goes to the notice: a start overtaken by a later start or
    // stop is history, a row in the event list.
    if (!failure.isEmpty())
    {
        if (serial == m_nStartSerial)
            ShowFailure(failure);
        else if (auto* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowEventInformation(failure);
    }
    // The latest start failed on an offline device: the window waits for it, and so does every
    // window whose start waits its turn at the same device's log-in.
    if (!started && serial == m_nStartSerial)
    {
        if (WaitIfDeviceOffline(camera))
            MarkWindowsStartingOn(camera);
        return;
    }
    // Stopped after this start, and nothing started since: the stream it joined is not wanted
    // (a cycle may have taken the engine meanwhile: only this camera is stopped).
    if (serial != m_nStartSerial && serial == m_nLastStart && IsPreviewing() &&
        m_pPreview->GetStream() == camera)
        QueueEngineWork(
            [preview = m_pPreview, camera]
            {
                if (preview->IsPreviewing() && preview->GetStream() == camera)
                    preview->StopPreview();
            });
}

bool CPreviewPlayWnd::HasPreviewRight(CHandle<CStream>& camera)
{
    if (!g_VerifyPrivilege_NoInfo(Dizid::Right::Preview, camera))
    {
        QString name;
        try
        {
            name = qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        emit SignalShowMessage(tr("Information"),
                               name + " " + qDizid::NoPrivilegeText(Dizid::Right::Preview));
        return false;
    }
    return true;
}

void CPreviewPlayWnd::EndSideActivities()
{
    if (m_pPtz && m_pPtz->PanelWidget()->isVisible())
    {
        m_pPtz->StopAutoPattern3DPos(false, false, true);
        ConnectPtzControl(false);
    }
    emit SignalCloseDownload();
    if (m_pPreview->m_record.IsRecording())
        m_pPreview->m_record.StopRecord();
    if (m_pPreview->m_playStream.HasSound())
        m_pPreview->m_playStream.CloseSound();
}

void CPreviewPlayWnd::StopPreviewSlot()
{
    if (m_pPage)
        m_pPage->StopPlayWndPreview(this);
    else
        StopPreview();
    SingleClick();
}

void CPreviewPlayWnd::ConnectPtzControl(bool bind)
{
    if (!m_pPreview || !m_pPtz)
        return;
    if (bind)
    {
        m_pPtz->SetControlHandle(m_pPreview);
        return;
    }
    const CHandle<CStream> bound = m_pPtz->GetControlStream();
    if (bound.Empty())
        return;
    const CHandle<CStream> mine = m_pPreview->GetStream();
    if (mine.Empty() || bound == mine)
        m_pPtz->SetControlHandle(nullptr);
}

// ---- preview states ---------------------------------------------------------------------------

void CPreviewPlayWnd::UpdatePreviewState(CPreviewStream::StateType state, unsigned int streamId)
{
    CHandle<CStream> camera;
    if (streamId != s_uNoCamera)
    {
        CHandle<Dizid::CGroup> group;
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, streamId);
    }
    const QString name = camera.Empty() ? QString() : CameraName();
    auto* notices = CBusinessInterfaceMgr::Instance();
    switch (state)
    {
    case CPreviewStream::PreviewStarted:
        WithdrawFailure();
        m_bToldNotAnswering = false;
        m_pMark->Watch(!IsPlaybackMode());
        SetStartPreviewState(camera);
        break;
    case CPreviewStream::PreviewStopped:
        m_bToldNotAnswering = false;
        m_pMark->Watch(false);
        SetStopPreivewState(camera, streamId);
        break;
    case CPreviewStream::RecordStarted:
    case CPreviewStream::RecordStopped:
        m_pSpeedLabel->hide();
        SetRecordLook(state == CPreviewStream::RecordStarted);
        CPreviewWndContainer::Instance().SetStreamRecordState(state == CPreviewStream::RecordStarted ? 1 : 0,
                                                              streamId);
        break;
    case CPreviewStream::ClipCatalogued:
        SetPreviewRecordFinishFile();
        break;
    case CPreviewStream::RecordDiskFull:
        notices->ShowInformationAtScreenRightBottom(tr("The disk free space is not enough for recording."),
                                                    this, false);
        break;
    case CPreviewStream::StreamConnected:
        WithdrawFailure();
        m_bToldNotAnswering = false;
        m_pMark->SetStreamLost(false);
        if (!camera.Empty())
            notices->ShowInfoAtRightBottomANDAddEvent(name + " " + tr("Reconnect successful."), this);
        break;
    case CPreviewStream::StreamFailed:
        m_pMark->SetStreamLost(true);
        if (!camera.Empty())
            ShowStreamLost();
        break;
    case CPreviewStream::SoundOpened:
    case CPreviewStream::SoundClosed:
        SetSoundLook(state == CPreviewStream::SoundOpened);
        break;
    default:
        break;
    }
    if (m_pPage)
        m_pPage->UpdateBottomState();
}

void CPreviewPlayWnd::SetRecordLook(bool recording)
{
    QToolButton* button = m_pBottom->GetButton(CPreviewPlayBottom::Record);
    button->setIcon(QIcon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                    : QStringLiteral(":/images/MainView/Preview/record.png")));
    button->setToolTip(recording ? tr("Stop recording") : tr("Start recording"));
}

void CPreviewPlayWnd::SetSoundLook(bool open)
{
    const QIcon icon(open ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                          : QStringLiteral(":/images/public/Volume/CloseSound.png"));
    const QString text = open ? tr("Close Sound") : tr("Open Sound");
    QToolButton* button = m_pBottom->GetButton(CPreviewPlayBottom::Sound);
    button->setIcon(icon);
    button->setToolTip(text);
    m_previewActions[ActSound]->setIcon(icon);
    m_previewActions[ActSound]->setText(text);
}

void CPreviewPlayWnd::SetStartPreviewState(CHandle<CStream>& camera)
{
    CPreviewWndContainer& container = CPreviewWndContainer::Instance();
    if (camera.Empty() || !container.HasStreamItem(camera))
        return;
    SetPreviewActionsEnabled(true);
    FilterFunctionByChannelType(camera);
    emit SignalPreviewWndEnableUpdate(0);
    if (m_pPage && m_pPage->IsMultiCyclePreview())
    {
        m_previewActions[ActStopPreview]->setEnabled(false);
        m_pBottom->GetButton(CPreviewPlayBottom::StopPreview)->setEnabled(false);
    }
    unsigned int id = s_uNoCamera;
    try
    {
        id = camera->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    emit PreviewStartSig(id);
    if (m_pPage)
        container.UpdateStreamIcon(camera);
    if (m_bSelected)
        emit SignalStartCheckRemoteFile();
    if (m_pPtz &&
        ((m_pPreview->GetStream() == m_pPtz->GetControlStream() && !m_pPtz->GetControlStream().Empty()) ||
         (m_pPage && container.GetShowPtzMainView() == m_pPage->PageWidget())))
        ConnectPtzControl(true);
    if (!container.IsStateSaved())
    {
        Dizid::CPreviewWorkState& work =
            Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->m_previewWorkState;
        work.DelStreamPreview(id);
        try
        {
            const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(camera);
            Dizid::tagWorkCamera entry;
            entry.StreamLSH = id;
            entry.GroupLSH = camera->GetHostGroupData().LSH;
            entry.DeviceLSH = device.Empty() ? 0 : device->GetLSH();
            work.AddStreamPreview(entry, m_nWndId);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
}

void CPreviewPlayWnd::SetStopPreivewState(CHandle<CStream>& camera, unsigned int streamId)
{
    CPreviewWndContainer& container = CPreviewWndContainer::Instance();
    bool hasItem = false;
    if (camera.Empty())
        DIZID_LOG_DBG("==qb== CPreviewPlayWnd::SetStopPreivewState in Handle Empty");
    else
        hasItem = container.HasStreamItem(camera);
    SetPreviewActionsEnabled(false);
    if (!camera.Empty())
        g_WriteUserLog(Dizid::OpLog::StopPreview, camera);
    if (IsPlaybackMode())
        m_pBottom->SetPlayState(CPreviewPlayBottom::LiveView, false);
    HideBars();
    if (!container.IsPlayWndInCyclePreview(m_nWndId))
        emit SignalPreviewWndEnableUpdate(1);
    if (IsPlaybackMode())
        PlayStateChanged(0);
    emit PreviewStopSig(streamId);
    update();
    ConnectPtzControl(false);
    SetPTZOpen(false);
    SetZoomOpen(false);
    if (m_pPage && hasItem)
        container.UpdateStreamIcon(camera);
    if (m_bSelected)
        emit SignalResetCalenderStatus();
    if (streamId != s_uNoCamera && !container.IsStreamPreview(camera) && !container.IsStateSaved())
        Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->m_previewWorkState.DelStreamPreview(streamId);
}

// ---- a device offline at the start -----------------------------------------------------------

QString CPreviewPlayWnd::StateMarkText() const
{
    return m_pMark->Text();
}

bool CPreviewPlayWnd::WaitIfDeviceOffline(const CHandle<CStream>& camera)
{
    try
    {
        CHandle<CStream> asked = camera;
        const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(asked);
        if (device.Empty() || device->IsOnline() || !DidNotAnswer(device->GetLastErrorCode()))
            return false;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    m_waitingCamera = camera;
    m_pMark->SetAccountRefused(false);
    m_pMark->SetOffline(true);
    m_pDeviceWait->start();
    return true;
}

void CPreviewPlayWnd::MarkWindowsStartingOn(const CHandle<CStream>& camera)
{
    CHandle<CStream> asked = camera;
    CHandle<Dizid::CDevice> device;
    try
    {
        device = GetHDeviceByHStream(asked);
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    for (CPreviewPlayWnd* window : LiveWindows())
    {
        if (window == this || window->m_startingCamera.Empty() || window->IsWaitingForDevice())
            continue;
        try
        {
            if (GetHDeviceByHStream(window->m_startingCamera) == device)
                window->WaitIfDeviceOffline(window->m_startingCamera);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
}

void CPreviewPlayWnd::StopWaitingForDevice()
{
    m_startingCamera = CHandle<CStream>();
    m_waitingCamera = CHandle<CStream>();
    m_pDeviceWait->stop();
    m_pMark->SetOffline(false);
    m_pMark->SetAccountRefused(false);
}

// Starts the camera once its device is online; until then logs the device in on a worker, one
// try per device at a time, so that a window opened during an outage needs nobody else.
void CPreviewPlayWnd::OnDeviceWaitTick()
{
    static QSet<uint32_t> s_trying; // devices with a log-in on a worker (UI thread only)
    CHandle<Dizid::CDevice> device;
    bool online = false;
    bool refused = false;
    uint32_t key = 0;
    try
    {
        device = GetHDeviceByHStream(m_waitingCamera);
        if (!device.Empty())
        {
            key = device->GetLSH();
            online = device->IsOnline();
            refused = Dizid::CDevice::IsAccountRefusal(device->GetLastErrorCode());
        }
    }
    catch (const Dizid::CHandleException&)
    {
        device = CHandle<Dizid::CDevice>();
    }
    if (device.Empty())
    {
        StopWaitingForDevice(); // the camera or its device went away
        return;
    }
    if (online)
    {
        CHandle<CStream> camera = m_waitingCamera;
        // Started in another window meanwhile: the live view shows a camera once.
        if (CPreviewWndContainer::Instance().IsStreamPreview(camera))
            StopWaitingForDevice();
        else
            StartPreviewInBackground(camera);
        return;
    }
    if (s_trying.contains(key))
        return;
    if (refused)
    {
        // Each further try would count towards locking the account.
        StopWaitingForDevice();
        m_pMark->SetAccountRefused(true);
        return;
    }
    s_trying.insert(key);
    CBackgroundCall::Start(
        [device, key]() mutable
        {
            try
            {
                device->Login();
            }
            catch (const Dizid::CHandleException&)
            {
            }
            CHandOver::Post(QCoreApplication::instance(), [key] { s_trying.remove(key); });
        });
}

void CPreviewPlayWnd::FilterFunctionByChannelType(CHandle<CStream>& camera)
{
    const bool zero = StreamIsZeroChannel(camera);
    using B = CPreviewPlayBottom;
    for (B::Button button : {B::Snapshot, B::Ptz, B::CameraState, B::Switch, B::Sound})
        m_pBottom->GetButton(button)->setEnabled(!zero);
    for (PreviewAction action : {ActSnapshot, ActPtz, ActCameraState, ActPlayback, ActSound})
        m_previewActions[action]->setEnabled(!zero);
}

void CPreviewPlayWnd::SetVoiceTalkState(Dizid::CStreamVoiceIntercom::StateType state, unsigned int streamId)
{
    const CHandle<CStream> camera = GetHStream();
    try
    {
        if (streamId == s_uNoCamera || camera.Empty() || camera->GetLSH() != streamId)
            return;
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    DIZID_LOG_DBG("[qc][CPreviewPlayWnd::SetVoiceTalkState]StateType:%d", static_cast<int>(state));
    CBasePreviewPlayFrame::SetVoiceTalkState(state, streamId);
}

// ---- actions ----------------------------------------------------------------------------------

void CPreviewPlayWnd::LocalRecord()
{
    SingleClick();
    if (!m_pPreview->m_record.IsRecording())
    {
        CHandle<CStream> camera = GetHStream();
        UiStartLocalRecord(camera);
    }
    else if (IsPreviewing())
    {
        m_pPreview->m_record.StopRecord();
        emit LocalRecordSignal();
    }
}

bool CPreviewPlayWnd::UiStartLocalRecord(CHandle<CStream>& camera)
{
    if (!IsPreviewing())
        return false;
    if (!g_VerifyPrivilege(Dizid::Right::Record, m_pPreview->GetStream(), this,
                           qDizid::NoPrivilegeAtRightBottom))
        return false;
    CPreviewWndContainer& container = CPreviewWndContainer::Instance();
    if (container.IsStreamRecord(camera))
    {
        const int answer =
            CWarningDlg::CheckMessageInfo(tr("Start Record"),
                                          tr("This camera is recording, continue will stop recording first. "
                                             "Are you sure you want to continue?"),
                                          this);
        if (answer != 1)
            return false; // declined: nothing started
        container.StopStreamRecord(camera);
    }
    if (!m_pPreview->StartRecord())
    {
        ShowPreviewError(tr("start recording failed."));
        return false;
    }
    emit LocalRecordSignal();
    return true;
}

bool CPreviewPlayWnd::StopLocalRecord()
{
    if (!IsPreviewing())
        return false;
    m_pPreview->m_record.StopRecord();
    emit LocalRecordSignal();
    return true;
}

bool CPreviewPlayWnd::IsLocalRecord() const
{
    return m_pPreview->m_record.IsRecording();
}

bool CPreviewPlayWnd::IsRecord() const
{
    // In playback mode the clip of the playback counts; in live mode the recorder decides.
    return IsPlaybackMode() ? m_pInstant && m_pInstant->IsPlaybackRecord() : IsLocalRecord();
}

bool CPreviewPlayWnd::IsEnableSnapshot() const
{
    return m_pBottom
        ->GetButton(IsPlaybackMode() ? CPreviewPlayBottom::PlaybackSnapshot : CPreviewPlayBottom::Snapshot)
        ->isEnabled();
}

bool CPreviewPlayWnd::IsEnableRecord() const
{
    return m_pBottom
        ->GetButton(IsPlaybackMode() ? CPreviewPlayBottom::PlaybackClip : CPreviewPlayBottom::Record)
        ->isEnabled();
}

void CPreviewPlayWnd::Record()
{
    // The page's record button: in playback mode it clips the playback.
    if (IsPlaybackMode())
        m_pInstant->PlaybackRecord();
    else
        LocalRecord();
}

void CPreviewPlayWnd::Snapshot()
{
    SingleClick();
    if (!IsPreviewing())
        return;
    if (IsPlaybackMode())
    {
        m_pInstant->PlaybackSnapshot();
        return;
    }
    QString path;
    if (MainView_Snapshot(m_pPreview, path, this))
    {
        if (m_pPage)
            m_pPage->ShowSnapshotWnd(path);
        else
            CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(path, this);
    }
}

void CPreviewPlayWnd::CheckTime()
{
    SingleClick();
    if (!IsPreviewing())
        return;
    CHandle<CStream> camera = GetHStream();
    if (CheckDeviceTime(camera, this) && m_pPage)
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Synchronize time successful."), this, false);
}

void CPreviewPlayWnd::VoiceCtrl()
{
    if (m_pPreview->m_playStream.HasSound())
    {
        m_pPreview->m_playStream.CloseSound();
    }
    else if (!m_pPreview->m_playStream.OpenSound())
    {
        if (!m_pPreview->GetStream().Empty())
            ShowPreviewError(tr("Open sound failed."));
    }
    SingleClick();
}

// The sound of the mode shown: the playback player's in playback mode, the live picture's else.
void CPreviewPlayWnd::OpenVoice()
{
    if (IsPlaybackMode())
        m_pInstant->Engine()->OpenSound();
    else
        m_pPreview->m_playStream.OpenSound();
}

void CPreviewPlayWnd::CloseVoice()
{
    if (IsPlaybackMode())
        m_pInstant->Engine()->m_player.CloseSound();
    else
        m_pPreview->m_playStream.CloseSound();
}

bool CPreviewPlayWnd::IsOpenVoice() const
{
    if (!IsPreviewing())
        return false;
    return IsPlaybackMode() ? m_pInstant->Engine()->m_player.HasSound() : m_pPreview->m_playStream.HasSound();
}

void CPreviewPlayWnd::SetVolume(unsigned short volume)
{
    if (IsPlaybackMode())
        m_pInstant->Engine()->SetVolume(volume);
    else
        m_pPreview->m_playStream.SetVolume(volume);
}

unsigned short CPreviewPlayWnd::GetVolume() const
{
    return IsPlaybackMode() ? m_pInstant->Engine()->m_player.GetVolume()
                            : m_pPreview->m_playStream.GetVolume();
}

void CPreviewPlayWnd::VoiceTalk()
{
    SingleClick();
    CHandle<CStream> camera = GetHStream();
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::VoiceTalk, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    if (TalkBridge()->IsVoiceTalk(camera))
    {
        TalkBridge()->StopVoiceTalk(camera);
        g_WriteUserLog(Dizid::OpLog::StopVoiceTalk, camera);
    }
    else if (TalkBridge()->StartVoiceTalk(camera))
    {
        g_WriteUserLog(Dizid::OpLog::StartVoiceTalk, camera);
    }
}

void CPreviewPlayWnd::ShowStreamState()
{
    SingleClick();
    if (m_pPage)
        m_pPage->ShowStreamState(GetHStream());
}

void CPreviewPlayWnd::ShowStreamConfig()
{
    SingleClick();
    CHandle<CStream> camera = GetHStream();
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::CameraConfig, camera, this, qDizid::NoPrivilegeAtRightBottom) ||
        !IsPreviewing())
        return;
    int groupKey = -1;
    int cameraKey = -1;
    int channelKey = -1;
    GetLSHByStream(groupKey, cameraKey, channelKey, camera);
    qDizid::ShowCameraConfiguration(cameraKey);
    if (m_pPage && m_pPage->IsMainViewAndStreamConfigInSameFrame() && m_pPage->IsFullScreen())
        m_pPage->FullScreenCtrl();
}

void CPreviewPlayWnd::FullScreenCtrl()
{
    if (m_pPage)
        m_pPage->FullScreenCtrl();
}

void CPreviewPlayWnd::SwitchState()
{
    SingleClick();
    if (m_pBottom->GetState() != CPreviewPlayBottom::LiveView)
    {
        m_pSpeedLabel->hide();
        m_pBottom->SetPlayState(CPreviewPlayBottom::LiveView, false);
    }
    else
    {
        CHandle<CStream> camera = GetHStream();
        if (!g_VerifyPrivilege(Dizid::Right::RemotePlayback, camera, this, qDizid::NoPrivilegeAtRightBottom))
            return;
        bool tags = false;
        try
        {
            const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(camera);
            tags = !device.Empty() &&
                   Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(
                       device->GetData().DVRType);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        m_pBottom->SetPlayState(CPreviewPlayBottom::InstantPlayback, tags);
        for (PlaybackAction action : {PbQuickTag, PbCustomTag, PbDownloadTag})
            m_playbackActions[action]->setVisible(tags);
    }
    PlayStateChanged(m_pBottom->GetState());
}

void CPreviewPlayWnd::PlayStateChanged(int state)
{
    if (state == 1)
    {
        m_pPreview->Display(false);
        m_pMark->Watch(false); // the live picture is not shown
        m_pLiveFrame->hide();
        m_pPlaybackFrame->show();
        m_pCurrentFrame = m_pPlaybackFrame;
        emit SwitchToPlayBack();
    }
    else
    {
        m_pPreview->Display(true);
        if (m_pInstant)
            m_pInstant->LeavePlayback();
        emit SignalCloseDownload();
        m_pPlaybackFrame->hide();
        m_pLiveFrame->show();
        m_pCurrentFrame = m_pLiveFrame;
        m_pMark->Watch(IsPreviewing());
    }
    if (m_pPage && m_pPage->GetSelectedPlayWnd() == this)
        m_pPage->SetSelectedPlayWnd(this, true);
}

QString CPreviewPlayWnd::GetSpeedSting(int step)
{
    static const char* const s_numbers[] = {"1", "2", "4", "8"};
    const int magnitude = step < 0 ? -step : step;
    QString text = step < 0 ? QStringLiteral("1/") : QString();
    if (magnitude <= 3)
        text += QLatin1String(s_numbers[magnitude]);
    return text + QLatin1Char('x');
}

// ---- single-window cycle ----------------------------------------------------------------------

bool CPreviewPlayWnd::StartGroupCyclePreview(CHandle<Dizid::CGroup> group, int interval)
{
    if (!g_VerifyPrivilege_GroupPreview(group, this) || group.Empty())
        return false;
    std::vector<CHandle<CStream>> cameras;
    try
    {
        group->GetAllStreams(cameras);
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return StartMultiStreamPreview(cameras, interval);
}

bool CPreviewPlayWnd::StartMultiStreamPreview(const std::vector<CHandle<CStream>>& cameras, int interval)
{
    if (interval < 0)
        return false;
    // The cycle drives the engine on this thread: a start or stop on a worker ends first.
    WaitForBackgroundStart();
    const std::vector<void*> windows{GetPreviewWindowHandle()};
    const std::vector<Dizid::CCyclePreview*> previews{m_pPreview};
    if (!m_pCycle->SetParams(windows, previews, cameras, static_cast<unsigned int>(interval)))
        return false;
    return m_pCycle->StartCycle();
}

void CPreviewPlayWnd::StopCyclePreview()
{
    if (!m_pCycle->IsCycling())
        return;
    StopCycleInBackground(m_pCycle, {this});
    emit SignalPreviewWndEnableUpdate(1);
}

bool CPreviewPlayWnd::TemporaryCyclePreview(const CHandle<CStream>& camera)
{
    return m_pCycle->IsCycling() && m_pCycle->TemporaryPreview(camera, GetPreviewWindowHandle());
}

bool CPreviewPlayWnd::IsSingalCyclePreview() const
{
    return m_pCycle->IsCycling();
}

bool CPreviewPlayWnd::IsStreamSingalCyclePreview(CHandle<CStream>& camera) const
{
    return m_pCycle->IsCycling() && m_pCycle->IsStreamInCycle(camera);
}

bool CPreviewPlayWnd::PrevCycle()
{
    return m_pCycle->IsCycling() && m_pCycle->PrevCycle();
}

bool CPreviewPlayWnd::NextCycle()
{
    return m_pCycle->IsCycling() && m_pCycle->NextCycle();
}

int CPreviewPlayWnd::GetCycleGroupLsh() const
{
    if (!m_pCycle->IsCycling())
        return -1;
    const std::vector<CHandle<CStream>> cameras = m_pCycle->GetAllStreams();
    if (cameras.empty() || cameras.front().Empty())
        return -1;
    try
    {
        const CHandle<Dizid::CGroup> group =
            Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(cameras.front());
        return group.Empty() ? -1 : static_cast<int>(group->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
        return -1;
    }
}
