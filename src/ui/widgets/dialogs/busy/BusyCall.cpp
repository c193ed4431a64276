#include "ui/widgets/dialogs/busy/BusyCall.h"

#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"

#include <QCoreApplication>

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <memory>

namespace
{
// Pages that make device calls link this file: the check is on wherever they run.
void WatchUiThreadAtStart()
{
    CBackgroundCall::WatchUiThread();
}

// Keeps the page disabled for the call and restores what it was, if it still exists.
class CPageLock
{
public:
    explicit CPageLock(QWidget* page) : m_page(page), m_bWasEnabled(page != nullptr && page->isEnabled())
    {
        if (m_page)
            m_page->setEnabled(false);
    }
    ~CPageLock()
    {
        if (m_page)
            m_page->setEnabled(m_bWasEnabled);
    }

private:
    QPointer<QWidget> m_page;
    bool m_bWasEnabled;
};

// Runs the event loop (the window keeps painting) until the worker has ended.
void WaitForWorker(QThread& worker)
{
    if (worker.isFinished())
        return;
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    if (!worker.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.wait();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchUiThreadAtStart)

bool CBusyCall::Run(QWidget* page, const QString& title, const std::function<void(const CBusyToken&)>& work,
                    bool cancelable, PageLock lock)
{
    CBusyToken token;
    std::unique_ptr<QThread> worker(QThread::create([&work, &token] { work(token); }));
    CPageLock pageLock(lock == PageLock::Disable ? page : nullptr);

    ChaseDialog dialog(page, MoviePath(), title, cancelable);
    // A window child of a disabled page would be disabled too; the busy dialog must answer Cancel.
    dialog.setEnabled(true);
    QObject::connect(worker.get(), &QThread::finished, &dialog, &ChaseDialog::OnImmediatelyStopChase);
    QObject::connect(&dialog, &ChaseDialog::SignalCancel, &dialog, [&token] { token.Cancel(); });

    worker->start();
    const bool finished = dialog.exec() == QDialog::Accepted && !token.IsCancelled();
    WaitForWorker(*worker);
    return finished;
}
