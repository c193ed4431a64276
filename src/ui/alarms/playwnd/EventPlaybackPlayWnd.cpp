#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/PlaybackEvent.h"
#include "module/Playback/StreamPlayer.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/alarms/playwnd/EventSearchDownLoad.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PlayTitleStrip.h"
#include "ui/videowindows/PlayWndBottom.h"
#include "ui/videowindows/PlayWndGroup.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/PlainLabel.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QToolButton>

#include <algorithm>
#include <ctime>

namespace
{
using State = Dizid::CObservableStreamPlayer::StateType;
// No time is shown until a picture told one.
const char* const kNoTime = "";
const char* const kButtonStyle = " QToolButton{border: transparent;color: rgb(255, 255, 255);}"
                                 "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}"
                                 "QToolButton:disabled{color: rgb(128, 128, 128);}";
const char* const kRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kSoundOffIcon = ":/images/public/Volume/CloseSound.png";
const char* const kSoundOnIcon = ":/images/public/Volume/OpenSound.png";

// A control shown both as a tool button and as a menu entry.
void SetLook(QToolButton* button, QAction* action, const QString& text, const char* iconPath)
{
    const QIcon icon(iconPath);
    button->setIcon(icon);
    button->setToolTip(text);
    action->setIcon(icon);
    action->setText(text);
}
} // namespace

CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(QWidget* parent) : CPlayerFrame(parent)
{
    SetShowSlider(false);
    // The title names the camera as its device named it: never read as markup.
    m_pTitleLabel = qDizid::MakePlain(new QLabel(this));
    m_pTitleLabel->setObjectName("m_pTitlelabel");
    m_pTitleLabel->setStyleSheet(
        "QLabel#m_pTitlelabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);}");
    m_pTimeLabel = new QLabel(kNoTime, this);
    m_pTimeLabel->setObjectName("m_pTimeLabel");
    m_pTimeLabel->setStyleSheet("QLabel#m_pTimeLabel{border-image:url(:/images/title/title_bg.png);"
                                "color:rgb(0,255,0);font-size:11px;}");
    VideoArea()->setObjectName("m_pframePlay");
    VideoArea()->setStyleSheet("QFrame#m_pframePlay{background-color: rgb(77,82 ,86);}");
    VideoArea()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VideoArea(), &QWidget::customContextMenuRequested, this,
            &CEventPlaybackPlayWnd::RightMouseResponse);

    m_pBtnDownload =
        MakeButton("m_pBtnDownload", tr("Download"), ":/images/MainView/Preview/DownLoad.png", true);
    m_pBtnCapture =
        MakeButton("m_pBtnCapture", tr("Capture"), ":/images/MainView/Preview/snapshot.png", false);
    m_pBtnRecord = MakeButton("m_pBtnRecord", tr("Start Recording"), kRecordIcon, false);
    m_pBtnSound = MakeButton("m_pBtnSound", tr("Open Sound"), kSoundOffIcon, false);
    m_pBtnSwitch = MakeButton("m_pBtnSwitch", tr("Switch a channel"),
                              ":/images/MainView/Preview/Switchcamera.png", true);
    connect(m_pBtnDownload, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnDownLoad);
    connect(m_pBtnCapture, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnSnapshot);
    connect(m_pBtnRecord, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnRecord);
    connect(m_pBtnSound, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    connect(m_pBtnSwitch, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnSelectChannel);
    Bottom()->AddButtons(
        QList<QAbstractButton*>(),
        QList<QAbstractButton*>{m_pBtnCapture, m_pBtnRecord, m_pBtnSwitch, m_pBtnDownload, m_pBtnSound});

    m_pActDownload = MakeAction(tr("Download"), ":/images/MainView/Preview/DownLoad.png", false);
    m_pActSnapshot = MakeAction(tr("Snapshot"), ":/images/MainView/Preview/snapshot.png", false);
    m_pActRecord = MakeAction(tr("Start Recording"), kRecordIcon, false);
    m_pActSound = MakeAction(tr("Open Sound"), kSoundOffIcon, false);
    m_pActFullScreen = MakeAction(tr("Full Screen"), ":/images/MenuBar/FullScreen.png", true);
    connect(m_pActDownload, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnDownLoad);
    connect(m_pActSnapshot, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnSnapshot);
    connect(m_pActRecord, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnRecord);
    connect(m_pActSound, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    connect(m_pActFullScreen, &QAction::triggered, this, &CEventPlaybackPlayWnd::FullScreenCtrl);
    m_pChannelMenu = new QMenu(tr("Select a channel"), this);
    m_pChannelMenu->setIcon(QIcon(":/images/MainView/Preview/Switchcamera.png"));
    m_pChannelMenu->setEnabled(false);
    connect(m_pChannelMenu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    connect(this, &CEventPlaybackPlayWnd::SignalStreamPlayerEvent, this,
            &CEventPlaybackPlayWnd::OnStreamPlayerEvent, Qt::QueuedConnection);
}

CEventPlaybackPlayWnd::~CEventPlaybackPlayWnd()
{
    // No Update() may run once this returns.
    UnregisterWithAll();
    m_pGroup = nullptr;
}

QToolButton* CEventPlaybackPlayWnd::MakeButton(const char* name, const QString& tip, const char* icon,
                                               bool enabled)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setFixedSize(22, 22);
    button->setStyleSheet(kButtonStyle);
    button->setToolTip(tip);
    button->setIcon(QIcon(icon));
    button->setEnabled(enabled);
    return button;
}

QAction* CEventPlaybackPlayWnd::MakeAction(const QString& text, const char* icon, bool enabled)
{
    auto* action = new QAction(QIcon(icon), text, this);
    action->setEnabled(enabled);
    return action;
}

void CEventPlaybackPlayWnd::SetPlayWndGroup(CPlayWndGroup* group)
{
    m_pGroup = group;
}

void CEventPlaybackPlayWnd::SetBorderColor(int color)
{
    CPlayerFrame::SetBorderColor(color);
}

void CEventPlaybackPlayWnd::Select()
{
    if (m_pGroup != nullptr)
        m_pGroup->NextSelectState(this);
}

void CEventPlaybackPlayWnd::SetId(unsigned int index)
{
    m_uIndex = index;
    m_strPrefix = " " + tr("Window") + "0" + QString::number(index + 1) + ":";
    ShowTitle(m_strPrefix);
}

void CEventPlaybackPlayWnd::SetPlayBackEvent(Dizid::CPlaybackEvent* engine)
{
    Dizid::CStreamPlayer* player = engine != nullptr ? engine->GetStreamPlayer(m_uIndex) : nullptr;
    Dizid::CStreamPlayer* old = nullptr;
    {
        QMutexLocker lock(&m_playerMutex);
        m_pEngine = engine;
        old = m_pPlayer;
        m_pPlayer = player;
    }
    if (player == old)
        return;
    UnregisterWith(old);
    RegisterWith(player);
}

Dizid::CStreamPlayer* CEventPlaybackPlayWnd::Player() const
{
    QMutexLocker lock(&m_playerMutex);
    return m_pPlayer;
}

void CEventPlaybackPlayWnd::SetStream(const Dizid::CHandle<Dizid::CStream>& camera)
{
    m_camera = camera;
    try
    {
        m_uStreamLSH = camera.Empty() ? ~0u : camera->GetLSH();
        m_uGroupLSH = camera.Empty() ? ~0u : camera->GetHostGroupData().LSH;
    }
    catch (const Dizid::CHandleException&)
    {
        m_camera = Dizid::CHandle<Dizid::CStream>();
    }
    m_pChannelMenu->setEnabled(true);
    m_pActDownload->setEnabled(true);
}

void CEventPlaybackPlayWnd::SetGroupAndStreamName(const QString& group, const QString& camera)
{
    m_strGroupName = group;
    m_strCameraName = camera;
    UpdateTitleName();
}

void CEventPlaybackPlayWnd::Reset()
{
    m_pChannelMenu->setEnabled(false);
    m_pActDownload->setEnabled(false);
    m_strGroupName.clear();
    m_strCameraName.clear();
    m_strSuffix.clear();
    ShowTitle(m_strPrefix);
    DeleteDownloadDialog();
    m_camera = Dizid::CHandle<Dizid::CStream>();
}

void CEventPlaybackPlayWnd::SetOSDTime(long time)
{
    if (time < 0)
        return;
    ShowClock(QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss"));
}

void CEventPlaybackPlayWnd::SetScaleType(int type)
{
    m_iScaleType = type;
    SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - kTitleHeight);
}

void CEventPlaybackPlayWnd::GetStreamSize(int& width, int& height) const
{
    width = m_iScaleType == 2 ? 16 : m_iScaleType == 1 ? 4 : -1;
    height = m_iScaleType == 2 ? 9 : m_iScaleType == 1 ? 3 : -1;
}

void CEventPlaybackPlayWnd::SetViewWindowSize(int width, int height)
{
    int aspectW = 0;
    int aspectH = 0;
    GetStreamSize(aspectW, aspectH);
    int shownW = width;
    int shownH = height;
    if (aspectW > 0)
        qDizid::GetShowWindowsSize(aspectW, aspectH, width, height, shownW, shownH);
    VideoArea()->setGeometry((width - shownW) / 2 + m_nHBorder,
                             (height - shownH) / 2 + m_nVBorder + kTitleHeight, shownW, shownH);
}

void CEventPlaybackPlayWnd::resizeEvent(QResizeEvent* event)
{
    CPlayerFrame::resizeEvent(event);
    const int w = width();
    SetViewWindowSize(w - 2 * m_nHBorder, height() - 2 * m_nVBorder - kTitleHeight);
    PlaceTitleStrip();
}

void CEventPlaybackPlayWnd::PlaceTitleStrip()
{
    qDizid::PlaceTitleStrip(m_pTitleLabel, m_pTimeLabel, width(), m_nHBorder, m_nVBorder, kTitleHeight);
    ShowTitle(m_strTitle);
}

void CEventPlaybackPlayWnd::ShowClock(const QString& text)
{
    if (qDizid::ShowStripClock(m_pTimeLabel, text))
        PlaceTitleStrip();
}

void CEventPlaybackPlayWnd::paintEvent(QPaintEvent* event)
{
    if (Dizid::CStreamPlayer* player = Player())
        player->RefreshPlay();
    CPlayerFrame::paintEvent(event);
}

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* event)
{
    Select();
    if (Dizid::CStreamPlayer* player = Player())
        emit SignalVoiceStateChanged(int(m_uIndex), player->HasSound());
    CPlayerFrame::mousePressEvent(event);
}

void CEventPlaybackPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_camera.Empty())
        emit DoubleClicked(int(m_uIndex));
    CPlayerFrame::mouseDoubleClickEvent(event);
}

// A running download stops with the dialog, which then tells nobody: switching is free again.
void CEventPlaybackPlayWnd::DeleteDownloadDialog()
{
    // Stopped first, so that the dialog's destructor never waits for the download's worker.
    if (m_pDownload != nullptr)
        m_pDownload->StopRunning();
    delete m_pDownload;
    m_pBtnSwitch->setEnabled(true);
}

CEventSearchDownLoad* CEventPlaybackPlayWnd::DownloadDialog() const
{
    return m_pDownload;
}

QString CEventPlaybackPlayWnd::Title() const
{
    return m_strTitle;
}

QString CEventPlaybackPlayWnd::TimeText() const
{
    return m_pTimeLabel->text();
}

QToolButton* CEventPlaybackPlayWnd::Button(const char* name) const
{
    return findChild<QToolButton*>(QLatin1String(name));
}

void CEventPlaybackPlayWnd::UpdateTitleName()
{
    QString title = m_strPrefix + m_strGroupName + " " + m_strCameraName;
    if (!m_strSuffix.isEmpty())
        title += "(" + m_strSuffix + ")";
    ShowTitle(title);
}

void CEventPlaybackPlayWnd::ShowTitle(const QString& text)
{
    m_strTitle = text;
    qDizid::ShowStripTitle(m_pTitleLabel, text);
}

QString CEventPlaybackPlayWnd::CameraName() const
{
    return m_strCameraName;
}

void CEventPlaybackPlayWnd::Notice(const QString& text, bool withRow)
{
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (notices == nullptr)
        return;
    if (withRow)
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
    else
        notices->ShowInformationAtScreenRightBottom(text, this, false);
}

bool CEventPlaybackPlayWnd::InChannelList() const
{
    return m_pEngine != nullptr && m_uIndex < m_pEngine->m_vecChannels.size();
}

void CEventPlaybackPlayWnd::OnDownLoad()
{
    Select();
    if (m_camera.Empty())
        return;
    if (!g_VerifyPrivilege(Dizid::Right::DownloadRemoteFile, m_camera, this, qDizid::NoPrivilegeSilent))
    {
        Notice(CameraName() + " " + tr("No remote download privilege."));
        return;
    }
    if (!InChannelList())
        return;
    const auto found = m_pEngine->m_mapChannelFiles.find(m_pEngine->m_vecChannels[m_uIndex]);
    if (found == m_pEngine->m_mapChannelFiles.end() || found->second.empty())
        return;
    const QString title = m_strPrefix + m_strGroupName + " " + m_strCameraName;
    if (m_pDownload == nullptr)
    {
        m_pDownload =
            new CEventSearchDownLoad(found->second, m_pEngine->GetStreamDownloader(m_uIndex), title, this);
        connect(m_pDownload, &CEventSearchDownLoad::SignalSwitchChannelEnabled, this,
                [this](bool enabled)
                {
                    m_pBtnSwitch->setEnabled(enabled);
                    m_pChannelMenu->setEnabled(enabled);
                });
    }
    m_pDownload->SetDownLoadTitle(title);
    m_pDownload->SetGroupAndStream(m_uGroupLSH, m_camera);
    m_pDownload->show();
}

void CEventPlaybackPlayWnd::OnSnapshot()
{
    Select();
    Dizid::CStreamPlayer* player = Player();
    if (player == nullptr || m_camera.Empty())
        return;
    if (!g_VerifyPrivilege(Dizid::Right::Snapshot, m_camera, this, qDizid::NoPrivilegeSilent))
    {
        Notice(CameraName() + " " + tr("No remote snapshot privilege."));
        return;
    }
    if (const int code = CheckSnapshotSpace(QString()); code != 0)
    {
        Notice(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(unsigned(code)), true);
        return;
    }
    if (!InChannelList() || !player->IsPlayback())
        return;
    if (!m_pEngine->Snapshot(m_uIndex))
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(player, CameraName(), tr("Snapshot failed."), this);
        return;
    }
    const Dizid::tagSnapshotFileData picture = player->GetSnapshotFile();
    WriteLog(Dizid::OpLog::PlaybackSnapshot, tr("Remote Capture"), true, picture.LSH, false, ~0u,
             picture.CreateTime);
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowSnapshotAtScreenRightBottom(
            QString::fromStdString(m_pEngine->GetLastSnapshotPath(m_uIndex)), this);
}

void CEventPlaybackPlayWnd::OnRecord()
{
    Select();
    Dizid::CStreamPlayer* player = Player();
    if (player == nullptr || m_camera.Empty())
        return;
    if (!g_VerifyPrivilege(Dizid::Right::RemoteRecord, m_camera, this, qDizid::NoPrivilegeSilent))
    {
        Notice(CameraName() + " " + tr("No remote record privilege."), true);
        return;
    }
    if (const int code = CheckVedioSpace(QString()); code != 0)
    {
        Notice(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(unsigned(code)), true);
        return;
    }
    if (!InChannelList() || !player->IsPlayback())
        return;
    if (m_pEngine->IsClips(m_uIndex))
        m_pEngine->StopClips(m_uIndex);
    else if (!m_pEngine->StartClips(m_uIndex))
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(player, CameraName(), tr("start recording failed."), this);
    }
}

void CEventPlaybackPlayWnd::OnOpenVoice()
{
    Select();
    Dizid::CStreamPlayer* player = Player();
    if (player == nullptr)
        return;
    if (player->HasSound())
        player->CloseSound();
    else if (!player->OpenSound())
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(player, QString(), tr("Open sound failed."), this);
}

std::vector<unsigned int> CEventPlaybackPlayWnd::OfferedChannels() const
{
    std::vector<unsigned int> offered;
    if (m_pGroup == nullptr)
        return offered;
    for (unsigned int channel : m_pGroup->PerIndexValues())
    {
        const bool shown = m_pEngine != nullptr &&
                           std::find(m_pEngine->m_vecChannels.begin(), m_pEngine->m_vecChannels.end(),
                                     channel) != m_pEngine->m_vecChannels.end();
        if (!shown)
            offered.push_back(channel);
    }
    return offered;
}

void CEventPlaybackPlayWnd::FillChannelMenu(QMenu* menu) const
{
    menu->clear();
    const std::vector<unsigned int> offered = OfferedChannels();
    for (unsigned int channel : offered)
    {
        QAction* action = menu->addAction(QIcon(":/images/public/TreeView/camera.png"),
                                          tr("Channel_") + QString::number(channel));
        action->setData(channel);
    }
    // An empty menu opens as nothing at all: the key would seem dead.
    if (offered.empty())
        menu->addAction(tr("No other linked channel"))->setEnabled(false);
}

void CEventPlaybackPlayWnd::OnSelectChannel()
{
    Select();
    if (!InChannelList())
        return;
    QMenu menu(this);
    FillChannelMenu(&menu);
    connect(&menu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    menu.exec(QCursor::pos());
}

void CEventPlaybackPlayWnd::OnSelectAct(QAction* action)
{
    if (action == nullptr || !InChannelList())
        return;
    if (m_pGroup == nullptr)
        return;
    const unsigned int channel = action->data().toUInt();
    for (const Dizid::CHandle<Dizid::CStream>& camera : m_pGroup->PerIndexCameras())
    {
        try
        {
            if (camera.Empty() || camera->GetChannel()->GetChannelNo() != channel)
                continue;
            const std::string channelName = camera->GetChannel()->GetName();
            const std::string cameraName = camera->GetName();
            // The switch opens the channel's stream and waits for its header.
            const bool switched =
                CBusyCall::Call<bool>(this, tr("Please wait..."),
                                      [engine = m_pEngine, index = m_uIndex, channel, &cameraName]
                                      { return engine->SwitchChannel(index, channel, cameraName); })
                    .value_or(false);
            if (switched)
            {
                m_pendingCamera = camera;
                m_strCameraName = qDizid::ConvertToUnicode(channelName.c_str(), false);
                UpdateTitleName();
                DeleteDownloadDialog();
                m_pChannelMenu->setEnabled(true);
            }
        }
        catch (const Dizid::CHandleException&)
        {
            continue;
        }
        return;
    }
}

void CEventPlaybackPlayWnd::RightMouseResponse(const QPoint&)
{
    QMenu menu(this);
    menu.addAction(m_pActSnapshot);
    menu.addAction(m_pActRecord);
    menu.addAction(m_pActDownload);
    menu.addAction(m_pActSound);
    FillChannelMenu(m_pChannelMenu);
    menu.addMenu(m_pChannelMenu);
    menu.addSeparator();
    const bool full = parentWidget() != nullptr && (parentWidget()->windowFlags() & Qt::FramelessWindowHint);
    m_pActFullScreen->setText(full ? tr("Exit Full Screen") : tr("Full Screen"));
    menu.addAction(m_pActFullScreen);
    menu.exec(QCursor::pos());
}

void CEventPlaybackPlayWnd::OnPause()
{
    m_bPauseRequested = true;
}

void CEventPlaybackPlayWnd::Update()
{
    QMutexLocker lock(&m_playerMutex);
    if (m_pPlayer == nullptr)
        return;
    qDizid::CStreamPlayerEvent event(*m_pPlayer, m_uStreamLSH);
    // The row of this very clip part: a later part may be saved before the event arrives.
    if (event.GetState() == State::ClipSaved)
        event.SetClip(m_pPlayer->GetClipFile());
    emit SignalStreamPlayerEvent(event);
}

void CEventPlaybackPlayWnd::OnStreamPlayerEvent(const qDizid::CStreamPlayerEvent& event)
{
    ApplyPlayerState(event.GetState(), &event.GetClipFile());
}

void CEventPlaybackPlayWnd::SetCaptureEnabled(bool enabled)
{
    m_pBtnCapture->setEnabled(enabled);
    m_pActSnapshot->setEnabled(enabled);
}

void CEventPlaybackPlayWnd::SetRecordLook(bool recording)
{
    SetLook(m_pBtnRecord, m_pActRecord, recording ? tr("Stop Recording") : tr("Start Recording"),
            recording ? kRecordingIcon : kRecordIcon);
}

void CEventPlaybackPlayWnd::SetSoundLook(bool on)
{
    SetLook(m_pBtnSound, m_pActSound, on ? tr("Close Sound") : tr("Open Sound"),
            on ? kSoundOnIcon : kSoundOffIcon);
    emit SignalVoiceStateChanged(int(m_uIndex), on);
}

void CEventPlaybackPlayWnd::SetSoundEnabled(bool enabled)
{
    m_pBtnSound->setEnabled(enabled);
    m_pActSound->setEnabled(enabled);
}

void CEventPlaybackPlayWnd::SetPlayState()
{
    m_strSuffix.clear();
    UpdateTitleName();
    SetCaptureEnabled(true);
    m_pBtnRecord->setEnabled(true);
    m_pActRecord->setEnabled(true);
    SetSoundEnabled(true);
    emit SignalVoiceEnableChanded(int(m_uIndex), true);
}

void CEventPlaybackPlayWnd::SetStopState()
{
    ShowClock(kNoTime);
    SetCaptureEnabled(false);
    m_pBtnRecord->setEnabled(false);
    m_pActRecord->setEnabled(false);
    SetSoundEnabled(false);
    emit SignalVoiceEnableChanded(int(m_uIndex), false);
    VideoArea()->update();
    m_cameraUse.Release();
}

void CEventPlaybackPlayWnd::ApplyPlayerState(int state, const Dizid::tagClipFileData* clip)
{
    switch (State(state))
    {
    case State::PlaybackStarted:
        SetPlayState();
        if (!m_pendingCamera.Empty())
        {
            const Dizid::CHandle<Dizid::CStream> camera = m_pendingCamera;
            m_pendingCamera = Dizid::CHandle<Dizid::CStream>();
            const QString name = m_strCameraName;
            SetStream(camera);
            m_strCameraName = name;
        }
        m_cameraUse.Take(m_camera, m_uStreamLSH, m_uGroupLSH);
        break;
    case State::FileChanged:
        SetPlayState();
        break;
    case State::PlaybackStopped:
        m_strSuffix.clear();
        SetStopState();
        break;
    case State::ListEnded:
        m_strSuffix.clear();
        SetStopState();
        Notice(m_strPrefix + tr("Play complete."));
        break;
    case State::PlaybackException:
        m_strSuffix.clear();
        SetStopState();
        Notice(m_strPrefix + tr("Network exception occurs during VOD, VOD is terminated."), true);
        break;
    case State::Paused:
        if (!m_bPauseRequested)
            m_strSuffix = tr("Synchronizing");
        UpdateTitleName();
        m_bPauseRequested = false;
        SetCaptureEnabled(false);
        break;
    case State::Resumed:
    case State::NormalSpeed:
        SetCaptureEnabled(true);
        m_strSuffix.clear();
        UpdateTitleName();
        break;
    case State::Faster:
    case State::Slower:
        m_strSuffix.clear();
        UpdateTitleName();
        break;
    case State::FrameStepped:
        m_strSuffix.clear();
        UpdateTitleName();
        SetCaptureEnabled(false);
        break;
    case State::ClipStarted:
        SetRecordLook(true);
        WriteLog(Dizid::OpLog::StartPlaybackRecord, tr("Remote Start Recording"), false, ~0u, false, ~0u,
                 time(nullptr));
        break;
    case State::ClipStopped:
        SetRecordLook(false);
        break;
    case State::ClipSaved:
        ShowClipSaved(clip != nullptr ? *clip : Dizid::tagClipFileData());
        break;
    case State::HeaderTimeout:
        Notice(m_strPrefix + tr("get stream timeout."), true);
        break;
    case State::SoundOpened:
        SetSoundLook(true);
        break;
    case State::SoundClosed:
        SetSoundLook(false);
        break;
    default:
        break;
    }
}

void CEventPlaybackPlayWnd::ShowClipSaved(const Dizid::tagClipFileData& clip)
{
    WriteLog(Dizid::OpLog::StopPlaybackRecord, tr("Remote Stop Recording"), false, ~0u, true, clip.LSH,
             time(nullptr));
    const QString path = qDizid::ConvertToUnicode(clip.FilePath, false);
    if (!path.isEmpty())
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(path, this, true);
}

void CEventPlaybackPlayWnd::WriteLog(Dizid::OpLog::Code type, const QString& text, bool snapshot,
                                     unsigned int snapshotLSH, bool clip, unsigned int clipLSH, time_t when)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        ~0u, m_uGroupLSH, m_uStreamLSH, when, type, qDizid::ConvertFromUnicodeQString(text, false),
        qDizid::CurrentUserLSH(), snapshot, snapshotLSH, clip, clipLSH);
}
