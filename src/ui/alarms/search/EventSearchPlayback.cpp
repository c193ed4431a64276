// The playback side of the event search page: the bound windows played in step.
#include "ui/alarms/search/EventSearch.h"

#include "module/Playback/StreamPlayer.h"
#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/chart/TimeSlider.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/IntervalSlider.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_EventSearch.h"

#include <QTimer>

#include <ctime>

namespace
{
constexpr int s_nTickMs = 500;
constexpr int s_nSpeedMiddle = 3;
constexpr uint32_t s_uNoRecordingAtTime = 16;
constexpr uint32_t s_uNone = 0xFFFFFFFFu;
const char* const s_szTimeFormat = "yyyy-MM-dd hh:mm:ss";
} // namespace

void CEventSearch::SetupPlayback()
{
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CEventSearch::OnUpdateTime);
    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CEventSearch::OnPlay);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CEventSearch::OnPause);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CEventSearch::OnStopAll);
    connect(m_pUi->m_pBtnStepPlay, &QToolButton::clicked, this, &CEventSearch::OnStepPlay);
    connect(m_pUi->m_pSlider, &CIntervalSlider::SetMultiple, this, &CEventSearch::OnMultiple);
    connect(ResultTable(), &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&CEventSearch::OnDoubleClicked));
    connect(TimeBar(), &CTimeSlider::MouseEnter, this, &CEventSearch::EnterTimeSliderArea);
    connect(TimeBar(), &CTimeSlider::MouseLeave, this, &CEventSearch::LeaveTimeSliderArea);
    connect(TimeBar(), qOverload<time_t>(&CTimeSlider::MouseClick), this, &CEventSearch::OnStartPlayback);
}

void CEventSearch::SetButtons(bool play, bool pause, bool stop, bool step, bool speed)
{
    m_pUi->m_pBtnPlay->setEnabled(play);
    m_pUi->m_pBtnPause->setEnabled(pause);
    m_pUi->m_pBtnStop->setEnabled(stop);
    m_pUi->m_pBtnStepPlay->setEnabled(step);
    m_pUi->m_pSlider->setEnabled(speed);
}

void CEventSearch::SetStopState()
{
    SetButtons(true, false, false, false, false);
    m_pUi->m_pSlider->Reset();
    m_pTimer->stop();
}

void CEventSearch::OnStartPlayback(time_t time)
{
    if (!m_bChannelsFound)
    {
        if (auto* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(tr("All channels are not available."), nullptr,
                                                        false);
        return;
    }
    if (m_playChannels.empty())
    {
        Notice(tr("All channels no remote playback privilege."));
        return;
    }
    SetButtons(false, true, true, true, true);
    bool started = true;
    if (m_engine.IsPlaying())
    {
        m_engine.SetPlaybackTime(long(time));
    }
    else
    {
        if (!m_pTimer->isActive())
            m_pTimer->start(s_nTickMs);
        started = m_engine.StartPlayback(long(time));
    }
    if (started)
    {
        WritePlaybackLog(true);
        return;
    }
    const uint64_t error = m_engine.GetLastErrorCode();
    if (uint32_t(error & 0xFFFFFFFFu) == s_uNoRecordingAtTime)
        return; // nothing recorded at that second: the next tick shows the stopped state
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(unsigned(error >> 32), unsigned(error & 0xFFFFFFFFu), QString(),
                                   tr("Start remote playback failed!"), this);
}

void CEventSearch::OnDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.model() == nullptr)
        return;
    const QString text = index.sibling(index.row(), 0).data().toString();
    const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(s_szTimeFormat));
    if (time.isValid())
        OnStartPlayback(time_t(time.toSecsSinceEpoch()));
}

void CEventSearch::OnPlay()
{
    if (!m_engine.IsPlaying())
    {
        OnDoubleClicked(ResultTable()->currentIndex());
        return;
    }
    if (!m_engine.Normal())
    {
        ShowErrorCode();
        return;
    }
    m_pUi->m_pSlider->Reset();
    SetButtons(false, true, true, true, true);
}

void CEventSearch::OnPause()
{
    // The windows' coming pause notices are the user's, not a wait for the others.
    for (size_t i = 0; i < m_windows.size(); ++i)
        EventWindow(i)->OnPause();
    if (!m_engine.Pause(true))
    {
        ShowErrorCode();
        return;
    }
    SetButtons(true, false, true, false, false);
}

void CEventSearch::OnStepPlay()
{
    if (!m_engine.Frame())
    {
        ShowErrorCode();
        return;
    }
    m_pUi->m_pBtnPlay->setEnabled(true);
    m_pUi->m_pBtnPause->setEnabled(false);
    m_pUi->m_pSlider->Reset();
    m_pUi->m_pSlider->setEnabled(false);
}

void CEventSearch::OnStopAll()
{
    SetStopState();
    StopPlayback();
}

int CEventSearch::StopPlayback()
{
    if (!m_engine.IsPlaying())
        return 0;
    WritePlaybackLog(false);
    m_engine.StopPlayback();
    return 1;
}

void CEventSearch::OnMultiple(int tick)
{
    m_engine.SetSpeedTo(tick - s_nSpeedMiddle);
}

void CEventSearch::OnUpdateTime()
{
    const long osd = m_engine.GetOSDTime();
    if (osd != -1)
        TimeBar()->OnPlayTime(unsigned(osd));
    for (size_t i = 0; i < m_windows.size(); ++i)
        if (Dizid::CStreamPlayer* player = m_engine.GetStreamPlayer(i))
            EventWindow(i)->SetOSDTime(player->GetOSDTime());
    if (!m_engine.IsPlaying())
        SetStopState();
}

void CEventSearch::ShowErrorCode()
{
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(&m_engine, QString(), QString(), this);
}

void CEventSearch::WritePlaybackLog(bool start)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        s_uNone, uint32_t(m_iLogGroupLSH), uint32_t(m_iLogCameraLSH), ::time(nullptr),
        Dizid::tagOperationLog::LogTypes(start ? 800 : 801),
        qDizid::ConvertFromUnicodeQString(start ? tr("Start Remote Playback") : tr("Stop Remote Playback"),
                                          false),
        qDizid::CurrentUserLSH(), false, s_uNone, false, s_uNone);
}

void CEventSearch::EnterTimeSliderArea()
{
    TimeBar()->ShowMaxsize();
    m_pUi->m_pFrameBtn->hide();
}

void CEventSearch::LeaveTimeSliderArea()
{
    TimeBar()->ShowNormalSize();
    m_pUi->m_pFrameBtn->show();
}
