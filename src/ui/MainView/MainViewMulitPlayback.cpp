// The page's instant-playback bar: the selected window's searched day on the time bar (record
// spans and tags), the calendar that chooses the day, clicks that play from a moment, tags
// renamed and deleted from the bar, and the record days of the shown month on the calendar.
#include "ui/MainView/MainViewMulit.h"

#include "module/Playback/PlaybackFile.h"
#include "module/Playback/PlaybackRemote.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/PreviewPlayWnd/InstantPlayback.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/CalendarLabel.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/timewidgets/chart/TagTimeSlider.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/DateTimePair.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QDateTime>
#include <QGridLayout>

#include <string>

namespace
{
// The role under which a tag marker carries the tag's name.
constexpr int s_tagNameRole = 32;

CDateTimePair SpanOf(const Dizid::CPlaybackFile& file)
{
    return CDateTimePair(QDateTime::fromSecsSinceEpoch(file.m_tBeginTime),
                         QDateTime::fromSecsSinceEpoch(file.m_tEndTime));
}
} // namespace

// ---- the form's part ------------------------------------------------------------------------------

void CMainViewMulit::BuildPlaybackBar(QGridLayout* bottom)
{
    m_pDate = new CCalendarLabel(m_pFrameBottom);
    m_pDate->setObjectName(QStringLiteral("m_pDate"));
    // The calendar opens over the label so that a day can be chosen and its record days seen.
    m_pDate->SetDisplayCalenderWidget(true);
    bottom->addWidget(m_pDate, 0, 0, Qt::AlignVCenter);
    m_pTimeSlider = new CTagTimeSlider(m_pFrameBottom);
    m_pTimeSlider->setObjectName(QStringLiteral("m_pTimeSlider"));
    m_pTimeSlider->setMinimumWidth(90);
    bottom->addWidget(m_pTimeSlider, 0, 1);
    bottom->setColumnStretch(1, 3);
    m_pTimeSlider->hide();
}

void CMainViewMulit::ConnectPlaybackBar()
{
    connect(m_pDate, &CCalendarLabel::clicked, this, &CMainViewMulit::OnCalenderClick);
    // The calendar comes with the page's first selected window or the pointer over the badge.
    m_pDate->SetCalendarSetup(
        [this](CCalendarWidget* calendar)
        {
            calendar->SetSelectionMode(CCalendarWidget::SingleSelection);
            connect(calendar, &CCalendarWidget::CurrentPageChanged, this, &CMainViewMulit::OnCalcPageChanged);
        });
    connect(m_pTimeSlider, &CTagTimeSlider::MouseEnter, this, &CMainViewMulit::OnEnterTimeSliderArea);
    connect(m_pTimeSlider, &CTagTimeSlider::MouseLeave, this, &CMainViewMulit::OnLeaveTimeSliderArea);
    connect(m_pTimeSlider, qOverload<time_t>(&CTagTimeSlider::MouseClick), this,
            &CMainViewMulit::OnTimeSliderClicked);
    connect(m_pTimeSlider, &CTagTimeSlider::SignalDelTag, this, &CMainViewMulit::OnSlotDelTag);
    connect(m_pTimeSlider, &CTagTimeSlider::SignalSetTagLable, this, &CMainViewMulit::OnModifyTagName);
}

void CMainViewMulit::ConnectWindowSearch(CPreviewPlayWnd* window, bool on)
{
    CPlayBackSearch* search = window->InstantPlayback()->GetPlaybackPtr();
    if (!on)
    {
        disconnect(search, nullptr, this, nullptr);
        return;
    }
    // A re-search reports -1: it names no window, but the bar shows its tags once it ends.
    connect(search, &CPlayBackSearch::SearchFinish, this,
            [this, window](int id)
            {
                if (id < 0)
                    OnTagSearchFinish(window);
                else
                    OnPlaybackSearchFinish(id);
            });
    connect(window, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this, &CMainViewMulit::OnCheckRemoteFile);
    connect(window, &CPreviewPlayWnd::SignalResetCalenderStatus, this, &CMainViewMulit::OnResetCheckResoult);
}

CPlayBackSearch* CMainViewMulit::CurrentSearch() const
{
    return m_pCurSearch.data();
}

// ---- the time bar -----------------------------------------------------------------------------------

void CMainViewMulit::SetPlayBackSlider(CPlayBackSearch* search)
{
    if (search == nullptr)
        return;
    PlaybackFileList records;
    search->GetResult(records);
    QList<CDateTimePair> spans;
    for (const auto& record : records)
        spans << SpanOf(*record);
    const QDate day = search->GetSearchDate();
    if (day.isValid())
        m_pTimeSlider->OnSetCurTime(day);
    m_pTimeSlider->AddTime(spans);
    PlaybackFileList tags;
    if (!search->GetTagFiles(tags))
        return;
    QList<CDateTimePair> markers;
    for (const auto& tag : tags)
    {
        CDateTimePair marker = SpanOf(*tag);
        marker.SetData(qDizid::ConvertToUnicode(tag->m_strFileName.c_str(), true), s_tagNameRole);
        markers << marker;
    }
    m_pTimeSlider->AddTagTime(markers);
}

// Entering bar state 2 (or another window's search taking the bar) redraws it from the selected
// window's search; while that search runs the bar stays empty until its finish draws it.
void CMainViewMulit::ShowPlaybackBar(bool enteredInstantPlayback)
{
    CPlayBackSearch* own = m_pSelected->InstantPlayback()->GetPlaybackPtr();
    if (!enteredInstantPlayback && own == m_pCurSearch)
        return;
    m_pCurSearch = own;
    m_pTimeSlider->Reset();
    if (own->IsSearching())
    {
        m_pTimeSlider->OnSetCurTime(m_pDate->getDate());
        return;
    }
    SetPlayBackSlider(own);
}

void CMainViewMulit::SetTimeSlider(long time)
{
    m_pTimeSlider->OnPlayTime(QDateTime::fromSecsSinceEpoch(time));
}

void CMainViewMulit::OnEnterTimeSliderArea()
{
    m_pTimeSlider->ShowMaxsize();
    m_pFramePreViewCtrl->hide();
}

void CMainViewMulit::OnLeaveTimeSliderArea()
{
    m_pTimeSlider->ShowNormalSize();
    // The tool bar comes back unless the tree shows a clips or snapshots row (file view).
    if (!IsFileViewRow())
        m_pFramePreViewCtrl->show();
}

void CMainViewMulit::OnTimeSliderClicked(time_t timeStart)
{
    if (m_pSelected == nullptr)
        return;
    m_pTimeSlider->OnPlayTime(QDateTime::fromSecsSinceEpoch(timeStart));
    m_pSelected->InstantPlayback()->StartPlayBack(long(timeStart));
}

// ---- days and searches -----------------------------------------------------------------------------

void CMainViewMulit::OnCalenderClick(const QDate& date)
{
    m_pDate->setDate(date);
    SetCurrentDate(date);
}

void CMainViewMulit::SetCalenderDate(QDate date)
{
    m_pDate->GetCalendarWidget()->SetSelectedDate(date);
    m_pDate->setDate(date);
    SetCurrentDate(date);
}

void CMainViewMulit::SetCurrentDate(QDate date)
{
    if (m_pSelected == nullptr)
        return;
    m_pTimeSlider->Reset();
    m_pTimeSlider->OnSetCurTime(date);
    if (!m_pSelected->IsPreviewing() || m_pSelected->InstantPlayback()->GetSearchDate() == date)
        return;
    if (m_pSelected->GetWndState() == 1)
        SearchPlayBackFile();
    OnCheckRemoteFile();
}

bool CMainViewMulit::SearchPlayBackFile()
{
    if (m_pSelected == nullptr)
        return false;
    CInstantPlayback* instant = m_pSelected->InstantPlayback();
    m_pCurSearch = instant->GetPlaybackPtr();
    // Stops the window's last search and playback first; "Search failed!" when it cannot start.
    return instant->SearchDay(m_pDate->getDate());
}

bool CMainViewMulit::OnSearchPlayBackFile()
{
    const bool started = SearchPlayBackFile();
    UpdateBottomState();
    return started;
}

void CMainViewMulit::OnPlaybackSearchFinish(int iWindowID)
{
    if (m_pContainer)
        m_pContainer->PlaybackSearchFinish(iWindowID);
}

void CMainViewMulit::SetPlaybackSearchFinishState(CPreviewPlayWnd* window)
{
    if (!IsContainWindow(window) || window != m_pSelected)
        return;
    m_pCurSearch = window->InstantPlayback()->GetPlaybackPtr();
    m_pTimeSlider->Reset();
    SetPlayBackSlider(m_pCurSearch);
    // Refreshes the tag download, notes the start time and plays from it.
    window->InstantPlayback()->OnSearchFinished();
}

void CMainViewMulit::OnTagSearchFinish(CPreviewPlayWnd* window)
{
    if (window != m_pSelected || m_eBottomState != StateInstantPlayback)
        return;
    m_pCurSearch = window->InstantPlayback()->GetPlaybackPtr();
    m_pTimeSlider->Reset();
    SetPlayBackSlider(m_pCurSearch);
}

// ---- tags from the bar ------------------------------------------------------------------------------

bool CMainViewMulit::TagCallOnWorker(const std::function<bool()>& call)
{
    // The device changes its tag and answers: off the UI thread while the busy box shows.
    return CBusyCall::Call<bool>(this, tr("Please wait..."), call).value_or(false);
}

void CMainViewMulit::OnSlotDelTag(time_t time)
{
    if (m_pSelected == nullptr || m_pCurSearch == nullptr)
        return;
    if (m_pSelected->InstantPlayback()->IsDownloadTag())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please stop download tag first."), this, false);
        return;
    }
    Dizid::CPlaybackRemote* engine = m_pCurSearch->Engine();
    if (!TagCallOnWorker([engine, time] { return engine->DeleteLabelFiles(long(time)); }))
    {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(engine, QString(), tr("Delete tag failed!"),
                                                             this);
        return;
    }
    m_pCurSearch->ReStartSearch();
}

void CMainViewMulit::OnModifyTagName(const QString& name, time_t tmTime)
{
    if (m_pCurSearch == nullptr)
        return;
    Dizid::CPlaybackRemote* engine = m_pCurSearch->Engine();
    const std::string encoded = CLineEditDialog::DeviceBytes(name).toStdString();
    if (!TagCallOnWorker([engine, encoded, tmTime]
                         { return engine->ModifyLabelFile(encoded, long(tmTime)); }))
    {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(engine, QString(), tr("Modify tag failed!"),
                                                             this);
        return;
    }
    // The bar keeps no tags of its own: the re-search draws the new name.
    m_pCurSearch->ReStartSearch();
}

// ---- record days ------------------------------------------------------------------------------------

void CMainViewMulit::StartRecordDayFinder()
{
    if (m_pCheckThread)
        return;
    m_pCheckThread = std::make_unique<CCheckRemoteFileExistThread>();
    connect(m_pCheckThread.get(), &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CMainViewMulit::OnRemoteCheckFinish);
    m_pCheckThread->InitThread();
}

void CMainViewMulit::StopRecordDayFinder()
{
    if (!m_pCheckThread)
        return;
    m_pCheckThread->disconnect(this);
    m_pCheckThread->UninitThread();
    m_pCheckThread.reset();
}

void CMainViewMulit::ClearRecordDays()
{
    m_pDate->GetCalendarWidget()->RemoveAllDayTick(CCalendarWidget::RecordDay);
}

void CMainViewMulit::CheckRecordDays(int year, int month)
{
    if (m_pSelected == nullptr || !m_pCheckThread)
        return;
    const Dizid::CHandle<Dizid::CStream> camera = m_pSelected->GetPreviewStream();
    if (camera.Empty())
        return;
    const QDate first(year, month, 1);
    m_hCheckedCamera = camera;
    m_pCheckThread->StartCheck(first, first.addMonths(1).addDays(-1), camera, false);
}

void CMainViewMulit::CheckRemoteFile()
{
    OnCheckRemoteFile();
}

void CMainViewMulit::OnCheckRemoteFile()
{
    ClearRecordDays();
    const CCalendarWidget* calendar = m_pDate->GetCalendarWidget();
    CheckRecordDays(calendar->YearShown(), calendar->MonthShown());
}

void CMainViewMulit::OnCalcPageChanged(int iYear, int iMonth)
{
    ClearRecordDays();
    if (iYear <= 9999 && iMonth >= 1 && iMonth <= 12)
        CheckRecordDays(iYear, iMonth);
}

void CMainViewMulit::OnResetCheckResoult()
{
    ClearRecordDays();
}

void CMainViewMulit::OnRemoteCheckFinish()
{
    if (!m_pCheckThread || m_pSelected == nullptr || !(m_pSelected->GetPreviewStream() == m_hCheckedCamera))
        return;
    std::vector<QDate> days;
    m_pCheckThread->GetExistFileDate(days);
    CCalendarWidget* calendar = m_pDate->GetCalendarWidget();
    for (const QDate& day : days)
        calendar->SetDayTick(day, CCalendarWidget::RecordDay);
}
