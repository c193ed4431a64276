#include "ui/remotedevice/RemoteLogSearchThread.h"

#include "ui/configkit/DeviceText.h"
#include "ui/remotedevice/RemoteLogTrans.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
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
    wait();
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

void RemoteLogSearchThread::run()
{
    std::vector<tagEntry> entries;
    bool complete = true;
    if (OnlySmart(m_run))
        CloseUnread(m_run.normalHandle);
    else
        complete = GetLogInfo(entries, m_run.normalHandle);
    if (NeedSmart(m_run))
        complete = GetLogInfo(entries, m_run.smartHandle) && complete;
    else
        CloseUnread(m_run.smartHandle);
    if (Stopped())
        return;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const tagEntry& a, const tagEntry& b) { return EarlierLogTime(a.time, b.time); });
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
