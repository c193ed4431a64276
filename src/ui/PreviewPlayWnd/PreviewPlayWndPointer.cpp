// Pointer and keyboard control of the video window: PTZ by the nine regions of the picture, the
// arrow keys and the wheel; digital zoom and 3D positioning by a rectangle drawn over the live
// picture; the zero channel's enlarge by double click; dragging the window onto another; the
// cursors; hiding the bars when the pointer leaves.
#include "PreviewPlayWnd.h"

#include "PreviewWndContainer.h"
#include "PreviewWndPage.h"
#include "PreviewWndPtz.h"
#include "PtzPointerGeometry.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/ClientCodes.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/DragPayload.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QWheelEvent>

#include <map>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
const char* const s_dragFormat = "PreviewWndIndex/0";
const char* const s_treeFormat = "Group/Stream";

enum PtzCommand
{
    ZoomIn = 11,
    ZoomOut = 12,
    Up = qDizid::PtzPointerUp,
    Down = qDizid::PtzPointerDown,
    Left = qDizid::PtzPointerLeft,
    Right = qDizid::PtzPointerRight,
    AutoPan = qDizid::PtzPointerAutoPan,
};

std::map<int, CPreviewPlayWnd*>& DrawTargets()
{
    static std::map<int, CPreviewPlayWnd*> s_targets;
    return s_targets;
}

} // namespace

// ---- PTZ by regions ---------------------------------------------------------------------------

int CPreviewPlayWnd::MouseEventToPtzCommand(const QPoint& position) const
{
    return qDizid::PtzCellCommand(position, QRect(m_nViewLeft, m_nViewTop, m_nViewWidth, m_nViewHeight),
                                  qDizid::PtzCellEdge::Middle);
}

bool CPreviewPlayWnd::PTZControlByMouse(int command)
{
    if (m_bZoomOpen || PTZ_Is3DPosition(m_pPreview) || command < 0)
        return true;
    if (command == AutoPan)
    {
        // A toggle: once per press, or every move over the centre would switch it again.
        if (m_bAutoPanThisPress)
            return true;
        if (m_nLastMousePtzCmd >= 0 && m_nLastMousePtzCmd != AutoPan)
            PTZControl(m_nLastMousePtzCmd, 1, 0);
        PTZControl(AutoPan, PTZ_IsAutoTurn(m_pPreview) ? 1 : 0, 0);
        m_bAutoPanThisPress = true;
        m_nLastMousePtzCmd = AutoPan;
        return true;
    }
    if (command == m_nLastMousePtzCmd)
        return true; // the command layer absorbs repeated starts; nothing new to send
    // A new direction ends the previous one first, so the head never keeps moving after the
    // release on devices that treat directions separately.
    if (m_nLastMousePtzCmd >= 0 && m_nLastMousePtzCmd != AutoPan)
        PTZControl(m_nLastMousePtzCmd, 1, 0);
    PTZControl(command, 0, 0);
    m_nLastMousePtzCmd = command;
    return true;
}

void CPreviewPlayWnd::PTZControl(int command, int stop, int speed)
{
    if (!m_pPtz)
        return;
    ConnectPtzControl(true);
    CHandle<CStream> camera = GetHStream();
    const bool allowed = !camera.Empty() && g_VerifyPrivilege(Dizid::Right::PtzControl, camera, this,
                                                              stop == 0 ? qDizid::NoPrivilegeAtRightBottom
                                                                        : qDizid::NoPrivilegeSilent);
    m_pPtz->SetEnableControl(allowed);
    if (allowed)
        m_pPtz->PTZControl(command, stop, speed);
    DIZID_LOG_DBG("CPreviewPlayWnd::PreviewWndPTZControl %d %d", command, stop);
}

void CPreviewPlayWnd::SetPTZMouse(int command)
{
    const bool live = !IsPlaybackMode();
    QCursor cursor(Qt::ArrowCursor);
    if (PTZ_Is3DPosition(m_pPreview) && live)
        cursor = qDizid::Ptz3DPositionCursor();
    else if (m_bZoomOpen && live)
        cursor = qDizid::DigitalZoomCursor();
    else if (command >= 0)
        cursor = qDizid::PtzCellCursor(command);
    setCursor(m_bMouseInToolBar ? QCursor(Qt::ArrowCursor) : cursor);
}

// ---- mouse ------------------------------------------------------------------------------------

void CPreviewPlayWnd::mousePressEvent(QMouseEvent* event)
{
    const bool wasSelected = m_bSelected;
    SingleClick();
    if (event->button() == Qt::LeftButton)
    {
        if (m_pPtz && m_pPtz->PanelWidget()->isVisible())
        {
            if (m_pPage)
                m_pPtz->PanelWidget()->move(
                    CPreviewWndContainer::Instance().GetPTZPos(m_pPage->PageWidget()));
            if (!m_bZoomOpen && !PTZ_Is3DPosition(m_pPreview) && wasSelected)
            {
                m_bAutoPanThisPress = false;
                PTZControlByMouse(MouseEventToPtzCommand(event->position().toPoint()));
                m_bMousePtzHeld = true;
            }
        }
        else
        {
            m_pressPoint = event->position().toPoint();
        }
    }
    CBasePreviewPlayFrame::mousePressEvent(event);
}

void CPreviewPlayWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pPtz && m_pPreview)
    {
        const QPoint position = event->position().toPoint();
        if (m_pPtz->PanelWidget()->isVisible() && m_pPtz->IsEnableControl() && m_bSelected &&
            IsPreviewing() && !IsPlaybackMode())
        {
            const int region = MouseEventToPtzCommand(position);
            SetPTZMouse(region);
            if (!PTZ_Is3DPosition(m_pPreview) && !m_bZoomOpen && m_bMousePtzHeld)
                PTZControlByMouse(region);
        }
        else
        {
            SetPTZMouse(-1);
            if ((event->buttons() & Qt::LeftButton) && !PTZ_Is3DPosition(m_pPreview) && IsPreviewing() &&
                !m_bZoomOpen &&
                (position - m_pressPoint).manhattanLength() >= QApplication::startDragDistance() && m_pPage)
                StartWindowDrag();
        }
    }
    CBasePreviewPlayFrame::mouseMoveEvent(event);
}

void CPreviewPlayWnd::StartWindowDrag()
{
    auto* data = new QMimeData;
    QByteArray payload;
    ConvertIntToArray(m_nWndId, 0, payload);
    data->setData(QString::fromLatin1(s_dragFormat), payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    drag->exec(Qt::MoveAction);
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bZoomOpen && !PTZ_Is3DPosition(m_pPreview))
    {
        if (m_nLastMousePtzCmd >= 0 && m_nLastMousePtzCmd != AutoPan)
        {
            PTZControl(m_nLastMousePtzCmd, 1, 0);
        }
        m_nLastMousePtzCmd = -1;
        m_bMousePtzHeld = false;
        m_bAutoPanThisPress = false;
    }
    CBasePreviewPlayFrame::mouseReleaseEvent(event);
}

void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClickedSignal();
    CBasePreviewPlayFrame::mouseDoubleClickEvent(event);
}

// ---- keys and wheel ---------------------------------------------------------------------------

namespace
{
int ArrowCommand(int key)
{
    switch (key)
    {
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    default:
        return -1;
    }
}
} // namespace

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    const int command = ArrowCommand(event->key());
    if (command >= 0)
        PTZControl(command, 0, 0);
    CBasePreviewPlayFrame::keyPressEvent(event);
}

void CPreviewPlayWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    const int command = ArrowCommand(event->key());
    if (command >= 0)
        PTZControl(command, 1, 0);
}

void CPreviewPlayWnd::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0 || event->angleDelta().x() == 0)
    {
        const int command = delta > 0 ? ZoomOut : ZoomIn;
        // A start, then a stop 100 ms later from a timer: the UI thread never sleeps, and a
        // burst of wheel steps keeps one move going until the last step's stop.
        if (m_nWheelCmd >= 0 && m_nWheelCmd != command)
            PTZControl(m_nWheelCmd, 1, 0);
        if (m_nWheelCmd != command)
            PTZControl(command, 0, 0);
        m_nWheelCmd = command;
        m_pWheelStop->start();
    }
    CBasePreviewPlayFrame::wheelEvent(event);
}

// ---- digital zoom, 3D positioning and the rectangle ---------------------------------------------

void CPreviewPlayWnd::EZoom()
{
    SingleClick();
    SetZoomOpen(!m_bZoomOpen);
    if (m_bZoomOpen)
        SetPTZOpen(false);
}

void CPreviewPlayWnd::SetZoomOpen(bool on)
{
    m_bZoomOpen = on;
    QToolButton* button = m_pBottom->GetButton(CPreviewPlayBottom::DigitalZoom);
    if (on)
    {
        button->setStyleSheet(
            QStringLiteral("QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}"
                           "QToolButton:disabled{border-image: none; color: rgb(128, 128, 128);}"));
        emit SignalOpenEZoom();
    }
    else
    {
        if (m_pPreview)
            m_pPreview->SetDisplayRegion(2, 2, 1, 1);
        const QString normal = CPreviewPlayBottom::NormalButtonStyle();
        if (button->styleSheet() != normal)
            button->setStyleSheet(normal);
    }
    SetPTZMouse(-1);
}

void CPreviewPlayWnd::SetPTZOpen(bool)
{
    // Every stop resets the key; a style sheet set again is parsed and applied again.
    QToolButton* button = m_pBottom->GetButton(CPreviewPlayBottom::Ptz);
    const QString normal = CPreviewPlayBottom::NormalButtonStyle();
    if (button->styleSheet() != normal)
        button->setStyleSheet(normal);
}

void CPreviewPlayWnd::ShowPTZ()
{
    if (m_pPtz)
    {
        QWidget* panel = m_pPtz->PanelWidget();
        if (m_pPage)
            panel->move(CPreviewWndContainer::Instance().GetPTZPos(m_pPage->PageWidget()));
        if (panel->isHidden())
            panel->show();
    }
    SetZoomOpen(false);
    SingleClick();
}

bool CPreviewPlayWnd::IsRectangleMode() const
{
    return m_bZoomOpen || PTZ_Is3DPosition(m_pPreview);
}

void CPreviewPlayWnd::SetDrawTarget(int key, CPreviewPlayWnd* window)
{
    if (window)
        DrawTargets()[key] = window;
    else
        DrawTargets().erase(key);
}

void CPreviewPlayWnd::RegisterRectangleDrawing(bool on)
{
    SetDrawTarget(m_nDrawKey, on ? this : nullptr);
    if (!m_pPreview)
        return;
    if (!on)
    {
        m_pPreview->RegisterDrawFun(nullptr, m_nDrawKey);
        return;
    }
    if (!m_pPreview->RegisterDrawFun(&CPreviewPlayWnd::DrawFun3D, m_nDrawKey))
        ShowPreviewError(tr("start 3D position failed."));
}

void CPreviewPlayWnd::DrawFun3D(int, void* context, int user)
{
    const auto found = DrawTargets().find(user);
    if (found != DrawTargets().end())
        found->second->DrawRectWithOpenGL(context);
}

void CPreviewPlayWnd::DrawRectWithOpenGL(void* context)
{
    qDizid::DrawPtzRectangle(context, m_rectStart, m_rectEnd, m_pLiveFrame->size());
}

void CPreviewPlayWnd::ApplyRectangle()
{
    const QSize picture = m_pLiveFrame->size();
    if (m_bZoomOpen)
    {
        const QRectF region = qDizid::PtzZoomRegion(m_rectStart, m_rectEnd, picture);
        if (region.isNull())
        {
            m_pPreview->SetDisplayRegion(1, 1, 0, 0);
            m_lastRegion = QRectF();
        }
        else
        {
            const float l = static_cast<float>(region.left()), t = static_cast<float>(region.top());
            const float r = static_cast<float>(region.right()), btm = static_cast<float>(region.bottom());
            m_pPreview->SetDisplayRegion(l, t, r, btm);
            m_lastRegion = QRectF(QPointF(l, t), QPointF(r, btm));
        }
        return;
    }
    if (!m_pPtz || picture.isEmpty())
        return;
    m_pPtz->StopAutoPattern3DPos(true, true, false);
    // Clamped to the device's 0-255 scale: a box dragged past the picture's edge stays valid.
    DEZ_POINT_FRAME box =
        qDizid::Ptz3DBox(m_rectStart, m_rectEnd, QRect(QPoint(m_nHBorder, m_nVBorder), picture));
    m_pPtz->PTZSelZoomIn(box);
}

bool CPreviewPlayWnd::FilterLiveFrameEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
    {
        // Handled here, the double click must not go on to the window (which would tell the page).
        const bool handled = ZeroChannelDoubleClick(static_cast<QMouseEvent*>(event));
        if (handled)
            event->accept();
        return handled;
    }
    if (!IsPreviewing() || !IsRectangleMode())
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
        {
            m_rectStart = m_rectEnd = mouse->position().toPoint();
            RegisterRectangleDrawing(true);
        }
        break;
    }
    case QEvent::MouseMove:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
        {
            m_rectEnd = mouse->position().toPoint();
            m_pLiveFrame->update();
            update();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        {
            ApplyRectangle();
            RegisterRectangleDrawing(false);
            m_rectStart = m_rectEnd;
            m_pLiveFrame->update();
            update();
        }
        break;
    default:
        break;
    }
    return false;
}

bool CPreviewPlayWnd::ZeroChannelDoubleClick(QMouseEvent* event)
{
    CHandle<CStream> camera = GetHStream();
    if (!IsPreviewing() || !StreamIsZeroChannel(camera))
        return false;
    auto deviceCall = [this](const std::function<bool()>& call)
    { return CBusyCall::Call<bool>(this, tr("Please wait..."), call).value_or(false); };
    if (deviceCall([camera] { return ZeroIsFullScreen(camera); }))
    {
        if (m_pPage && m_pPage->IsFullPlayArea(this))
            deviceCall([camera] { return ZeroZoom(camera, 0, 0, false); });
        emit DoubleClickedSignal();
        return true;
    }
    if (event->button() != Qt::LeftButton)
        return true;
    const float x = static_cast<float>(event->position().x() / m_pLiveFrame->width());
    const float y = static_cast<float>(event->position().y() / m_pLiveFrame->height());
    if (!deviceCall([camera, x, y] { return ZeroZoom(camera, x, y, true); }))
        emit DoubleClickedSignal();
    return true;
}

// ---- bars and filter --------------------------------------------------------------------------

bool CPreviewPlayWnd::IsOutsideInner(const QPoint& position) const
{
    return position.x() < 1 || position.x() >= width() - 1 || position.y() < 1 ||
           position.y() >= height() - 1;
}

bool CPreviewPlayWnd::FilterToolBarEvent(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Enter:
        m_bMouseInToolBar = true;
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::Leave:
        m_bMouseInToolBar = false;
        if (IsOutsideInner(mapFromGlobal(QCursor::pos())) && !m_pBottom->IsMouseEnterExtend())
            HideBars();
        break;
    case QEvent::Hide:
        m_pSpeedLabel->hide();
        break;
    default:
        break;
    }
    return false;
}

bool CPreviewPlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLiveFrame && FilterLiveFrameEvent(event))
        return true;
    if (m_pBottom && watched == m_pBottom && FilterToolBarEvent(event))
        return true;
    return CBasePreviewPlayFrame::eventFilter(watched, event);
}

bool CPreviewPlayWnd::event(QEvent* event)
{
    if (!m_pBottom)
        return CBasePreviewPlayFrame::event(event);
    if (event->type() == QEvent::Hide ||
        (event->type() == QEvent::Leave && IsOutsideInner(mapFromGlobal(QCursor::pos())) &&
         !m_pBottom->IsMouseEnterExtend()))
        HideBars();
    return CBasePreviewPlayFrame::event(event);
}

// ---- drag and drop ----------------------------------------------------------------------------

void CPreviewPlayWnd::dragEnterEvent(QDragEnterEvent* event)
{
    auto* source = qobject_cast<QWidget*>(event->source());
    const bool otherWindow = qobject_cast<CPreviewPlayWnd*>(source) != nullptr && source != this;
    const bool ownTree = source && m_pPage && m_pPage->PageWidget() &&
                         m_pPage->PageWidget()->isAncestorOf(source) &&
                         qobject_cast<CPreviewPlayWnd*>(source) == nullptr;
    if (otherWindow || ownTree)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

void CPreviewPlayWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() && event->source() != this)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CPreviewPlayWnd::dropEvent(QDropEvent* event)
{
    if (!event->source() || event->source() == this)
        return;
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QString::fromLatin1(s_dragFormat)))
    {
        QByteArray payload = data->data(QString::fromLatin1(s_dragFormat));
        int from = -1, unused = -1;
        ConvertArrayToInt(payload, from, unused);
        CPreviewWndContainer::Instance().ExchangePreview(from, m_nWndId);
    }
    else if (data->hasFormat(QString::fromLatin1(s_treeFormat)) && m_pPage)
    {
        QByteArray payload = data->data(QString::fromLatin1(s_treeFormat));
        int groupRow = -1, cameraRow = -1;
        ConvertArrayToInt(payload, groupRow, cameraRow);
        if (groupRow >= 0 && cameraRow < 0)
        {
            const CHandle<Dizid::CGroup> group = m_pPage->GetGroup(groupRow);
            if (!group.Empty())
            {
                try
                {
                    emit SignalDragGroupPreview(group->GetLSH());
                }
                catch (const Dizid::CHandleException&)
                {
                }
            }
        }
        else if (groupRow >= 0)
        {
            CHandle<CStream> camera = m_pPage->GetStream(groupRow, cameraRow);
            if (!camera.Empty())
            {
                m_pPage->UiStartStreamPreview(camera, this);
                SingleClick();
            }
        }
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
