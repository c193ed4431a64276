#include "ui/remotedevice/RemoteLogSearchThread.h"

#include "platform/Dudizavu/DudizavuSearch.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/remotedevice/RemoteLogTrans.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <tuple>

namespace
{
const unsigned int s_nLogBusyMilliseconds = 5;

bool EarlierLogTime(const DEZ_TIME& a, const DEZ_TIME& b)
{
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}
} // namespace

tagLogSearchCalls tagLogSearchCalls::Device()
{
    tagLogSearchCalls calls;
    calls.next = [](int handle, DEZ_LOG_V30* entry) { return DEZ_FindNextLog_V30(handle, entry); };
    calls.close = [](int handle) { DEZ_FindLogClose_V30(handle); };
    calls.open = [](int user, int mode, int major, int minor, const DEZ_TIME* start, const DEZ_TIME* stop,
                    int smartOnly)
    { return DEZ_FindDVRLog_V30(user, mode, major, minor, start, stop, smartOnly); };
    return calls;
}

RemoteLogSearchThread::RemoteLogSearchThread(QObject* parent, tagLogSearchCalls calls)
    : CPagedSearchThread(parent), m_calls(std::move(calls))
{
    qRegisterMetaType<RemoteLogRows>("RemoteLogRows");
}

RemoteLogSearchThread::~RemoteLogSearchThread()
{
    stop();
    WaitThread(*this);
}

void RemoteLogSearchThread::SetQueryInfo(int loginId, int normalHandle, int smartHandle, int mode, int major,
                                         int minor, const DEZ_TIME* start, const DEZ_TIME* stop)
{
    m_query.loginId = loginId;
    m_query.normalHandle = normalHandle;
    m_query.smartHandle = smartHandle;
    m_query.mode = mode;
    m_query.major = major;
    m_query.minor = minor;
    // Copies: the caller's times need not outlive the run.
    m_query.start = start != nullptr ? *start : DEZ_TIME{};
    m_query.stop = stop != nullptr ? *stop : DEZ_TIME{};
}

bool RemoteLogSearchThread::StartThread()
{
    if (isRunning())
    {
        // The handles given for this run would otherwise never be closed.
        CloseUnread(m_query.normalHandle);
        CloseUnread(m_query.smartHandle);
        m_query.normalHandle = m_query.smartHandle = -1;
        return false;
    }
    ClearStop();
    m_run = m_query;
    m_query.normalHandle = m_query.smartHandle = -1;
    start();
    return true;
}

bool RemoteLogSearchThread::OnlySmart(const tagQuery& query)
{
    return query.mode != DEZ_LOG_QUERY_ALL && query.mode != DEZ_LOG_QUERY_BY_TIME &&
           query.major == DEZ_LOG_MAJOR_INFORMATION && query.minor == DEZ_LOG_MINOR_SMART;
}

bool RemoteLogSearchThread::NeedSmart(const tagQuery& query)
{
    if (query.mode == DEZ_LOG_QUERY_ALL || query.mode == DEZ_LOG_QUERY_BY_TIME)
        return true;
    return (query.major == 0 || query.major == DEZ_LOG_MAJOR_INFORMATION) &&
           (query.minor == 0 || query.minor == DEZ_LOG_MINOR_SMART);
}

QStringList RemoteLogSearchThread::MakeRow(const DEZ_LOG_V30& entry, int number)
{
    const Dizid::CRemoteLogTrans texts;
    const int major = int(entry.majorType);
    const QString channel = entry.logChannel == 0
                                ? QString()
                                : QCoreApplication::translate("RemoteLogSearchThread", "Camera ") +
                                      QStringLiteral("%1").arg(entry.logChannel, 2, 10, QLatin1Char('0'));
    // Control characters go as each entry is read: the XML export refuses them, and a device may
    // put them in any of its texts.
    return {QString::number(number),
            texts.GetLogTime(entry.logTime),
            texts.GetLogMajorType(major),
            texts.GetLogMinorType(major, int(entry.minorType)),
            qDizid::DeviceText::Read(entry.remoteOperator),
            qDizid::DeviceText::Read(entry.localOperator),
            qDizid::DeviceText::Read(entry.remoteHostAddress),
            channel,
            qDizid::DeviceText::ReadLine(entry.description)};
}

bool RemoteLogSearchThread::GetLogInfo(std::vector<tagEntry>& entries, int handle)
{
    if (handle < 0)
        return true;
    bool ended = true;
    // One record for the whole drain: it is large, and a result rewrites only what it returns.
    auto record = std::make_unique<DEZ_LOG_V30>();
    while (!Stopped())
    {
        std::memset(record.get(), 0, sizeof(*record));
        const int result = m_calls.next(handle, record.get());
        if (result == DEZ_FIND_FOUND)
            entries.push_back({record->logTime, MakeRow(*record, 0).mid(1)});
        else if (result == DEZ_FIND_BUSY)
            m_calls.sleep(s_nLogBusyMilliseconds);
        else
        {
            ended = result == DEZ_FIND_END;
            break;
        }
    }
    m_calls.close(handle);
    return ended;
}

void RemoteLogSearchThread::CloseUnread(int handle)
{
    if (handle >= 0)
        m_calls.close(handle);
}

bool RemoteLogSearchThread::ReadOnToTheNewest(std::vector<tagEntry>& entries)
{
    constexpr size_t kFull = DEZ_MAX_RESULTS_PER_SEARCH;
    // Past every time a device keeps.
    const DEZ_TIME end{2100, 12, 31, 23, 59, 59};
    bool further = false;
    size_t answered = entries.size();
    while (m_calls.open && m_run.mode == DEZ_LOG_QUERY_ALL && answered >= kFull && !entries.empty() &&
           !Stopped())
    {
        const DEZ_TIME from = entries.back().time;
        // The entries of the last second already read come again at the head of the next answer.
        const auto sameSecond = [&from](const tagEntry& entry)
        { return !EarlierLogTime(entry.time, from) && !EarlierLogTime(from, entry.time); };
        const size_t repeated = size_t(std::count_if(entries.begin(), entries.end(), sameSecond));
        std::vector<tagEntry> next;
        GetLogInfo(next, m_calls.open(m_run.loginId, DEZ_LOG_QUERY_BY_TIME, m_run.major, m_run.minor, &from,
                                      &end, 0));
        answered = next.size();
        size_t skip = 0;
        while (skip < next.size() && skip < repeated && sameSecond(next[skip]))
            ++skip;
        if (skip == next.size())
            break; // nothing newer: a full second would otherwise be read for ever
        further = true;
        entries.insert(entries.end(), std::make_move_iterator(next.begin() + long(skip)),
                       std::make_move_iterator(next.end()));
        if (entries.size() > kFull)
            entries.erase(entries.begin(), entries.end() - long(kFull));
    }
    return further;
}

void RemoteLogSearchThread::run()
{
    std::vector<tagEntry> entries;
    bool complete = true;
    bool newest = false;
    if (OnlySmart(m_run))
        CloseUnread(m_run.normalHandle);
    else
    {
        complete = GetLogInfo(entries, m_run.normalHandle);
        // A device answers a search of its whole log with its oldest entries: the newest are
        // what an installer looks for.
        newest = complete && ReadOnToTheNewest(entries);
    }
    if (NeedSmart(m_run))
        complete = GetLogInfo(entries, m_run.smartHandle) && complete;
    else
        CloseUnread(m_run.smartHandle);
    if (Stopped())
        return;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const tagEntry& a, const tagEntry& b) { return EarlierLogTime(a.time, b.time); });
    if (newest && entries.size() > size_t(DEZ_MAX_RESULTS_PER_SEARCH))
        entries.erase(entries.begin(), entries.end() - long(DEZ_MAX_RESULTS_PER_SEARCH));
    if (entries.empty() && complete)
        return emit SetLogInfoNullToView();
    if (entries.empty())
        return emit SearchCut(0);
    const int total = int(entries.size());
    DeliverPages(total,
                 [this, &entries, total](int first, int count)
                 {
                     RemoteLogRows rows;
                     for (int index = first; index < first + count; ++index)
                         rows.push_back(QStringList{QString::number(index + 1)} +
                                        entries[size_t(index)].texts);
                     emit SetLogInfoToView(rows, first + count, total);
                 });
    if (!complete && !Stopped())
        emit SearchCut(total);
}
