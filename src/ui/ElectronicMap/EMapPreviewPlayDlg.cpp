#include "EMapPreviewPlayDlg.h"

#include "EMapPreviewBottom.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/MainViewBusiness/SoundTalkMgr.h"
#include "ui/PreviewPlayWnd/PtzPointerGeometry.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/CameraConfigLink.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayFrame.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHideEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <map>

using Dizid::CHandle;
using Dizid::CPreviewStream;
using Dizid::CStream;

namespace
{
constexpr unsigned int s_uNoCamera = static_cast<unsigned int>(-1);

// Windows registered for drawing by key; the player hands the key back to the callback.
std::mutex& DrawTargetsMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

std::map<int, CEMapPreviewPlayDlg*>& DrawTargets()
{
    static std::map<int, CEMapPreviewPlayDlg*> s_targets;
    return s_targets;
}

int NextDrawKey()
{
    // Apart from the main view's window keys (small indexes).
    static int s_next = 0x45000;
    return ++s_next;
}

QString GenericText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
} // namespace

CEMapPreviewPlayDlg::CEMapPreviewPlayDlg(QWidget* parent) : CPreviewPlayDlg(parent), m_nDrawKey(NextDrawKey())
{
    qDizid::CVideoSurface* area = VideoArea();
    area->setMouseTracking(true);
    area->installEventFilter(this);

    m_pBottom = new CEMapPreviewBottom(Frame());
    m_pBottom->resize(44, 28);
    m_pBottom->setStyleSheet(QStringLiteral("border: none;"));
    m_pBottom->setMouseTracking(true);
    m_pBottom->installEventFilter(this);
    m_pBottom->hide();

    m_pPTZWnd = new CPTZControlWnd(this, PTZTypeCamera);
    m_pPTZWnd->hide();
    connect(m_pPTZWnd, &CPTZControlWnd::SignalPTZWndClosed, this, &CEMapPreviewPlayDlg::ClosePTZ);
    // The panel's own close key ends the PTZ mode too (the signal above comes only with 3D on).
    connect(m_pPTZWnd, &CBaseDialog::ClickedCloseBtnSig, this, &CEMapPreviewPlayDlg::ClosePTZ);
    connect(m_pPTZWnd, &CPTZControlWnd::SignalOpen3DPos, this, &CEMapPreviewPlayDlg::OnOpen3DPos);

    CPreviewPlayFrame* frame = Frame();
    connect(frame, &CPreviewPlayFrame::MouseEnterSig, this, &CEMapPreviewPlayDlg::MouseEnter);
    connect(frame, &CPreviewPlayFrame::MouseLeaveSig, this, &CEMapPreviewPlayDlg::MouseLeave);
    connect(frame, &CBasePreviewPlayFrame::SignalUpdateTalkState, this,
            &CEMapPreviewPlayDlg::VoidTalkChanged);
    connect(frame->PreviewBridge(), &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CEMapPreviewPlayDlg::UpdatePreviewState);

    using B = CEMapPreviewBottom;
    const std::pair<B::Button, void (CEMapPreviewPlayDlg::*)()> handlers[] = {
        {B::Snapshot, &CEMapPreviewPlayDlg::Snapshot},
        {B::Record, &CEMapPreviewPlayDlg::PreviewRecord},
        {B::VoiceTalk, &CEMapPreviewPlayDlg::VoiceTalk},
        {B::DigitalZoom, &CEMapPreviewPlayDlg::OnEZoom},
        {B::Ptz, &CEMapPreviewPlayDlg::ShowPTZ},
        {B::CameraConfigure, &CEMapPreviewPlayDlg::ShowStreamConfig},
        {B::Voice, &CEMapPreviewPlayDlg::VoiceCtrl},
    };
    for (const auto& [button, handler] : handlers)
        connect(m_pBottom->GetButton(button), &QToolButton::clicked, this, handler);
}

CEMapPreviewPlayDlg::~CEMapPreviewPlayDlg()
{
    RegisterDrawing(false);
    // The base stops the preview after this part is gone: nothing may call back into it then.
    for (QObject* sender : {static_cast<QObject*>(Frame()), static_cast<QObject*>(Frame()->PreviewBridge()),
                            static_cast<QObject*>(m_pPTZWnd), static_cast<QObject*>(m_pBottom)})
        disconnect(sender, nullptr, this, nullptr);
    VideoArea()->removeEventFilter(this);
}

qDizid::CVideoSurface* CEMapPreviewPlayDlg::VideoArea() const
{
    return Frame()->VideoArea();
}

CPreviewStream* CEMapPreviewPlayDlg::Preview() const
{
    return Frame()->PreviewEngine();
}

bool CEMapPreviewPlayDlg::IsPreviewing() const
{
    // Stopped from the stop on, though the stream may not have ended yet.
    CPreviewStream* preview = Preview();
    return preview && preview->IsPreviewing() && !IsStopPending();
}

QString CEMapPreviewPlayDlg::CameraName() const
{
    try
    {
        CPreviewStream* preview = Preview();
        const CHandle<CStream> camera = preview ? preview->GetStream() : CHandle<CStream>();
        return camera.Empty() ? QString() : qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        return {};
    }
}

void CEMapPreviewPlayDlg::ShowPreviewError(const QString& message)
{
    CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(Preview(), CameraName(), message, this);
}

bool CEMapPreviewPlayDlg::Is3DPosition() const
{
    return PTZ_Is3DPosition(Preview());
}

// ---- the dragged rectangle ------------------------------------------------------------------

void CEMapPreviewPlayDlg::SetCorners(const QPoint& start, const QPoint& end)
{
    m_ptStart = start;
    m_ptEnd = end;
    std::lock_guard<std::mutex> lock(m_drawMutex);
    m_drawStart = start;
    m_drawEnd = end;
    m_drawArea = VideoArea()->size();
}

std::pair<QPoint, QPoint> CEMapPreviewPlayDlg::DrawnRect() const
{
    std::lock_guard<std::mutex> lock(m_drawMutex);
    return {m_drawStart, m_drawEnd};
}

void CEMapPreviewPlayDlg::RegisterDrawing(bool on)
{
    {
        std::lock_guard<std::mutex> lock(DrawTargetsMutex());
        if (on)
            DrawTargets()[m_nDrawKey] = this;
        else
            DrawTargets().erase(m_nDrawKey);
    }
    CPreviewStream* preview = Preview();
    if (!preview)
        return;
    if (!on)
    {
        preview->RegisterDrawFun(nullptr, m_nDrawKey);
        return;
    }
    if (!preview->RegisterDrawFun(&CEMapPreviewPlayDlg::DrawFun3D_Emap, m_nDrawKey))
        ShowPreviewError(GenericText("Start 3D position failed."));
}

void CEMapPreviewPlayDlg::DrawFun3D_Emap(int, void* context, int user)
{
    std::lock_guard<std::mutex> lock(DrawTargetsMutex());
    const auto found = DrawTargets().find(user);
    if (found != DrawTargets().end())
        found->second->DrawRectWithOpenGL(context);
}

void CEMapPreviewPlayDlg::DrawRectWithOpenGL(void* context)
{
    QPoint a, b;
    QSize area;
    {
        std::lock_guard<std::mutex> lock(m_drawMutex);
        a = m_drawStart;
        b = m_drawEnd;
        area = m_drawArea;
    }
    qDizid::DrawPtzRectangle(context, a, b, area);
}

void CEMapPreviewPlayDlg::ApplyRectangle()
{
    const QSize area = VideoArea()->size();
    if (m_bZoomOpen)
    {
        const QRectF region = qDizid::PtzZoomRegion(m_ptStart, m_ptEnd, area);
        if (region.isNull())
            Preview()->SetDisplayRegion(1, 1, 0, 0);
        else
            Preview()->SetDisplayRegion(static_cast<float>(region.left()), static_cast<float>(region.top()),
                                        static_cast<float>(region.right()),
                                        static_cast<float>(region.bottom()));
        return;
    }
    // 3D positioning steers the camera: it needs PTZ right PtzControl like every other move.
    if (!Is3DPosition() || m_ptStart.x() == m_ptEnd.x() || !m_b3DAllowed)
        return;
    m_pPTZWnd->StopAutoPattern3DPos(true, true, false);
    DEZ_POINT_FRAME frame = qDizid::Ptz3DBox(m_ptStart, m_ptEnd, QRect(QPoint(0, 0), area));
    m_pPTZWnd->PTZSelZoomIn(&frame);
}

// ---- pointer on the picture -----------------------------------------------------------------

int CEMapPreviewPlayDlg::CellCommand(const QPoint& at) const
{
    return qDizid::PtzCellCommand(at, QRect(QPoint(0, 0), VideoArea()->size()), qDizid::PtzCellEdge::Outer);
}

void CEMapPreviewPlayDlg::SetPTZMouse(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QSize area = VideoArea()->size();
    if (at.y() >= area.height())
        setCursor(Qt::ArrowCursor);
    else
        setCursor(qDizid::PtzCellCursor(CellCommand(at)));
}

bool CEMapPreviewPlayDlg::PTZControlByMouse(QMouseEvent* event)
{
    if (!m_bPTZOpen)
        return true;
    const QPoint at = event->position().toPoint();
    const QSize area = VideoArea()->size();
    const int command = CellCommand(at);
    if (qDizid::IsPtzBottomRow(command) && at.y() >= area.height() - m_pBottom->height())
        return true;
    const int stop = command == qDizid::PtzPointerAutoPan && PTZ_IsAutoTurn(Preview()) ? 1 : 0;
    m_pPTZWnd->PTZControl(static_cast<unsigned int>(command), static_cast<unsigned int>(stop), 0);
    return true;
}

void CEMapPreviewPlayDlg::OnVideoPress(QMouseEvent* event)
{
    const bool threeD = Is3DPosition();
    if ((event->buttons() & Qt::LeftButton) && (threeD || m_bZoomOpen))
    {
        m_b3DAllowed = !threeD || m_bZoomOpen ||
                       g_VerifyPrivilege(Dizid::Right::PtzControl, Preview()->GetStream(), this,
                                         qDizid::NoPrivilegeAtRightBottom);
        const QPoint at = event->position().toPoint();
        SetCorners(at, at);
        if (m_b3DAllowed)
            RegisterDrawing(true);
    }
    if (!threeD)
        PTZControlByMouse(event);
}

void CEMapPreviewPlayDlg::OnVideoMove(QMouseEvent* event)
{
    const bool threeD = Is3DPosition();
    if ((event->buttons() & Qt::LeftButton) && (threeD || m_bZoomOpen))
        SetCorners(m_ptStart, event->position().toPoint());
    const bool panelShown = m_pPTZWnd->isVisible();
    if (panelShown && !threeD)
        SetPTZMouse(event);
    if (panelShown && threeD)
        setCursor(qDizid::Ptz3DPositionCursor());
    else if (m_bZoomOpen)
        setCursor(qDizid::DigitalZoomCursor());
}

void CEMapPreviewPlayDlg::OnVideoRelease(QMouseEvent* event)
{
    const bool threeD = Is3DPosition();
    ApplyRectangle();
    if (m_bZoomOpen || threeD)
    {
        RegisterDrawing(false);
        SetCorners(m_ptStart, m_ptStart);
    }
    const int command = CellCommand(event->position().toPoint());
    if (m_pPTZWnd->isVisible() && command != qDizid::PtzPointerAutoPan)
        m_pPTZWnd->PTZControl(qDizid::PtzPointerDownRight, 1, 0);
}

bool CEMapPreviewPlayDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBottom && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    if (watched != VideoArea())
        return CPreviewPlayDlg::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::Resize:
    {
        const QRect area = VideoArea()->geometry();
        m_pBottom->setGeometry(area.x(), area.y() + area.height() - m_pBottom->height(), area.width(),
                               m_pBottom->height());
        break;
    }
    case QEvent::MouseButtonPress:
        if (IsPreviewing())
            OnVideoPress(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        if (IsPreviewing())
            OnVideoMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (IsPreviewing())
            OnVideoRelease(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return CPreviewPlayDlg::eventFilter(watched, event);
}

void CEMapPreviewPlayDlg::hideEvent(QHideEvent* event)
{
    m_pPTZWnd->hide();
    CPreviewPlayDlg::hideEvent(event);
}

void CEMapPreviewPlayDlg::MouseEnter()
{
    if (!IsShowPlayWndToolsBar())
        return;
    m_pBottom->raise();
    m_pBottom->show();
}

void CEMapPreviewPlayDlg::MouseLeave()
{
    if (!m_pBottom->IsMouseEnterExtend())
        m_pBottom->hide();
    setCursor(Qt::ArrowCursor);
}

// ---- buttons --------------------------------------------------------------------------------

void CEMapPreviewPlayDlg::Snapshot()
{
    if (!IsPreviewing())
        return;
    QString path;
    if (MainView_Snapshot(Preview(), path, this))
        emit SnapshotSig(path);
}

void CEMapPreviewPlayDlg::PreviewRecord()
{
    if (!IsPreviewing() || !g_VerifyPrivilege(Dizid::Right::Record, Preview()->GetStream(), this,
                                              qDizid::NoPrivilegeAtRightBottom))
        return;
    if (Preview()->m_record.IsRecording())
        Preview()->m_record.StopRecord();
    else if (!Preview()->StartRecord())
        ShowPreviewError(GenericText("Start recording failed."));
}

void CEMapPreviewPlayDlg::VoiceTalk()
{
    CHandle<CStream> camera = Frame()->GetHStream();
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::VoiceTalk, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    CSoundTalkMgr* talk = Frame()->TalkBridge();
    if (talk->IsVoiceTalk(camera))
    {
        talk->StopVoiceTalk(camera);
        g_WriteUserLog(Dizid::OpLog::StopVoiceTalk, camera);
    }
    else if (talk->StartVoiceTalk(camera))
    {
        g_WriteUserLog(Dizid::OpLog::StartVoiceTalk, camera);
    }
}

void CEMapPreviewPlayDlg::VoiceCtrl()
{
    CPreviewStream* preview = Preview();
    if (!preview)
        return;
    if (preview->m_playStream.HasSound())
        preview->m_playStream.CloseSound();
    else if (!preview->m_playStream.OpenSound())
        ShowPreviewError(GenericText("Open sound failed."));
}

void CEMapPreviewPlayDlg::ShowStreamConfig()
{
    CHandle<CStream> camera = Frame()->GetHStream();
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::CameraConfig, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    int groupKey = -1;
    int cameraKey = -1;
    int channelKey = -1;
    GetLSHByStream(groupKey, cameraKey, channelKey, camera);
    qDizid::ShowCameraConfiguration(cameraKey);
}

void CEMapPreviewPlayDlg::ShowPTZ()
{
    CHandle<CStream> camera = Frame()->GetHStream();
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::PtzControl, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    m_bPTZOpen = !m_bPTZOpen;
    m_pPTZWnd->resize(CPTZControlWnd::PanelSize());
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pPTZWnd->move(topLeft.x() + width() + 2, topLeft.y());
    m_pPTZWnd->show();
    m_pPTZWnd->SetControlHandle(Preview());
}

void CEMapPreviewPlayDlg::SetZoomOpen(bool open)
{
    m_bZoomOpen = open;
    QToolButton* button = m_pBottom->GetButton(CEMapPreviewBottom::DigitalZoom);
    if (open)
    {
        button->setStyleSheet(
            QStringLiteral("QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}"
                           "QToolButton:disabled{border-image: none; color: rgb(128, 128, 128);}"));
        if (m_pPTZWnd->isVisible())
            m_pPTZWnd->StopAutoPattern3DPos(false, false, true);
        setCursor(qDizid::DigitalZoomCursor());
        return;
    }
    if (CPreviewStream* preview = Preview())
        preview->SetDisplayRegion(2, 2, 1, 1);
    button->setStyleSheet(CEMapPreviewBottom::NormalStyle());
}

void CEMapPreviewPlayDlg::OnEZoom()
{
    SetZoomOpen(!m_bZoomOpen);
    if (m_bZoomOpen)
        m_bPTZOpen = false;
}

void CEMapPreviewPlayDlg::OnOpen3DPos()
{
    SetZoomOpen(false);
    m_bPTZOpen = false;
}

void CEMapPreviewPlayDlg::ClosePTZ()
{
    m_bPTZOpen = false;
}

void CEMapPreviewPlayDlg::FilterFunctionByChannelType()
{
    const CHandle<CStream> camera = Frame()->GetHStream();
    if (camera.Empty())
        return;
    const bool enabled = !StreamIsZeroChannel(camera);
    using B = CEMapPreviewBottom;
    for (B::Button button :
         {B::Snapshot, B::VoiceTalk, B::DigitalZoom, B::Ptz, B::CameraState, B::CameraConfigure})
        m_pBottom->GetButton(button)->setEnabled(enabled);
}

// ---- states ---------------------------------------------------------------------------------

void CEMapPreviewPlayDlg::UpdatePreviewState(CPreviewStream::StateType state, unsigned int streamId)
{
    CHandle<CStream> camera;
    if (streamId != s_uNoCamera)
    {
        CHandle<Dizid::CGroup> group;
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, streamId);
    }
    auto* notices = CBusinessInterfaceMgr::Instance();
    QToolButton* record = m_pBottom->GetButton(CEMapPreviewBottom::Record);
    QToolButton* voice = m_pBottom->GetButton(CEMapPreviewBottom::Voice);
    switch (state)
    {
    case CPreviewStream::PreviewStarted:
        FilterFunctionByChannelType();
        break;
    case CPreviewStream::PreviewStopped:
        m_pBottom->hide();
        VideoArea()->setUpdatesEnabled(true);
        if (Preview() && Preview()->m_record.IsRecording())
            Preview()->m_record.StopRecord();
        if (!camera.Empty())
            g_WriteUserLog(Dizid::OpLog::StopPreview, camera);
        break;
    case CPreviewStream::RecordStarted:
        record->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/Recording.png")));
        break;
    case CPreviewStream::RecordStopped:
        record->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/record.png")));
        break;
    case CPreviewStream::ClipCatalogued:
        Frame()->SetPreviewRecordFinishFile();
        break;
    case CPreviewStream::RecordDiskFull:
        notices->ShowInformationAtScreenRightBottom(
            GenericText("The disk free space is not enough for recording."), this, false);
        break;
    case CPreviewStream::StreamConnected:
        if (!camera.Empty())
            notices->ShowInfoAtRightBottomANDAddEvent(
                qDizid::ConvertToUnicode(camera->GetName().c_str(), false) + " " +
                    tr("Reconnect successful."),
                this);
        break;
    case CPreviewStream::StreamFailed:
        ShowPreviewError(tr("Get stream failed, begin reconnect."));
        break;
    case CPreviewStream::SoundOpened:
        voice->setIcon(QIcon(QStringLiteral(":/images/public/Volume/OpenSound.png")));
        break;
    case CPreviewStream::SoundClosed:
        voice->setIcon(QIcon(QStringLiteral(":/images/public/Volume/CloseSound.png")));
        break;
    default:
        break;
    }
}

void CEMapPreviewPlayDlg::VoidTalkChanged(Dizid::CStreamVoiceIntercom::StateType state, unsigned int streamId)
{
    const CHandle<CStream> camera = Frame()->GetHStream();
    if (streamId == s_uNoCamera || camera.Empty() || camera->GetLSH() != streamId)
        return;
    QToolButton* talk = m_pBottom->GetButton(CEMapPreviewBottom::VoiceTalk);
    switch (state)
    {
    case Dizid::CStreamVoiceIntercom::StreamVoiceStarted:
        talk->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/Talking.png")));
        break;
    case Dizid::CStreamVoiceIntercom::StreamVoiceStopped:
        talk->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/speech.png")));
        break;
    case Dizid::CStreamVoiceIntercom::StreamVoiceFailed:
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Voice talk exception."),
                                                                              this, false);
        break;
    default:
        break;
    }
}
