// Playback controls of a playback window and its answers to the controller's notifications.
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/playback/window/PlaybackWndPrivate.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/controls/SmartMenu.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/HandOver.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include <QAction>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace
{
using State = Dizid::PlaybackRemoteNotice::StateType;
} // namespace

// ---- playback controls -------------------------------------------------------------------------

void CPlaybackWnd::OnPlay()
{
    Dizid::CPlaybackRemote* remote =
        PermittedRemote(Dizid::Right::RemotePlayback, tr("No remote playback privilege."));
    if (remote == nullptr)
        return;
    const bool sync = IsSyncPlayback();
    if (IsPlaying())
    {
        if (!(sync ? m_pWidgetPrivate->SyncNormal() : remote->Normal()))
            ShowError();
        return;
    }
    // Windows 0-3 in step start together, at once.
    if (sync && m_uWndId <= 3)
        StartPlaybackNow();
    else
        m_pWidgetPrivate->QueueStart(int(m_uWndId));
}

void CPlaybackWnd::OfferPlay()
{
    if (IsPlaying())
        return;
    Dizid::CPlaybackRemote* remote = RemoteWithCamera();
    const bool offered =
        remote == nullptr ||
        g_VerifyPrivilege(Dizid::Right::RemotePlayback, remote->GetStream(), this, qDizid::NoPrivilegeSilent);
    m_pPrivate->m_pPlayBtn->setEnabled(offered);
    m_pPrivate->m_pPlayBtn->setToolTip(
        offered ? tr("Play") : CameraName() + " " + qDizid::NoPrivilegeText(Dizid::Right::RemotePlayback));
    m_pPlayAction->setEnabled(offered && m_bHasContent);
}

void CPlaybackWnd::StartPlaybackNow()
{
    Dizid::CPlaybackRemote* remote = RemoteWithCamera();
    if (remote == nullptr || IsPlaying())
        return;
    void* playWnd = GetPlayWndId();
    const auto started = CBusyCall::Call<bool>(
        this, tr("Please wait..."), [remote, playWnd] { return remote->StartPlayback(playWnd, 0); });
    if (!started.value_or(false))
    {
        ShowError();
        return;
    }
    if (!IsSyncPlayback() || m_uWndId > 3)
        return;
    // Join the pace of the other synchronised windows: the last one of 0..3 with a camera.
    int level = 0;
    for (int id = 3; id >= 0; --id)
    {
        const Dizid::CPlaybackRemote* other = m_pWidgetPrivate->Remote(id);
        if (id != int(m_uWndId) && other != nullptr && !other->GetStream().Empty())
        {
            level = other->m_player.GetSpeedStep();
            break;
        }
    }
    remote->m_player.SetSpeedTo(level);
}

void CPlaybackWnd::OnPause()
{
    Dizid::CPlaybackRemote* remote = SelectedRemote();
    if (remote == nullptr)
        return;
    m_bUserPause = true;
    const bool done =
        IsSyncPlayback() ? m_pWidgetPrivate->m_pSynPlayback->SyncPause(true) : remote->Pause(true);
    if (!done)
        ShowError();
}

void CPlaybackWnd::OnStop()
{
    m_pWidgetPrivate->DropQueuedStart(int(m_uWndId));
    Dizid::CPlaybackRemote* remote = SelectedRemote();
    if (remote == nullptr)
        return;
    // The stop waits for the player's worker, which may be waiting on the device for the next
    // file's start or a seek: the window keeps painting meanwhile.
    CBusyCall::Run(
        this, tr("Please wait..."), [remote](const CBusyToken&) { remote->StopPlayback(); }, false,
        CBusyCall::PageLock::ModalOnly);
    if (IsSyncPlayback())
        m_pWidgetPrivate->SyncNormal();
}

void CPlaybackWnd::OnFastPlay()
{
    ChangeSpeed(true);
}

void CPlaybackWnd::OnSlowPlay()
{
    ChangeSpeed(false);
}

// A refused step shows nothing.
void CPlaybackWnd::ChangeSpeed(bool faster)
{
    Dizid::CPlaybackRemote* remote = SelectedRemote();
    if (remote == nullptr)
        return;
    Dizid::SynPlaybackRemote* sync = IsSyncPlayback() ? m_pWidgetPrivate->m_pSynPlayback : nullptr;
    const bool done = sync != nullptr ? (faster ? sync->SyncFast() : sync->SyncSlow())
                                      : (faster ? remote->Fast() : remote->Slow());
    if (done)
        ShowSpeedText();
}

void CPlaybackWnd::OnSingleFrame()
{
    Dizid::CPlaybackRemote* remote = SelectedRemote();
    if (remote == nullptr)
        return;
    if (IsSyncPlayback())
        m_pWidgetPrivate->m_pSynPlayback->SyncFrame();
    else if (!remote->Frame())
        ShowError();
}

void CPlaybackWnd::ShowSpeedText()
{
    const Dizid::CPlaybackRemote* remote = Remote();
    if (!m_bBarShown || remote == nullptr || !IsPlaying())
        return;
    m_pSpeedLabel->setText(PlaybackWndMath::SpeedText(remote->m_player.GetSpeedStep()));
    PlaceSpeedLabel();
    m_pSpeedLabel->show();
}

// ---- controller notifications ------------------------------------------------------------------

void CPlaybackWnd::Update()
{
    const int id = int(m_uWndId);
    qDizid::CPlaybackRemoteEvent event =
        m_pWidgetPrivate->GetPlaybackRemoteEvent(id, m_uGroupLSH, m_uStreamLSH);
    CHandOver::Post(this,
                    [this, event]() mutable
                    {
                        emit SignalPlaybackRemoteEvent(event);
                        emit SignalPlaybackDownLoadEvent(event);
                    });
}

void CPlaybackWnd::EnablePair(QToolButton* button, QAction* action, bool enabled)
{
    button->setEnabled(enabled);
    action->setEnabled(enabled);
}

void CPlaybackWnd::ShowPlayButton(bool play)
{
    m_pPrivate->m_pPlayBtn->setVisible(play);
    m_pPrivate->m_pPauseBtn->setVisible(!play);
    m_pPauseAction->setEnabled(!play);
}

void CPlaybackWnd::SetCaptureEnabled(bool enabled)
{
    EnablePair(m_pCaptureBtn, m_pSnapshotAction, enabled);
}

void CPlaybackWnd::UnPauseState()
{
    m_strStateText.clear();
    UpdateTitleName();
    ShowSpeedText();
}

void CPlaybackWnd::SetPlayState()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    UnPauseState();
    m_pOSDTimer->start();
    EnablePair(d.m_pFrameBtn, m_pFrameAction, true);
    EnablePair(d.m_pFastBtn, m_pFastAction, true);
    EnablePair(d.m_pSlowBtn, m_pSlowAction, true);
    EnablePair(d.m_pStopBtn, m_pStopAction, true);
    SetCaptureEnabled(true);
    EnablePair(m_pRecordBtn, m_pRecordAction, true);
    EnablePair(m_pSoundBtn, m_pSoundAction, true);
    m_pWidgetPrivate->SetVoiceEnable(m_uWndId, true);
    ShowPlayButton(false);
    m_pPlayAction->setEnabled(false);
    UpdateTagToolBar();
    EnablePair(d.m_pZoomBtn, m_pZoomAction, true);
    // The display surface paints the player's pictures itself: its updates stay on.
    SetSmartKey(true);
}

// A device without smart search greys the key and says why, never a key that does nothing.
void CPlaybackWnd::SetSmartKey(bool playing)
{
    const bool offered = !playing || m_pWidgetPrivate->IsSupportSmart(int(m_uWndId));
    m_pPrivate->m_pSmartBtn->setEnabled(playing && offered);
    m_pPrivate->m_pSmartBtn->setToolTip(offered ? tr("Smart Search")
                                                : tr("This device does not offer smart search."));
    m_pSmartMenu->setEnabled(playing && offered);
}

void CPlaybackWnd::ApplyStoppedControls()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    m_strStateText.clear();
    UpdateTitleName();
    ShowPlayButton(true);
    d.m_pPlayBtn->setEnabled(true);
    m_pPlayAction->setEnabled(true);
    EnablePair(d.m_pStopBtn, m_pStopAction, false);
    EnablePair(d.m_pFrameBtn, m_pFrameAction, false);
    EnablePair(d.m_pFastBtn, m_pFastAction, false);
    EnablePair(d.m_pSlowBtn, m_pSlowAction, false);
    if (m_bDigitalZoom)
        RestoreDigitalZoom();
    m_bDrawArea = false;
    SetDrawAreaButtonStyle(false);
    SetCaptureEnabled(false);
    EnablePair(m_pRecordBtn, m_pRecordAction, false);
    EnablePair(m_pSoundBtn, m_pSoundAction, false);
    m_pWidgetPrivate->SetVoiceEnable(m_uWndId, false);
    UpdateTagToolBar();
    EnablePair(d.m_pZoomBtn, m_pZoomAction, false);
    SetSmartKey(false);
    // The page's side frame and keys serve the selected window: another window's stop leaves them.
    if (m_pWidgetPrivate->m_pDynamicFrame != nullptr && IsSelectedWindow())
        m_pWidgetPrivate->m_pDynamicFrame->hide();
    ShowSmartHitKeys(-1);
    VideoArea()->update();
    ReleaseCameraUse();
    ClearArea();
    m_bAllArea = false;
    SyncOverlay();
    m_pOSDTimer->stop();
    ShowClock(kNoPictureTime);
    m_pSpeedLabel->hide();
    OfferPlay();
}

void CPlaybackWnd::SetStopState()
{
    ApplyStoppedControls();
    WriteOperationLog(Dizid::OpLog::StopRemotePlayback, tr("Stop Remote Playback"), time(nullptr));
}

void CPlaybackWnd::ReleaseCameraUse()
{
    m_cameraUse.Release();
}

void CPlaybackWnd::OnPlaybackStarted()
{
    emit SignalPlay(int(m_uWndId));
    SetPlayState();
    WriteOperationLog(Dizid::OpLog::StartRemotePlayback, tr("Start Remote Playback"), time(nullptr));
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    m_cameraUse.Take(remote->GetStream(), m_uStreamLSH, m_uGroupLSH);
    remote->m_player.RegisterDrawFun(&CPlaybackWnd::DrawCallback, m_nDrawKey);
}

// An operator pauses to step: the frame key stays live, the speed keys do not.
void CPlaybackWnd::ShowPausedKeys()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    ShowPlayButton(true);
    EnablePair(d.m_pFrameBtn, m_pFrameAction, true);
    EnablePair(d.m_pFastBtn, m_pFastAction, false);
    EnablePair(d.m_pSlowBtn, m_pSlowAction, false);
    SetCaptureEnabled(false);
}

void CPlaybackWnd::OnPaused()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    ShowPausedKeys();
    // Paused by the synchronous controller to wait for the others, not by the user: the user's
    // pause or step of the group, given in any of its windows, stands every window still.
    const bool held = IsSyncPlayback() && !m_bUserPause && !m_pWidgetPrivate->m_pSynPlayback->IsCommandHeld();
    if (held)
    {
        m_strStateText = tr("Synchronizing");
        UpdateTitleName();
    }
    EnablePair(d.m_pPlayBtn, m_pPlayAction, !held);
    m_bUserPause = false;
}

void CPlaybackWnd::OnNewPosition()
{
    SetPlayState();
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    if (remote->m_player.Port().IsPaused())
    {
        ShowPausedKeys();
        EnablePair(m_pPrivate->m_pPlayBtn, m_pPlayAction, true);
    }
    else if (remote->m_player.Port().IsOneByOne())
    {
        OnFrameShown();
    }
}

void CPlaybackWnd::OnResumed()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    ShowPlayButton(false);
    EnablePair(d.m_pFrameBtn, m_pFrameAction, true);
    EnablePair(d.m_pFastBtn, m_pFastAction, true);
    EnablePair(d.m_pSlowBtn, m_pSlowAction, true);
    SetCaptureEnabled(true);
    UnPauseState();
    EnablePair(d.m_pPlayBtn, m_pPlayAction, false);
}

void CPlaybackWnd::OnFrameShown()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    UnPauseState();
    SetCaptureEnabled(false);
    ShowPlayButton(true);
    EnablePair(d.m_pPlayBtn, m_pPlayAction, true);
    EnablePair(d.m_pFastBtn, m_pFastAction, false);
    EnablePair(d.m_pSlowBtn, m_pSlowAction, false);
    EnablePair(d.m_pStopBtn, m_pStopAction, true);
}

void CPlaybackWnd::OnNormalSpeed()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    ShowPlayButton(false);
    m_pPlayAction->setEnabled(false);
    EnablePair(d.m_pStopBtn, m_pStopAction, true);
    EnablePair(d.m_pFrameBtn, m_pFrameAction, true);
    EnablePair(d.m_pFastBtn, m_pFastAction, true);
    EnablePair(d.m_pSlowBtn, m_pSlowAction, true);
    SetCaptureEnabled(true);
    UnPauseState();
}

void CPlaybackWnd::OnPlaybackRemoteEvent(const qDizid::CPlaybackRemoteEvent& event)
{
    // Rows name the camera the notification was about, also when the window changed since.
    m_uEventGroupLSH = event.GetFirst();
    m_uEventStreamLSH = event.GetSecond();
    HandleRemoteState(event);
    m_uEventGroupLSH = m_uEventStreamLSH = ~0u;
}

void CPlaybackWnd::HandleRemoteState(const qDizid::CPlaybackRemoteEvent& event)
{
    switch (event.GetState())
    {
    case State::PlaybackStarted:
        OnPlaybackStarted();
        break;
    case State::PlaybackNextFile:
        OnNewPosition();
        break;
    case State::PlaybackStopped:
        SetStopState();
        break;
    case State::PlaybackEnded:
        SetStopState();
        Notice(m_strWndName + tr("Playback complete."));
        break;
    case State::PlaybackException:
        SetStopState();
        Notice(m_strWndName + tr("Network exception occurs during VOD, VOD is terminated.") +
               CErrorInfoMgr::CauseOfException(event.GetError()));
        break;
    case State::PlaybackPaused:
        OnPaused();
        break;
    case State::PlaybackResumed:
        OnResumed();
        break;
    case State::PlaybackFaster:
    case State::PlaybackSlower:
        UnPauseState();
        break;
    case State::PlaybackFrame:
        OnFrameShown();
        break;
    case State::PlaybackNormal:
        OnNormalSpeed();
        break;
    case State::ClipStarted:
        SetRecordLook(true);
        WriteOperationLog(Dizid::OpLog::StartPlaybackRecord, tr("Remote Start Recording"), time(nullptr));
        break;
    case State::ClipStopped:
        SetRecordLook(false);
        if (m_uClipDiskError != 0)
            ReportDiskCode(int(m_uClipDiskError));
        m_uClipDiskError = 0;
        break;
    case State::ClipSaved:
        OnClipSaved(event);
        break;
    case State::ClipFailed:
        ReportDiskCode(CheckVedioSpace(QString()));
        break;
    case State::SoundOpened:
    case State::SoundClosed:
        SetSoundLook(event.GetState() == State::SoundOpened);
        break;
    default:
        break;
    }
}

void CPlaybackWnd::OnUpdateOSDTime()
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    if (remote->m_player.IsClipping())
    {
        m_uClipDiskError = unsigned(CheckVedioSpace(QString()));
        if (m_uClipDiskError != 0)
            remote->m_player.StopClips();
    }
    const long shown = remote->m_player.GetOSDTime();
    ShowSmartHitKeys(shown);
    if (shown < 0)
        return;
    ShowClock(QDateTime::fromSecsSinceEpoch(shown).toString("yyyy-MM-dd hh:mm:ss"));
    // The page's time bars follow the selected window's picture.
    if (IsSelectedWindow() && m_pWidgetPrivate != nullptr && m_pWidgetPrivate->m_pTimeSlider != nullptr)
        m_pWidgetPrivate->m_pTimeSlider->OnPlayTime(QDateTime::fromSecsSinceEpoch(shown));
}
