#include "ui/widgets/dialogs/busy/HandOver.h"

#include "platform/DOD/HandOff.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

#include <utility>

namespace
{
// A queued call as an event made whole before it is posted: Qt passes on only its address.
class CCallEvent : public QEvent
{
public:
    CCallEvent(QObject* context, std::function<void()> call)
        : QEvent(Type()), m_context(context), m_call(std::move(call))
    {
    }
    // Also when Qt drops the event undelivered at the program's end.
    ~CCallEvent() override { Dizid::HandOff::Take(this); }

    static QEvent::Type Type()
    {
        static const auto s_type = QEvent::Type(QEvent::registerEventType());
        return s_type;
    }

    void Run()
    {
        Dizid::HandOff::Take(this);
        if (m_context)
            m_call();
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_call;
};

// Receives the calls on the UI thread; a child of the application object.
class CCallRelay : public QObject
{
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent* event) override
    {
        // Before anything of the event is read: it was made on the sending thread.
        Dizid::HandOff::Take(event);
        if (event->type() == CCallEvent::Type())
            static_cast<CCallEvent*>(event)->Run();
    }
};

QPointer<CCallRelay>& Relay()
{
    static QPointer<CCallRelay> s_relay;
    return s_relay;
}

void MakeRelayAtStart()
{
    Relay() = new CCallRelay(QCoreApplication::instance());
}

// A pool's job made whole before the pool gets it; it marks its end on the pool.
class CPoolJob : public QRunnable
{
public:
    CPoolJob(QThreadPool& pool, std::function<void()> work) : m_pool(pool), m_work(std::move(work)) {}

    void run() override
    {
        Dizid::HandOff::Take(this);
        m_work();
        m_work = nullptr;
        Dizid::HandOff::Give(&m_pool);
    }

private:
    QThreadPool& m_pool;
    std::function<void()> m_work;
};
} // namespace

Q_COREAPP_STARTUP_FUNCTION(MakeRelayAtStart)

void CHandOver::Post(QObject* context, std::function<void()> call)
{
    CCallRelay* relay = Relay();
    if (relay == nullptr)
        return;
    auto* event = new CCallEvent(context, std::move(call));
    Dizid::HandOff::Give(event);
    QCoreApplication::postEvent(relay, event);
}

void CHandOver::Start(QThreadPool& pool, std::function<void()> work)
{
    auto* job = new CPoolJob(pool, std::move(work));
    Dizid::HandOff::Give(job);
    pool.start(job);
}

void CHandOver::WaitForDone(QThreadPool& pool)
{
    pool.waitForDone();
    Dizid::HandOff::Take(&pool);
}
