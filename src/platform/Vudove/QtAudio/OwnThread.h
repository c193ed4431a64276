// Device work of the Qt sound devices runs on the thread that owns them.
#pragma once

#include "platform/DOD/HandOff.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <functional>
#include <utility>

namespace Vudove
{
// The receiver of work on the thread that owns it.  Work from another thread goes as a posted
// event, made whole before Qt gets it and read and freed on the owning thread alone; the
// hand-off is marked for a thread sanitizer build, to which Qt's queue is invisible.
class COwnThread : public QObject
{
public:
    // Runs work at once when called on this object's thread, else queues it there.
    void Run(std::function<void()> work)
    {
        if (QThread::currentThread() == thread())
        {
            work();
            return;
        }
        auto* event = new CWorkEvent(std::move(work));
        Dizid::HandOff::Give(event);
        QCoreApplication::postEvent(this, event);
    }

protected:
    void customEvent(QEvent* event) override
    {
        // Before anything of the event is read: it was made on the queueing thread.
        Dizid::HandOff::Take(event);
        if (event->type() == CWorkEvent::Type())
            static_cast<CWorkEvent*>(event)->work();
    }

private:
    class CWorkEvent : public QEvent
    {
    public:
        explicit CWorkEvent(std::function<void()> queued) : QEvent(Type()), work(std::move(queued)) {}
        // Also when the receiver goes before it ran.
        ~CWorkEvent() override { Dizid::HandOff::Take(this); }

        static QEvent::Type Type()
        {
            static const auto s_type = QEvent::Type(QEvent::registerEventType());
            return s_type;
        }

        std::function<void()> work;
    };
};

// Runs work at once when called on context's thread, else queues it there.
template <class Work>
void RunOnThreadOf(COwnThread& context, Work work)
{
    context.Run(std::move(work));
}
} // namespace Vudove
