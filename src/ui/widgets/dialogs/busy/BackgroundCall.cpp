#include "ui/widgets/dialogs/busy/BackgroundCall.h"

#include "platform/Dudizavu/DudizavuThreadCheck.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace
{
constexpr int s_nMaxWorkers = 64;

DEZ_BOOL IsUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread() ? DEZ_TRUE : DEZ_FALSE;
}

void WatchUiThreadAtStart()
{
    CBackgroundCall::WatchUiThread();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchUiThreadAtStart)

void CBackgroundCall::Start(std::function<void()> work)
{
    CHandOver::Start(Pool(), std::move(work));
}

QThreadPool& CBackgroundCall::Pool()
{
    // Owned by the application object: it waits for running work when the program ends.
    static QPointer<QThreadPool> s_pool;
    if (!s_pool)
    {
        s_pool = new QThreadPool(QCoreApplication::instance());
        s_pool->setMaxThreadCount(s_nMaxWorkers);
    }
    return *s_pool;
}

void CBackgroundCall::Deliver(std::function<void()> call)
{
    CHandOver::Post(QCoreApplication::instance(), std::move(call));
}

void CBackgroundCall::WatchUiThread()
{
    DEZ_SetUiThreadCheck(&IsUiThread);
}
