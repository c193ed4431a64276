// The playback side of the event search page: the bound windows played in step.
#include "ui/alarms/search/EventSearch.h"

#include "module/Playback/StreamPlayer.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/chart/TimeSlider.h"
#include "ui/videowindows/PlayWndGroup.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/IntervalSlider.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_EventSearch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include <ctime>

namespace
{
constexpr int s_nTickMs = 500;
constexpr int s_nSpeedMiddle = 3;
constexpr uint32_t s_uNoRecordingAtTime = 16;
const char* const s_szTimeFormat = "yyyy-MM-dd hh:mm:ss";
constexpr int s_nNoticeKey = 32;
const char* const s_szSoundOnIcon = ":/images/public/Volume/BigOpenSound.png";
const char* const s_szSoundOffIcon = ":/images/public/Volume/BigCloseSound.png";
} // namespace

// Window 0 is selected before the page listens to the group, so no slot runs for it.
void CEventSearch::SetupWindowGroup()
{
    m_pWndGroup = new CPlayWndGroup(this);
    std::vector<CPlayWndGroupMember*> members;
    for (size_t i = 0; i < m_windows.size(); ++i)
        members.push_back(EventWindow(i));
    m_pWndGroup->AddPlay(members);
    m_pWndGroup->NextSelectState(EventWindow(0));
    m_iFocusIndex = 0;
    connect(m_pWndGroup, &CPlayWndGroup::Clicked, this, &CEventSearch::OnClickPlayWnd);
}

void CEventSearch::SetupPlayback()
{
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CEventSearch::OnUpdateTime);
    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CEventSearch::OnPlay);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CEventSearch::OnPause);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CEventSearch::OnStopAll);
    connect(m_pUi->m_pBtnStepPlay, &QToolButton::clicked, this, &CEventSearch::OnStepPlay);
    connect(m_pUi->m_pSlider, &CIntervalSlider::SetMultiple, this, &CEventSearch::OnMultiple);
    connect(ResultTable(), &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&CEventSearch::OnDoubleClicked));
    connect(TimeBar(), &CTimeSlider::MouseEnter, this, &CEventSearch::EnterTimeSliderArea);
    connect(TimeBar(), &CTimeSlider::MouseLeave, this, &CEventSearch::LeaveTimeSliderArea);
    connect(TimeBar(), qOverload<time_t>(&CTimeSlider::MouseClick), this, &CEventSearch::OnStartPlayback);
    m_pUi->framePlayArea->installEventFilter(this);
    m_pUi->m_pVolumeBtn->setEnabled(false);
    connect(m_pUi->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CEventSearch::OnVolumeChanged);
    connect(m_pUi->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CEventSearch::OnOpenVoice);
    OnDisplayScaleChanged();
    for (size_t i = 0; i < m_windows.size(); ++i)
    {
        connect(EventWindow(i), &CEventPlaybackPlayWnd::SignalVoiceEnableChanded, this,
                &CEventSearch::OnVoiceEnableChanded);
        connect(EventWindow(i), &CEventPlaybackPlayWnd::SignalVoiceStateChanged, this,
                &CEventSearch::OnVoiceStateChanged);
        connect(EventWindow(i), &CEventPlaybackPlayWnd::DoubleClicked, this,
                qOverload<int>(&CEventSearch::OnDoubleClicked));
        connect(EventWindow(i), &CEventPlaybackPlayWnd::FullScreenCtrl, this,
                &CEventSearch::OnFullScreenCtrl);
    }
}

void CEventSearch::OnDisplayScaleChanged()
{
    const int scale = DisplayScaleSetting();
    for (size_t i = 0; i < m_windows.size(); ++i)
        EventWindow(i)->SetScaleType(scale);
}

void CEventSearch::SetButtons(bool play, bool pause, bool stop, bool step, bool speed)
{
    m_pUi->m_pBtnPlay->setEnabled(play);
    m_pUi->m_pBtnPause->setEnabled(pause);
    m_pUi->m_pBtnStop->setEnabled(stop);
    m_pUi->m_pBtnStepPlay->setEnabled(step);
    m_pUi->m_pSlider->setEnabled(speed);
    ShowPlayOrPause();
}

// As on a playback window: while the windows stand still (stopped, paused or stepped) the place
// holds the key that sets them going, while they run the key that pauses them.
void CEventSearch::ShowPlayOrPause()
{
    const bool running = m_engine.IsPlaying() && !m_engine.IsPaused();
    m_pUi->m_pBtnPause->setVisible(running);
    m_pUi->m_pBtnPlay->setVisible(!running);
}

void CEventSearch::SetStopState()
{
    SetButtons(true, false, false, false, false);
    m_pUi->m_pSlider->Reset();
    m_pTimer->stop();
}

void CEventSearch::OnStartPlayback(time_t time)
{
    if (!m_bChannelsFound)
    {
        if (auto* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(tr("All channels are not available."), nullptr,
                                                        false);
        return;
    }
    if (m_playChannels.empty())
    {
        Notice(tr("All channels no remote playback privilege."));
        return;
    }
    SetButtons(false, true, true, true, true);
    bool started = true;
    const bool seek = m_engine.IsPlaying();
    // The seek or start waits on the device: on a worker while the page stays painted.  The tick
    // starts after it, so none finds the player not yet started and shows the stopped state.
    CBusyCall::Run(
        this, tr("Please wait..."),
        [this, seek, time, &started](const CBusyToken&)
        {
            if (seek)
                m_engine.SetPlaybackTime(long(time));
            else
                started = m_engine.StartPlayback(long(time));
        },
        false, CBusyCall::PageLock::ModalOnly);
    if (!seek && !m_pTimer->isActive())
        m_pTimer->start(s_nTickMs);
    ShowPlayOrPause();
    if (started)
    {
        WritePlaybackLog(true);
        return;
    }
    const uint64_t error = m_engine.GetLastErrorCode();
    if (uint32_t(error & 0xFFFFFFFFu) == s_uNoRecordingAtTime)
        return; // nothing recorded at that second: the next tick shows the stopped state
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(unsigned(error >> 32), unsigned(error & 0xFFFFFFFFu), QString(),
                                   tr("Start remote playback failed!"), this);
}

void CEventSearch::OnDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.model() == nullptr)
        return;
    const QString text = index.sibling(index.row(), 0).data().toString();
    const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(s_szTimeFormat));
    if (time.isValid())
        OnStartPlayback(time_t(time.toSecsSinceEpoch()));
}

void CEventSearch::OnPlay()
{
    if (!m_engine.IsPlaying())
    {
        OnDoubleClicked(ResultTable()->currentIndex());
        return;
    }
    if (!m_engine.Normal())
    {
        ShowErrorCode();
        return;
    }
    m_pUi->m_pSlider->Reset();
    SetButtons(false, true, true, true, true);
}

void CEventSearch::OnPause()
{
    // The windows' coming pause notices are the user's, not a wait for the others.
    for (size_t i = 0; i < m_windows.size(); ++i)
        EventWindow(i)->OnPause();
    if (!m_engine.Pause(true))
    {
        ShowErrorCode();
        return;
    }
    // Paused to step: the frame key stays live.
    SetButtons(true, false, true, true, false);
}

void CEventSearch::OnStepPlay()
{
    if (!m_engine.Frame())
    {
        ShowErrorCode();
        return;
    }
    m_pUi->m_pBtnPlay->setEnabled(true);
    m_pUi->m_pBtnPause->setEnabled(false);
    m_pUi->m_pSlider->Reset();
    m_pUi->m_pSlider->setEnabled(false);
    ShowPlayOrPause();
}

void CEventSearch::OnStopAll()
{
    SetStopState();
    if (!m_engine.IsPlaying())
        return;
    WritePlaybackLog(false);
    // Each window's stop ends its link and its player's threads: on a worker while the page stays
    // painted.
    CBusyCall::Run(
        this, tr("Please wait..."), [this](const CBusyToken&) { m_engine.StopPlayback(); }, false,
        CBusyCall::PageLock::ModalOnly);
    ShowPlayOrPause();
}

int CEventSearch::StopPlayback()
{
    if (!m_engine.IsPlaying())
        return 0;
    WritePlaybackLog(false);
    m_engine.StopPlayback();
    return 1;
}

void CEventSearch::OnMultiple(int tick)
{
    m_engine.SetSpeedTo(tick - s_nSpeedMiddle);
}

void CEventSearch::OnUpdateTime()
{
    const long osd = m_engine.GetOSDTime();
    if (osd != -1)
        TimeBar()->OnPlayTime(unsigned(osd));
    if (m_engine.IsPlaying())
    {
        for (size_t i = 0; i < m_windows.size(); ++i)
        {
            Dizid::CStreamPlayer* player = m_engine.GetStreamPlayer(i);
            if (player != nullptr && player->IsPlayback())
                EventWindow(i)->SetOSDTime(player->GetOSDTime());
        }
    }
    else
    {
        SetStopState();
    }
    ShowPlayOrPause();
    GuardClipSpace();
}

// Clips stop on every window when the video folder's space runs short or cannot be read.
void CEventSearch::GuardClipSpace()
{
    bool clipping = false;
    for (unsigned long i = 0; i < m_windows.size(); ++i)
        clipping = clipping || m_engine.IsClips(i);
    if (!clipping)
        return;
    const int code = CheckVedioSpace(QString());
    if (code == qDizid::SpaceEnough)
        return;
    for (unsigned long i = 0; i < m_windows.size(); ++i)
        m_engine.StopClips(i);
    auto* notice = new qDizid::CCustomEvent(s_nClipDiskNotice);
    notice->SetData(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(unsigned(code)),
                    s_nNoticeKey);
    QCoreApplication::postEvent(this, notice);
}

void CEventSearch::ShowClipDiskNotice(const qDizid::CCustomEvent& event)
{
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(event.GetData(s_nNoticeKey).toString(), this);
}

void CEventSearch::OnDoubleClicked(int index)
{
    const bool anyHidden = std::any_of(m_windows.begin(), m_windows.end(),
                                       [](const CBasePlayFrame* window) { return window->isHidden(); });
    if (anyHidden)
    {
        for (CBasePlayFrame* window : m_windows)
            window->show();
        return;
    }
    if (!m_engine.IsPlaying() || index < 0 || size_t(index) >= m_windows.size())
        return;
    for (size_t i = 0; i < m_windows.size(); ++i)
        m_windows[i]->setVisible(int(i) == index);
}

// ---- full screen of the play area ----

void CEventSearch::OnFullScreenCtrl()
{
    if (!m_bFullScreen)
        OnFullScreen();
    else if (m_pFullScreenParent != nullptr)
        ExitFullScreen();
}

void CEventSearch::OnFullScreen()
{
    m_pFullScreenParent = CUiSingleton<ClientRestoreMgr>::Instance()->GetParentWndByValue(
        qDizid::struFrameTypeData::EventSearch);
    if (m_pFullScreenParent == nullptr)
        return;
    QWidget* area = m_pUi->framePlayArea;
    area->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QScreen* screen = this->screen();
    if (screen != nullptr)
        area->move(screen->geometry().topLeft());
    area->showMaximized();
    m_pFullScreenParent->hide();
    m_bFullScreen = true;
}

void CEventSearch::ExitFullScreen()
{
    if (m_pFullScreenParent == nullptr)
        return;
    QWidget* area = m_pUi->framePlayArea;
    area->setWindowFlags(Qt::SubWindow);
    area->showNormal();
    m_pFullScreenParent->show();
    m_bFullScreen = false;
}

bool CEventSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->framePlayArea && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        if (m_bFullScreen)
            ExitFullScreen();
        return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CEventSearch::ShowErrorCode()
{
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(&m_engine, QString(), QString(), this);
}

void CEventSearch::WritePlaybackLog(bool start)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, uint32_t(m_iLogGroupLSH), uint32_t(m_iLogCameraLSH), ::time(nullptr),
        start ? Dizid::OpLog::StartRemotePlayback : Dizid::OpLog::StopRemotePlayback,
        qDizid::ConvertFromUnicodeQString(start ? tr("Start Remote Playback") : tr("Stop Remote Playback"),
                                          false),
        qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
}

// ---- sound of the focused window ----

Dizid::CStreamPlayer* CEventSearch::FocusedPlayer()
{
    const int focus = m_pWndGroup->GetFocusId();
    return focus < 0 ? nullptr : m_engine.GetStreamPlayer(static_cast<unsigned long>(focus));
}

void CEventSearch::OnClickPlayWnd(int index)
{
    m_iFocusIndex = index;
    Dizid::CStreamPlayer* player =
        index < 0 ? nullptr : m_engine.GetStreamPlayer(static_cast<unsigned long>(index));
    m_pUi->m_pVolumeBtn->setEnabled(player != nullptr && player->IsPlayback());
}

void CEventSearch::OnVoiceEnableChanded(int index, bool enable)
{
    if (index == m_pWndGroup->GetFocusId())
        m_pUi->m_pVolumeBtn->setEnabled(enable);
}

void CEventSearch::OnVoiceStateChanged(int index, bool on)
{
    if (index != m_pWndGroup->GetFocusId())
        return;
    m_pUi->m_pVolumeBtn->SetVoiceOpened(on);
    m_pUi->m_pVolumeBtn->setIcon(QIcon(on ? s_szSoundOnIcon : s_szSoundOffIcon));
    // The slider shows the volume of the one sound output.
    if (Dizid::CStreamPlayer* player = on ? FocusedPlayer() : nullptr)
        m_pUi->m_pVolumeBtn->SetVolumeValue(player->GetVolume());
}

void CEventSearch::OnOpenVoice(bool on)
{
    Dizid::CStreamPlayer* player = FocusedPlayer();
    if (player == nullptr)
        return;
    if (!on)
        player->CloseSound();
    else if (!player->OpenSound())
        if (auto* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(player, QString(), tr("Open sound failed."), this);
}

void CEventSearch::OnVolumeChanged(int value)
{
    if (Dizid::CStreamPlayer* player = FocusedPlayer())
        player->SetVolume(static_cast<unsigned short>(value));
}

void CEventSearch::EnterTimeSliderArea()
{
    TimeBar()->ShowMaxsize();
    m_pUi->m_pFrameBtn->hide();
}

void CEventSearch::LeaveTimeSliderArea()
{
    TimeBar()->ShowNormalSize();
    m_pUi->m_pFrameBtn->show();
}
