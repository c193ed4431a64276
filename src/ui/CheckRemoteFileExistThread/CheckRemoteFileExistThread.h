// The record-day finder of a calendar: on which days of a span does a camera have recordings on
// its device (and on an NVR that also records it)?  The device query runs on a worker thread of
// its own; the last answer is kept, and SignalCheckFinish() says when one is ready to be read with
// GetExistFileDate().  A request inside the remembered span of the same camera answers at once,
// also while that span's search is still queued or running (its own finish signal follows).
// A query that could not be made (camera gone, device offline, a failed search) is not
// remembered, so the next request queries again.
//
// Threads: constructed and driven from the UI thread (StartCheck, GetExistFileDate, InitThread,
// UninitThread); InitInstance, Run, ExitInstance and ThreadGetFileExistDate run on the worker.
// The lock guards the task, the flags and the result.  The owner calls UninitThread() before it
// destroys the finder.
#pragma once

#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"
#include "platform/DOD/DOD.h"

#include <QDate>
#include <QObject>

#include <vector>

namespace Dizid
{
class CPlaybackRemote;
class CStream;
} // namespace Dizid

class CCheckRemoteFileExistThread : public QObject, public Dizid::CBaseThread
{
    Q_OBJECT
public:
    CCheckRemoteFileExistThread();
    ~CCheckRemoteFileExistThread() override;

    bool InitThread();
    void UninitThread();
    void StartCheck(QDate begin, QDate end, Dizid::CHandle<Dizid::CStream> stream, bool force);
    // The days of the last completed search; empty while a search is queued or running.
    void GetExistFileDate(std::vector<QDate>& dates);

    // Local midnight of a day, seconds since 1970 (64-bit).
    static qint64 DayTime(const QDate& day);

signals:
    void SignalCheckFinish();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;
    // False when the query could not be made.
    virtual bool ThreadGetFileExistDate(qint64 begin, qint64 end, Dizid::CHandle<Dizid::CStream> stream);

    std::vector<qint64> m_vecExistDates;

private:
    bool HasNewTask();

    Dizid::CPlaybackRemote* m_pPlaybackRemote = nullptr;
    Dizid::CHandle<Dizid::CStream> m_hStream;
    bool m_bHaveNewTask = false;
    bool m_bChecking = false;
    bool m_bRemembered = false; // the span is queued, being searched, or was searched successfully
    DOD_Mutex m_mutex;
    qint64 m_tBeginTime = 0;
    qint64 m_tEndTime = 0;
};
