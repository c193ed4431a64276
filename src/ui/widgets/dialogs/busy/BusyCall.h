// The one way pages make device calls and other long jobs without freezing the window: the
// work runs on a worker thread while the busy dialog shows over the page, which is disabled
// meanwhile; the window keeps painting.  The dialog comes only once the work has run for a
// moment (ShowDelayMilliseconds); until then user input waits, as it does while the dialog shows.  The call
// returns on the UI thread once the worker has ended, also when the user cancelled (the work sees the
// cancellation through its token and should end early; its result is then dropped), so results are read only
// after the worker ended.
//
// Threads: Run/Call from the UI thread only.  The work must not touch widgets; it may capture
// what the caller owns by reference, since the caller's frame outlives the worker.
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QThread;
class QWidget;

class CBusyToken
{
public:
    bool IsCancelled() const { return m_cancelled.load(); }
    void Cancel() { m_cancelled.store(true); }

private:
    std::atomic<bool> m_cancelled{false};
};

class CBusyCall
{
public:
    // How the page is kept from input meanwhile.  Disable greys it (every widget of the page is
    // repainted on the way in and out); ModalOnly leaves that to the modal busy dialog, for pages
    // that make many short calls in a row and must not repaint around each.
    enum class PageLock
    {
        Disable,
        ModalOnly,
    };

    // True when the work finished, false when the user cancelled (only with `cancelable`).
    static bool Run(QWidget* page, const QString& title, const std::function<void(const CBusyToken&)>& work,
                    bool cancelable = false, PageLock lock = PageLock::Disable);

    // The work's result, or nothing when the user cancelled.
    template <typename Result>
    static std::optional<Result> Call(QWidget* page, const QString& title,
                                      const std::function<Result()>& work, bool cancelable = false)
    {
        std::optional<Result> result;
        const bool finished = Run(
            page, title, [&](const CBusyToken&) { result = work(); }, cancelable);
        if (!finished)
            result.reset();
        return result;
    }

    // Runs the event loop (the window keeps painting, input waits) until the thread has ended: for
    // a worker of the caller's own that may still wait on a device, as after its busy box was cancelled.
    static void WaitForThread(QThread& thread);

    // How long a call runs before the busy dialog shows; the page is locked from the start.
    static int ShowDelayMilliseconds() { return 300; }

    // The moving picture of the busy dialog.
    static QString MoviePath() { return QStringLiteral(":/images/Loading.gif"); }
};
