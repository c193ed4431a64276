// Reads a device's log searches on its own thread, the ordinary entries and the SMART entries as
// the query needs them, merges them oldest first and hands them to its owner a page of 50 rows at
// a time, waiting after each page until the owner took it (StartNow) or asks it to stop.  Every
// handle it is given is closed exactly once, by the thread; a stop asked at any time is kept until
// the next start.  Entries are kept as their texts only, so a long log holds no raw records.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuLog.h"

#include "ui/remotedevice/PagedSearchThread.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

// One row per entry: number, time, major type, minor type, remote operator, local operator,
// remote host, channel, description (also the description's tool tip).
using RemoteLogRows = QVector<QStringList>;
Q_DECLARE_METATYPE(RemoteLogRows)

struct tagLogSearchCalls : tagSearchCalls<DEZ_LOG_V30>
{
    // Opens a further search (DEZ_FindDVRLog_V30's arguments): a handle or -1.  Unset, a search
    // of the whole log lists what the device's one answer holds.
    std::function<int(int user, int mode, int major, int minor, const DEZ_TIME* start, const DEZ_TIME* stop,
                      int smartOnly)>
        open;
    static tagLogSearchCalls Device();
};

class RemoteLogSearchThread : public CPagedSearchThread
{
    Q_OBJECT
public:
    explicit RemoteLogSearchThread(QObject* parent = nullptr,
                                   tagLogSearchCalls calls = tagLogSearchCalls::Device());
    ~RemoteLogSearchThread() override;

    // The searches and the query of the next run; the thread closes both handles (-1: none).
    void SetQueryInfo(int loginId, int normalHandle, int smartHandle, int mode, int major, int minor,
                      const DEZ_TIME* start, const DEZ_TIME* stop);
    // Starts a run unless one is running (false then, and the handles given are closed at once).
    bool StartThread();

    // The query set asks for the SMART information alone.
    bool IsOnlySmartInfo() const { return OnlySmart(m_query); }
    // The query set wants the SMART entries.
    bool IsNeedSmartInfo() const { return NeedSmart(m_query); }

    // The texts of one entry, numbered number.
    static QStringList MakeRow(const DEZ_LOG_V30& entry, int number);

signals:
    void SetLogInfoToView(RemoteLogRows rows, int delivered, int total);
    void SetLogInfoNullToView();
    // After the last page (or in place of "nothing found"): a search ended by a failure, not by
    // its end, so the listed entries are not all there are.
    void SearchCut(int listed);

protected:
    void run() override;

private:
    struct tagQuery
    {
        int loginId = -1;
        int normalHandle = -1;
        int smartHandle = -1;
        int mode = -1;
        int major = 0;
        int minor = 0;
        DEZ_TIME start{};
        DEZ_TIME stop{};
    };
    static bool OnlySmart(const tagQuery& query);
    static bool NeedSmart(const tagQuery& query);
    struct tagEntry
    {
        DEZ_TIME time;
        QStringList texts; // the row's texts without its number
    };
    // Drains one search into entries; false when it ended by a failure rather than its end.
    bool GetLogInfo(std::vector<tagEntry>& entries, int handle);
    // The whole log past the device's one answer: searches by time from the last entry read on,
    // until an answer is not full, keeping the newest entries.  True when it searched further.
    bool ReadOnToTheNewest(std::vector<tagEntry>& entries);
    void CloseUnread(int handle);

    tagLogSearchCalls m_calls;
    tagQuery m_query; // set for the next run
    tagQuery m_run;   // the running one's, taken at its start
};
