// The event search page's worker: runs one search of the page's event playback engine (motion
// events of a camera channel, or events of an alarm input) on its own thread, then hands the found
// events to the page in batches of at most 500: the batch's time spans, then its result rows, and
// waits after each batch until the page has shown it (StartNow) or the search is stopped.
//
// Threads: SetEventInfo, StartThread, StartNow, StopThread and the destructor on the UI thread;
// the search and the batches on the worker's thread.  The signals reach the page queued.  The
// engine must outlive a running search.  Each batch carries only its own spans, so the page's time
// bar adds every span once.
#pragma once

#include "module/Public/Handle.h"
#include "ui/widgets/controls/DateTimePair.h"
#include "ui/widgets/views/model/TreeViewItem.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <utility>
#include <vector>

namespace Dizid
{
class CAlarmIn;
class CChannel;
class CDevice;
class CPlaybackEvent;
} // namespace Dizid

class CEventSearchThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kBatchSize = 500;
    // One found event: begin and end, seconds since 1970.
    using Span = std::pair<long, long>;
    // The search as the worker runs it (tests give their own): fills the found events, or
    // returns false with the engine's 64-bit error code.
    using Finder = std::function<bool(bool byChannel, std::vector<Span>& found, uint64_t& error)>;

    CEventSearchThread();
    ~CEventSearchThread() override;

    void SetEngine(Dizid::CPlaybackEvent* engine) { m_pEngine = engine; }
    void SetFinder(Finder finder) { m_finder = std::move(finder); }
    void SetEventInfo(const Dizid::CHandle<Dizid::CChannel>& channel, long begin, long end);
    void SetEventInfo(const Dizid::CHandle<Dizid::CAlarmIn>& alarmIn, long begin, long end);
    bool IsByChannel() const { return m_bByChannel; }
    // A device to log in first (on the worker's thread) when it is not logged in; empty for none.
    void SetDeviceToLogin(const Dizid::CHandle<Dizid::CDevice>& device);

    void StartThread();
    // The page has shown a batch: the next one may come.
    void StartNow();
    // Ends the search at its next step (and the engine's device search at the device's next answer).
    void StopThread();

    static QString KindText(bool byChannel);

signals:
    void SetTimeToView(QList<CDateTimePair> spans);
    void SetInfoToView(QList<CTreeViewItem*> rows, int batchEnd, int total);
    void SignalSearchFail();
    void SendSearchError(const QString& text);
    void SendWriteOver();

protected:
    void run() override;

private:
    bool EngineSearch(bool byChannel, std::vector<Span>& found, uint64_t& error);
    bool Stopped();
    // Hands one batch over and waits for the page; false when stopped.
    bool HandOver(QList<CTreeViewItem*> rows, QList<CDateTimePair> spans, int batchEnd, int total);

    Dizid::CHandle<Dizid::CChannel> m_channel;
    Dizid::CHandle<Dizid::CAlarmIn> m_alarmIn;
    Dizid::CHandle<Dizid::CDevice> m_loginDevice;
    long m_lBegin = 0;
    long m_lEnd = 0;
    QWaitCondition m_wake;
    bool m_bStop = false;
    bool m_bGoOn = false;
    QMutex m_mutex;
    Dizid::CPlaybackEvent* m_pEngine = nullptr;
    bool m_bByChannel = true;
    Finder m_finder;
};
