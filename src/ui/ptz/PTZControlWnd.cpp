#include "ui/ptz/PTZControlWnd.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/ptz/ui_PTZControlWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

using Dizid::CChannel;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{
const char* const s_activeStyle =
    "QPushButton{border-image:url(:/images/button/button_hover.png); border: none;}"
    "QPushButton:disabled{border-image: url(:/images/button/button_disable.png); color: rgb(128, 128, 128);}";
const char* const s_normalStyle =
    "QPushButton{border-image:url(:/images/button/button.png); border: none;}"
    "QPushButton:hover{border-image:url(:/images/button/button_hover.png); }"
    "QPushButton:disabled{border-image: url(:/images/button/button_disable.png); color: rgb(128, 128, 128);}";
const char* const s_lightOn = ":/images/MainView/PTZ/light.png";
const char* const s_lightOff = ":/images/MainView/PTZ/LightFalse.png";
const char* const s_wiperOn = ":/images/MainView/PTZ/rain_brush.png";
const char* const s_wiperOff = ":/images/MainView/PTZ/WiperLeft.png";
const int s_blinkMs = 500;
const char* const s_commandProperty = "ptzCommand";
// The device SDK's one-touch focus and lens reset report with this module code.
const unsigned int s_lensModule = (7u << 16) | 1u;

bool IsMoveOrLens(unsigned int cmd)
{
    return (cmd >= DEZ_PTZ_ZOOM_IN && cmd <= DEZ_PTZ_IRIS_CLOSE) ||
           (cmd >= DEZ_PTZ_UP && cmd <= DEZ_PTZ_DOWN_RIGHT);
}

int KeyCommand(int key)
{
    switch (key)
    {
    case Qt::Key_Left:
        return DEZ_PTZ_LEFT;
    case Qt::Key_Up:
        return DEZ_PTZ_UP;
    case Qt::Key_Right:
        return DEZ_PTZ_RIGHT;
    case Qt::Key_Down:
        return DEZ_PTZ_DOWN;
    default:
        return 0;
    }
}

CPTZMgr& Registry()
{
    return *CPTZMgr::Instance();
}
} // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* parent, PTZType type)
    : CBaseDialog(parent, false, true, true, false, true),
      m_pForm(std::make_unique<DizidUiForMac::Ui_CPTZControlClass>()), m_pLightTimer(new QTimer(this)),
      m_pWiperTimer(new QTimer(this)), m_type(type)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    InitPresetTable();
    InitPatrolTable();
    // The panel itself owns the notices and the busy dialog of its commands.
    m_pCtrl = std::make_unique<CPTZControl>(this, type);
    m_pForm->m_pLabelStopWaiting->hide();
    m_pForm->m_pLabelStopWaiting->setStyleSheet(QStringLiteral("color:#e05a00;"));
    m_pCtrl->SetPendingHandler([this](bool waiting) { m_pForm->m_pLabelStopWaiting->setVisible(waiting); });

    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("PTZ"));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CPTZControlWnd::OnClickedCloseBtn);

    m_pForm->m_pBtnKeyFocus->hide();
    m_pForm->m_pBtnResetPos->hide();
    m_pForm->m_pBtnKeyFocus->setToolTip(tr("One-Touch Focus"));
    m_pForm->m_pBtn3D->setToolTip(tr("3D Positioning"));
    m_pForm->m_pBtnLight->setToolTip(tr("Light"));
    m_pForm->m_pBtnWiper->setToolTip(tr("Wiper"));
    m_pForm->m_pBtnResetPos->setToolTip(tr("Lens Initialization"));
    m_pForm->m_pSliderSpeed->setRange(1, 7);
    m_pForm->m_pSliderSpeed->setPageStep(1);
    m_pForm->m_pSliderSpeed->setValue(4);
    // Three tab captions share the narrow panel: each tab is as wide as its caption needs.
    m_pForm->m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar::tab{padding:4px 6px;}"));
    ConnectControls();
    ConnectTabs();

    if (m_type != PTZTypeCamera)
    {
        m_pForm->m_pTabWidget->removeTab(2);
        m_pForm->m_pBtn3D->hide();
    }
    OnUpdateBtnsState();
}

CPTZControlWnd::~CPTZControlWnd()
{
    Registry().RemoveList(this);
}

void CPTZControlWnd::ConnectControls()
{
    const std::pair<QPushButton*, unsigned int> commands[] = {
        {m_pForm->m_pBtnLeftUp, DEZ_PTZ_UP_LEFT},
        {m_pForm->m_pBtnUp, DEZ_PTZ_UP},
        {m_pForm->m_pBtnRightUp, DEZ_PTZ_UP_RIGHT},
        {m_pForm->m_pBtnLeft, DEZ_PTZ_LEFT},
        {m_pForm->m_pBtnRight, DEZ_PTZ_RIGHT},
        {m_pForm->m_pBtnLeftDown, DEZ_PTZ_DOWN_LEFT},
        {m_pForm->m_pBtnDown, DEZ_PTZ_DOWN},
        {m_pForm->m_pBtnRightDown, DEZ_PTZ_DOWN_RIGHT},
        {m_pForm->m_pBtnFocusDistanceAdd, DEZ_PTZ_ZOOM_IN},
        {m_pForm->m_pBtnFocusDistanceSub, DEZ_PTZ_ZOOM_OUT},
        {m_pForm->m_pBtnFocusPointAdd, DEZ_PTZ_FOCUS_NEAR},
        {m_pForm->m_pBtnFocusPointSub, DEZ_PTZ_FOCUS_FAR},
        {m_pForm->m_pBtnApertureAdd, DEZ_PTZ_IRIS_OPEN},
        {m_pForm->m_pBtnApertureSub, DEZ_PTZ_IRIS_CLOSE},
    };
    for (const auto& [button, cmd] : commands)
    {
        button->setProperty(s_commandProperty, cmd);
        button->installEventFilter(this);
    }
    connect(m_pForm->m_pBtnMiddle, &QPushButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    connect(m_pForm->m_pBtn3D, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pForm->m_pBtnKeyFocus, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnOneKeyFocus);
    connect(m_pForm->m_pBtnResetPos, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnResetPosition);
    connect(m_pForm->m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnLight);
    connect(m_pForm->m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnWiper);
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pLightTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
}

// ---- binding ----------------------------------------------------------------------------

bool CPTZControlWnd::SetControlHandle(Dizid::CPreviewStream* preview)
{
    const bool previewing = preview != nullptr && preview->IsPreviewing();
    Bind(preview, previewing ? preview->GetStream() : CHandle<CStream>(), previewing);
    return true;
}

bool CPTZControlWnd::SetControlStream(const CHandle<CStream>& camera)
{
    Bind(nullptr, camera, !camera.Empty());
    return true;
}

void CPTZControlWnd::Bind(const void* preview, const CHandle<CStream>& camera, bool previewing)
{
    if (previewing)
    {
        const CHandle<CStream> bound = m_pCtrl->GetHStream();
        if (preview == m_pLastPreview && (camera == bound || (camera.Empty() && bound.Empty())))
            return;
        if (!camera.Empty())
        {
            CHandle<CStream> target = camera;
            const bool allowed =
                g_VerifyPrivilege(Dizid::Right::PtzControl, target, this, qDizid::NoPrivilegeSilent);
            SetEnableControl(allowed);
        }
        m_pLastPreview = preview;
    }
    else
    {
        SetEnableControl(false);
    }
    m_pCtrl->Set3DPosition(false);
    Registry().UpdateState(this, PTZState3DPosition, -1);
    m_pForm->m_pTabWidget->setCurrentIndex(0);
    if (!m_pCtrl->SetControlHandle(camera))
        return;
    Registry().RemoveList(this);
    if (m_pCtrl->GetHStream().Empty())
    {
        emit SetDefaultTableSig();
    }
    else
    {
        Registry().AddList(this);
        emit UpdateTableSig();
    }
    emit UpdateBtnsStateSig();
}

void CPTZControlWnd::SetEnableControl(bool enable)
{
    if (!enable)
        m_pForm->m_pTabWidget->setCurrentIndex(0);
    m_pForm->m_pContentFrame->setEnabled(enable);
}

bool CPTZControlWnd::IsEnableControl() const
{
    return m_pForm->m_pContentFrame->isEnabled();
}

CHandle<CStream> CPTZControlWnd::GetStream() const
{
    return m_pCtrl->GetHStream();
}

CHandle<CChannel> CPTZControlWnd::GetHChannel() const
{
    return m_pCtrl->GetHChannel();
}

void CPTZControlWnd::Set3DsetVisible(bool visible)
{
    m_pForm->m_pBtn3D->setVisible(visible);
}

// ---- commands ---------------------------------------------------------------------------

int CPTZControlWnd::Speed() const
{
    return m_pForm->m_pSliderSpeed->value();
}

int CPTZControlWnd::ButtonCommand(QObject* button) const
{
    const QVariant cmd = button->property(s_commandProperty);
    return cmd.isValid() ? cmd.toInt() : 0;
}

bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_pCtrl->IsBound())
    {
        const int cmd = ButtonCommand(watched);
        if (cmd > 0 && press)
            m_pCtrl->PTZControl(cmd, 0, Speed(),
                                [this](bool ok)
                                {
                                    if (ok)
                                        StopAutoPattern3DPos(true, true, false);
                                });
        else if (cmd > 0)
            m_pCtrl->PTZControl(cmd, 1, Speed());
    }
    return CBaseDialog::eventFilter(watched, event);
}

bool CPTZControlWnd::PTZControl(unsigned int cmd, unsigned int flag, int value)
{
    if (cmd == DEZ_PTZ_LIGHT || cmd == DEZ_PTZ_WIPER)
    {
        if (!m_pCtrl->MayControl())
            return false;
        cmd == DEZ_PTZ_LIGHT ? OnClickBtnLight() : OnClickBtnWiper();
        return true;
    }
    if (IsMoveOrLens(cmd))
    {
        const int speed = value <= 0 ? Speed() : value;
        if (flag != 0)
            return m_pCtrl->PTZControl(cmd, 1, speed);
        return m_pCtrl->PTZControl(cmd, 0, speed,
                                   [this](bool ok)
                                   {
                                       if (ok)
                                           StopAutoPattern3DPos(true, true, false);
                                   });
    }
    if (cmd == DEZ_PTZ_AUTO_PAN)
    {
        if (!m_pCtrl->MayControl())
            return false;
        OnAutoTurn();
        return true;
    }
    if (cmd == DEZ_PTZ_GOTO_PRESET)
    {
        const bool ok = m_pCtrl->PTZPreset(DEZ_PTZ_GOTO_PRESET, flag);
        if (ok)
            StopAutoPattern3DPos(true, true, false);
        return ok;
    }
    return false;
}

bool CPTZControlWnd::PTZSelZoomIn(DEZ_POINT_FRAME* box)
{
    return m_pCtrl->IsBound() && m_pCtrl->PTZSelZoomIn(box);
}

void CPTZControlWnd::StopAutoPattern3DPos(bool autoPan, bool pattern, bool pos3D)
{
    if (!m_pCtrl->IsBound())
        return;
    if (autoPan && m_pCtrl->IsAutoTurn())
    {
        m_pCtrl->SetAutoTurn(false);
        Registry().UpdateState(this, PTZStateAutoTurn, -1);
    }
    if (pattern && m_pCtrl->IsRunPattern())
    {
        m_pCtrl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
    if (pos3D && m_pCtrl->Is3DPosition())
    {
        m_pCtrl->Set3DPosition(false);
        Registry().UpdateState(this, PTZState3DPosition, -1);
    }
}

void CPTZControlWnd::OnAutoTurn()
{
    if (!m_pCtrl->IsBound())
        return;
    const CHandle<CChannel> channel = GetHChannel();
    const bool running = m_pCtrl->IsAutoTurn();
    m_pCtrl->PTZControl(DEZ_PTZ_AUTO_PAN, running ? 1 : 0, Speed(),
                        [this, channel, running](bool ok)
                        {
                            if (!ok)
                                return;
                            CPTZControl::SetChannelFlag(channel, &CChannel::m_autoTurn, !running);
                            Registry().UpdateChannel(channel, PTZStateAutoTurn, -1);
                            if (!running && channel == GetHChannel())
                                StopAutoPattern3DPos(false, true, false);
                        });
}

void CPTZControlWnd::ToggleSwitch(unsigned int cmd, std::atomic<bool> CChannel::*flag, CChannelPTZState state)
{
    if (!m_pCtrl->IsBound())
        return;
    const CHandle<CChannel> channel = GetHChannel();
    const bool on = CPTZControl::ChannelFlag(channel, flag);
    m_pCtrl->PTZControl(cmd, on ? 1 : 0, Speed(),
                        [channel, flag, on, state](bool ok)
                        {
                            if (!ok)
                                return;
                            CPTZControl::SetChannelFlag(channel, flag, !on);
                            Registry().UpdateChannel(channel, state, -1);
                        });
}

void CPTZControlWnd::OnClickBtnLight()
{
    ToggleSwitch(DEZ_PTZ_LIGHT, &CChannel::m_light, PTZStateLight);
}

void CPTZControlWnd::OnClickBtnWiper()
{
    ToggleSwitch(DEZ_PTZ_WIPER, &CChannel::m_wiper, PTZStateWiper);
}

void CPTZControlWnd::OnClickBtn3D()
{
    if (!m_pCtrl->IsBound())
        return;
    const bool on = !m_pCtrl->Is3DPosition();
    m_pCtrl->Set3DPosition(on);
    Registry().UpdateState(this, PTZState3DPosition, -1);
    if (on)
        emit SignalOpen3DPos();
}

void CPTZControlWnd::ClickBtnOneKeyFocus()
{
    RunLensCall(true);
}

void CPTZControlWnd::ClickBtnResetPosition()
{
    RunLensCall(false);
}

void CPTZControlWnd::RunLensCall(bool focus)
{
    if (!m_pCtrl->MayControl())
        return;
    int userID = -1;
    int channelNo = 0;
    try
    {
        const CHandle<CChannel> channel = GetHChannel();
        if (channel.Empty())
            return;
        userID = channel->GetHostDeviceUserID();
        channelNo = static_cast<int>(channel->GetChannelNo());
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    if (userID < 0)
        return;
    const std::optional<int> error =
        CBusyCall::Call<int>(this, tr("Processing..."),
                             [focus, userID, channelNo]
                             {
                                 const DEZ_BOOL ok = focus ? DEZ_FocusOnePush(userID, channelNo)
                                                           : DEZ_ResetLens(userID, channelNo);
                                 return ok ? 0 : static_cast<int>(DEZ_GetLastError());
                             });
    if (!error || *error == 0)
        return;
    const QString text = focus ? tr("Onekey focus failed.") : tr("Reset length failed.");
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(
            CBusinessInterfaceMgr::GetLastErrorInfo(s_lensModule, static_cast<unsigned int>(*error), text,
                                                    QString()),
            this, false);
}

// ---- closing and keys -------------------------------------------------------------------

void CPTZControlWnd::OnClickedCloseBtn()
{
    ClosePtzWnd();
}

void CPTZControlWnd::ClosePtzWnd()
{
    if (m_pCtrl->Is3DPosition())
        emit SignalPTZWndClosed();
    hide();
    SetControlHandle(nullptr);
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        ClosePtzWnd();
        return;
    }
    if (const int cmd = KeyCommand(event->key()))
    {
        m_nHeldKeyCmd = cmd;
        PTZControl(cmd, 0, 0);
    }
    CBaseDialog::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (const int cmd = KeyCommand(event->key()))
    {
        if (cmd == m_nHeldKeyCmd)
            m_nHeldKeyCmd = 0;
        PTZControl(cmd, 1, 0);
    }
    CBaseDialog::keyReleaseEvent(event);
}

// A key held while the panel loses the keyboard never sends its release: its move ends here.
void CPTZControlWnd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_nHeldKeyCmd != 0)
        PTZControl(static_cast<unsigned int>(std::exchange(m_nHeldKeyCmd, 0)), 1, 0);
    CBaseDialog::changeEvent(event);
}

// ---- state display ----------------------------------------------------------------------

void CPTZControlWnd::SetActiveStyle(QPushButton* button, bool active)
{
    button->setStyleSheet(QString::fromLatin1(active ? s_activeStyle : s_normalStyle));
}

void CPTZControlWnd::ShowLight(QPushButton* button, QTimer* timer, bool on, const char* onIcon,
                               const char* offIcon)
{
    if (on)
    {
        button->setCheckable(false);
        button->setIcon(QIcon(QString::fromLatin1(onIcon)));
        timer->start(s_blinkMs);
    }
    else
    {
        timer->stop();
        button->setIcon(QIcon(QString::fromLatin1(offIcon)));
    }
}

void CPTZControlWnd::UpdateState(CChannelPTZState state, int index)
{
    switch (state)
    {
    case PTZState3DPosition:
        SetActiveStyle(m_pForm->m_pBtn3D, m_pCtrl->Is3DPosition());
        break;
    case PTZStateAutoTurn:
        SetActiveStyle(m_pForm->m_pBtnMiddle, m_pCtrl->IsAutoTurn());
        break;
    case PTZStateLight:
        ShowLight(m_pForm->m_pBtnLight, m_pLightTimer, m_pCtrl->IsLight(), s_lightOn, s_lightOff);
        break;
    case PTZStateWiper:
        ShowLight(m_pForm->m_pBtnWiper, m_pWiperTimer, m_pCtrl->IsWiper(), s_wiperOn, s_wiperOff);
        break;
    case PTZStatePresetName:
        if (GetHChannel().Empty() || index < 1 || index > 255)
            break;
        m_pForm->m_pTreeViewPreset->SetText(index - 1, 1,
                                            PresetDisplayName(static_cast<unsigned int>(index)));
        if (m_pForm->m_pTabWidget->currentWidget() == m_pForm->m_pTabCruise)
            GetPatrolInfo();
        break;
    default:
        break;
    }
}

void CPTZControlWnd::OnUpdateBtnsState()
{
    UpdateState(PTZStateAutoTurn, -1);
    UpdateState(PTZState3DPosition, -1);
    UpdateState(PTZStateLight, -1);
    UpdateState(PTZStateWiper, -1);
    UpdateBtnsPattern();
}

// The checkable property only keeps the blink phase.
void CPTZControlWnd::OnUpdateLightIcon()
{
    QPushButton* button = m_pForm->m_pBtnLight;
    const bool showOn = button->isCheckable();
    button->setCheckable(!showOn);
    button->setIcon(QIcon(QString::fromLatin1(showOn ? s_lightOn : s_lightOff)));
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    QPushButton* button = m_pForm->m_pBtnWiper;
    const bool showOn = button->isCheckable();
    button->setCheckable(!showOn);
    button->setIcon(QIcon(QString::fromLatin1(showOn ? s_wiperOn : s_wiperOff)));
}
