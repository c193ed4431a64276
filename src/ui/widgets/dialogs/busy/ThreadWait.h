// The user interface's joins of its worker threads go through WaitThread, so that the lock record
// of debug builds (platform/DOD/LockRecord.h) sees the UI thread wait on a worker that waits on a
// device.  Behaves as QThread::wait.
#pragma once

#include "platform/DOD/DOD.h"

#include <QDeadlineTimer>
#include <QThread>

inline bool WaitThread(QThread& thread, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
{
    // Asked only on a thread that enters or ends a device exchange while the join lasts.
    const DodLockRecord::CJoin join(0, &thread,
                                    [](const void* joined) { return QThread::currentThread() == joined; });
    return thread.wait(deadline);
}
