#include "ui/playback/players/BasePlayWnd.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/Helper.h"

#include "ui_BasePlayWnd.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <ctime>

namespace
{

using LocalState = Dizid::PlaybackLocalNotice;

QString ButtonSheet(const QString& normal, const QString& hover)
{
    return QString("QToolButton{border: none; border-image: url(:/images/Player/%1);}"
                   "QToolButton:hover{border-image: url(:/images/Player/%2);}")
        .arg(normal, hover);
}

QString SizeSheet(const QString& image)
{
    return QString("QPushButton{border: none;margin:0px;border-image:url(:/images/Player/%1);}").arg(image);
}

// The draw callback's user value is an int: windows are found through their number.
QMutex g_drawMutex;
QHash<int, CBasePlayWnd*> g_drawWindows;
int g_nextDrawId = 1;

// The client settings record; defaults before the settings are loaded.
Dizid::tagSystemParamData Settings()
{
    const Dizid::CSystemCfg* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    return settings != nullptr ? settings->GetData() : Dizid::tagSystemParamData();
}

QString Clock(const QTime& time)
{
    return time.toString("hh:mm:ss");
}

} // namespace

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool standAlone)
    : CBaseDialog(parent, false, true, true, false, true),
      ui(std::make_unique<DizidUiForMac::Ui_CBasePlayWndClass>()), m_bStandAlone(standAlone)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Player"));
    SetShowCloseBtn(true);
    CBaseDialog::ui.m_pCifBtn->show();
    CBaseDialog::ui.m_p4CifBtn->show();
    connect(CBaseDialog::ui.m_pCifBtn, &QPushButton::clicked, this, &CBasePlayWnd::OnCifBtnClicked);
    connect(CBaseDialog::ui.m_p4CifBtn, &QPushButton::clicked, this, &CBasePlayWnd::On4CifBtnClicked);
    setAcceptDrops(true);

    // The picture area fills the video frame and leaves the mouse to it (zoom rectangle).
    m_pSurface = new qDizid::CVideoSurface(ui->m_pFramePlayWnd);
    m_pSurface->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(ui->m_pFramePlayWnd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pSurface);

    OnCifBtnClicked();
    m_pTimer = new QTimer(this);
    ConnectControls();
    ui->m_pBtnToOpenSound->SetPopupIcon(QIcon(":/images/public/Volume/CloseSound.png"));
    ui->m_pBtnToCloseSound->SetPopupIcon(QIcon(":/images/public/Volume/OpenSound.png"));
    ui->m_pBtnToOpenSound->SetVoiceOpened(false);
    ui->m_pBtnToCloseSound->SetVoiceOpened(true);
    const std::pair<QWidget*, QString> tips[] = {{ui->m_pBtnPlay, tr("Play")},
                                                 {ui->m_pBtnNormal, tr("Play")},
                                                 {ui->m_pBtnPause, tr("Pause")},
                                                 {ui->m_pBtnStop, tr("Stop")},
                                                 {ui->m_pBtnSlow, tr("Slow")},
                                                 {ui->m_pBtnFast, tr("Fast")},
                                                 {ui->m_pBtnFrame, tr("Frame")},
                                                 {ui->m_pBtnZoom, tr("Digital Zoom")},
                                                 {ui->m_pBtnToOpenSound, tr("Open Sound")},
                                                 {ui->m_pBtnToCloseSound, tr("Close Sound")},
                                                 {ui->m_pBtnSnapshot, tr("Snapshot")},
                                                 {ui->m_pBtnPath, tr("Open file")}};
    for (const auto& [widget, tip] : tips)
        widget->setToolTip(tip);
    SetImages(ui->m_pBtnPlay, "Play.png", "PlayHover.png");
    SetImages(ui->m_pBtnNormal, "Play.png", "PlayHover.png");
    SetImages(ui->m_pBtnPause, "Pause.png", "PauseHover.png");
    SetImages(ui->m_pBtnStop, "Stop.png", "StopHover.png");
    SetImages(ui->m_pBtnSlow, "SlowlyForward.png", "SlowlyForwardHover.png");
    SetImages(ui->m_pBtnFast, "NextForward.png", "NextForwardHover.png");
    SetImages(ui->m_pBtnFrame, "Frame.png", "FrameHover.png");
    SetImages(ui->m_pBtnZoom, "Zoom.png", "ZoomHover.png");
    SetImages(ui->m_pBtnToOpenSound, "SoundClose.png", "SoundCloseHover.png");
    SetImages(ui->m_pBtnToCloseSound, "Sound.png", "SoundHover.png");
    SetImages(ui->m_pBtnSnapshot, "Snapshot.png", "SnapshotHover.png");
    SetImages(ui->m_pBtnPath, "Video.png", "VideoHover.png");
    ui->m_pBtnNormal->hide();
    ui->m_pBtnPause->hide();
    ui->m_pBtnToCloseSound->hide();
    for (QWidget* button :
         {static_cast<QWidget*>(ui->m_pBtnStop), static_cast<QWidget*>(ui->m_pBtnSlow),
          static_cast<QWidget*>(ui->m_pBtnFast), static_cast<QWidget*>(ui->m_pBtnFrame),
          static_cast<QWidget*>(ui->m_pBtnZoom), static_cast<QWidget*>(ui->m_pBtnToOpenSound),
          static_cast<QWidget*>(ui->m_pBtnToCloseSound), static_cast<QWidget*>(ui->m_pBtnSnapshot)})
        button->setEnabled(false);
    ui->m_pBtnToOpenSound->SetVolumeValue(m_playbackLocal.GetVolume());
    // After the video area's own filter, so the window sees a release before the area clears it.
    ui->m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    if (m_bStandAlone)
        connect(ui->m_pBtnPath, &QToolButton::clicked, this, &CBasePlayWnd::OpenFile);
    else
        ui->m_pBtnPath->hide();
    ui->m_pLabelSpeed->setParent(ui->m_pFramePlayWnd->parentWidget());
    ui->m_pLabelSpeed->raise();
    ui->m_pLabelSpeed->hide();
    ui->m_pLabelState->setText("00:00:00/00:00:00");
    RegisterWith(&m_playbackLocal);
    QMutexLocker locker(&g_drawMutex);
    m_iDrawId = g_nextDrawId++;
    g_drawWindows.insert(m_iDrawId, this);
}

CBasePlayWnd::~CBasePlayWnd()
{
    {
        QMutexLocker locker(&g_drawMutex);
        g_drawWindows.remove(m_iDrawId);
    }
    UnregisterWithAll();
}

void CBasePlayWnd::ConnectControls()
{
    connect(ui->m_pBtnPlay, &QToolButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(ui->m_pBtnStop, &QToolButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay, Qt::QueuedConnection);
    connect(this, &CBasePlayWnd::SignalEngineState, this, &CBasePlayWnd::OnEngineState, Qt::QueuedConnection);
    connect(this, &CBasePlayWnd::StateStopPlaySignal, this, &CBasePlayWnd::OnStateStopPlayEvent);
    connect(ui->m_pBtnSlow, &QToolButton::clicked, this, &CBasePlayWnd::OnSlow);
    connect(ui->m_pBtnFast, &QToolButton::clicked, this, &CBasePlayWnd::OnFast);
    connect(ui->m_pBtnFrame, &QToolButton::clicked, this, &CBasePlayWnd::OnFrame);
    connect(ui->m_pBtnNormal, &QToolButton::clicked, this, &CBasePlayWnd::OnNormal);
    connect(ui->m_pBtnPause, &QToolButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(ui->m_pBtnSnapshot, &QToolButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(ui->m_pBtnZoom, &QToolButton::clicked, this, &CBasePlayWnd::OnEnableZoom);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    connect(ui->m_pSlider, &CPlaySlider::SliderMousePress, this, &CBasePlayWnd::OnMousePressSlider);
    connect(ui->m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CBasePlayWnd::SliderChanged);
    connect(ui->m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged, this,
            &CBasePlayWnd::OnVolumeChanged);
    connect(ui->m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, this,
            &CBasePlayWnd::OnOpenVoiceClicked);
    connect(ui->m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, this,
            &CBasePlayWnd::OnCloseVoiceClicked);
}

void CBasePlayWnd::SetImages(QToolButton* button, const QString& normal, const QString& hover)
{
    button->setStyleSheet(ButtonSheet(normal, hover));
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
    if (m_playbackLocal.StartPlay(m_strFileName, m_pSurface->Handle()))
    {
        m_playbackLocal.ThrowBFrame(static_cast<unsigned int>(skip));
        m_playbackLocal.RegisterDrawFun(&CBasePlayWnd::DrawFun, m_iDrawId);
    }
    else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
    {
        notices->ShowLastErrorInfo(&m_playbackLocal, QString(), tr("Start playback failed!"), this);
    }
    return 0;
}

void CBasePlayWnd::DrawFun(int, void* dc, int user)
{
    QMutexLocker locker(&g_drawMutex);
    CBasePlayWnd* window = g_drawWindows.value(user, nullptr);
    if (window != nullptr && window->m_bZoomEnabled.load())
        window->ui->m_pFramePlayWnd->DrawRectWithOpenGL(dc);
}

QString CBasePlayWnd::SpeedText(int level)
{
    if (level >= 0)
        return QString("X%1").arg(1 << level);
    return QString("X1/%1").arg(1 << -level);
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
        OnStarted();
        break;
    case LocalState::PlayStopped:
        ui->m_pLabelState->setText("00:00:00/00:00:00");
        emit StateStopPlaySignal();
        WriteLog(1001, tr("Stop Local Playback"));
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

void CBasePlayWnd::OnStarted()
{
    PlayingLook();
    for (QWidget* button :
         {static_cast<QWidget*>(ui->m_pBtnToOpenSound), static_cast<QWidget*>(ui->m_pBtnToCloseSound),
          static_cast<QWidget*>(ui->m_pBtnZoom)})
        button->setEnabled(true);
    ui->m_pBtnToCloseSound->SetVolumeValue(m_playbackLocal.GetVolume());
    m_pTimer->start(1000);
    ui->m_pSlider->setValue(0);
    ui->m_pSlider->setEnabled(true);
    ui->m_pLabelSpeed->setText(SpeedText(0));
    m_tmTotal = QTime(0, 0, 0).addSecs(static_cast<int>(m_playbackLocal.GetFileTime()));
    ui->m_pLabelState->setText("00:00:00/" + Clock(m_tmTotal));
    WriteLog(1000, tr("Start Local Playback"));
    ui->m_pLabelSpeed->show();
}

void CBasePlayWnd::ShowSound(bool open)
{
    ui->m_pBtnToOpenSound->setVisible(!open);
    ui->m_pBtnToCloseSound->setVisible(open);
    (open ? ui->m_pBtnToCloseSound : ui->m_pBtnToOpenSound)->SetVolumeValue(m_playbackLocal.GetVolume());
}

void CBasePlayWnd::PlayingLook()
{
    ui->m_pBtnPlay->hide();
    ui->m_pBtnNormal->hide();
    ui->m_pBtnPause->show();
    for (QWidget* button :
         {ui->m_pBtnStop, ui->m_pBtnSlow, ui->m_pBtnFast, ui->m_pBtnFrame, ui->m_pBtnSnapshot})
        button->setEnabled(true);
}

void CBasePlayWnd::PausedLook()
{
    ui->m_pBtnPlay->hide();
    ui->m_pBtnPause->hide();
    ui->m_pBtnNormal->show();
    ui->m_pBtnStop->setEnabled(true);
}

void CBasePlayWnd::OnStateStopPlayEvent()
{
    ui->m_pBtnPause->hide();
    ui->m_pBtnNormal->hide();
    ui->m_pBtnToCloseSound->hide();
    ui->m_pLabelSpeed->hide();
    for (QWidget* button :
         {static_cast<QWidget*>(ui->m_pBtnStop), static_cast<QWidget*>(ui->m_pBtnFast),
          static_cast<QWidget*>(ui->m_pBtnSlow), static_cast<QWidget*>(ui->m_pBtnFrame),
          static_cast<QWidget*>(ui->m_pBtnSnapshot), static_cast<QWidget*>(ui->m_pBtnToOpenSound),
          static_cast<QWidget*>(ui->m_pBtnToCloseSound), static_cast<QWidget*>(ui->m_pBtnZoom)})
        button->setEnabled(false);
    ui->m_pBtnPlay->show();
    ui->m_pBtnToOpenSound->show();
    ui->m_pBtnToOpenSound->SetVolumeValue(m_playbackLocal.GetVolume());
    m_pTimer->stop();
    ui->m_pSlider->setValue(0);
    ui->m_pSlider->setEnabled(false);
}

void CBasePlayWnd::WriteLog(int type, const QString& text)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        static_cast<uint32_t>(m_iDeviceLSH), static_cast<uint32_t>(m_iGroupLSH),
        static_cast<uint32_t>(m_iStreamLSH), time(nullptr),
        static_cast<Dizid::tagOperationLog::LogTypes>(type), qDizid::ConvertFromUnicodeQString(text, false),
        qDizid::CurrentUserLSH(), false, 0xFFFFFFFFu, false, 0xFFFFFFFFu);
}

void CBasePlayWnd::OnStopPlay()
{
    m_playbackLocal.StopPlay();
    ZoomOff();
}

void CBasePlayWnd::OnSlow()
{
    m_playbackLocal.Slow();
}

void CBasePlayWnd::OnFast()
{
    m_playbackLocal.Fast();
}

void CBasePlayWnd::OnFrame()
{
    m_playbackLocal.Frame();
}

void CBasePlayWnd::OnNormal()
{
    m_playbackLocal.Normal();
}

void CBasePlayWnd::OnPause()
{
    m_playbackLocal.Pause(true);
}

void CBasePlayWnd::ShowTime()
{
    const QTime elapsed = QTime(0, 0, 0).addSecs(static_cast<int>(m_playbackLocal.GetPlayedTime()));
    ui->m_pLabelState->setText(Clock(elapsed) + "/" + Clock(m_tmTotal));
}

void CBasePlayWnd::OnTimer()
{
    if (m_bSliderPressed)
        return;
    if (!m_playbackLocal.IsPaused() && !m_playbackLocal.IsOneByOne())
        ui->m_pSlider->setValue(m_playbackLocal.GetPlayPos()); // 100 shows as 99, the range's end
    if (m_playbackLocal.IsPlaying())
        ShowTime();
}

void CBasePlayWnd::OnMousePressSlider(int)
{
    m_bSliderPressed = 1;
}

void CBasePlayWnd::SliderChanged(int position)
{
    m_bSliderPressed = 0;
    if (m_playbackLocal.IsPlaying() && m_playbackLocal.SetPlayPos(position))
        ShowTime();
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

void CBasePlayWnd::OnEnableZoom()
{
    if (m_bZoomEnabled.load())
    {
        ZoomOff();
        return;
    }
    ui->m_pBtnZoom->setStyleSheet(ButtonSheet("ZoomHover.png", "ZoomHover.png"));
    ui->m_pFramePlayWnd->SetZoomCursor(true);
    m_bZoomEnabled.store(true);
}

void CBasePlayWnd::ZoomOff()
{
    if (!m_bZoomEnabled.load())
        return;
    SetImages(ui->m_pBtnZoom, "Zoom.png", "ZoomHover.png");
    m_bZoomEnabled.store(false);
    m_playbackLocal.SetDisplayRegion(0, 0, 0, 0);
    ui->m_pFramePlayWnd->SetZoomCursor(false);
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

void CBasePlayWnd::OnCifBtnClicked()
{
    AdjustPlayWndSize(SizeCIF);
    CBaseDialog::ui.m_pCifBtn->setEnabled(false);
    CBaseDialog::ui.m_pCifBtn->setStyleSheet(SizeSheet("CifHover.png"));
    CBaseDialog::ui.m_p4CifBtn->setEnabled(true);
    CBaseDialog::ui.m_p4CifBtn->setStyleSheet(SizeSheet("4cif.png"));
}

void CBasePlayWnd::On4CifBtnClicked()
{
    AdjustPlayWndSize(Size4CIF);
    CBaseDialog::ui.m_pCifBtn->setEnabled(true);
    CBaseDialog::ui.m_pCifBtn->setStyleSheet(SizeSheet("Cif.png"));
    CBaseDialog::ui.m_p4CifBtn->setEnabled(false);
    CBaseDialog::ui.m_p4CifBtn->setStyleSheet(SizeSheet("4cifHover.png"));
}

void CBasePlayWnd::AdjustPlayWndSize(PlayWndSizeLevel level)
{
    const QSize video = level == SizeCIF ? QSize(352, 288) : level == Size4CIF ? QSize(704, 576) : QSize();
    if (!video.isValid())
        return;
    ui->m_pFramePlayWnd->setMinimumSize(video);
    resize(video.width() + 8, video.height() + 120);
}

void CBasePlayWnd::OnVolumeChanged(int value)
{
    qDebug("[qa]CBasePlayWnd::OnVolumeChanged %d", value);
    m_playbackLocal.SetVolume(static_cast<unsigned short>(value));
    const QSignalBlocker blocker(ui->m_pBtnToCloseSound);
    ui->m_pBtnToCloseSound->SetVolumeValue(value);
}

void CBasePlayWnd::OnOpenVoiceClicked(bool open)
{
    if (!open)
        return;
    if (m_playbackLocal.OpenSound())
        ui->m_pBtnToCloseSound->ShowVolumeWidget();
    else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), this,
                                                    false);
}

void CBasePlayWnd::OnCloseVoiceClicked(bool close)
{
    if (!close)
        m_playbackLocal.CloseSound();
    ui->m_pBtnToOpenSound->ShowVolumeWidget();
}

bool CBasePlayWnd::AcceptsDrag(const QMimeData* data) const
{
    return data != nullptr && data->urls().size() == 1 && data->urls().front().toLocalFile().endsWith(".mp4");
}

bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this)
    {
        switch (event->type())
        {
        case QEvent::DragEnter:
        {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (AcceptsDrag(drag->mimeData()))
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop:
        {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->urls().size() == 1)
            {
                m_playbackLocal.StopPlay();
                ZoomOff();
                SetPlayFileNameQStr(drop->mimeData()->urls().front().toLocalFile());
                OnStartPlay();
            }
            drop->acceptProposedAction();
            return true;
        }
        case QEvent::Enter:
            if (m_playbackLocal.IsPlaying())
                ui->m_pLabelSpeed->show();
            break;
        case QEvent::Leave:
            ui->m_pLabelSpeed->hide();
            break;
        default:
            break;
        }
    }
    else if (watched == ui->m_pFramePlayWnd)
    {
        if (event->type() == QEvent::MouseButtonRelease && m_bZoomEnabled.load())
        {
            const QRectF zoom = ui->m_pFramePlayWnd->ZoomFractions();
            // left, top, right, bottom; a reversed or empty rectangle shows the whole picture.
            if (zoom.right() > zoom.left() && zoom.bottom() > zoom.top())
                m_playbackLocal.SetDisplayRegion(float(zoom.left()), float(zoom.top()), float(zoom.right()),
                                                 float(zoom.bottom()));
            else
                m_playbackLocal.SetDisplayRegion(0, 0, 0, 0);
        }
        else if (event->type() == QEvent::Resize)
        {
            ui->m_pLabelSpeed->move(ui->m_pFramePlayWnd->width() - ui->m_pLabelSpeed->width(), 0);
        }
    }
    return CBaseDialog::eventFilter(watched, event);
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

QToolButton* CBasePlayWnd::Button(const char* name) const
{
    return findChild<QToolButton*>(name);
}

QString CBasePlayWnd::StateText() const
{
    return ui->m_pLabelState->text();
}

QString CBasePlayWnd::SpeedLabelText() const
{
    return ui->m_pLabelSpeed->text();
}

int CBasePlayWnd::SliderValue() const
{
    return ui->m_pSlider->value();
}
