// The log a device keeps: entries of its own (as many as the control port's devlog asks for,
// spread over the minutes before that moment), one SMART information entry per disk kept
// apart, and an entry for every remote write, disk format, upgrade and reboot clients make.
//
// Types as the device log's vocabulary numbers them: major 1 alarm, 2 exception, 3 operation,
// 4 information, each with its minor types (119 "Set Parameters Remotely", 123 "Remote
// Reboot", 126 "Remote Upgrade", 130 "Remote Format HDD", 162 "SMART Information", ...).
//
// Thread-safe: connection threads and the control port share one instance.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace DevSim
{
enum LogType : uint32_t
{
    kLogAlarm = 1,
    kLogException = 2,
    kLogOperation = 3,
    kLogInformation = 4,
};

enum LogMinorType : uint32_t
{
    kLogSetParameters = 119,
    kLogRemoteReboot = 123,
    kLogRemoteUpgrade = 126,
    kLogRemoteFormat = 130,
    kLogSmart = 162,
};

struct tagLogEntry
{
    int64_t time = 0; // seconds since the epoch
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t channel = 0; // 0: none
    std::string remoteUser;
    std::string remoteHost;
    std::string description;
};

// What a log search asks for: mode 0 all, 1 by type, 2 by time, 3 by type and time; a major
// or minor type of 0 stands for all; the SMART search reads the SMART entries alone.
struct tagLogQuery
{
    uint32_t mode = 0;
    uint32_t major = 0;
    uint32_t minor = 0;
    int64_t start = 0;
    int64_t stop = 0;
    bool smartOnly = false;
};

class CDeviceLog
{
public:
    // disks: one SMART entry each, made now.
    CDeviceLog(uint32_t disks, int64_t now) : m_disks(disks), m_smartTime(now) {}

    // The log from now on holds count entries of its own, the last a minute before now; the
    // entries clients caused so far are forgotten.
    void SetOwnEntries(uint32_t count, int64_t now);
    void Add(tagLogEntry entry);
    // The entries a search finds, oldest first.
    std::vector<tagLogEntry> Search(const tagLogQuery& query) const;
    // Entries of the ordinary log (its own and those clients caused) and SMART entries.
    size_t OrdinaryCount() const;
    uint32_t SmartCount() const { return m_disks; }

private:
    std::vector<tagLogEntry> SmartEntries() const;

    const uint32_t m_disks;
    mutable std::mutex m_mutex;
    std::vector<tagLogEntry> m_entries;
    int64_t m_smartTime; // when the SMART entries were made
};
} // namespace DevSim
