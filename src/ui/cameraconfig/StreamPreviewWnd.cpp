#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "platform/DOD/DOD.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/TextFrame.h"

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using qDizid::CameraConfig::tagPreviewEngine;

namespace
{

const int s_nPreviewWidth = 352;
const int s_nFullHeight = 288;
const int s_nSmallHeight = 240;
const int s_nTimeTickMs = 1000;

std::mutex& WindowsLock()
{
    static std::mutex lock;
    return lock;
}

std::map<int, CStreamPreviewWnd*>& Windows()
{
    static std::map<int, CStreamPreviewWnd*> windows;
    return windows;
}

int NextDrawKey()
{
    static int key = 0;
    return ++key;
}

} // namespace

// The start and stop requests: the worker serves the latest; one in between is dropped.
struct CStreamPreviewWnd::tagWorker
{
    std::mutex lock;
    std::condition_variable wake;
    bool pending = false;
    bool start = false;
    int camera = -1;
    bool quit = false;
    bool running = false; // worker side: a preview runs
    std::thread thread;
};

namespace qDizid
{
namespace CameraConfig
{

tagPreviewEngine tagPreviewEngine::Device()
{
    auto manager = std::make_shared<CPreviewStreamMgr>();
    tagPreviewEngine engine;
    engine.start = [manager](int camera, void* window)
    {
        Dizid::CHandle<Dizid::CGroup> group;
        Dizid::CHandle<Dizid::CStream> stream;
        if (camera < 0 || !Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(
                              group, stream, uint32_t(camera)))
            return false;
        try
        {
            Dizid::CPreviewStream* preview = manager->GetPreviewStream();
            preview->SetParem(stream);
            return preview->StartPreview(window);
        }
        catch (const Dizid::CHandleException&)
        {
            return false;
        }
    };
    engine.stop = [manager] { manager->GetPreviewStream()->StopPreview(); };
    engine.previewing = [manager] { return manager->GetPreviewStream()->IsPreviewing(); };
    engine.registerDraw = [manager](DrawFun draw, int user)
    { return manager->GetPreviewStream()->RegisterDrawFun(draw, user); };
    // The same bridge the live windows hear: an outage once, a reconnection only after one.
    engine.watchStates = [manager](QObject* context, StateSlot slot)
    {
        QObject::connect(
            manager.get(), &CPreviewStreamMgr::UpdatePlayStateSig, context,
            [slot](Dizid::CPreviewStream::StateType state, unsigned int camera) { slot(int(state), camera); },
            Qt::QueuedConnection);
    };
    engine.cameraName = [](unsigned int camera) -> std::optional<QString>
    {
        Dizid::CHandle<Dizid::CGroup> group;
        Dizid::CHandle<Dizid::CStream> stream;
        try
        {
            if (!Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, camera) ||
                stream.Empty())
                return std::nullopt;
            return qDizid::ConvertToUnicode(stream->GetName().c_str(), false);
        }
        catch (const Dizid::CHandleException&)
        {
            return std::nullopt;
        }
    };
    engine.notice = [manager](const QString& name, const QString& text, bool lastError, QWidget* parent)
    {
        CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
        if (lastError)
            notices->ShowLastErrorInfo(manager->GetPreviewStream(), name, text, parent);
        else
            notices->ShowInfoAtRightBottomANDAddEvent(name + QLatin1Char(' ') + text, parent);
    };
    engine.stream = [manager] { return manager->GetPreviewStream(); };
    return engine;
}

} // namespace CameraConfig
} // namespace qDizid

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent, tagPreviewEngine engine)
    : QFrame(parent), m_engine(std::move(engine)), m_pSurface(new qDizid::CVideoSurface(this)),
      m_pWorker(std::make_unique<tagWorker>()), m_nDrawKey(NextDrawKey()),
      m_pMotion(new CMotionAreaHandler(this)), m_pTimeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("m_pStreamPreviewWnd"));
    m_pSurface->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    SetPreviewSize(0);
    m_rects.ClearSlots();
    m_pTimeTimer->setInterval(s_nTimeTickMs);
    connect(m_pTimeTimer, &QTimer::timeout, this, &CStreamPreviewWnd::OnTimeTick);
    if (m_engine.watchStates)
        m_engine.watchStates(this,
                             [this](int state, unsigned int camera) { OnUpdatePreviewState(state, camera); });
    {
        std::lock_guard<std::mutex> guard(WindowsLock());
        Windows()[m_nDrawKey] = this;
    }
    tagWorker* worker = m_pWorker.get();
    const tagPreviewEngine serving = m_engine;
    QPointer<CStreamPreviewWnd> window(this);
    void* surface = m_pSurface->Handle();
    worker->thread = std::thread(
        [worker, serving, window, surface]
        {
            std::unique_lock<std::mutex> guard(worker->lock);
            while (true)
            {
                worker->wake.wait(guard, [worker] { return worker->pending || worker->quit; });
                const bool quit = worker->quit;
                const bool start = worker->start && !quit;
                const int camera = worker->camera;
                worker->pending = false;
                guard.unlock();
                if (worker->running)
                {
                    serving.stop();
                    worker->running = false;
                    CHandOver::Post(qApp,
                                    [window]
                                    {
                                        if (window)
                                            window->OnStopped();
                                    });
                }
                if (start)
                {
                    worker->running = serving.start(camera, surface);
                    const bool started = worker->running;
                    CHandOver::Post(qApp,
                                    [window, started]
                                    {
                                        if (window)
                                            window->OnStarted(started);
                                    });
                }
                guard.lock();
                if (quit)
                    return;
            }
        });
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    OnClose();
    for (CTextFrame* label : m_labels)
        delete label;
}

void CStreamPreviewWnd::Post(int camera, bool start)
{
    if (m_bClosed)
        return;
    std::lock_guard<std::mutex> guard(m_pWorker->lock);
    m_pWorker->pending = true;
    m_pWorker->start = start;
    m_pWorker->camera = camera;
    m_pWorker->wake.notify_one();
}

bool CStreamPreviewWnd::StartPreview(int camera)
{
    Post(camera, true);
    return true;
}

bool CStreamPreviewWnd::StopPreview()
{
    Post(-1, false);
    return true;
}

bool CStreamPreviewWnd::IsPreviewing() const
{
    return !m_bClosed && m_engine.previewing && m_engine.previewing();
}

void* CStreamPreviewWnd::GetPlayWndId() const
{
    return m_pSurface->Handle();
}

Dizid::CPreviewStream* CStreamPreviewWnd::PreviewStream() const
{
    return m_bClosed || !m_engine.stream ? nullptr : m_engine.stream();
}

quint64 CStreamPreviewWnd::PaintedPictures() const
{
    return m_pSurface->PaintedPictures();
}

void CStreamPreviewWnd::OnUpdatePreviewState(int statePlay, unsigned int uStreamLsh)
{
    const bool failed = statePlay == Dizid::CPreviewStream::StreamFailed;
    if (m_bClosed || (!failed && statePlay != Dizid::CPreviewStream::StreamConnected) || !m_engine.notice ||
        !m_engine.cameraName || uStreamLsh == static_cast<unsigned int>(-1))
        return;
    const std::optional<QString> name = m_engine.cameraName(uStreamLsh);
    if (!name)
        return;
    if (failed)
        m_engine.notice(*name, tr("Get stream failed, begin reconnect."), true, this);
    else
        m_engine.notice(*name, tr("Reconnect successful."), false, this);
}

void CStreamPreviewWnd::OnStarted(bool started)
{
    if (started)
    {
        emit SingalPreviewStarted();
        return;
    }
    m_pSurface->update();
    emit SingalPreviewFailed();
}

void CStreamPreviewWnd::OnStopped()
{
    m_pSurface->update();
    emit SignalPreviewStopped();
}

void CStreamPreviewWnd::OnClose()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    {
        std::lock_guard<std::mutex> guard(WindowsLock());
        Windows().erase(m_nDrawKey);
    }
    {
        std::lock_guard<std::mutex> guard(m_pWorker->lock);
        m_pWorker->quit = true;
        m_pWorker->pending = true;
        m_pWorker->wake.notify_one();
    }
    if (m_pWorker->thread.joinable())
        DOD_JoinThread(m_pWorker->thread);
    m_pTimeTimer->stop();
    EndDrawOSD();
}

// ---- drawing ----------------------------------------------------------------------------

bool CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType mode)
{
    m_eMode = mode;
    if (mode == DrawTamper || mode == DrawPrivacy)
        m_rects.SetMode(mode);
    if (mode == DrawOsd)
    {
        BeginDrawOSD();
        ShowOSDDlg();
        m_pTimeTimer->start();
    }
    else
    {
        m_pTimeTimer->stop();
        EndDrawOSD();
    }
    const bool registered =
        m_engine.registerDraw && m_engine.registerDraw(&CStreamPreviewWnd::DrawFun, m_nDrawKey);
    m_pSurface->update();
    return registered;
}

void CStreamPreviewWnd::DrawFun(int, void* context, int user)
{
    std::lock_guard<std::mutex> guard(WindowsLock());
    const auto found = Windows().find(user);
    if (found != Windows().end())
        found->second->DrawRectWithOpenGL(context);
}

void CStreamPreviewWnd::DrawRectWithOpenGL(void* context)
{
    switch (m_eMode)
    {
    case DrawMotion:
        return m_pMotion->DrawRectWithOpenGL(context, m_nWidth, m_nHeight);
    case DrawTamper:
    case DrawPrivacy:
        return m_rects.Draw(context);
    default:
        return;
    }
}

void CStreamPreviewWnd::SetPreviewSize(int small)
{
    m_nHeight = small != 0 ? s_nSmallHeight : s_nFullHeight;
    m_nGridRows = m_nHeight / CPreviewRects::s_nCell;
    m_nWidth = s_nPreviewWidth;
    setFixedSize(m_nWidth, m_nHeight);
    m_pSurface->setGeometry(0, 0, m_nWidth, m_nHeight);
    m_rects.SetArea(m_nWidth, m_nHeight);
    m_pMotion->SetGridInfo(QRect(0, 0, m_nWidth, m_nHeight), m_nGridRows, CPreviewRects::s_nGridColumns);
}

// ---- labels -----------------------------------------------------------------------------

void CStreamPreviewWnd::SetLabel(int index, const QByteArray& text, const QPoint& position)
{
    if (index < 0 || index >= s_nLabels)
        return;
    m_texts[size_t(index)] = text.left(s_nLabelBytes);
    m_positions[size_t(index)] = position;
}

QPoint CStreamPreviewWnd::LabelPosition(int index) const
{
    return index >= 0 && index < s_nLabels ? m_positions[size_t(index)] : QPoint();
}

QByteArray CStreamPreviewWnd::LabelText(int index) const
{
    return index >= 0 && index < s_nLabels ? m_texts[size_t(index)] : QByteArray();
}

CTextFrame* CStreamPreviewWnd::Label(int index) const
{
    return index >= 0 && index < s_nLabels ? m_labels[size_t(index)] : nullptr;
}

void CStreamPreviewWnd::SetRectDisplay(int index, bool shown)
{
    if (index >= 0 && index < s_nLabels)
        m_shown[size_t(index)] = shown;
}

void CStreamPreviewWnd::BeginDrawOSD()
{
    m_bOsdSuspended = false;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < s_nLabels; ++i)
    {
        const QByteArray& bytes = m_texts[size_t(i)];
        const QString text = qDizid::ConvertToUnicode(
            std::string(bytes.constData(), strnlen(bytes.constData(), size_t(bytes.size()))).c_str(), true);
        CTextFrame*& label = m_labels[size_t(i)];
        if (label == nullptr)
        {
            label = new CTextFrame(this);
            connect(label, &CTextFrame::SignalMouseRelease, this, &CStreamPreviewWnd::OnOSDMouseRelease);
            connect(label, &CTextFrame::SignalMousePressed, this, &CStreamPreviewWnd::OnOSDMousePressed);
        }
        label->SetMaxWidth(m_nWidth);
        label->SetNumber(i);
        label->SetShowText(text);
        // The labels stay inside the video.
        label->SetBorder(origin, origin + QPoint(m_nWidth, m_nHeight));
        const QRect bounds = QFontMetrics(label->GetTextFont()).boundingRect(text);
        label->setFixedSize(bounds.width() + 8, bounds.height() + 8);
        label->move(origin + m_positions[size_t(i)]);
    }
}

void CStreamPreviewWnd::EndDrawOSD()
{
    m_bOsdSuspended = true;
    for (CTextFrame* label : m_labels)
    {
        if (label != nullptr)
            label->setVisible(false);
    }
}

void CStreamPreviewWnd::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    m_pTimeTimer->stop();
    EndDrawOSD();
}

void CStreamPreviewWnd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_eMode != DrawOsd || m_bClosed)
        return;
    BeginDrawOSD();
    ShowOSDDlg();
    m_pTimeTimer->start();
}

void CStreamPreviewWnd::ShowOSDDlg()
{
    for (int i = 0; i < s_nLabels; ++i)
    {
        const bool hasText = !m_texts[size_t(i)].isEmpty() && m_texts[size_t(i)].at(0) != '\0';
        if (m_labels[size_t(i)] != nullptr && hasText)
            m_labels[size_t(i)]->setVisible(m_shown[size_t(i)]);
    }
}

void CStreamPreviewWnd::OnTimeTick()
{
    if (m_bOsdSuspended || m_eMode != DrawOsd)
        return;
    m_texts[s_nDateLabel] =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    BeginDrawOSD();
}

void CStreamPreviewWnd::OnOSDMousePressed()
{
    m_bOsdSuspended = true;
    setCursor(Qt::ClosedHandCursor);
}

void CStreamPreviewWnd::OnOSDMouseRelease(int iNumber, QPoint ptPos)
{
    m_bOsdSuspended = false;
    setCursor(Qt::ArrowCursor);
    if (iNumber >= 0 && iNumber < s_nLabels)
        m_positions[size_t(iNumber)] = mapFromGlobal(ptPos);
}

// ---- mouse ------------------------------------------------------------------------------

void CStreamPreviewWnd::ApplyCursor(const std::optional<Qt::CursorShape>& cursor)
{
    if (cursor)
        setCursor(*cursor);
    m_pSurface->update();
}

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!m_bEditing || m_eMode == DrawNone)
        return setCursor(Qt::ArrowCursor);
    if (m_eMode == DrawMotion)
    {
        m_pMotion->DragBegin(at);
        return m_pSurface->update();
    }
    if (m_eMode == DrawTamper || m_eMode == DrawPrivacy)
        ApplyCursor(m_rects.Press(at));
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!m_bEditing || m_eMode == DrawNone)
        return setCursor(Qt::ArrowCursor);
    if (m_eMode == DrawMotion)
    {
        m_pMotion->DragMove(at);
        return m_pSurface->update();
    }
    if (m_eMode == DrawTamper || m_eMode == DrawPrivacy)
        ApplyCursor(m_rects.Move(at));
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!m_bEditing || m_eMode == DrawNone)
        return setCursor(Qt::ArrowCursor);
    if (m_eMode == DrawMotion)
    {
        m_pMotion->DragEnd(at);
        return m_pSurface->update();
    }
    if (m_eMode == DrawTamper || m_eMode == DrawPrivacy)
        ApplyCursor(m_rects.Release(at));
}
