#include "ui/playback/window/PlaybackWnd.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/playback/window/PlaybackWndPrivate.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/videowindows/PlayTitleStrip.h"
#include "ui/videowindows/PlayWndBottom.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/SharedIcon.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/controls/SmartMenu.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/controls/TagMenu.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include <QAction>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMutexLocker>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace
{
constexpr int kTitleHeight = 18;
constexpr int kTickMs = 300;
const char* const kDragFormat = "Playback/Stream";
const char* const kRightStyle = " QToolButton{border: transparent;color: rgb(255, 255, 255);}"
                                "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}"
                                "QToolButton:disabled{color: rgb(128, 128, 128);}";

int NextDrawKey()
{
    static std::atomic<int> s_next{1};
    return s_next++;
}
} // namespace

CPlaybackWnd::CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent)
    : CPlayerFrame(parent), m_pPrivate(std::make_unique<CPlaybackWndPrivate>(this, pPrivate)),
      m_pWidgetPrivate(pPrivate), m_nDrawKey(NextDrawKey())
{
    setAcceptDrops(true);
    CreateLabels();
    SetShowSlider(false);
    VideoArea()->setObjectName("m_pframePlay");
    VideoArea()->setStyleSheet("QFrame#m_pframePlay{background-color: rgb(77,82 ,86);}");
    CreateButtons();
    connect(VideoArea(), &QWidget::customContextMenuRequested, this, &CPlaybackWnd::OnRightMouseResponse);
    CreateActions();
    OnSelectedThis();
    ClearArea();
    m_bAllArea = false;
    SyncOverlay();
    update();
    m_pOSDTimer = new QTimer(this);
    m_pOSDTimer->setInterval(kTickMs);
    connect(m_pOSDTimer, &QTimer::timeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    VideoArea()->installEventFilter(this);
    VideoArea()->setMouseTracking(true);
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this, &CPlaybackWnd::OnPlaybackRemoteEvent);
    SetDrawTarget(m_nDrawKey, this);
}

CPlaybackWnd::~CPlaybackWnd()
{
    // No Update() runs once this returns; a queued event dies with the window.
    UnregisterWithAll();
    SetDrawTarget(m_nDrawKey, nullptr);
    ReleaseCameraUse();
}

void CPlaybackWnd::CreateLabels()
{
    m_pTitlelabel = new QLabel(this);
    m_pTitlelabel->setObjectName("m_pTitlelabel");
    m_pTitlelabel->setStyleSheet(
        "QLabel#m_pTitlelabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);}");
    m_pTitlelabel->setTextFormat(Qt::PlainText);
    m_pTimeLabel = new QLabel(kNoPictureTime, this);
    m_pTimeLabel->setObjectName("m_pTimeLabel");
    m_pTimeLabel->setStyleSheet("QLabel#m_pTimeLabel{border-image:url(:/images/title/title_bg.png);"
                                "color:rgb(0,255,0);font-size:11px;}");
    // A window of its own (so it floats over the picture), owned by this window.
    m_pSpeedLabel = new CSpeedLabel(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->setObjectName("m_pSpeedLabel");
    m_pSpeedLabel->setStyleSheet(
        "QLabel{background-color:rgb(0,0,0);color:rgb(255,255,255);font-size:14px;}");
    m_pSpeedLabel->hide();
}

QToolButton* CPlaybackWnd::MakeButton(const char* name, bool left, const char* icon, const QString& tip,
                                      bool enabled)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setFixedSize(left ? 36 : 22, 22);
    button->setStyleSheet(left ? kBarButtonStyle : kRightStyle);
    button->setIcon(qDizid::SharedIcon(QString::fromLatin1(icon)));
    button->setToolTip(tip);
    button->setEnabled(enabled);
    return button;
}

void CPlaybackWnd::CreateButtons()
{
    CPlaybackWndPrivate& d = *m_pPrivate;
    d.m_pPlayBtn = MakeButton("m_pPlayBtn", true, ":/images/MainView/PlayBack/play.png", tr("Play"), true);
    d.m_pPauseBtn =
        MakeButton("m_pPauseBtn", true, ":/images/MainView/PlayBack/pause.png", tr("Pause"), true);
    d.m_pStopBtn = MakeButton("m_pStopBtn", true, ":/images/MainView/PlayBack/stop.png", tr("Stop"), false);
    d.m_pSlowBtn =
        MakeButton("m_pSlowBtn", true, ":/images/MainView/PlayBack/playslowly.png", tr("Slow"), false);
    d.m_pFastBtn =
        MakeButton("m_pFastBtn", true, ":/images/MainView/PlayBack/playfastly.png", tr("Fast"), false);
    d.m_pFrameBtn = MakeButton("m_pFrameBtn", true, ":/images/MainView/PlayBack/forwardplay.png",
                               tr("Single Frame"), false);
    d.m_pZoomBtn =
        MakeButton("m_pZoomBtn", true, ":/images/MainView/Preview/eZoom.png", tr("Digital Zoom"), false);
    d.m_pTagBtn =
        MakeButton("m_pTagBtn", false, ":/images/Playback/ShowTagToolBar.png", tr("Tag Control"), false);
    d.m_pSmartBtn = MakeButton("m_pSmartBtn", false, ":/images/Playback/SwitchDynamicAnalysis.png",
                               tr("Smart Search"), false);
    m_pCaptureBtn =
        MakeButton("m_pCaptureBtn", false, ":/images/MainView/Preview/snapshot.png", tr("Capture"), false);
    m_pRecordBtn = MakeButton("m_pRecordBtn", false, ":/images/MainView/Preview/record.png",
                              tr("Start Recording"), false);
    m_pDownLoadBtn =
        MakeButton("m_pDownLoadBtn", false, ":/images/MainView/Preview/DownLoad.png", tr("Download"), false);
    m_pSoundBtn =
        MakeButton("m_pSoundBtn", false, ":/images/public/Volume/CloseSound.png", tr("Open Sound"), false);

    connect(d.m_pPlayBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSelectedThis);
    connect(d.m_pPlayBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnPlay);
    connect(d.m_pPauseBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnPause);
    connect(d.m_pStopBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnStop);
    connect(d.m_pSlowBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSlowPlay);
    connect(d.m_pFastBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnFastPlay);
    connect(d.m_pFrameBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSingleFrame);
    connect(d.m_pZoomBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnDigitalZoom);
    connect(d.m_pTagBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenTag);
    connect(d.m_pSmartBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenDynamic);
    connect(m_pCaptureBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSnapshot);
    connect(m_pRecordBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnRecord);
    connect(m_pDownLoadBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnDownLoad);
    connect(m_pSoundBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenVoice);

    m_pTagMenu = new CTagMenu(this);
    m_pTagMenu->setIcon(QIcon(":/images/Playback/ShowTagToolBar.png"));
    m_pTagMenu->setEnabled(false);
    connect(m_pTagMenu, &CTagMenu::SignalDefaultAddTag, this, &CPlaybackWnd::OnAddDefaultTag);
    connect(m_pTagMenu, &CTagMenu::SignalCustomAddTag, this, &CPlaybackWnd::OnAddCustomTag);
    connect(m_pTagMenu, &CTagMenu::SignalEditTag, this, &CPlaybackWnd::OnEditTag);
    m_pSmartMenu = new CSmartMenu(this);
    m_pSmartMenu->setIcon(QIcon(":/images/Playback/SwitchDynamicAnalysis.png"));
    m_pSmartMenu->setEnabled(false);
    m_pSmartMenu->SetEventEntries(false, false); // no hit yet; the tick offers them
    connect(m_pSmartMenu, &CSmartMenu::SignalDrawArea, this, &CPlaybackWnd::OnDrawArea);
    connect(m_pSmartMenu, &CSmartMenu::SignalDrawAllArea, this, &CPlaybackWnd::OnDrawFullScreen);
    connect(m_pSmartMenu, &CSmartMenu::SignalClearArea, this, &CPlaybackWnd::OnClearScreen);
    connect(m_pSmartMenu, &CSmartMenu::SignalStartSearch, this, &CPlaybackWnd::OnAnalysis);
    connect(m_pSmartMenu, &CSmartMenu::SignalPreEvent, this, &CPlaybackWnd::OnDynamicPrevious);
    connect(m_pSmartMenu, &CSmartMenu::SignalNextEvent, this, &CPlaybackWnd::OnDynamicNext);
    // The page's slider owns the level; without the slider the page state takes it directly.
    connect(m_pSmartMenu, &CSmartMenu::SignalSensitivityChanged, this,
            [this](int level)
            {
                if (CSlider* slider = m_pPrivate->SensitivitySlider())
                    slider->OnSetLevel(level);
                else
                    m_pWidgetPrivate->m_iSensitivity = level + 1;
            });

    Bottom()->AddButtons(QList<QAbstractButton*>{d.m_pPlayBtn, d.m_pPauseBtn, d.m_pStopBtn, d.m_pSlowBtn,
                                                 d.m_pFastBtn, d.m_pFrameBtn, d.m_pZoomBtn},
                         QList<QAbstractButton*>{d.m_pTagBtn, d.m_pSmartBtn, m_pCaptureBtn, m_pRecordBtn,
                                                 m_pDownLoadBtn, m_pSoundBtn});
    Bottom()->LayoutAll();
    d.m_pPauseBtn->hide();
}

QAction* CPlaybackWnd::MakeAction(const char* name, const char* icon, const QString& text)
{
    auto* action = new QAction(qDizid::SharedIcon(QString::fromLatin1(icon)), text, this);
    action->setObjectName(name);
    action->setEnabled(false);
    return action;
}

void CPlaybackWnd::CreateActions()
{
    m_pPlayAction = MakeAction("m_pPlayAction", ":/images/MainView/PlayBack/play.png", tr("Play"));
    m_pPauseAction = MakeAction("m_pPauseAction", ":/images/MainView/PlayBack/pause.png", tr("Pause"));
    m_pStopAction = MakeAction("m_pStopAction", ":/images/MainView/PlayBack/stop.png", tr("Stop"));
    m_pSlowAction = MakeAction("m_pSlowAction", ":/images/MainView/PlayBack/playslowly.png", tr("Slow"));
    m_pFastAction = MakeAction("m_pFastAction", ":/images/MainView/PlayBack/playfastly.png", tr("Fast"));
    m_pFrameAction =
        MakeAction("m_pFrameAction", ":/images/MainView/PlayBack/forwardplay.png", tr("Single Frame"));
    m_pZoomAction = MakeAction("m_pZoomAction", ":/images/MainView/Preview/eZoom.png", tr("Digital Zoom"));
    m_pDownLoadAction =
        MakeAction("m_pDownLoadAction", ":/images/MainView/Preview/DownLoad.png", tr("Download"));
    m_pSnapshotAction =
        MakeAction("m_pSnapshotAction", ":/images/MainView/Preview/snapshot.png", tr("Snapshot"));
    m_pRecordAction =
        MakeAction("m_pRecordAction", ":/images/MainView/Preview/record.png", tr("Start Recording"));
    m_pSoundAction = MakeAction("m_pSoundAction", ":/images/public/Volume/CloseSound.png", tr("Open Sound"));
    connect(m_pPlayAction, &QAction::triggered, this, &CPlaybackWnd::OnPlay);
    connect(m_pPauseAction, &QAction::triggered, this, &CPlaybackWnd::OnPause);
    connect(m_pStopAction, &QAction::triggered, this, &CPlaybackWnd::OnStop);
    connect(m_pSlowAction, &QAction::triggered, this, &CPlaybackWnd::OnSlowPlay);
    connect(m_pFastAction, &QAction::triggered, this, &CPlaybackWnd::OnFastPlay);
    connect(m_pFrameAction, &QAction::triggered, this, &CPlaybackWnd::OnSingleFrame);
    connect(m_pZoomAction, &QAction::triggered, this, &CPlaybackWnd::OnDigitalZoom);
    connect(m_pDownLoadAction, &QAction::triggered, this, &CPlaybackWnd::OnDownLoad);
    connect(m_pSnapshotAction, &QAction::triggered, this, &CPlaybackWnd::OnSnapshot);
    connect(m_pRecordAction, &QAction::triggered, this, &CPlaybackWnd::OnRecord);
    connect(m_pSoundAction, &QAction::triggered, this, &CPlaybackWnd::OnOpenVoice);
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&)
{
    QMenu menu(this);
    menu.addActions(
        {m_pPlayAction, m_pPauseAction, m_pStopAction, m_pSlowAction, m_pFastAction, m_pFrameAction});
    menu.addSeparator();
    menu.addAction(m_pZoomAction);
    menu.addSeparator();
    menu.addMenu(m_pTagMenu);
    m_pSmartMenu->OnSensitivity(m_pWidgetPrivate->m_iSensitivity - 1);
    menu.addMenu(m_pSmartMenu);
    menu.addSeparator();
    menu.addActions({m_pSnapshotAction, m_pRecordAction, m_pDownLoadAction, m_pSoundAction});
    menu.addSeparator();
    menu.exec(QCursor::pos());
}

// ---- page links, identity and title -------------------------------------------------------------

void CPlaybackWnd::SetPageControls(const tagPageControls& controls)
{
    m_pPrivate->m_controls = controls;
}

void CPlaybackWnd::setObjectName(const QString& name)
{
    CPlayerFrame::setObjectName(name);
    SetBorderColor(0);
}

void CPlaybackWnd::SetId(unsigned int id)
{
    m_uWndId = id;
    m_strWndName = PlaybackWndMath::WindowPrefix(tr("Window"), id);
    ShowTitle(m_strWndName);
}

void CPlaybackWnd::UpdateTitleName()
{
    ShowTitle(PlaybackWndMath::TitleText(m_strWndName, m_strGroupName, m_strCameraName, m_strStateText));
}

void CPlaybackWnd::ShowTitle(const QString& text)
{
    m_strTitle = text;
    // A state in brackets ("Synchronizing") is what tells why the window waits: the names give way.
    const QString state = m_strStateText.isEmpty() ? QString() : "(" + m_strStateText + ")";
    qDizid::ShowStripTitle(m_pTitlelabel, text, state);
}

void CPlaybackWnd::PlaceTitleStrip()
{
    qDizid::PlaceTitleStrip(m_pTitlelabel, m_pTimeLabel, width(), m_nHBorder, m_nVBorder, kTitleHeight);
    ShowTitle(m_strTitle);
}

void CPlaybackWnd::ShowClock(const QString& text)
{
    if (qDizid::ShowStripClock(m_pTimeLabel, text))
        PlaceTitleStrip();
}

QString CPlaybackWnd::Title() const
{
    return m_strTitle;
}

QString CPlaybackWnd::TimeText() const
{
    return m_pTimeLabel->text();
}

QString CPlaybackWnd::SpeedLabelText() const
{
    return m_pSpeedLabel->text();
}

bool CPlaybackWnd::IsSpeedLabelShown() const
{
    return m_pSpeedLabel->isVisible();
}

QToolButton* CPlaybackWnd::Button(const char* objectName) const
{
    return findChild<QToolButton*>(QLatin1String(objectName));
}

QAction* CPlaybackWnd::Action(const char* objectName) const
{
    return findChild<QAction*>(QLatin1String(objectName));
}

const PlaybackWndMath::AnalysisScope& CPlaybackWnd::GetAnalysisScope() const
{
    return m_pPrivate->m_byAnalysisScope;
}

CPlaybackDownLoad* CPlaybackWnd::DownLoadDialog() const
{
    return m_pDownLoadDlg;
}

CPlaybackEditTag* CPlaybackWnd::EditTagDialog() const
{
    return m_pEditTagDlg;
}

Dizid::CPlaybackRemote* CPlaybackWnd::Remote() const
{
    return m_pWidgetPrivate ? m_pWidgetPrivate->Remote(int(m_uWndId)) : nullptr;
}

Dizid::CPlaybackRemote* CPlaybackWnd::SelectedRemote()
{
    OnSelectedThis();
    return RemoteWithCamera();
}

Dizid::CPlaybackRemote* CPlaybackWnd::RemoteWithCamera() const
{
    Dizid::CPlaybackRemote* remote = Remote();
    return remote != nullptr && !remote->GetStream().Empty() ? remote : nullptr;
}

bool CPlaybackWnd::IsPlaying() const
{
    return m_pWidgetPrivate->IsPlaying(int(m_uWndId));
}

bool CPlaybackWnd::IsSelectedWindow() const
{
    return m_pWidgetPrivate->m_iSelectWnd == int(m_uWndId);
}

bool CPlaybackWnd::IsSyncPlayback() const
{
    return m_pWidgetPrivate->IsSyncPlayback();
}

QString CPlaybackWnd::CameraName() const
{
    const Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return QString();
    try
    {
        const Dizid::CHandle<Dizid::CStream> camera = remote->GetStream();
        return camera.Empty() ? QString() : qDizid::ConvertToUnicode(camera->GetName().c_str(), true);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

void CPlaybackWnd::Notice(const QString& text, bool withEventRow)
{
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (notices == nullptr)
        return;
    if (withEventRow)
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
    else
        notices->ShowInformationAtScreenRightBottom(text, this, false);
}

void CPlaybackWnd::ShowError() const
{
    m_pWidgetPrivate->ShowErrorCode(int(m_uWndId));
}

void CPlaybackWnd::WriteOperationLog(Dizid::OpLog::Code type, const QString& text, time_t when,
                                     unsigned int snapshotLSH, unsigned int clipLSH)
{
    const bool fromEvent = m_uEventStreamLSH != ~0u;
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        ~0u, fromEvent ? m_uEventGroupLSH : m_uGroupLSH.load(),
        fromEvent ? m_uEventStreamLSH : m_uStreamLSH.load(), when, type,
        qDizid::ConvertFromUnicodeQString(text, true), qDizid::CurrentUserLSH(), snapshotLSH != ~0u,
        snapshotLSH, clipLSH != ~0u, clipLSH);
}

// ---- camera ------------------------------------------------------------------------------------

void CPlaybackWnd::SetStream(const Dizid::CHandle<Dizid::CStream>& stream)
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    remote->SetStream(stream);
    if (m_pWidgetPrivate->m_pTimeSlider != nullptr)
        m_pWidgetPrivate->m_pTimeSlider->ClearTime(int(m_uWndId));
    if (!stream.Empty())
    {
        m_bHasContent = true;
        EnablePair(m_pDownLoadBtn, m_pDownLoadAction, true);
        m_pPlayAction->setEnabled(true);
        try
        {
            const Dizid::tagGroupData group = stream->GetHostGroupData();
            // Group and camera names are the client's own text (the locale codec).
            m_strGroupName = qDizid::ConvertToUnicode(group.Name, false);
            m_strCameraName = qDizid::ConvertToUnicode(stream->GetName().c_str(), false);
            m_uStreamLSH = stream->GetLSH();
            m_uGroupLSH = group.LSH;
        }
        catch (const Dizid::CHandleException&)
        {
            // Gone meanwhile: the old names and keys stay until the next change.
        }
        UpdateTagToolBar();
        UpdateTitleName();
        OfferPlay();
        return;
    }
    EnablePair(m_pDownLoadBtn, m_pDownLoadAction, false);
    m_bHasContent = false;
    m_pPlayAction->setEnabled(false);
    m_strStateText.clear();
    m_strGroupName.clear();
    m_strCameraName.clear();
    m_uStreamLSH = ~0u;
    m_uGroupLSH = ~0u;
    m_pPrivate->m_pTagBtn->setEnabled(false);
    m_pPrivate->m_pTagBtn->setToolTip(tr("Tag Control")); // no camera: no device to blame
    m_pTagMenu->setEnabled(false);
    if (m_pWidgetPrivate->m_pTagToolBar != nullptr)
        m_pWidgetPrivate->m_pTagToolBar->hide();
    VideoArea()->update();
    UpdateTitleName();
    OfferPlay();
}

void CPlaybackWnd::Reset()
{
    m_pWidgetPrivate->DropQueuedStart(int(m_uWndId));
    m_pWidgetPrivate->m_mapToolBarState[int(m_uWndId)] = 0;
    HideEvent();
    if (m_pDownLoadDlg != nullptr)
    {
        m_pDownLoadDlg->OnStopDonload();
        m_pDownLoadDlg->hide();
        m_pDownLoadDlg->Reset();
    }
    if (m_pEditTagDlg != nullptr)
    {
        m_pEditTagDlg->hide();
        m_pEditTagDlg->deleteLater();
        m_pEditTagDlg = nullptr;
    }
    // The page drops the controller after this: no stopped notification may follow.
    ApplyStoppedControls();
    SetStream(Dizid::CHandle<Dizid::CStream>());
}

// ---- selection and pointer ---------------------------------------------------------------------

void CPlaybackWnd::OnSelectedThis()
{
    if (m_pWidgetPrivate == nullptr || IsSelectedWindow())
        return;
    // The page state turns its keys to this window (ShowStateOnPageKeys).
    m_pWidgetPrivate->SetSelectWnd(int(m_uWndId));
    emit SignalSelected(int(m_uWndId));
}

void CPlaybackWnd::ShowStateOnPageKeys()
{
    if (m_pWidgetPrivate == nullptr || !IsSelectedWindow())
        return;
    SetDrawAreaButtonStyle(m_bDrawArea);
    Dizid::CPlaybackRemote* remote = Remote();
    // The picture's time of a playing window, as its tick reads it.
    ShowSmartHitKeys(remote != nullptr && IsPlaying() ? remote->m_player.GetOSDTime() : -1);
    UpdateTagToolBar();
}

bool CPlaybackWnd::event(QEvent* event)
{
    // An empty window offers no bar.
    if (event->type() == QEvent::Enter && !m_bHasContent)
        return CBasePlayFrame::event(event);
    return CPlayerFrame::event(event);
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* event)
{
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(event);
}

void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    CInterfaceSplitManager* split = m_pPrivate->SplitManager();
    if (Remote() != nullptr && split != nullptr)
    {
        if (split->Maximized(this))
            split->ShowNormal();
        else if (IsPlaying())
            split->ShowMaximized(this);
    }
    CPlayerFrame::mouseDoubleClickEvent(event);
}

void CPlaybackWnd::paintEvent(QPaintEvent* event)
{
    if (IsPlaying())
        Remote()->RefreshPlay();
    CPlayerFrame::paintEvent(event);
}

bool CPlaybackWnd::IsCameraDrag(const QObject* source, const QWidget* self, const QMimeData* data)
{
    return source != nullptr && source != self && data != nullptr && data->hasFormat(kDragFormat);
}

// Takes a drag of cameras as a move; refuses any other.
bool CPlaybackWnd::AcceptCameraDrag(QDropEvent* event)
{
    if (!IsCameraDrag(event->source(), this, event->mimeData()))
    {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

void CPlaybackWnd::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptCameraDrag(event);
}

void CPlaybackWnd::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptCameraDrag(event);
}

void CPlaybackWnd::dropEvent(QDropEvent* event)
{
    if (AcceptCameraDrag(event))
        emit SignalSearchSelected(int(m_uWndId));
}

// ---- geometry ----------------------------------------------------------------------------------

void CPlaybackWnd::SetViewWindowSize(int width, int height)
{
    VideoArea()->setGeometry(
        PlaybackWndMath::VideoAreaRect(m_iScaleType, width, height, m_nHBorder, m_nVBorder));
    SyncOverlay();
}

void CPlaybackWnd::SetScaleType(int scaleType)
{
    m_iScaleType = scaleType;
    SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - kTitleHeight);
}

void CPlaybackWnd::PlaceSpeedLabel()
{
    m_pSpeedLabel->setGeometry(
        QRect(mapToGlobal(QPoint(width() - 2 * m_nHBorder - 44, m_nVBorder + kTitleHeight)), QSize(44, 28)));
}

void CPlaybackWnd::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int h = height();
    PlaceTitleStrip();
    PlaceSpeedLabel();
    CPlayerFrame::resizeEvent(event);
    // CPlayerFrame stretches the video area over the frame: put it back in its place.
    SetViewWindowSize(w - 2 * m_nHBorder, h - 2 * m_nVBorder - kTitleHeight);
    if (!IsSelectedWindow())
        return;
    const int state = m_pWidgetPrivate->m_mapToolBarState.value(int(m_uWndId), 0);
    if (state == 1)
        emit SignalShowDynamicFrame(int(m_uWndId));
    else if (state == 2)
        emit SignalShowTagToolBar(int(m_uWndId));
}

void CPlaybackWnd::ShowEvent()
{
    PlaceSpeedLabel();
    m_bBarShown = true;
    ShowSpeedText();
}

void CPlaybackWnd::HideEvent()
{
    m_bBarShown = false;
    m_pSpeedLabel->hide();
    setCursor(Qt::ArrowCursor);
}
