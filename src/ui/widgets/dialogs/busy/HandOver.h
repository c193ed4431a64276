// Work handed from one thread to another through Qt: a call queued to the UI thread, a job on a
// pool, the wait for a pool's jobs.  Qt orders these with locks inside its own libraries, which a
// thread sanitizer build cannot see; going through here marks each hand-off for it
// (Dizid::HandOff), so its reports stay about our own code.  Elsewhere these are plain Qt calls.
#pragma once

#include <QObject>

#include <functional>

class QThreadPool;

class CHandOver
{
public:
    // Runs call on the UI thread later, unless context has been deleted by then.  Any thread;
    // context lives on the UI thread.
    static void Post(QObject* context, std::function<void()> call);

    // Runs work on one of the pool's threads.  Any thread.
    static void Start(QThreadPool& pool, std::function<void()> work);

    // Waits until the pool's jobs have ended; what they did is seen afterwards.
    static void WaitForDone(QThreadPool& pool);
};
