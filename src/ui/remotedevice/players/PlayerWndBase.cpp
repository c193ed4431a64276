#include "ui/remotedevice/players/PlayerWndBase.h"

#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/video/VideoSurface.h"

#include "ui_BasePlayWnd.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// The draw callback's user value is an int: windows are found through their number.
QMutex g_drawMutex;
QHash<int, CPlayerWndBase*> g_drawWindows;
int g_nextDrawId = 1;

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

} // namespace

void ShowSizeButtons(QPushButton* cif, QPushButton* fourCif, bool cifShown)
{
    cif->setEnabled(!cifShown);
    cif->setStyleSheet(SizeSheet(cifShown ? "CifHover.png" : "Cif.png"));
    fourCif->setEnabled(cifShown);
    fourCif->setStyleSheet(SizeSheet(cifShown ? "4cif.png" : "4cifHover.png"));
}

CPlayerWndBase::CPlayerWndBase(QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true),
      ui(std::make_unique<DizidUiForMac::Ui_CBasePlayWndClass>())
{
    ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Player"));
    SetShowCloseBtn(true);
    CifButton()->show();
    FourCifButton()->show();
    connect(CifButton(), &QPushButton::clicked, this, &CPlayerWndBase::OnCifBtnClicked);
    connect(FourCifButton(), &QPushButton::clicked, this, &CPlayerWndBase::On4CifBtnClicked);

    // The picture area fills the video frame and leaves the mouse to it (zoom rectangle).
    m_pSurface = new qDizid::CVideoSurface(ui->m_pFramePlayWnd);
    m_pSurface->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(ui->m_pFramePlayWnd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pSurface);

    OnCifBtnClicked();
    m_pTimer = new QTimer(this);
    connect(ui->m_pBtnZoom, &QToolButton::clicked, this, &CPlayerWndBase::OnEnableZoom);
    connect(ui->m_pSlider, &CPlaySlider::SliderMousePress, this, &CPlayerWndBase::OnMousePressSlider);
    connect(ui->m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged, this,
            &CPlayerWndBase::OnVolumeChanged);
    connect(ui->m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, this,
            &CPlayerWndBase::OnOpenVoiceClicked);
    connect(ui->m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, this,
            &CPlayerWndBase::OnCloseVoiceClicked);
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
    const std::tuple<QToolButton*, const char*, const char*> images[] = {
        {ui->m_pBtnPlay, "Play.png", "PlayHover.png"},
        {ui->m_pBtnNormal, "Play.png", "PlayHover.png"},
        {ui->m_pBtnPause, "Pause.png", "PauseHover.png"},
        {ui->m_pBtnStop, "Stop.png", "StopHover.png"},
        {ui->m_pBtnSlow, "SlowlyForward.png", "SlowlyForwardHover.png"},
        {ui->m_pBtnFast, "NextForward.png", "NextForwardHover.png"},
        {ui->m_pBtnFrame, "Frame.png", "FrameHover.png"},
        {ui->m_pBtnZoom, "Zoom.png", "ZoomHover.png"},
        {ui->m_pBtnToOpenSound, "SoundClose.png", "SoundCloseHover.png"},
        {ui->m_pBtnToCloseSound, "Sound.png", "SoundHover.png"},
        {ui->m_pBtnSnapshot, "Snapshot.png", "SnapshotHover.png"},
        {ui->m_pBtnPath, "Video.png", "VideoHover.png"}};
    for (const auto& [button, normal, hover] : images)
        SetImages(button, normal, hover);
    StoppedControls();
    ui->m_pSlider->setEnabled(true);
    // After the video area's own filter, so the window sees a release before the area clears it.
    ui->m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    ui->m_pLabelSpeed->setParent(ui->m_pFramePlayWnd->parentWidget());
    ui->m_pLabelSpeed->raise();
    ui->m_pLabelSpeed->hide();
    ui->m_pLabelState->setText("00:00:00/00:00:00");
    QMutexLocker locker(&g_drawMutex);
    m_iDrawId = g_nextDrawId++;
    g_drawWindows.insert(m_iDrawId, this);
}

CPlayerWndBase::~CPlayerWndBase()
{
    QMutexLocker locker(&g_drawMutex);
    g_drawWindows.remove(m_iDrawId);
}

void* CPlayerWndBase::PlayWindow() const
{
    return m_pSurface->Handle();
}

void CPlayerWndBase::SetImages(QToolButton* button, const QString& normal, const QString& hover)
{
    button->setStyleSheet(ButtonSheet(normal, hover));
}

QString CPlayerWndBase::SpeedText(int level)
{
    if (level >= 0)
        return QString("X%1").arg(1 << level);
    return QString("X1/%1").arg(1 << -level);
}

void CPlayerWndBase::DrawFun(int, void* dc, int user)
{
    QMutexLocker locker(&g_drawMutex);
    CPlayerWndBase* window = g_drawWindows.value(user, nullptr);
    if (window != nullptr && window->m_bZoomEnabled.load())
        window->ui->m_pFramePlayWnd->DrawRectWithOpenGL(dc);
}

void CPlayerWndBase::PlayingLook()
{
    ui->m_pBtnPlay->hide();
    ui->m_pBtnNormal->hide();
    ui->m_pBtnPause->show();
    for (QWidget* button :
         {ui->m_pBtnStop, ui->m_pBtnSlow, ui->m_pBtnFast, ui->m_pBtnFrame, ui->m_pBtnSnapshot})
        button->setEnabled(true);
}

void CPlayerWndBase::PausedLook()
{
    ui->m_pBtnPlay->hide();
    ui->m_pBtnPause->hide();
    ui->m_pBtnNormal->show();
    ui->m_pBtnStop->setEnabled(true);
}

void CPlayerWndBase::StoppedLook()
{
    StoppedControls();
    ui->m_pBtnToOpenSound->SetVolumeValue(Volume());
}

void CPlayerWndBase::StoppedControls()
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
    m_pTimer->stop();
    ui->m_pSlider->setValue(0);
    ui->m_pSlider->setEnabled(false);
}

void CPlayerWndBase::StartedLook(const QTime& total)
{
    PlayingLook();
    for (QWidget* button :
         {static_cast<QWidget*>(ui->m_pBtnToOpenSound), static_cast<QWidget*>(ui->m_pBtnToCloseSound),
          static_cast<QWidget*>(ui->m_pBtnZoom)})
        button->setEnabled(true);
    ui->m_pBtnToCloseSound->SetVolumeValue(Volume());
    m_pTimer->start(1000);
    ui->m_pSlider->setValue(0);
    ui->m_pSlider->setEnabled(true);
    ui->m_pLabelSpeed->setText(SpeedText(0));
    m_tmTotal = total;
    ui->m_pLabelState->setText("00:00:00/" + m_tmTotal.toString("hh:mm:ss"));
    ui->m_pLabelSpeed->show();
}

void CPlayerWndBase::ShowTime(const QTime& elapsed)
{
    ui->m_pLabelState->setText(elapsed.toString("hh:mm:ss") + "/" + m_tmTotal.toString("hh:mm:ss"));
}

void CPlayerWndBase::ShowSound(bool open)
{
    ui->m_pBtnToOpenSound->setVisible(!open);
    ui->m_pBtnToCloseSound->setVisible(open);
    (open ? ui->m_pBtnToCloseSound : ui->m_pBtnToOpenSound)->SetVolumeValue(Volume());
}

void CPlayerWndBase::OnEnableZoom()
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

void CPlayerWndBase::ZoomOff()
{
    if (!m_bZoomEnabled.load())
        return;
    SetImages(ui->m_pBtnZoom, "Zoom.png", "ZoomHover.png");
    m_bZoomEnabled.store(false);
    SetRegion(0, 0, 0, 0);
    ui->m_pFramePlayWnd->SetZoomCursor(false);
}

void CPlayerWndBase::OnCifBtnClicked()
{
    AdjustPlayWndSize(SizeCIF);
    ShowSizeButtons(CifButton(), FourCifButton(), true);
}

void CPlayerWndBase::On4CifBtnClicked()
{
    AdjustPlayWndSize(Size4CIF);
    ShowSizeButtons(CifButton(), FourCifButton(), false);
}

void CPlayerWndBase::AdjustPlayWndSize(PlayWndSizeLevel level)
{
    const QSize video = level == SizeCIF ? QSize(352, 288) : level == Size4CIF ? QSize(704, 576) : QSize();
    if (!video.isValid())
        return;
    ui->m_pFramePlayWnd->setMinimumSize(video);
    resize(video.width() + 8, video.height() + 120);
}

void CPlayerWndBase::OnVolumeChanged(int value)
{
    qDebug("[qa]CBasePlayWnd::OnVolumeChanged %d", value);
    SetEngineVolume(static_cast<unsigned short>(value));
    const QSignalBlocker blocker(ui->m_pBtnToCloseSound);
    ui->m_pBtnToCloseSound->SetVolumeValue(value);
}

void CPlayerWndBase::OnOpenVoiceClicked(bool open)
{
    if (!open)
        return;
    if (OpenEngineSound())
        ui->m_pBtnToCloseSound->ShowVolumeWidget();
    else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), this,
                                                    false);
}

void CPlayerWndBase::OnCloseVoiceClicked(bool close)
{
    if (!close)
        CloseEngineSound();
    ui->m_pBtnToOpenSound->ShowVolumeWidget();
}

void CPlayerWndBase::OnMousePressSlider(int)
{
    m_bSliderPressed = true;
}

bool CPlayerWndBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Enter && IsFilePlaying())
        ui->m_pLabelSpeed->show();
    else if (watched == this && event->type() == QEvent::Leave)
        ui->m_pLabelSpeed->hide();
    else if (watched == ui->m_pFramePlayWnd && event->type() == QEvent::MouseButtonRelease &&
             m_bZoomEnabled.load())
    {
        const QRectF zoom = ui->m_pFramePlayWnd->ZoomFractions();
        // left, top, right, bottom; a reversed or empty rectangle shows the whole picture.
        if (zoom.right() > zoom.left() && zoom.bottom() > zoom.top())
            SetRegion(float(zoom.left()), float(zoom.top()), float(zoom.right()), float(zoom.bottom()));
        else
            SetRegion(0, 0, 0, 0);
    }
    else if (watched == ui->m_pFramePlayWnd && event->type() == QEvent::Resize)
        ui->m_pLabelSpeed->move(ui->m_pFramePlayWnd->width() - ui->m_pLabelSpeed->width(), 0);
    return CBaseDialog::eventFilter(watched, event);
}

QToolButton* CPlayerWndBase::Button(const char* name) const
{
    return findChild<QToolButton*>(name);
}

QString CPlayerWndBase::StateText() const
{
    return ui->m_pLabelState->text();
}

QString CPlayerWndBase::SpeedLabelText() const
{
    return ui->m_pLabelSpeed->text();
}

int CPlayerWndBase::SliderValue() const
{
    return ui->m_pSlider->value();
}
