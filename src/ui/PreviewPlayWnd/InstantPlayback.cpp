#include "InstantPlayback.h"

#include "PreviewPlayWnd.h"
#include "PreviewWndPage.h"
#include "RemoteSearchDownLoad.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/BusinessRelated/PlaybackStarters.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using Dizid::CHandle;
using Dizid::CStream;
using B = CPreviewPlayBottom;
using W = CPreviewPlayWnd;
using S = Dizid::PlaybackRemoteNotice;

namespace
{
const char* const s_playIcon = ":/images/MainView/PlayBack/play.png";
const char* const s_pauseIcon = ":/images/MainView/PlayBack/pause.png";

QString NameOf(const CHandle<CStream>& camera)
{
    try
    {
        return camera.Empty() ? QString() : qDizid::ConvertToUnicode(camera->GetName().c_str(), true);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

// Tags go with device recordings (continuous, event, tag) and network-storage recordings; the
// engine offers no flag that blocks the latter.
bool FileTakesTags(const Dizid::CPlaybackFile* file)
{
    if (!file)
        return false;
    const int kind = file->GetFileType();
    return kind >= Dizid::CPlaybackFile::DVRContinuous && kind <= Dizid::CPlaybackFile::NASContinuous;
}
} // namespace

CInstantPlayback::CInstantPlayback(CPreviewPlayWnd* window)
    : QObject(window), m_pWnd(window), m_pSearch(new CPlayBackSearch(window->GetWndNOInMaiview(), this)),
      m_pTimeTimer(new QTimer(this)), m_pRecordSpaceTimer(new QTimer(this))
{
    connect(m_pSearch, &CPlayBackSearch::UpdatePlayStateSig, this, &CInstantPlayback::UpdatePlaybackState,
            Qt::QueuedConnection);
    connect(m_pSearch, &CPlayBackSearch::SignalUpdateSwitchFile, this,
            &CInstantPlayback::OnSlotUpdateSwitchFile);
    connect(m_pTimeTimer, &QTimer::timeout, this, &CInstantPlayback::UpdatePlaybackTime);
    connect(m_pRecordSpaceTimer, &QTimer::timeout, this, &CInstantPlayback::CheckPlaybackVedioSpace);
    connect(window, &CPreviewPlayWnd::SignalCloseDownload, this, &CInstantPlayback::OnCloseDownload);
    ConnectControls();
}

CInstantPlayback::~CInstantPlayback()
{
    // The downloader borrows the dialog's tag records: it stops before they go.
    Engine()->StopDownload();
    if (m_pDownload)
        m_pDownload->SetDownloadFiles({}, nullptr);
    delete m_pDownload;
    // The engine's last notifications must not reach a window that is going away.
    m_pSearch->disconnect(this);
    delete m_pSearch;
}

void CInstantPlayback::ConnectControls()
{
    using Slot = void (CInstantPlayback::*)();
    const struct
    {
        B::Button button;
        W::PlaybackAction action;
        Slot slot;
    } links[] = {
        {B::Play, W::PbStart, &CInstantPlayback::PlaybackStartPlay},
        {B::Stop, W::PbStop, &CInstantPlayback::PlaybackStopPlay},
        {B::Fast, W::PbFast, &CInstantPlayback::PlaybackFast},
        {B::Slow, W::PbSlow, &CInstantPlayback::PlaybackSlow},
        {B::SingleFrame, W::PbFrame, &CInstantPlayback::PlaybackFrame},
        {B::PlaybackSnapshot, W::PbSnapshot, &CInstantPlayback::PlaybackSnapshot},
        {B::PlaybackClip, W::PbRecord, &CInstantPlayback::PlaybackRecord},
        {B::PlaybackSound, W::PbSound, &CInstantPlayback::PlaybackVoiceCtrl},
        {B::QuickTag, W::PbQuickTag, &CInstantPlayback::OnSlotQuickAddTag},
        {B::CustomTag, W::PbCustomTag, &CInstantPlayback::OnSlotCustomAddTag},
        {B::TagDownload, W::PbDownloadTag, &CInstantPlayback::OnSlotDownLoadTag},
    };
    for (const auto& link : links)
    {
        connect(m_pWnd->ToolBar()->GetButton(link.button), &QToolButton::clicked, this, link.slot);
        connect(m_pWnd->GetPlaybackAction(link.action), &QAction::triggered, this, link.slot);
    }
}

// ---- queries ----------------------------------------------------------------------------------

CHandle<CStream> CInstantPlayback::Camera() const
{
    return m_pWnd->GetPreviewStream();
}

QWidget* CInstantPlayback::PageWidget() const
{
    CPreviewWndPage* page = m_pWnd->GetMainviewWnd();
    return page ? page->PageWidget() : m_pWnd;
}

bool CInstantPlayback::IsSelectedWindow() const
{
    CPreviewWndPage* page = m_pWnd->GetMainviewWnd();
    return page && page->GetSelectedPlayWnd() == m_pWnd;
}

QDate CInstantPlayback::GetSearchDate() const
{
    return m_pSearch->GetSearchDate();
}

bool CInstantPlayback::IsPlaybacking() const
{
    return Engine() && Engine()->m_player.IsPlayback();
}

bool CInstantPlayback::IsPlaybackRecord() const
{
    return Engine() && Engine()->m_player.IsClipping();
}

bool CInstantPlayback::IsDownloadTag() const
{
    return m_bTagListShown && Engine() && Engine()->m_downloader.IsDownloading();
}

int CInstantPlayback::GetPreviewStreamDeviceType() const
{
    CHandle<CStream> camera = Camera();
    try
    {
        const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(camera);
        return device.Empty() ? -1 : device->GetData().DVRType;
    }
    catch (const Dizid::CHandleException&)
    {
        return -1;
    }
}

// ---- search and start -------------------------------------------------------------------------

bool CInstantPlayback::SearchDay(const QDate& date)
{
    m_pSearch->StopSearch();
    StopPlayback();
    CHandle<CStream> camera = Camera();
    QDate day = date;
    if (m_pSearch->StartSearch(camera, day))
        return true;
    qDizid::NoticeWithEvent(tr("Search failed!"), PageWidget());
    return false;
}

void CInstantPlayback::OnSearchFinished()
{
    // The user may have gone back to live view while the search ran.
    if (m_pWnd->GetWndState() != 1)
        return;
    OnUpdateDownLoadTag();
    RecordPlaybackStartTime();
    PlaybackFromStartTime();
}

long CInstantPlayback::InstantStartTime(long now, long offset, long dayBegin, long dayEnd,
                                        const PlaybackFileList& records)
{
    long start = now - offset;
    if (start > dayEnd)
        start = dayEnd + 1 - offset;
    start = std::max(start, dayBegin);
    const bool recordedLater = std::any_of(records.begin(), records.end(),
                                           [start](const auto& file) { return file->m_tEndTime > start; });
    if (!records.empty() && !recordedLater)
    {
        const auto last =
            std::max_element(records.begin(), records.end(),
                             [](const auto& a, const auto& b) { return a->m_tEndTime < b->m_tEndTime; });
        start = std::max((*last)->m_tBeginTime, (*last)->m_tEndTime - offset);
    }
    return std::max(start, dayBegin);
}

void CInstantPlayback::RecordPlaybackStartTime()
{
    const long offset = long(
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetData().InstantPlaybackTime);
    long dayBegin = 0;
    long dayEnd = 0;
    QDate day = m_pSearch->GetSearchDate();
    if (!day.isValid())
        day = QDate::currentDate();
    CPlayBackSearch::DaySpan(day, dayBegin, dayEnd);
    PlaybackFileList records;
    m_pSearch->GetResult(records);
    m_tStartTime = InstantStartTime(long(time(nullptr)), offset, dayBegin, dayEnd, records);
}

void CInstantPlayback::PlaybackFromStartTime()
{
    StartPlayBack(long(m_tStartTime));
}

void CInstantPlayback::StartPlayBack(long time)
{
    Dizid::CPlaybackRemote* engine = Engine();
    if (!engine)
        return;
    if (engine->m_player.IsPlayback())
    {
        g_RemotePlaybackByTime(engine, time, m_pWnd);
        return;
    }
    if (CPreviewWndPage* page = m_pWnd->GetMainviewWnd())
        page->SetTimeSlider(time);
    g_StartRemotePlayback(engine, m_pWnd->PlaybackSurface()->Handle(), time, m_pWnd);
}

void CInstantPlayback::StopPlayback()
{
    g_StopRemotePlayback(Engine());
}

void CInstantPlayback::LeavePlayback()
{
    StopPlayback();
    Dizid::CPlaybackRemote* engine = Engine();
    if (!engine->m_downloader.IsDownloading())
        return;
    // The stop joins the download's worker, which may be waiting on the device for the next
    // file's start: the window keeps painting meanwhile.
    CBusyCall::Run(m_pWnd, tr("Please wait..."), [engine](const CBusyToken&) { engine->StopDownload(); });
}

// ---- controls ---------------------------------------------------------------------------------

void CInstantPlayback::PlaybackStartPlay()
{
    m_pWnd->SingleClick();
    switch (m_nState)
    {
    case S::PlaybackStarted:
    case S::PlaybackResumed:
    case S::PlaybackFaster:
    case S::PlaybackSlower:
    case S::PlaybackNormal:
        Engine()->Pause(true);
        break;
    case S::PlaybackStopped:
    case S::PlaybackEnded:
    case S::PlaybackException:
        StartPlayBack(long(m_tStartTime));
        break;
    case S::PlaybackPaused:
    case S::PlaybackFrame:
        Engine()->Normal();
        break;
    default:
        break;
    }
}

void CInstantPlayback::PlaybackStopPlay()
{
    m_pWnd->SingleClick();
    StopPlayback();
}

void CInstantPlayback::PlaybackFast()
{
    m_pWnd->SingleClick();
    Engine()->Fast();
}

void CInstantPlayback::PlaybackSlow()
{
    m_pWnd->SingleClick();
    Engine()->Slow();
}

void CInstantPlayback::PlaybackFrame()
{
    m_pWnd->SingleClick();
    Engine()->Frame();
}

void CInstantPlayback::PlaybackSnapshot()
{
    m_pWnd->SingleClick();
    QString path;
    if (g_RemotePlayback_Snapshot(Engine(), path, m_pWnd))
        if (CPreviewWndPage* page = m_pWnd->GetMainviewWnd())
            page->ShowSnapshotWnd(path);
}

void CInstantPlayback::PlaybackVoiceCtrl()
{
    Dizid::CPlayStream& port = Engine()->m_player.Port();
    if (port.HasSound())
        port.CloseSound();
    else
        Engine()->OpenSound();
    m_pWnd->SingleClick();
}

void CInstantPlayback::PlaybackRecord()
{
    CHandle<CStream> camera = Camera();
    if (!g_VerifyPrivilege_NoInfo(Dizid::Right::RemoteRecord, camera))
    {
        qDizid::NoticeToast(NameOf(camera) + " " + tr("No remote record privilege."), PageWidget());
        return;
    }
    m_pWnd->SingleClick();
    if (Engine()->m_player.IsClipping())
    {
        Engine()->m_player.StopClips();
        return;
    }
    if (const int space = CheckVedioSpace(QString()))
    {
        qDizid::NoticeWithEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(space),
                                PageWidget());
        return;
    }
    if (Engine()->StartClips())
        m_pRecordSpaceTimer->start(3000);
    else
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(Engine(), NameOf(camera),
                                                             tr("start recording failed."), m_pWnd);
}

void CInstantPlayback::CheckPlaybackVedioSpace()
{
    if (!Engine()->m_player.IsClipping())
    {
        m_pRecordSpaceTimer->stop();
        return;
    }
    m_nDiskError = static_cast<unsigned int>(CheckVedioSpace(QString()));
    if (m_nDiskError != 0)
        Engine()->m_player.StopClips();
}

void CInstantPlayback::OnSlotUpdateSwitchFile()
{
    const std::shared_ptr<Dizid::CPlaybackFile> file = Engine()->m_player.GetCurPlayFile();
    SetTagControlsEnabled(FileTakesTags(file.get()));
}

void CInstantPlayback::UpdatePlaybackTime()
{
    CPreviewWndPage* page = m_pWnd->GetMainviewWnd();
    if (m_pWnd->GetWndState() != 1 || !IsSelectedWindow() || !IsPlaybacking())
        return;
    const long shown = Engine()->m_player.GetOSDTime();
    if (shown >= 0)
        page->SetTimeSlider(shown);
}

void CInstantPlayback::GetPlaySpeed()
{
    m_pWnd->SpeedLabel()->setText(CPreviewPlayWnd::GetSpeedSting(Engine()->m_player.GetSpeedStep()));
}

void CInstantPlayback::OnPlaybackWndEnableUpdate(int)
{
    // The playback surface paints the player's pictures itself through Qt, so its repainting
    // stays on while a playback runs; nothing to switch.
}

// ---- looks ------------------------------------------------------------------------------------

void CInstantPlayback::SetTagControlsEnabled(bool enabled)
{
    m_pWnd->ToolBar()->GetButton(B::QuickTag)->setEnabled(enabled);
    m_pWnd->ToolBar()->GetButton(B::CustomTag)->setEnabled(enabled);
    m_pWnd->GetPlaybackAction(W::PbQuickTag)->setEnabled(enabled);
    m_pWnd->GetPlaybackAction(W::PbCustomTag)->setEnabled(enabled);
}

void CInstantPlayback::SetPlayingLook(bool playing, bool stopEnabled)
{
    QToolButton* play = m_pWnd->ToolBar()->GetButton(B::Play);
    QAction* action = m_pWnd->GetPlaybackAction(W::PbStart);
    const QIcon icon(QString::fromLatin1(playing ? s_pauseIcon : s_playIcon));
    play->setIcon(icon);
    action->setIcon(icon);
    play->setToolTip(playing ? tr("Pause") : tr("Normal Play"));
    action->setText(playing ? tr("Pause") : tr("Normal Play"));
    for (B::Button button : {B::Fast, B::Slow, B::SingleFrame, B::PlaybackSnapshot})
        m_pWnd->ToolBar()->GetButton(button)->setEnabled(playing);
    for (W::PlaybackAction entry : {W::PbFast, W::PbSlow, W::PbFrame, W::PbSnapshot})
        m_pWnd->GetPlaybackAction(entry)->setEnabled(playing);
    if (stopEnabled)
    {
        m_pWnd->ToolBar()->GetButton(B::Stop)->setEnabled(true);
        m_pWnd->GetPlaybackAction(W::PbStop)->setEnabled(true);
    }
}

void CInstantPlayback::SetPausedLook(bool frameEnabled)
{
    SetPlayingLook(false, false);
    m_pWnd->ToolBar()->GetButton(B::SingleFrame)->setEnabled(frameEnabled);
    m_pWnd->GetPlaybackAction(W::PbFrame)->setEnabled(frameEnabled);
}

void CInstantPlayback::SetStartedControls()
{
    SetPlayingLook(true, true);
    m_pWnd->ToolBar()->GetButton(B::Play)->setToolTip(tr("Pause"));
    for (B::Button button : {B::PlaybackSound, B::PlaybackClip})
        m_pWnd->ToolBar()->GetButton(button)->setEnabled(true);
    for (W::PlaybackAction entry : {W::PbSound, W::PbRecord})
        m_pWnd->GetPlaybackAction(entry)->setEnabled(true);
    OnSlotUpdateSwitchFile();
}

void CInstantPlayback::SetRecordLook(bool recording)
{
    const QIcon icon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                               : QStringLiteral(":/images/MainView/Preview/record.png"));
    const QString text = recording ? tr("Stop Recording") : tr("Start Recording");
    m_pWnd->ToolBar()->GetButton(B::PlaybackClip)->setIcon(icon);
    m_pWnd->ToolBar()->GetButton(B::PlaybackClip)->setToolTip(text);
    m_pWnd->GetPlaybackAction(W::PbRecord)->setIcon(icon);
    m_pWnd->GetPlaybackAction(W::PbRecord)->setText(text);
}

void CInstantPlayback::SetSoundLook(bool open)
{
    const QIcon icon(open ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                          : QStringLiteral(":/images/public/Volume/CloseSound.png"));
    m_pWnd->ToolBar()->GetButton(B::PlaybackSound)->setIcon(icon);
    m_pWnd->ToolBar()->GetButton(B::PlaybackSound)->setToolTip(open ? tr("Close Voice") : tr("Open Voice"));
    m_pWnd->GetPlaybackAction(W::PbSound)->setIcon(icon);
    m_pWnd->GetPlaybackAction(W::PbSound)->setText(open ? tr("Close Voice") : tr("Open Sound"));
}

void CInstantPlayback::SetStopPlaybackState(CHandle<CStream> camera)
{
    QToolButton* play = m_pWnd->ToolBar()->GetButton(B::Play);
    play->setIcon(QIcon(QString::fromLatin1(s_playIcon)));
    play->setToolTip(tr("Play"));
    for (B::Button button : {B::Stop, B::Fast, B::Slow, B::SingleFrame, B::PlaybackSound, B::PlaybackClip,
                             B::PlaybackSnapshot, B::CustomTag, B::QuickTag})
        m_pWnd->ToolBar()->GetButton(button)->setEnabled(false);
    QAction* start = m_pWnd->GetPlaybackAction(W::PbStart);
    start->setIcon(QIcon(QString::fromLatin1(s_playIcon)));
    start->setText(tr("Play"));
    for (W::PlaybackAction entry : {W::PbStop, W::PbFast, W::PbSlow, W::PbFrame, W::PbSound, W::PbRecord,
                                    W::PbSnapshot, W::PbQuickTag, W::PbCustomTag})
        m_pWnd->GetPlaybackAction(entry)->setEnabled(false);
    OnPlaybackWndEnableUpdate(1);
    m_nState = S::PlaybackStopped;
    m_pTimeTimer->stop();
    if (camera.Empty())
        return;
    g_WriteUserLog(Dizid::OpLog::StopRemotePlayback, camera);
    try
    {
        DIZID_LOG_INF("[qc][CPreviewPlayWnd::UpdatePlayState]Stop [State %d] Remote Playback %d", 5,
                      camera->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

// ---- the engine's notifications ---------------------------------------------------------------

void CInstantPlayback::UpdatePlaybackState(Dizid::PlaybackRemoteNotice::StateType statePlay,
                                           REMOTE_PLAYBACK_DATA struData, unsigned int uStreamLsh)
{
    CHandle<Dizid::CGroup> group;
    CHandle<CStream> camera;
    if (uStreamLsh != Dizid::INVALID_LSH)
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, uStreamLsh);
    if (camera.Empty())
        qDebug() << "==qb== CPreviewPlayWnd::UpdatePlayState in hStream is Empty -- " << uStreamLsh << " -- "
                 << int(statePlay);
    else
        qDebug() << "==qb== CPreviewPlayWnd::UpdatePlayState in -- " << NameOf(camera) << " -- "
                 << int(statePlay);
    CPreviewWndPage* page = m_pWnd->GetMainviewWnd();
    switch (statePlay)
    {
    case S::PlaybackStarted:
        SetStartedControls();
        OnPlaybackWndEnableUpdate(0);
        m_pTimeTimer->start(500);
        if (!camera.Empty())
        {
            DIZID_LOG_INF("[qc][CPreviewPlayWnd::UpdatePlayState]Start Remote Playback %d", uStreamLsh);
            g_WriteUserLog(Dizid::OpLog::StartRemotePlayback, camera);
        }
        m_nState = statePlay;
        break;
    case S::PlaybackNextFile:
        SetStartedControls();
        break;
    case S::PlaybackStopped:
        SetStopPlaybackState(camera);
        break;
    case S::PlaybackEnded:
        SetStopPlaybackState(camera);
        qDizid::NoticeToast(tr("Playback finished."), PageWidget());
        break;
    case S::PlaybackException:
        SetStopPlaybackState(camera);
        if (page)
            g_EventInfoException(camera, UI_Exception_Playback, PageWidget());
        break;
    case S::PlaybackPaused:
        SetPausedLook(false);
        m_nState = statePlay;
        break;
    case S::PlaybackResumed:
        SetPlayingLook(true, false);
        m_nState = statePlay;
        break;
    case S::PlaybackFaster:
    case S::PlaybackSlower:
        m_nState = statePlay;
        break;
    case S::PlaybackFrame:
        SetPausedLook(true);
        m_nState = statePlay;
        break;
    case S::PlaybackNormal:
        SetPlayingLook(true, true);
        m_nState = statePlay;
        break;
    case S::ClipStarted:
        SetRecordLook(true);
        break;
    case S::ClipStopped:
        SetRecordLook(false);
        m_pRecordSpaceTimer->stop();
        break;
    case S::ClipSaved:
        if (page)
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                qDizid::ConvertToUnicode(struData.szText, true), PageWidget(), true);
        if (const unsigned int error = std::exchange(m_nDiskError, 0u))
            qDizid::NoticeWithEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(error),
                                    PageWidget());
        break;
    case S::SoundOpened:
        SetSoundLook(true);
        break;
    case S::SoundClosed:
        SetSoundLook(false);
        break;
    case S::DownloadStarted:
    case S::DownloadStopped:
    case S::DownloadAllDone:
    case S::DownloadException:
    case S::DownloadNextFile:
    case S::DownloadFileDone:
        HandleDownloadState(statePlay, struData, camera);
        break;
    default:
        break;
    }
    GetPlaySpeed();
    if (IsSelectedWindow())
        page->UpdateBottomState();
}

void CInstantPlayback::HandleDownloadState(Dizid::PlaybackRemoteNotice::StateType state,
                                           const REMOTE_PLAYBACK_DATA& data, CHandle<CStream>& camera)
{
    CPreviewWndPage* page = m_pWnd->GetMainviewWnd();
    if (page)
    {
        switch (state)
        {
        case S::DownloadStopped:
        case S::DownloadFileDone:
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                qDizid::ConvertToUnicode(data.szText, true), PageWidget(), true);
            break;
        case S::DownloadAllDone:
            qDizid::NoticeToast(tr("Download complete!"), PageWidget());
            break;
        case S::DownloadException:
            g_EventInfoException(camera, UI_Exception_Download, PageWidget());
            break;
        default:
            break;
        }
    }
    if (m_pDownload && (page || state != S::DownloadException))
        m_pDownload->SetState(state, data);
}
