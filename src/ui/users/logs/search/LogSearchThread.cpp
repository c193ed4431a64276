#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <memory>

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/logs/search/LogSearchData.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/model/TreeViewItem.h"
#include "ui/widgets/views/view/TableView.h"

using namespace Dizid;

namespace
{
template <class Record>
void SortOldestFirst(std::vector<Record>& records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.HappenTime < b.HappenTime; });
}

QString Decoded(const std::string& text)
{
    return qDizid::ConvertToUnicode(text.c_str(), false);
}

void DeleteAll(std::vector<CLogSearchData*>& adapters)
{
    for (CLogSearchData* adapter : adapters)
        delete adapter;
    adapters.clear();
}
} // namespace

QImage CLogSearchThread::ActionImage(const QString& iconPath)
{
    // The snapshot is drawn in dark ink for the white table (the path stays the one logs store).
    static const QImage clip(QString::fromLatin1(":/images/MenuBar/Video.png"));
    static const QImage snapshot(QString::fromLatin1(":/images/MainView/Preview/snapshot_dark.png"));
    return iconPath.contains(QLatin1String("Video")) ? clip : snapshot;
}

CLogSearchThread::CLogSearchThread(QObject* parent) : QThread(parent) {}

CLogSearchThread::~CLogSearchThread()
{
    stop();
    WaitThread(*this);
}

void CLogSearchThread::SetLogInfo(unsigned kind, unsigned subType, std::vector<unsigned> users,
                                  unsigned groupLSH, unsigned streamLSH, long begin, long end)
{
    m_nKind = kind;
    m_nSubType = subType;
    m_users = std::move(users);
    m_nGroupLSH = groupLSH;
    m_nStreamLSH = streamLSH;
    m_nBegin = begin;
    m_nEnd = end;
}

bool CLogSearchThread::StartThread()
{
    if (isRunning())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
    }
    start(InheritPriority);
    return true;
}

void CLogSearchThread::StartNow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bWoken = true;
    m_handOver.notify_all();
}

void CLogSearchThread::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_handOver.notify_all();
}

bool CLogSearchThread::IsStopped()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStop;
}

CTreeViewItem* CLogSearchThread::BuildRow(const CLogSearchData& data, int number, bool alarmKind)
{
    auto* row = new CTreeViewItem(nullptr);
    row->SetData(0, Qt::DisplayRole, QString::number(number));
    row->SetData(1, Qt::DisplayRole,
                 QDateTime::fromSecsSinceEpoch(data.GetHappenTime()).toString("yyyy-MM-dd hh:mm:ss"));
    row->SetData(2, Qt::DisplayRole, Decoded(data.GetContent()));
    row->SetData(3, Qt::DisplayRole, Decoded(data.GetUserName()));
    row->SetData(4, Qt::DisplayRole, Decoded(data.GetServerName()));
    row->SetData(5, Qt::DisplayRole, Decoded(alarmKind ? data.GetAlarmDetail() : data.GetChannelName()));
    const QString icon = QString::fromLatin1(data.GetIconName().c_str());
    if (!icon.isEmpty())
    {
        row->SetData(s_nActionColumn, Qt::DecorationRole, ActionImage(icon));
        row->SetData(s_nActionColumn, qDizid::RoleButtonEnabled, true);
        row->SetData(s_nActionColumn, RoleIconPath, icon);
        row->SetData(s_nActionColumn, RoleDeviceLSH, data.GetDeviceLSH());
        row->SetData(s_nActionColumn, RoleGroupLSH, data.GetGroupLSH());
        row->SetData(s_nActionColumn, RoleCameraLSH, data.GetStreamLSH());
        row->SetData(s_nActionColumn, RoleClipLSH, data.GetClipFileLSH());
        row->SetData(s_nActionColumn, RoleSnapshotLSH, data.GetSnapshotLSH());
    }
    row->SetData(7, Qt::DisplayRole, Decoded(data.GetComment()));
    return row;
}

void CLogSearchThread::run()
{
    std::vector<tagALarmLog> alarms;
    std::vector<tagOperationLog> operations;
    std::vector<tagSystemLog> systems;
    const CLocalLogMgr& logs = *CSingleton<CLocalLogMgr>::Instance();
    size_t found = 0;
    switch (m_nKind)
    {
    case Dizid::LogKind::SystemLog:
        logs.FindSystemLogs(systems, tagSystemLog::LogTypes(m_nSubType), m_users, m_nBegin, m_nEnd);
        found = systems.size();
        SortOldestFirst(systems);
        break;
    case Dizid::LogKind::OperationLog:
        logs.FindOperationLogs(operations, tagOperationLog::LogCategories(m_nSubType), m_users, m_nGroupLSH,
                               m_nStreamLSH, m_nBegin, m_nEnd, s_nMaxRows);
        found = operations.size();
        SortOldestFirst(operations);
        break;
    case Dizid::LogKind::AlarmLog:
        logs.FindAlarmLogs(alarms, tagALarmLog::LogTypes(m_nSubType), m_users, m_nGroupLSH, m_nStreamLSH,
                           m_nBegin, m_nEnd, s_nMaxRows);
        logs.FindDecoderAlarmLogs(alarms, tagALarmLog::LogTypes(m_nSubType), m_users, m_nBegin, m_nEnd);
        found = alarms.size();
        if (alarms.size() > s_nMaxRows)
            alarms.resize(s_nMaxRows);
        SortOldestFirst(alarms);
        break;
    default:
        return;
    }
    // Each query stops at the limit, so a result that reached it may have left rows out.
    m_bCapped = found >= s_nMaxRows;
    std::vector<CLogSearchData*> adapters;
    if (!IsStopped())
        adapters = TransformLogs(alarms, operations, systems);
    HandOver(adapters);
    DeleteAll(adapters);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = false;
}

void CLogSearchThread::HandOver(const std::vector<CLogSearchData*>& adapters)
{
    const int total = static_cast<int>(std::min<size_t>(adapters.size(), s_nMaxRows));
    const bool alarmKind = m_nKind == Dizid::LogKind::AlarmLog;
    int next = 0;
    while (!IsStopped())
    {
        QList<CTreeViewItem*> rows;
        const int end = total == 0 ? 0 : std::min(total, next + s_nChunkRows);
        for (int position = next; position < end; ++position)
            rows.append(BuildRow(*adapters[position], position + 1, alarmKind));
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_bStop)
        {
            qDeleteAll(rows);
            break;
        }
        m_bWoken = false;
        if (total == 0)
        {
            emit SetInfoToView(rows, 1, 1);
            break;
        }
        emit SetInfoToView(rows, end, total);
        m_handOver.wait(lock, [this] { return m_bWoken || m_bStop; });
        if (next + s_nChunkRows >= total)
            break;
        next = end;
    }
}
