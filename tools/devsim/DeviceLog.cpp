// The device log's entries and its search.
#include "DeviceLog.h"

#include <algorithm>
#include <iterator>

namespace DevSim
{
namespace
{
struct tagOwnType
{
    uint32_t major;
    uint32_t minor;
    bool onChannel;
    const char* description;
};

// The entries a device makes on its own, taken in turn.
constexpr tagOwnType kOwnTypes[] = {
    {kLogAlarm, 3, true, "Motion detected"},       {kLogException, 39, false, "Network cable unplugged"},
    {kLogOperation, 112, false, "Remote login"},   {kLogInformation, 163, true, "Recording started"},
    {kLogAlarm, 1, false, "Alarm input 1 closed"}, {kLogInformation, 164, true, "Recording stopped"},
    {kLogOperation, 113, false, "Remote logout"},  {kLogException, 33, true, "Video signal lost"},
};

constexpr int64_t kEntryStepSeconds = 60;

bool Matches(const tagLogQuery& query, const tagLogEntry& entry)
{
    const bool byType = query.mode == 1 || query.mode == 3;
    const bool byTime = query.mode == 2 || query.mode == 3;
    if (byType && query.major != 0 &&
        (entry.major != query.major || (query.minor != 0 && entry.minor != query.minor)))
    {
        return false;
    }
    return !byTime || (entry.time >= query.start && entry.time <= query.stop);
}
} // namespace

void CDeviceLog::SetOwnEntries(uint32_t count, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_smartTime = now - kEntryStepSeconds;
    for (uint32_t i = 0; i < count; ++i)
    {
        const tagOwnType& type = kOwnTypes[i % std::size(kOwnTypes)];
        tagLogEntry entry;
        entry.time = now - static_cast<int64_t>(count - i) * kEntryStepSeconds;
        entry.major = type.major;
        entry.minor = type.minor;
        entry.channel = type.onChannel ? i % 4 + 1 : 0;
        entry.description = std::string(type.description) + " (entry " + std::to_string(i + 1) + ")";
        m_entries.push_back(std::move(entry));
    }
}

void CDeviceLog::Add(tagLogEntry entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(std::move(entry));
}

std::vector<tagLogEntry> CDeviceLog::SmartEntries() const
{
    std::vector<tagLogEntry> entries;
    for (uint32_t disk = 1; disk <= m_disks; ++disk)
    {
        tagLogEntry entry;
        entry.time = m_smartTime;
        entry.major = kLogInformation;
        entry.minor = kLogSmart;
        entry.description = "HDD " + std::to_string(disk) + ": SMART status good, temperature 38 C";
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<tagLogEntry> CDeviceLog::Search(const tagLogQuery& query) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::vector<tagLogEntry> source = query.smartOnly ? SmartEntries() : m_entries;
    std::vector<tagLogEntry> found;
    std::copy_if(source.begin(), source.end(), std::back_inserter(found),
                 [&query](const tagLogEntry& entry) { return Matches(query, entry); });
    std::stable_sort(found.begin(), found.end(),
                     [](const tagLogEntry& a, const tagLogEntry& b) { return a.time < b.time; });
    return found;
}

size_t CDeviceLog::OrdinaryCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}
} // namespace DevSim
