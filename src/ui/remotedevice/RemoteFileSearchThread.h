// Reads one record-file search of a device on its own thread and hands the files to its owner a
// page of 50 rows at a time: after each page it waits until the owner says it took the page
// (StartNow) or asks it to stop.  While the device answers it says how many files it found; a
// file the device gives again (same name and times) is listed once.  The run ends by saying
// how many were listed and whether the device gave them all, or only repeated them up to its limit.  Every
// handle it is given is closed exactly once, by the thread; a stop asked at any time is kept until the next
// start, so it is never lost.  Rows are plain values, so a page the owner never takes leaks nothing.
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

    static constexpr int s_nFoundStep = 50;

    // The rows of records, numbered from first.
    static RemoteFileRows MakeRows(const QVector<DEZ_FINDDATA_V30>& records, int first);

signals:
    void SetFileInfoToView(RemoteFileRows rows, int delivered, int total);
    void SetFileInfoNullToView();
    // While the device answers: the distinct files so far, every s_nFoundStep of them.
    void SignalFound(int found);
    // After the last page: the device ended its list.
    void SearchComplete(int listed);
    // After the last page: the device gave its files again and again, nothing new once it began
    // to repeat, until its most answers; the list holds every file it gave.
    void SearchRepeated(int listed);
    // After the last page (or none): the list is not whole, because the device gives at most
    // DEZ_MAX_RESULTS_PER_SEARCH answers a search (atLimit), or because its search failed.
    void SearchCut(int listed, bool atLimit);

protected:
    void run() override;
    void Search();

private:
    struct tagRead
    {
        QVector<DEZ_FINDDATA_V30> records; // each file once, in the device's order
        int answers = 0;                   // files the device gave, repeats included
        bool ended = false;                // the device said its list ended
        bool repeating = false;            // it gave a file again
        bool newAfterRepeat = false;       // and a new one after that
    };
    tagRead ReadAll(int handle);

    tagFileSearchCalls m_calls;
    int m_nHandle = -1;    // set for the next run
    int m_nRunHandle = -1; // the running one's, taken at its start
    bool m_bRemoteBackup = true;
};
