#include "ui/widgets/dialogs/busy/BusyCall.h"

#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/InlineBusyCalls.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include "platform/DOD/HandOff.h"

#include <QCoreApplication>

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>

namespace
{
#ifdef DIZID_INLINE_BUSY_CALLS
bool s_bInline = false; // UI thread only, as every busy call
#else
constexpr bool s_bInline = false;
#endif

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

// Runs the event loop (the window keeps painting) until the worker has ended, or, with a
// limit, until that much time has passed; true when the worker has ended.  Input waits meanwhile.
bool WaitForWorker(QThread& worker, int limitMs = -1)
{
    if (!worker.isFinished())
    {
        QEventLoop loop;
        QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
        if (limitMs >= 0)
            QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        if (!worker.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!worker.isFinished())
        return false;
    WaitThread(worker);
    return true;
}

// The busy dialog over the page until the worker has ended or the user cancelled; true when the
// work was not cancelled.
bool ShowUntilFinished(QWidget* page, const QString& title, bool cancelable, QThread& worker,
                       CBusyToken& token)
{
    ChaseDialog dialog(page, CBusyCall::MoviePath(), title, cancelable);
    // A window child of a disabled page would be disabled too; the busy dialog must answer Cancel.
    dialog.setEnabled(true);
    QObject::connect(&worker, &QThread::finished, &dialog, &ChaseDialog::OnImmediatelyStopChase);
    QObject::connect(&dialog, &ChaseDialog::SignalCancel, &dialog, [&token] { token.Cancel(); });
    // The worker may have ended between the wait and the connection: then there is nothing to show.
    if (worker.isFinished())
        return WaitThread(worker);
    const bool finished = dialog.exec() == QDialog::Accepted && !token.IsCancelled();
    WaitForWorker(worker);
    return finished;
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchUiThreadAtStart)

#ifdef DIZID_INLINE_BUSY_CALLS
void Dizid::InlineBusyCalls::Enable()
{
    s_bInline = true;
}
#endif

void CBusyCall::WaitForThread(QThread& thread)
{
    WaitForWorker(thread);
}

bool CBusyCall::Run(QWidget* page, const QString& title, const std::function<void(const CBusyToken&)>& work,
                    bool cancelable, PageLock lock)
{
    CBusyToken token;
    if (s_bInline)
    {
        const CPageLock pageLock(lock == PageLock::Disable ? page : nullptr);
        work(token);
        return true;
    }
    // The worker's end is marked on the token: Qt's wait for a thread is unseen by the sanitizer.
    std::unique_ptr<QThread> worker(QThread::create(
        [&work, &token]
        {
            work(token);
            Dizid::HandOff::Give(&token);
        }));
    CPageLock pageLock(lock == PageLock::Disable ? page : nullptr);
    worker->start();
    // Most calls answer within a moment: the dialog, whose making and showing cost more than the
    // call itself, comes only for one that keeps the user waiting.
    const bool finished = WaitForWorker(*worker, ShowDelayMilliseconds()) ||
                          ShowUntilFinished(page, title, cancelable, *worker, token);
    Dizid::HandOff::Take(&token);
    return finished;
}
