#include "ui/remotedevice/players/BasePlayWnd.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/base/Helper.h"

#include "ui_BasePlayWnd.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <ctime>

namespace
{

using LocalState = Dizid::PlaybackLocalNotice;

// The client settings record; defaults before the settings are loaded.
Dizid::tagSystemParamData Settings()
{
    const Dizid::CSystemCfg* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    return settings != nullptr ? settings->GetData() : Dizid::tagSystemParamData();
}

} // namespace

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool standAlone)
    : CPlayerWndBase(parent), m_bStandAlone(standAlone)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setAcceptDrops(true);
    ConnectControls();
    ui->m_pBtnToOpenSound->SetVolumeValue(m_playbackLocal.GetVolume());
    if (m_bStandAlone)
        connect(ui->m_pBtnPath, &QToolButton::clicked, this, &CBasePlayWnd::OpenFile);
    else
        ui->m_pBtnPath->hide();
    RegisterWith(&m_playbackLocal);
}

CBasePlayWnd::~CBasePlayWnd()
{
    UnregisterWithAll();
}

void CBasePlayWnd::ConnectControls()
{
    connect(ui->m_pBtnPlay, &QToolButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(ui->m_pBtnStop, &QToolButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay, Qt::QueuedConnection);
    connect(this, &CBasePlayWnd::SignalEngineState, this, &CBasePlayWnd::OnEngineState, Qt::QueuedConnection);
    connect(this, &CBasePlayWnd::StateStopPlaySignal, this, &CBasePlayWnd::OnStateStopPlayEvent);
    connect(ui->m_pBtnSlow, &QToolButton::clicked, this, [this] { m_playbackLocal.Slow(); });
    connect(ui->m_pBtnFast, &QToolButton::clicked, this, [this] { m_playbackLocal.Fast(); });
    connect(ui->m_pBtnFrame, &QToolButton::clicked, this, [this] { m_playbackLocal.Frame(); });
    connect(ui->m_pBtnNormal, &QToolButton::clicked, this, [this] { m_playbackLocal.Normal(); });
    connect(ui->m_pBtnPause, &QToolButton::clicked, this, [this] { m_playbackLocal.Pause(true); });
    connect(ui->m_pBtnSnapshot, &QToolButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    connect(ui->m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CBasePlayWnd::SliderChanged);
}

bool CBasePlayWnd::SetRegion(float left, float top, float right, float bottom)
{
    return m_playbackLocal.SetDisplayRegion(left, top, right, bottom);
}

void CBasePlayWnd::SetPlayFileName(const std::string& path)
{
    if (path.empty())
        return;
    if (path.size() > kMaxPathBytes)
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(tr("The file path is too long."), this, false);
        return;
    }
    m_strFileName = path;
}

void CBasePlayWnd::SetPlayFileNameQStr(const QString& path)
{
    SetPlayFileName(qDizid::ConvertFromUnicodeQString(path, false));
}

int CBasePlayWnd::OnStartPlay()
{
    if (m_strFileName.empty())
        return -1;
    int skip = Settings().PlayPerformance;
    if (skip != 1 && skip != 2)
        skip = 0;
    if (m_playbackLocal.StartPlay(m_strFileName, PlayWindow()))
    {
        m_playbackLocal.ThrowBFrame(static_cast<unsigned int>(skip));
        m_playbackLocal.RegisterDrawFun(&CPlayerWndBase::DrawFun, DrawId());
    }
    else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
    {
        notices->ShowLastErrorInfo(&m_playbackLocal, QString(), tr("Start playback failed!"), this);
    }
    return 0;
}

void CBasePlayWnd::Update()
{
    const int state = m_playbackLocal.GetState();
    if (state == LocalState::FileEnded)
        emit SignalFilePlayEnd();
    else if (QThread::currentThread() == thread())
        OnEngineState(state);
    else
        emit SignalEngineState(state);
}

void CBasePlayWnd::OnEngineState(int state)
{
    switch (state)
    {
    case LocalState::PlayStarted:
        StartedLook(QTime(0, 0, 0).addSecs(static_cast<int>(m_playbackLocal.GetFileTime())));
        WriteLog(Dizid::OpLog::StartLocalPlayback, tr("Start Local Playback"));
        break;
    case LocalState::PlayStopped:
        ui->m_pLabelState->setText("00:00:00/00:00:00");
        emit StateStopPlaySignal();
        WriteLog(Dizid::OpLog::StopLocalPlayback, tr("Stop Local Playback"));
        break;
    case LocalState::Paused:
        PausedLook();
        for (QWidget* button : {ui->m_pBtnSlow, ui->m_pBtnFast, ui->m_pBtnFrame, ui->m_pBtnSnapshot})
            button->setEnabled(false);
        break;
    case LocalState::FrameShown:
        PausedLook();
        ui->m_pBtnFrame->setEnabled(true);
        for (QWidget* button : {ui->m_pBtnFast, ui->m_pBtnSlow, ui->m_pBtnSnapshot})
            button->setEnabled(false);
        ui->m_pSlider->setValue(m_playbackLocal.GetPlayPos());
        break;
    case LocalState::SpeededUp:
    case LocalState::SlowedDown:
        PlayingLook();
        ui->m_pLabelSpeed->setText(SpeedText(m_playbackLocal.GetSpeed()));
        break;
    case LocalState::NormalPlay:
        PlayingLook();
        ui->m_pLabelSpeed->setText(SpeedText(0));
        break;
    case LocalState::SoundOpened:
        ShowSound(true);
        break;
    case LocalState::SoundClosed:
        ShowSound(false);
        break;
    default:
        break;
    }
}

void CBasePlayWnd::OnStateStopPlayEvent()
{
    StoppedLook();
}

void CBasePlayWnd::WriteLog(Dizid::OpLog::Code type, const QString& text)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        static_cast<uint32_t>(m_iDeviceLSH), static_cast<uint32_t>(m_iGroupLSH),
        static_cast<uint32_t>(m_iStreamLSH), time(nullptr), type,
        qDizid::ConvertFromUnicodeQString(text, false), qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH,
        false, Dizid::INVALID_LSH);
}

void CBasePlayWnd::OnStopPlay()
{
    m_playbackLocal.StopPlay();
    ZoomOff();
}

void CBasePlayWnd::ShowPlayedTime()
{
    ShowTime(QTime(0, 0, 0).addSecs(static_cast<int>(m_playbackLocal.GetPlayedTime())));
}

void CBasePlayWnd::OnTimer()
{
    if (m_bSliderPressed)
        return;
    if (!m_playbackLocal.IsPaused() && !m_playbackLocal.IsOneByOne())
        ui->m_pSlider->setValue(m_playbackLocal.GetPlayPos()); // 100 shows as 99, the range's end
    if (m_playbackLocal.IsPlaying())
        ShowPlayedTime();
}

void CBasePlayWnd::SliderChanged(int position)
{
    m_bSliderPressed = false;
    if (m_playbackLocal.IsPlaying() && m_playbackLocal.SetPlayPos(position))
        ShowPlayedTime();
}

void CBasePlayWnd::OnSnapshot()
{
    if (!m_playbackLocal.IsPlaying() || m_playbackLocal.IsPaused() || m_playbackLocal.IsOneByOne())
        return;
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (!m_playbackLocal.Snapshot(std::string()))
    {
        if (notices != nullptr)
            notices->ShowLastErrorInfo(&m_playbackLocal, QString(), tr("Snapshot failed!"), this);
        return;
    }
    if (Dizid::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow() == nullptr)
        return;
    const QString path = qDizid::ConvertToUnicode(m_playbackLocal.GetSnapPath().c_str(), false);
    if (notices != nullptr)
        notices->ShowSnapshotAtScreenRightBottom(path, this);
    if (m_iStreamLSH == -1)
        return;
    const QFileInfo file(path);
    Dizid::CSingleton<Dizid::CFileMgr>::Instance()->AddSnapshotFile(
        static_cast<uint32_t>(m_iChannelLSH), static_cast<uint32_t>(m_iStreamLSH), time(nullptr),
        qDizid::ConvertFromUnicodeQString(file.fileName(), false), m_playbackLocal.GetSnapPath(),
        file.exists() ? static_cast<uint32_t>(file.size()) : 0u);
}

void CBasePlayWnd::OpenFile()
{
    const QString start = m_strFileName.empty() ? qDizid::ConvertToUnicode(Settings().VideoFile, false)
                                                : qDizid::ConvertToUnicode(m_strFileName.c_str(), false);
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Select Video File"), start, tr("Video Files") + " (*.mp4)",
                                     nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    const std::string before = m_strFileName;
    SetPlayFileNameQStr(chosen);
    if (m_strFileName != before || qDizid::ConvertFromUnicodeQString(chosen, false) == before)
        OnStartPlay();
}

bool CBasePlayWnd::AcceptsDrag(const QMimeData* data) const
{
    return data != nullptr && data->urls().size() == 1 && data->urls().front().toLocalFile().endsWith(".mp4");
}

bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (AcceptsDrag(drag->mimeData()))
            drag->acceptProposedAction();
        return true;
    }
    if (watched == this && event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->urls().size() == 1)
        {
            m_playbackLocal.StopPlay();
            ZoomOff();
            const std::string path =
                qDizid::ConvertFromUnicodeQString(drop->mimeData()->urls().front().toLocalFile(), false);
            SetPlayFileName(path);
            // A refused path leaves the window stopped rather than restarting the file held before.
            if (m_strFileName == path)
                OnStartPlay();
        }
        drop->acceptProposedAction();
        return true;
    }
    return CPlayerWndBase::eventFilter(watched, event);
}

void CBasePlayWnd::paintEvent(QPaintEvent* event)
{
    m_playbackLocal.RefreshPlay();
    QWidget::paintEvent(event);
}

void CBasePlayWnd::closeEvent(QCloseEvent* event)
{
    m_playbackLocal.StopPlay();
    ZoomOff();
    m_strFileName.clear();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
