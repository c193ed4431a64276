// Builds the rows of the download dialog's file list off the UI thread and hands them over one
// at a time: a row is emitted, then the worker waits until the dialog has appended it (OnStartNow)
// unless StopThread asked it to hand over the rest at once.
//
// Threads: run() on its own thread; everything else on the UI thread.  The wait and the wake-up
// both hold m_mutex, so a wake-up never comes before the wait it is meant for.  (The standard
// library's lock and condition, whose waits the thread sanitizer build can follow.)
#pragma once

#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <vector>

class QStandardItem;

namespace Dizid
{
class CPlaybackFile;
} // namespace Dizid

class CDataDistributionThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kSizeRole = 144;
    static constexpr int kResumeRole = 143;

    CDataDistributionThread(const std::vector<Dizid::CPlaybackFile*>& files, QObject* parent = nullptr);
    // Stops and waits.
    ~CDataDistributionThread() override;

    void StartThread();
    void StopThread();
    // The five cells of a file row (number, begin, end, size, status "Wait").
    static QList<QStandardItem*> FileRow(int index, const Dizid::CPlaybackFile& file);

public slots:
    void OnStartNow();

signals:
    void SignalSendItems(QList<QStandardItem*> cells);
    void SignalProgressChanged(int current, int total);
    void SendFinished();

protected:
    void run() override;

private:
    std::condition_variable m_waitCondition;
    bool m_bStop = false;
    std::mutex m_mutex;
    std::vector<Dizid::CPlaybackFile*> m_vecFiles;
};
