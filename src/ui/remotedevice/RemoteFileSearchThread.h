// Reads one record-file search of a device on its own thread and hands the files to its owner a
// page of 50 rows at a time: after each page it waits until the owner says it took the page
// (StartNow) or asks it to stop.  Every handle it is given is closed exactly once, by the thread;
// a stop asked at any time is kept until the next start, so it is never lost.  Rows are plain
// values, so a page the owner never takes leaks nothing.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/remotedevice/PagedSearchThread.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

#include <functional>

// One file found: the texts of its columns (number, name, size, start, stop, lock state) and the
// record itself, for playing it.
struct tagRemoteFileRow
{
    QStringList texts;
    DEZ_FINDDATA_V30 record;
};
using RemoteFileRows = QVector<tagRemoteFileRow>;
Q_DECLARE_METATYPE(RemoteFileRows)

struct tagFileSearchCalls : tagSearchCalls<DEZ_FINDDATA_V30>
{
    static tagFileSearchCalls Device();
};

class RemoteFileSearchThread : public CPagedSearchThread
{
    Q_OBJECT
public:
    explicit RemoteFileSearchThread(QObject* parent = nullptr,
                                    tagFileSearchCalls calls = tagFileSearchCalls::Device());
    ~RemoteFileSearchThread() override;

    // The handle of the next run; the thread closes it.
    void SetFileInfo(int handle);
    // Rows carry an unchecked check box for backing the file up (on by default).
    void SetSupportRemoteBackup(bool on) { m_bRemoteBackup = on; }
    bool IsRemoteBackup() const { return m_bRemoteBackup; }
    // Starts a run unless one is running (false then, and the handle given is closed at once).
    bool StartThread();

    // The rows of records, numbered from first.
    static RemoteFileRows MakeRows(const QVector<DEZ_FINDDATA_V30>& records, int first);

signals:
    void SetFileInfoToView(RemoteFileRows rows, int delivered, int total);
    void SetFileInfoNullToView();

protected:
    void run() override;
    void Search();

private:
    QVector<DEZ_FINDDATA_V30> ReadAll(int handle);

    tagFileSearchCalls m_calls;
    int m_nHandle = -1;    // set for the next run
    int m_nRunHandle = -1; // the running one's, taken at its start
    bool m_bRemoteBackup = true;
};
