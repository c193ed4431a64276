// The background loader of channel thumbnails for the device picture tree: a queue of channels,
// each logged in when needed and captured into its thumbnail file, one at a time, on a thread
// that runs only while there is work (it ends about a second after the queue ran dry and the
// next ApplyPicture starts it again).  Nothing is signalled: the tree watches the files.
//
// Threads: ApplyPicture, stop, IsRunning and the destructor on the UI thread; run on the
// loader's thread.  A device or channel deleted meanwhile is skipped; the loader always
// clears its running flag when it ends, so a later ApplyPicture starts it again.
#pragma once

#include "module/Public/Handle.h"

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace Dizid
{
class CChannel;
class CDevice;
} // namespace Dizid

// One thumbnail to fetch.
struct tagChannelSnapshot
{
    Dizid::CHandle<Dizid::CDevice> device;
    Dizid::CHandle<Dizid::CChannel> channel;
};

class CLoadPicThread : public QThread
{
    Q_OBJECT
public:
    explicit CLoadPicThread(QObject* parent = nullptr);
    // Stops and waits for the thread.
    ~CLoadPicThread() override;

    // Queues the thumbnail and starts the thread when it is not running; always true.
    bool ApplyPicture(const Dizid::CHandle<Dizid::CDevice>& device,
                      const Dizid::CHandle<Dizid::CChannel>& channel);
    // The thread ends after the thumbnail in hand; the queue is dropped.
    CLoadPicThread* stop();
    // Whether thumbnails are still being fetched.
    bool IsLoading() const { return m_bRunning.load(); }
    // Captures asked of devices since construction, failed ones included (tests, statistics).
    int CapturedCount() const { return m_nCaptured.load(); }

protected:
    void run() override;

private:
    bool TakeNext(tagChannelSnapshot& snapshot);
    void Capture(const tagChannelSnapshot& snapshot);

    QMutex m_queueLock;
    QMutex m_runLock;
    QList<tagChannelSnapshot> m_queue;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStopping{false};
    std::atomic<int> m_nCaptured{0};
};
