#include "ui/alarms/search/EventSearchThread.h"

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Playback/PlaybackEvent.h"
#include "module/Public/Singleton.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/controls/DateTimePair.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/views/model/TreeViewItem.h"

#include <QDateTime>

#include <algorithm>

namespace
{
const char* const s_szTimeFormat = "yyyy-MM-dd hh:mm:ss";

CTreeViewItem* ResultRow(long begin, const QString& kind)
{
    auto* row = new CTreeViewItem();
    row->InsertColumns(0, 2);
    row->SetData(0, Qt::DisplayRole,
                 QDateTime::fromSecsSinceEpoch(begin).toString(QString::fromLatin1(s_szTimeFormat)));
    row->SetData(1, Qt::DisplayRole, kind);
    return row;
}
} // namespace

CEventSearchThread::CEventSearchThread()
{
    m_finder = [this](bool byChannel, std::vector<Span>& found, uint64_t& error)
    { return EngineSearch(byChannel, found, error); };
}

CEventSearchThread::~CEventSearchThread()
{
    StopThread();
    WaitThread(*this);
}

void CEventSearchThread::SetEventInfo(const Dizid::CHandle<Dizid::CChannel>& channel, long begin, long end)
{
    m_bByChannel = true;
    m_channel = channel;
    m_lBegin = begin;
    m_lEnd = end;
}

void CEventSearchThread::SetEventInfo(const Dizid::CHandle<Dizid::CAlarmIn>& alarmIn, long begin, long end)
{
    m_bByChannel = false;
    m_alarmIn = alarmIn;
    m_lBegin = begin;
    m_lEnd = end;
}

void CEventSearchThread::SetDeviceToLogin(const Dizid::CHandle<Dizid::CDevice>& device)
{
    m_loginDevice = device;
}

QString CEventSearchThread::KindText(bool byChannel)
{
    return byChannel ? tr("Motion Detection") : tr("Alarm Input");
}

void CEventSearchThread::StartThread()
{
    if (isRunning())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
        m_bGoOn = false;
    }
    start(QThread::InheritPriority);
}

void CEventSearchThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    m_bGoOn = true;
    m_wake.wakeOne();
}

void CEventSearchThread::StopThread()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_wake.wakeOne();
    if (m_pEngine != nullptr)
        m_pEngine->StopFind();
}

bool CEventSearchThread::EngineSearch(bool byChannel, std::vector<Span>& found, uint64_t& error)
{
    if (m_pEngine == nullptr)
        return false;
    const bool ok = byChannel ? m_pEngine->FindEventFiles(m_channel, m_lBegin, m_lEnd)
                              : m_pEngine->FindEventFiles(m_alarmIn, m_lBegin, m_lEnd);
    if (!ok)
    {
        error = m_pEngine->GetLastErrorCode();
        return false;
    }
    for (const Dizid::CPlaybackFile* file : m_pEngine->m_vecEventFiles)
        found.emplace_back(file->GetStreamBegTime(), file->GetStreamEndTime());
    return true;
}

void CEventSearchThread::run()
{
    try
    {
        // The device's log-in may take the SDK's whole connect time: never on the UI thread.
        if (!m_loginDevice.Empty() && !m_loginDevice->IsOnline())
            m_loginDevice->Login();
    }
    catch (const Dizid::CHandleException&)
    {
        // the device went away: the search below reports it
    }
    std::vector<Span> found;
    uint64_t error = 0;
    if (!m_finder(m_bByChannel, found, error))
    {
        if (Stopped())
        {
            // A cancel stops the device's search, which then fails: the user asked for that.
            emit SendWriteOver();
            return;
        }
        emit SignalSearchFail();
        emit SendSearchError(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
            static_cast<unsigned int>(error >> 32), static_cast<unsigned int>(error & 0xFFFFFFFFu)));
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
        return;
    }
    const QString kind = KindText(m_bByChannel);
    const int total = int(found.size());
    for (int next = 0; next < total;)
    {
        const int batchEnd = std::min(total, next + kBatchSize);
        QList<CTreeViewItem*> rows;
        QList<CDateTimePair> spans;
        for (int i = next; i < batchEnd; ++i)
        {
            rows << ResultRow(found[i].first, kind);
            spans << CDateTimePair(QDateTime::fromSecsSinceEpoch(found[i].first),
                                   QDateTime::fromSecsSinceEpoch(found[i].second));
        }
        if (!HandOver(rows, spans, batchEnd, total))
            break;
        next = batchEnd;
    }
    emit SendWriteOver();
}

bool CEventSearchThread::Stopped()
{
    QMutexLocker lock(&m_mutex);
    return m_bStop;
}

bool CEventSearchThread::HandOver(QList<CTreeViewItem*> rows, QList<CDateTimePair> spans, int batchEnd,
                                  int total)
{
    QMutexLocker lock(&m_mutex);
    if (m_bStop)
    {
        qDeleteAll(rows); // never handed over
        return false;
    }
    // Both signals go out under the mutex: the page's StartNow cannot come before the wait.
    m_bGoOn = false;
    emit SetTimeToView(spans);
    emit SetInfoToView(rows, batchEnd, total);
    while (!m_bStop && !m_bGoOn)
        m_wake.wait(&m_mutex);
    return !m_bStop;
}
