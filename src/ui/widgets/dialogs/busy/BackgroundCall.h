// Device calls that must not hold up the window and need no busy dialog (a tool tip's figures, a
// window's stream start or end): the work runs on a pooled worker thread and its result comes
// back to the UI thread, to the receiver's slot-like function, while the receiver still exists.
// A receiver deleted meanwhile simply gets nothing; nothing waits for the worker.
//
// Threads: Start from the UI thread.  The work must not touch widgets nor capture the receiver;
// `done` runs on the UI thread, only while the receiver lives.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class QThreadPool;

class CBackgroundCall
{
public:
    template <typename Result>
    static void Start(QObject* receiver, std::function<Result()> work, std::function<void(Result)> done)
    {
        QPointer<QObject> guard(receiver);
        Start(
            [guard, work = std::move(work), done = std::move(done)]() mutable
            {
                Result result = work();
                Deliver(
                    [guard, result = std::move(result), done = std::move(done)]() mutable
                    {
                        if (guard)
                            done(std::move(result));
                    });
            });
    }

    // The work alone, on the same workers, with no answer (stops and clean-ups).
    static void Start(std::function<void()> work);

    // The workers: most of their time is spent waiting on devices, so many may run at once.
    static QThreadPool& Pool();

    // Debug builds: has the device SDK report each device call made on the UI thread (installed
    // when the application object is made; calling it again changes nothing).
    static void WatchUiThread();

private:
    // Runs `call` on the UI thread (queued to the application object, which outlives every page).
    static void Deliver(std::function<void()> call);
};
