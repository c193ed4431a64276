// A device's records and searches as the shared remote-device code meets them: the user table,
// the IP channel table and scripted device-log searches.
#pragma once

#include "ui/remotedevice/RemoteLogSearchThread.h"

#include <QThread>
#include <QTreeWidget>

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace NvrTest
{

const int s_nNormalLogHandle = 21;
const int s_nSmartLogHandle = 22;

template <class Record>
Record Zeroed()
{
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

inline tagDEZ_IPPARACFG_V40 IpChannels(uint32_t firstChannel, int inUse)
{
    auto table = Zeroed<tagDEZ_IPPARACFG_V40>();
    table.ipCfgSize = sizeof(table);
    table.ipChannelCount = 64;
    table.ipChanStart = firstChannel;
    for (int index = 0; index < inUse; ++index)
        table.ipChanSources[index].direct.srcDevIndex = uint8_t(index + 1);
    return table;
}

inline DEZ_USER_V30 Users()
{
    auto users = Zeroed<DEZ_USER_V30>();
    users.recordLength = sizeof(users);
    std::strcpy(users.users[0].name, "admin");
    users.users[0].level = 2;
    std::memset(users.users[0].remoteRights, 1, sizeof(users.users[0].remoteRights));
    std::strcpy(users.users[1].name, "viewer");
    users.users[1].level = 1;
    users.users[1].remoteRights[0] = 1;
    return users;
}

// Device-log searches as scripts: per handle the entries it finds in turn, after busy answers.
struct tagLogScript
{
    std::map<int, std::deque<DEZ_LOG_V30>> entries;
    std::atomic<int> busy{0};      // busy answers before each handle's first entry; -1: busy for ever
    std::map<int, int> lastAnswer; // per handle, what follows its entries (the end when not given)
    std::map<int, int> reads;      // find-next calls per handle
    std::vector<int> closed;
    std::mutex mutex;
    tagLogSearchCalls Calls()
    {
        tagLogSearchCalls calls;
        calls.next = [this](int handle, DEZ_LOG_V30* entry)
        {
            std::lock_guard<std::mutex> lock(mutex);
            const int read = reads[handle]++;
            if (busy < 0 || read < busy)
                return DEZ_FIND_BUSY;
            std::deque<DEZ_LOG_V30>& left = entries[handle];
            if (left.empty())
                return lastAnswer.count(handle) != 0 ? lastAnswer[handle] : DEZ_FIND_END;
            *entry = left.front();
            left.pop_front();
            return DEZ_FIND_FOUND;
        };
        calls.close = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed.push_back(handle);
        };
        calls.sleep = [](unsigned int) { QThread::usleep(100); };
        return calls;
    }
    std::vector<int> Closed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return closed;
    }
    int Reads(int handle)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reads[handle];
    }
};

// A log entry at hh:mm:ss of 2024-05-07.
inline DEZ_LOG_V30 LogEntry(int hour, int minute, int second, uint32_t major, uint32_t minor)
{
    DEZ_LOG_V30 entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.logTime = DEZ_TIME{2024, 5, 7, uint32_t(hour), uint32_t(minute), uint32_t(second)};
    entry.majorType = major;
    entry.minorType = minor;
    return entry;
}

// The top-level row of tree whose first column carries data.
inline QTreeWidgetItem* RowOfData(QTreeWidget* tree, int data)
{
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        if (tree->topLevelItem(row)->data(0, Qt::UserRole).toInt() == data)
            return tree->topLevelItem(row);
    }
    return nullptr;
}

} // namespace NvrTest
