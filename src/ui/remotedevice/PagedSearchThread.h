// The hand-over of a device search's results to the owner, shared by the record-file and the
// device-log search threads: pages of at most s_nPageRows (or a size of the subclass's), the next one only
// after the owner took the last (StartNow) or asked the run to stop.  A stop asked at any time holds until
// the next run is prepared (ClearStop), so it is never lost.  Subclasses do the reading in run().
#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// The device's own pause between two asks of a search that answered "busy".
void DeviceSearchSleep(unsigned int milliseconds);

// The calls a search thread makes on its search handle (the file and the log search each name
// theirs, with the SDK's in Device()); tests give their own.
template <class Record>
struct tagSearchCalls
{
    std::function<int(int handle, Record* record)> next;
    std::function<void(int handle)> close;
    // Between two asks while the device answers "busy"; the device's own pause by default.
    std::function<void(unsigned int milliseconds)> sleep = DeviceSearchSleep;
};

class CPagedSearchThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int s_nPageRows = 50;

    explicit CPagedSearchThread(QObject* parent) : QThread(parent) {}

    // The owner took the last page: the next one follows.
    void StartNow();
    // Ends the run at its next step; returns at once.
    void stop();
    // The run handed over a page and waits for the owner to take it.
    bool IsWaitingForOwner() const { return m_bWaiting.load(); }

protected:
    bool Stopped() const { return m_bStop.load(); }
    // Before a run starts.
    void ClearStop();
    // Pages of another size (from construction on).
    void SetPageRows(int rows) { m_nPageRows = rows; }
    // Hands over total results: page(first, count) emits one page; it runs under the mutex, so a
    // StartNow for it cannot come before the wait.
    void DeliverPages(int total, const std::function<void(int first, int count)>& page);

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bWaiting{false};
    // The standard library's lock and condition: the thread sanitizer build follows their waits.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bTaken = false;
    int m_nPageRows = s_nPageRows;
};
