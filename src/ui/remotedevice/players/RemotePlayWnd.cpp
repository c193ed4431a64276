#include "ui/remotedevice/players/RemotePlayWnd.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/SimplePlaybackFile.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include "ui_BasePlayWnd.h"

#include <QCloseEvent>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <ctime>

namespace
{

using State = Dizid::CStreamPlayer::StateType;
constexpr size_t kNameBytes = sizeof(DEZ_FINDDATA_V30::fileName);

} // namespace

CRemotePlayWnd::CRemotePlayWnd(QWidget* parent) : CPlayerWndBase(parent)
{
    setAcceptDrops(false);
    ui->m_pBtnPath->hide();
    ui->m_pBtnSnapshot->hide();
    connect(ui->m_pBtnPlay, &QToolButton::clicked, this, &CRemotePlayWnd::OnStartPlay);
    connect(ui->m_pBtnStop, &QToolButton::clicked, this, &CRemotePlayWnd::OnStopPlay);
    connect(ui->m_pBtnSlow, &QToolButton::clicked, this, [this] { m_streamPlayer.Slow(); });
    connect(ui->m_pBtnFast, &QToolButton::clicked, this, [this] { m_streamPlayer.Fast(); });
    connect(ui->m_pBtnFrame, &QToolButton::clicked, this, [this] { m_streamPlayer.Frame(); });
    connect(ui->m_pBtnNormal, &QToolButton::clicked, this, [this] { m_streamPlayer.Normal(); });
    connect(ui->m_pBtnPause, &QToolButton::clicked, this, [this] { m_streamPlayer.Pause(true); });
    connect(this, &CRemotePlayWnd::SignalStateStopPlay, this, &CRemotePlayWnd::StoppedLook);
    connect(this, &CRemotePlayWnd::SignalFilePlayEnd, this, &CRemotePlayWnd::OnStopPlay);
    connect(this, &CRemotePlayWnd::SignalStateOpenSound, this, [this] { ShowSound(true); });
    connect(this, &CRemotePlayWnd::SignalStateCloseSound, this, [this] { ShowSound(false); });
    connect(this, &CRemotePlayWnd::SignalEngineState, this, &CRemotePlayWnd::OnEngineState,
            Qt::QueuedConnection);
    connect(m_pTimer, &QTimer::timeout, this, &CRemotePlayWnd::OnTimer);
    connect(ui->m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CRemotePlayWnd::OnSliderChanged);
    ui->m_pBtnToOpenSound->SetVolumeValue(Volume());
    RegisterWith(&m_streamPlayer);
}

CRemotePlayWnd::~CRemotePlayWnd()
{
    m_streamPlayer.StopPlayback(false);
    UnregisterWithAll();
}

bool CRemotePlayWnd::SetParams(int loginId, const std::string& name, unsigned int deviceLSH,
                               unsigned int channelLSH, unsigned int channelNo)
{
    if (IsPlaying())
        return false;
    m_strName = name;
    m_uDeviceLSH = deviceLSH;
    m_uChannelLSH = channelLSH;
    m_uChannelNo = channelNo;
    auto param = std::make_unique<Dizid::CStreamPlayerParam>(
        PlayWindow(), loginId, channelNo, Dizid::INVALID_LSH, channelLSH, std::string(), std::string());
    // The engine keeps a parameter record it accepts.
    if (!m_streamPlayer.SetParams(param.get()))
        return false;
    param.release();
    return true;
}

bool CRemotePlayWnd::SetPlaybackFile(const DEZ_FINDDATA_V30& record)
{
    if (IsPlaying())
        return false;
    // The name field need not end in a zero byte.
    const std::string name(record.fileName, strnlen(record.fileName, kNameBytes));
    const long start = Dizid::FromDezTime(record.start);
    const long stop = Dizid::FromDezTime(record.stop);
    if (start < 0 || start >= stop)
        return false;
    m_spPlaybackFile = std::make_shared<Dizid::CSimplePlaybackFile>(name, record.fileSize, start, stop);
    m_iDuration = static_cast<int>(stop - start);
    return m_streamPlayer.SetPlaybackFiles({m_spPlaybackFile.get()});
}

int CRemotePlayWnd::OnStartPlay()
{
    const auto started = CBusyCall::Call<bool>(this, tr("Please wait..."),
                                               [this] { return m_streamPlayer.StartPlayback(0L); });
    if (started.value_or(false))
        m_streamPlayer.RegisterDrawFun(&CPlayerWndBase::DrawFun, DrawId());
    else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(&m_streamPlayer, QString(), tr("Start remote playback failed!"), this);
    return 0;
}

int CRemotePlayWnd::OnStopPlay()
{
    m_streamPlayer.StopPlayback(false);
    ZoomOff();
    return 0;
}

bool CRemotePlayWnd::SetRegion(float left, float top, float right, float bottom)
{
    return m_streamPlayer.SetDisplayRegion(left, top, right, bottom);
}

unsigned short CRemotePlayWnd::Volume() const
{
    return m_streamPlayer.Port().GetVolume();
}

bool CRemotePlayWnd::OpenEngineSound()
{
    return m_streamPlayer.Port().OpenSound();
}

void CRemotePlayWnd::CloseEngineSound()
{
    m_streamPlayer.Port().CloseSound();
}

void CRemotePlayWnd::SetEngineVolume(unsigned short volume)
{
    m_streamPlayer.Port().SetVolume(volume);
}

void CRemotePlayWnd::Update()
{
    const int state = m_streamPlayer.GetState();
    if (QThread::currentThread() == thread())
        OnEngineState(state);
    else
        emit SignalEngineState(state);
}

void CRemotePlayWnd::OnEngineState(int state)
{
    switch (state)
    {
    case State::PlaybackStarted:
        StartedLook(QTime(0, 0, 0).addSecs(m_iDuration));
        WriteLog(Dizid::OpLog::StartRemotePlayback, tr("Start Remote Playback"));
        break;
    case State::FileChanged:
        PlayingLook();
        break;
    case State::PlaybackStopped:
    case State::ListEnded:
    case State::PlaybackException:
        ui->m_pLabelState->setText("00:00:00/00:00:00");
        emit SignalStateStopPlay();
        WriteLog(Dizid::OpLog::StopRemotePlayback, tr("Stop Remote Playback"));
        break;
    case State::Paused:
        PausedLook();
        for (QWidget* button : {ui->m_pBtnFast, ui->m_pBtnSlow, ui->m_pBtnFrame})
            button->setEnabled(false);
        break;
    case State::Faster:
    case State::Slower:
        PlayingLook();
        ui->m_pLabelSpeed->setText(SpeedText(m_streamPlayer.GetSpeedStep()));
        break;
    case State::FrameStepped:
        PausedLook();
        ui->m_pBtnFrame->setEnabled(true);
        ui->m_pBtnFast->setEnabled(false);
        ui->m_pBtnSlow->setEnabled(false);
        SetWndPlayedTime(true, true);
        break;
    case State::NormalSpeed:
        PlayingLook();
        ui->m_pLabelSpeed->setText(SpeedText(0));
        break;
    case State::SoundOpened:
        emit SignalStateOpenSound();
        break;
    case State::SoundClosed:
        emit SignalStateCloseSound();
        break;
    default:
        break;
    }
    ui->m_pBtnSnapshot->hide();
}

void CRemotePlayWnd::SetWndPlayedTime(bool slider, bool label)
{
    if (!IsPlaying() || !m_spPlaybackFile)
        return;
    // Measured from the file's begin, the same zero point the jumps use.
    const long elapsed = m_streamPlayer.GetOSDTime() - m_spPlaybackFile->m_tBeginTime;
    if (elapsed <= 0)
        return;
    if (label)
        ShowTime(QTime(0, 0, 0).addSecs(static_cast<int>(elapsed)));
    if (slider && m_iDuration > 0)
        ui->m_pSlider->setValue(
            static_cast<int>(elapsed * 100.0 / static_cast<unsigned int>(m_iDuration) + 0.5));
}

void CRemotePlayWnd::OnTimer()
{
    const Dizid::CPlayStream& port = m_streamPlayer.Port();
    if (!port.IsPaused() && !port.IsOneByOne())
        SetWndPlayedTime(!m_bSliderPressed, true);
}

void CRemotePlayWnd::OnSliderChanged(int position)
{
    m_bSliderPressed = false;
    if (!IsPlaying() || !m_spPlaybackFile)
        return;
    const unsigned int offset = static_cast<unsigned int>(m_iDuration) * static_cast<unsigned int>(position);
    const long t = static_cast<long>(m_spPlaybackFile->m_tBeginTime + offset * 0.01 + 0.5);
    // The jump opens a new stream on the device and waits for its header.
    CBusyCall::Run(this, tr("Please wait..."),
                   [this, t](const CBusyToken&) { m_streamPlayer.SetPlaybackTime(t); });
}

void CRemotePlayWnd::WriteLog(Dizid::OpLog::Code type, const QString& text)
{
    const uint32_t user = qDizid::CurrentUserLSH();
    if (m_uDeviceLSH == Dizid::INVALID_LSH || user == Dizid::INVALID_LSH)
        return;
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        m_uDeviceLSH, Dizid::INVALID_LSH, Dizid::INVALID_LSH, time(nullptr), type,
        qDizid::ConvertFromUnicodeQString(text, false), user, false, Dizid::INVALID_LSH, false,
        Dizid::INVALID_LSH);
}

void CRemotePlayWnd::paintEvent(QPaintEvent* event)
{
    if (IsPlaying())
        m_streamPlayer.RefreshPlay();
    QWidget::paintEvent(event);
}

void CRemotePlayWnd::closeEvent(QCloseEvent* event)
{
    m_streamPlayer.StopPlayback(false);
    ZoomOff();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
