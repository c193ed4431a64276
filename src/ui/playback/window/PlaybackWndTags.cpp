// Tags, smart search, digital zoom and the rectangle overlay of a playback window.
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/search/PlaybackSearchThread.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/playback/window/PlaybackWndPrivate.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/DrawWithOpenGL.h"
#include "ui/widgets/controls/SmartMenu.h"
#include "ui/widgets/controls/TagMenu.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QBrush>
#include <QDateTime>
#include <QFrame>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>

namespace
{
// The windows the player may draw for, by key: the player only carries an int.
QMutex& DrawMutex()
{
    static QMutex s_mutex;
    return s_mutex;
}
std::map<int, CPlaybackWnd*>& DrawTargets()
{
    static std::map<int, CPlaybackWnd*> s_targets;
    return s_targets;
}

// Lines in the renderer's coordinates, in one colour and width.
void DrawLines(void* context, const QColor& colour, int width, const QVector<QLineF>& lines)
{
    CDrawWithOpenGL pen;
    pen.SetContext(context);
    pen.SetColor(colour.red(), colour.green(), colour.blue());
    pen.SetLineWidth(width);
    for (const QLineF& line : lines)
        pen.DrawLine(line.p1(), line.p2());
}

QCursor ZoomCursor()
{
    return QCursor(QPixmap(":/images/cursor/EZoom.png"), 11, 11);
}
} // namespace

// ---- tags --------------------------------------------------------------------------------------

void CPlaybackWnd::UpdateTagToolBar()
{
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    const int id = int(m_uWndId);
    m_pWidgetPrivate->SetVoiceState(m_uWndId, remote->m_player.Port().HasSound());
    const bool tags = m_pWidgetPrivate->IsSupportTag(id);
    SetTagKey(tags);
    if (!IsSelectedWindow() || !tags)
        return;
    const std::shared_ptr<Dizid::CPlaybackFile> file = remote->m_player.GetCurPlayFile();
    emit SignalEnableAddTag(file != nullptr &&
                            PlaybackWndMath::IsTaggableFile(IsPlaying(), file->GetFileType()));
}

// A device without tags greys the key and says why, as the smart key does.
void CPlaybackWnd::SetTagKey(bool offered)
{
    m_pPrivate->m_pTagBtn->setEnabled(offered);
    m_pPrivate->m_pTagBtn->setToolTip(offered ? tr("Tag Control") : tr("This device does not offer tags."));
    m_pTagMenu->setEnabled(offered);
}

void CPlaybackWnd::ToggleSideTool(int state)
{
    const int id = int(m_uWndId);
    int& current = m_pWidgetPrivate->m_mapToolBarState[id];
    if (current == state && IsSelectedWindow())
    {
        QWidget* tool = state == 2 ? static_cast<QWidget*>(m_pWidgetPrivate->m_pTagToolBar)
                                   : static_cast<QWidget*>(m_pWidgetPrivate->m_pDynamicFrame);
        if (tool != nullptr)
            tool->hide();
        current = 0;
        OnSelectedThis();
        return;
    }
    current = state;
    OnSelectedThis();
    if (state == 2)
        emit SignalShowTagToolBar(id);
    else
        emit SignalShowDynamicFrame(id);
}

void CPlaybackWnd::OnOpenTag()
{
    ToggleSideTool(2);
}

void CPlaybackWnd::OnOpenDynamic()
{
    ToggleSideTool(1);
}

bool CPlaybackWnd::RefuseWhileDownloading()
{
    const Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr || remote->m_downloader.GetCurIndex() == -1)
        return false;
    Notice(tr("Please stop download first."));
    return true;
}

void CPlaybackWnd::OnAddDefaultTag()
{
    if (!IsPlaying() || RefuseWhileDownloading())
        return;
    InsertTag(QString());
}

void CPlaybackWnd::OnAddCustomTag()
{
    if (!IsPlaying() || RefuseWhileDownloading())
        return;
    Dizid::CPlaybackRemote* remote = Remote();
    const bool paused = remote->m_player.Port().IsPaused();
    remote->Pause(true);
    CLineEditDialog dialog(this);
    dialog.SetTitle(tr("Add Custom Tag"));
    dialog.SetTagTime(
        QDateTime::fromSecsSinceEpoch(remote->m_player.GetOSDTime()).toString("yyyy-MM-dd hh:mm:ss"));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackWnd::OnAddTag);
    dialog.exec();
    // The controller may have gone with a page reset while the dialog ran.
    if (Dizid::CPlaybackRemote* still = Remote())
        still->Pause(paused);
}

void CPlaybackWnd::OnAddTag(const QString& name)
{
    if (IsPlaying())
        InsertTag(name);
}

// The tag dialog refuses a name the device's label field cannot hold.
static_assert(CLineEditDialog::MaxNameBytes == DEZ_LABEL_NAME_LEN, "the tag dialog's bytes are the device's");

void CPlaybackWnd::InsertTag(const QString& name)
{
    Dizid::CPlaybackRemote* remote = Remote();
    const std::string text = CLineEditDialog::DeviceBytes(name).toStdString();
    // The device stores the tag and answers: off the UI thread.
    Dizid::CPlaybackFile* tag =
        CBusyCall::Call<Dizid::CPlaybackFile*>(this, tr("Please wait..."),
                                               [remote, text] { return remote->InsertLabelFile(text); })
            .value_or(nullptr);
    if (tag == nullptr)
    {
        ShowError();
        return;
    }
    // The window's tags mirror the controller's list, sorted by time (the editor and the
    // download dialog place their rows by it).
    std::vector<Dizid::CPlaybackFile*>& tags = m_pWidgetPrivate->m_mapTagFiles[m_uWndId];
    const auto at = std::upper_bound(tags.begin(), tags.end(), tag,
                                     [](const Dizid::CPlaybackFile* a, const Dizid::CPlaybackFile* b)
                                     { return a->m_tBeginTime < b->m_tBeginTime; });
    tags.insert(at, tag);
    OnReLoadTag();
    if (m_pDownLoadDlg != nullptr)
        m_pDownLoadDlg->InsertLabelFile(tag);
    if (m_pEditTagDlg != nullptr)
        m_pEditTagDlg->InsertLabelFile(tag);
}

void CPlaybackWnd::OnReLoadTag()
{
    if (Remote() == nullptr)
        return;
    const unsigned int id = m_uWndId;
    m_pWidgetPrivate->m_mapTagSegments[id] =
        CPlaybackSearchThread::ParseFiles(m_pWidgetPrivate->m_mapTagFiles[id], false);
    OnSearchTagFinished();
}

void CPlaybackWnd::OnSearchTagFinished()
{
    ShowSpansOnBar(CPlaybackSearchThread::kTagLevel, m_pWidgetPrivate->m_mapTagSegments[m_uWndId]);
}

void CPlaybackWnd::ShowSpansOnBar(int level, QList<CDateTimePair>& spans)
{
    CMultiTimeSlider* bars = m_pWidgetPrivate->m_pTimeSlider;
    if (bars == nullptr)
        return;
    const int id = int(m_uWndId);
    bars->RemoveTimeByTimeLevel(qDizid::TimeLevel(level), id);
    bars->AddTime(spans, id);
}

void CPlaybackWnd::OnEditTag()
{
    if (m_pEditTagDlg == nullptr)
    {
        m_pEditTagDlg = new CPlaybackEditTag(m_pWidgetPrivate, int(m_uWndId), this);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalDeleteTag, this, &CPlaybackWnd::OnDeleteTag);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CPlaybackWnd::SignalSetPlaybackTime);
    }
    m_pEditTagDlg->SetTitle(tr("Tag files edit") + "(" + m_strWndName + m_strGroupName + " " +
                            m_strCameraName + ")");
    m_pEditTagDlg->show();
}

void CPlaybackWnd::OnDeleteTag(int index)
{
    // The device deleted every tag of that second: so does the window's list.
    std::vector<Dizid::CPlaybackFile*>& tags = m_pWidgetPrivate->m_mapTagFiles[m_uWndId];
    if (index >= 0 && size_t(index) < tags.size())
    {
        const long time = tags[size_t(index)]->m_tBeginTime;
        tags.erase(std::remove_if(tags.begin(), tags.end(),
                                  [time](const Dizid::CPlaybackFile* tag)
                                  { return tag->m_tBeginTime == time; }),
                   tags.end());
    }
    if (m_pDownLoadDlg != nullptr)
        m_pDownLoadDlg->DeleteLabelFiles(index);
    OnReLoadTag();
}

// ---- search area -------------------------------------------------------------------------------

void CPlaybackWnd::ClearArea()
{
    m_rcArea.Clear();
}

void CPlaybackWnd::SyncOverlay()
{
    CPlaybackWndPrivate::tagOverlay overlay;
    overlay.area = m_rcArea;
    overlay.allArea = m_bAllArea;
    overlay.digitalZoom = m_bDigitalZoom;
    overlay.width = VideoArea()->width();
    overlay.height = VideoArea()->height();
    m_pPrivate->SetOverlay(overlay);
    if (IsPlaying())
        Remote()->RefreshPlay();
    VideoArea()->update();
}

void CPlaybackWnd::SetDrawAreaButtonStyle(bool highlighted)
{
    // The page's key shows the selected window's mode only.
    if (m_pWidgetPrivate != nullptr && !IsSelectedWindow())
        return;
    if (QToolButton* button = m_pPrivate->DrawAreaButton())
        button->setStyleSheet(highlighted ? kToolInUseStyle : kBarButtonStyle);
}

void CPlaybackWnd::SetZoomButtonStyle(bool highlighted)
{
    m_pPrivate->m_pZoomBtn->setStyleSheet(highlighted ? kToolInUseStyle : kBarButtonStyle);
}

void CPlaybackWnd::OnDrawArea()
{
    OnSelectedThis();
    if (!IsPlaying())
        return;
    m_bDrawArea = !m_bDrawArea;
    SetDrawAreaButtonStyle(m_bDrawArea);
    if (m_bDrawArea)
        ClearArea();
    if (m_bDigitalZoom)
        RestoreDigitalZoom();
    SyncOverlay();
}

void CPlaybackWnd::OnDrawFullScreen()
{
    OnSelectedThis();
    if (!IsPlaying())
        return;
    if (m_bDigitalZoom)
        RestoreDigitalZoom();
    m_bAllArea = true;
    ClearArea();
    SyncOverlay();
}

void CPlaybackWnd::OnClearScreen()
{
    OnSelectedThis();
    ClearArea();
    m_bAllArea = false;
    SyncOverlay();
}

void CPlaybackWnd::OnCloseDynamic()
{
    if (!IsSelectedWindow())
        return;
    ClearArea();
    m_bAllArea = false;
    m_bDrawArea = false;
    SetDrawAreaButtonStyle(false);
    SyncOverlay();
}

void CPlaybackWnd::TransRectAreaToAnalysisScope()
{
    PlaybackWndMath::FillAnalysisScope(m_pPrivate->m_byAnalysisScope, m_rcArea, m_bAllArea,
                                       VideoArea()->width(), VideoArea()->height());
}

void CPlaybackWnd::OnAnalysis()
{
    OnSelectedThis();
    if (!m_rcArea.IsDrawn() && !m_bAllArea)
    {
        Notice(tr("Draw the search area first."));
        return;
    }
    TransRectAreaToAnalysisScope();
    m_pWidgetPrivate->m_iSearchStartWnd = int(m_uWndId);
    m_pWidgetPrivate->m_iSearchCount = 1;
    CPlaybackSearchThread search(m_pWidgetPrivate, CPlaybackSearchThread::SearchSmart);
    search.SetSmartArea(m_pPrivate->m_byAnalysisScope);
    connect(&search, &CPlaybackSearchThread::SendWriteOver, this, &CPlaybackWnd::OnSearchAnalysisFinished);
    if (!search.ExecWithBusyBox(this))
        return; // cancelled: the area stays for another try
    ClearArea();
    m_bAllArea = false;
    SyncOverlay();
    PlaybackWndMath::FillAnalysisScope(m_pPrivate->m_byAnalysisScope, PlaybackWndMath::tagArea(), false, 0,
                                       0);
}

void CPlaybackWnd::OnSearchAnalysisFinished()
{
    ShowSpansOnBar(CPlaybackSearchThread::kSmartLevel, m_pWidgetPrivate->m_mapSmartSegments[m_uWndId]);
}

void CPlaybackWnd::OnDynamicPrevious()
{
    StepSmartHit(false);
}

void CPlaybackWnd::OnDynamicNext()
{
    StepSmartHit(true);
}

void CPlaybackWnd::StepSmartHit(bool next)
{
    Dizid::CPlaybackRemote* remote = SelectedRemote();
    if (remote == nullptr)
        return;
    // The keys are greyed while there is no hit that way; a click that beat the tick stops here.
    const long shown = remote->m_player.GetOSDTime();
    if (shown != -1 && !(next ? remote->HasNextSmartFile(shown) : remote->HasPrevSmartFile(shown)))
    {
        if (QWidget* button = next ? m_pPrivate->NextEventButton() : m_pPrivate->PrevEventButton())
            button->setEnabled(false);
        return;
    }
    Dizid::SynPlaybackRemote* set = IsSyncPlayback() ? m_pWidgetPrivate->m_pSynPlayback : nullptr;
    // The seek waits for the device's header, and so does each member's in step.
    const long t = CBusyCall::Call<long>(this, tr("Please wait..."),
                                         [remote, set, next]
                                         {
                                             const long hit = next ? remote->PlaybackToNextSmartFile()
                                                                   : remote->PlaybackToPrevSmartFile();
                                             if (hit != -1 && set != nullptr)
                                                 set->SetSyncPlaybackTime(hit);
                                             return hit;
                                         })
                       .value_or(-1);
    if (t == -1)
        ShowError();
    // The tick enables it again while a hit lies that way.
    if (QWidget* button = next ? m_pPrivate->NextEventButton() : m_pPrivate->PrevEventButton())
        button->setEnabled(false);
}

void CPlaybackWnd::ShowSmartHitKeys(long shown)
{
    const Dizid::CPlaybackRemote* remote = Remote();
    const bool playing = remote != nullptr && IsPlaying();
    const bool hitBefore = playing && remote->HasPrevSmartFile(shown);
    const bool hitAfter = playing && remote->HasNextSmartFile(shown);
    m_pSmartMenu->SetEventEntries(hitBefore, hitAfter);
    if (!IsSelectedWindow())
        return;
    if (QWidget* previous = m_pPrivate->PrevEventButton())
        previous->setEnabled(hitBefore);
    if (QWidget* next = m_pPrivate->NextEventButton())
        next->setEnabled(hitAfter);
}

// ---- digital zoom ------------------------------------------------------------------------------

void CPlaybackWnd::OnDigitalZoom()
{
    OnSelectedThis();
    if (!IsPlaying())
        return;
    m_bDigitalZoom = !m_bDigitalZoom;
    if (m_bDigitalZoom)
    {
        SetZoomButtonStyle(true);
        ClearArea();
        if (m_bMouseIn)
            VideoArea()->setCursor(ZoomCursor());
    }
    else
    {
        VideoArea()->setCursor(Qt::ArrowCursor);
        if (!Remote()->SetDisplayRegion(0, 0, 0, 0))
            ShowError();
        SetZoomButtonStyle(false);
    }
    m_bDrawArea = false;
    SetDrawAreaButtonStyle(false);
    m_bAllArea = false;
    SyncOverlay();
}

void CPlaybackWnd::RestoreDigitalZoom()
{
    m_bDigitalZoom = false;
    VideoArea()->setCursor(Qt::ArrowCursor);
    SetZoomButtonStyle(false);
    if (Dizid::CPlaybackRemote* remote = Remote())
        remote->SetDisplayRegion(0, 0, 0, 0);
    SyncOverlay();
}

// ---- pointer on the video area -----------------------------------------------------------------

bool CPlaybackWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != VideoArea())
        return CPlayerFrame::eventFilter(watched, event);
    if (!FilterVideoAreaEvent(event))
        return false;
    return CPlayerFrame::eventFilter(watched, event);
}

// Whether the frame's own filter is to see the event as well.
bool CPlaybackWnd::FilterVideoAreaEvent(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
        {
            m_ptPress = mouse->position();
            m_bMousePressed = true;
        }
        return true;
    }
    case QEvent::MouseMove:
    {
        if (!IsPlaying() || !m_bMousePressed || !(m_bDrawArea || m_bDigitalZoom) || m_bAllArea)
            return false;
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        m_rcArea = PlaybackWndMath::DragArea(m_ptPress.x(), m_ptPress.y(), at.x(), at.y(),
                                             VideoArea()->width(), VideoArea()->height());
        SyncOverlay();
        return true;
    }
    case QEvent::MouseButtonRelease:
    {
        if (!IsPlaying() || !m_bMousePressed)
            return false;
        m_bMousePressed = false;
        if (m_bDigitalZoom)
        {
            if (!Remote()->SetDisplayRegion(float(m_rcArea.left), float(m_rcArea.top), float(m_rcArea.right),
                                            float(m_rcArea.bottom)))
                ShowError();
            ClearArea();
        }
        SyncOverlay();
        return true;
    }
    case QEvent::Enter:
        if (m_bDigitalZoom)
        {
            m_bMouseIn = true;
            VideoArea()->setCursor(ZoomCursor());
        }
        return true;
    case QEvent::Leave:
        VideoArea()->setCursor(Qt::ArrowCursor);
        m_bMouseIn = false;
        return true;
    default:
        return true;
    }
}

// ---- overlay -----------------------------------------------------------------------------------

void CPlaybackWnd::SetDrawTarget(int key, CPlaybackWnd* window)
{
    QMutexLocker lock(&DrawMutex());
    if (window != nullptr)
        DrawTargets()[key] = window;
    else
        DrawTargets().erase(key);
}

void CPlaybackWnd::DrawCallback(int, void* context, int user)
{
    QMutexLocker lock(&DrawMutex());
    const auto found = DrawTargets().find(user);
    if (found != DrawTargets().end())
        found->second->DrawRectWithOpenGL(context);
}

void CPlaybackWnd::DrawRectWithOpenGL(void* context)
{
    const CPlaybackWndPrivate::tagOverlay overlay = m_pPrivate->Overlay();
    const int w = overlay.width;
    const int h = overlay.height;
    if (overlay.digitalZoom)
    {
        const PlaybackWndMath::tagZoomLines lines = PlaybackWndMath::ZoomLines(overlay.area, w, h);
        DrawLines(context, QColor(172, 168, 168), 1, lines.thin);
        DrawLines(context, QColor(169, 172, 172), 2, lines.thick);
        return;
    }
    CDrawWithOpenGL red;
    red.SetContext(context);
    red.SetColor(255, 0, 0);
    red.SetLineWidth(2);
    if (overlay.allArea)
    {
        for (const QRect& cell : PlaybackWndMath::AllAreaCells(w, h))
            red.DrawRect(cell.topLeft(), cell.bottomRight(), w, h);
        return;
    }
    const PlaybackWndMath::tagArea& area = overlay.area;
    if ((area.left < 0 && area.top < 0) || (area.right < 0 && area.bottom < 0))
        return;
    red.DrawRectF(QPointF(area.left, area.top), QPointF(area.right, area.bottom), 1, 1);
}
