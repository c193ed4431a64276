// Runs one local log search of the search page away from the UI thread: asks the local-log
// manager for the rows of one kind, sorts them oldest first, keeps at most 10000, resolves
// names, builds the finished table rows and hands them over 500 at a time, waiting after each
// hand-over until the page asks for the next (StartNow) or stops it.  A search without rows
// hands over one empty chunk (current 1, total 1).  One object serves search after search.
//
// Threads: SetLogInfo, StartThread, StartNow, stop and the destructor on the UI thread (SetLogInfo
// only while no search runs); run() and the signal on the worker.  The rows of a chunk pass to
// the receiver and the worker never touches them again.  The destructor stops and waits.
#pragma once

#include <QImage>
#include <QList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "ui/widgets/views/model/TreeViewItem.h"

class CLogSearchData;

class CLogSearchThread : public QThread
{
    Q_OBJECT
public:
    static constexpr unsigned s_nMaxRows = 10000;
    static constexpr int s_nChunkRows = 500;
    // Column 6: the action cell and the data roles it carries.
    static constexpr int s_nActionColumn = 6;
    enum ActionRole
    {
        RoleIconPath = 136,
        RoleDeviceLSH = 139,
        RoleGroupLSH = 141,
        RoleCameraLSH = 142,
        RoleClipLSH = 146,
        RoleSnapshotLSH = 147,
    };

    explicit CLogSearchThread(QObject* parent = nullptr);
    ~CLogSearchThread() override;

    void SetLogInfo(unsigned kind, unsigned subType, std::vector<unsigned> users, unsigned groupLSH,
                    unsigned streamLSH, long begin, long end);
    // False while a search runs.
    bool StartThread();
    void StartNow();
    // Does not wait: call wait() to know the worker has ended.
    void stop();
    // Whether the last search met the 10000-row limit (further rows may exist that are not
    // shown); valid once its first chunk has arrived.
    bool IsCapped() const { return m_bCapped.load(); }

    // The picture of the action column for the icon path a log row stores; images, unlike
    // pixmaps, may be made on the worker.
    static QImage ActionImage(const QString& iconPath);
    // One table row of the result; number counts from 1, alarmKind picks column 5's text.
    static CTreeViewItem* BuildRow(const CLogSearchData& data, int number, bool alarmKind);

signals:
    void SetInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);

protected:
    void run() override;

private:
    // The adapters of the search, sorted and cut to the limit; empty for an unknown kind.
    bool Query(std::vector<CLogSearchData*>& adapters);
    void HandOver(const std::vector<CLogSearchData*>& adapters);
    bool IsStopped();

    std::mutex m_mutex;
    std::condition_variable m_handOver;
    bool m_bStop = false;
    bool m_bWoken = false;
    std::atomic<bool> m_bCapped{false};
    unsigned m_nKind = 0xFFFFFFFFu;
    unsigned m_nSubType = 0xFFFFFFFFu;
    std::vector<unsigned> m_users;
    unsigned m_nGroupLSH = Dizid::INVALID_LSH;
    unsigned m_nStreamLSH = Dizid::INVALID_LSH;
    long m_nBegin = 0;
    long m_nEnd = 0;
};
