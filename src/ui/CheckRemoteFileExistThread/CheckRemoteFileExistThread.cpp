#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/HandleException.h"

#include <QDateTime>
#include <QDebug>

using Dizid::CHandle;
using Dizid::CStream;

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread() : m_pPlaybackRemote(new Dizid::CPlaybackRemote) {}

CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread()
{
    // The owner ended the worker with UninitThread(); a controller still held goes here.
    EndThread();
    delete m_pPlaybackRemote;
}

qint64 CCheckRemoteFileExistThread::DayTime(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch();
}

bool CCheckRemoteFileExistThread::InitThread()
{
    return BeginThread();
}

void CCheckRemoteFileExistThread::UninitThread()
{
    EndThread();
    delete m_pPlaybackRemote;
    m_pPlaybackRemote = nullptr;
}

bool CCheckRemoteFileExistThread::InitInstance()
{
    // "start thread"
    DIZID_LOG_INF("[qb][CheckRemoteFileExistThread]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CCheckRemoteFileExistThread::ExitInstance()
{
    // "end thread"
    DIZID_LOG_INF("[qb][CheckRemoteFileExistThread]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

void CCheckRemoteFileExistThread::StartCheck(QDate begin, QDate end, CHandle<CStream> stream, bool force)
{
    if (m_pPlaybackRemote == nullptr)
        return;
    qDebug() << "==qb== CheckRemoteFileExistThread::StartCheck start";
    const qint64 first = DayTime(begin);
    const qint64 last = DayTime(end);
    bool search = false;
    {
        DOD_MutexGuard guard(m_mutex);
        search =
            !m_bRemembered || first < m_tBeginTime || last > m_tEndTime || !(stream == m_hStream) || force;
        if (search)
        {
            qDebug() << "==qb== CheckRemoteFileExistThread::StartCheck Set Check Param : " << begin << " --- "
                     << end;
            m_tBeginTime = first;
            m_tEndTime = last;
            m_hStream = stream;
            m_bRemembered = true;
            m_bHaveNewTask = true;
        }
    }
    if (!search)
        emit SignalCheckFinish();
}

bool CCheckRemoteFileExistThread::HasNewTask()
{
    DOD_MutexGuard guard(m_mutex);
    return m_bHaveNewTask;
}

bool CCheckRemoteFileExistThread::Run()
{
    if (!HasNewTask())
    {
        DOD_Sleep(100);
        return true;
    }
    qint64 begin = 0;
    qint64 end = 0;
    CHandle<CStream> stream;
    {
        DOD_MutexGuard guard(m_mutex);
        begin = m_tBeginTime;
        end = m_tEndTime;
        stream = m_hStream;
        m_bHaveNewTask = false;
        m_bChecking = true;
        qDebug() << "==qb== CheckRemoteFileExistThread::Run Get Task Param : " << begin << " --- " << end;
    }
    const bool searched = ThreadGetFileExistDate(begin, end, stream);
    bool superseded = false;
    {
        DOD_MutexGuard guard(m_mutex);
        m_bChecking = false;
        superseded = m_bHaveNewTask;
        // Only an answer from the device is kept; a failed query is asked again next time.
        if (!searched && !superseded)
            m_bRemembered = false;
        if (!searched)
            m_vecExistDates.clear();
    }
    if (!superseded)
        emit SignalCheckFinish();
    return true;
}

bool CCheckRemoteFileExistThread::ThreadGetFileExistDate(qint64 begin, qint64 end, CHandle<CStream> stream)
{
    if (m_pPlaybackRemote == nullptr)
        return false;
    qDebug() << "==qb== CheckRemoteFileExistThread::ThreadGetFileExistDate start" << begin << " --- " << end;
    std::vector<long> days;
    try
    {
        m_pPlaybackRemote->SetStream(stream);
        if (!m_pPlaybackRemote->FindFileExistedDates(days, static_cast<long>(begin), static_cast<long>(end),
                                                     255, Dizid::LockedType::Type(255), ""))
            return false;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    m_vecExistDates.assign(days.begin(), days.end());
    qDebug() << "==qb== CheckRemoteFileExistThread::ThreadGetFileExistDate end";
    return true;
}

void CCheckRemoteFileExistThread::GetExistFileDate(std::vector<QDate>& dates)
{
    qDebug() << "==qb== CheckRemoteFileExistThread::GetExistFileDate start";
    dates.clear();
    {
        DOD_MutexGuard guard(m_mutex);
        if (!m_bHaveNewTask && !m_bChecking)
        {
            for (qint64 day : m_vecExistDates)
            {
                dates.push_back(QDateTime::fromSecsSinceEpoch(day).date());
                qDebug() << "==qb== CheckRemoteFileExistThread::GetExistFileDate ----------------   "
                         << dates.back().toString(QStringLiteral("yyyy-MM-dd"));
            }
        }
    }
    qDebug() << "==qb== CheckRemoteFileExistThread::GetExistFileDate end";
}
