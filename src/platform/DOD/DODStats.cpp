// Processor, adapter and memory figures of the runtime, read from Linux's /proc and /sys.
#include "platform/DOD/DOD.h"
#include "platform/DOD/DODPrivate.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <net/if.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

static_assert(sizeof(DOD_CPU_PERFORMANCE) == 56, "processor record is 56 bytes");
static_assert(sizeof(DOD_NETWORK_FLOW) == 300, "network-flow record is 300 bytes");
static_assert(offsetof(DOD_NETWORK_FLOW, adapterId) == 260, "adapter id at byte 260");
static_assert(offsetof(DOD_NETWORK_FLOW, linkSpeed) == 264, "link speed at byte 264");
static_assert(offsetof(DOD_NETWORK_FLOW, receivedBytes) == 268, "received bytes at byte 268");
static_assert(offsetof(DOD_NETWORK_FLOW, sentBytes) == 276, "sent bytes at byte 276");

namespace
{

// The per-processor lines of /proc/stat ("cpu0 ...", not the "cpu " sum line), as records.
std::vector<DOD_CPU_PERFORMANCE> ReadProcessorRecords()
{
    std::vector<DOD_CPU_PERFORMANCE> records;
    std::ifstream stat("/proc/stat");
    std::string line;
    while (std::getline(stat, line))
    {
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9')
            continue;
        std::istringstream fields(line);
        std::string label;
        uint64_t user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0,
                 guest = 0, guestNice = 0;
        fields >> label >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal >> guest >>
            guestNice;
        DOD_CPU_PERFORMANCE record = {};
        record.counters[0] = idle + iowait;
        record.counters[1] = idle + iowait;
        record.counters[2] = user + nice;
        record.counters[3] = system + irq + softirq;
        record.counters[4] = steal;
        record.counters[5] = guest;
        record.counters[6] = guestNice;
        records.push_back(record);
    }
    return records;
}

struct AdapterCounters
{
    std::string name;
    uint64_t receivedBytes = 0;
    uint64_t receivedPackets = 0;
    uint64_t sentBytes = 0;
    uint64_t sentPackets = 0;
};

// Every adapter of /proc/net/dev in its order: "name: rxBytes rxPackets ... (8 fields) txBytes txPackets
// ...".
std::vector<AdapterCounters> ReadAdapterCounters()
{
    std::vector<AdapterCounters> adapters;
    std::ifstream dev("/proc/net/dev");
    std::string line;
    while (std::getline(dev, line))
    {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue; // the two header lines
        AdapterCounters adapter;
        std::istringstream nameField(line.substr(0, colon));
        nameField >> adapter.name;
        std::istringstream fields(line.substr(colon + 1));
        uint64_t skip = 0;
        fields >> adapter.receivedBytes >> adapter.receivedPackets;
        for (int i = 0; i < 6; ++i)
            fields >> skip;
        fields >> adapter.sentBytes >> adapter.sentPackets;
        if (!adapter.name.empty() && fields)
            adapters.push_back(adapter);
    }
    return adapters;
}

// Link speed in bits per second from /sys/class/net/<name>/speed (megabits; -1 or unreadable when
// the link has no speed, for example loopback or a link that is down), capped at 32 bits.
uint32_t ReadLinkSpeed(const std::string& name)
{
    std::ifstream file("/sys/class/net/" + name + "/speed");
    long long megabits = -1;
    if (!(file >> megabits) || megabits <= 0)
        return 0;
    const unsigned long long bits = static_cast<unsigned long long>(megabits) * 1000000ULL;
    return bits > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                       : static_cast<uint32_t>(bits);
}

} // namespace

int DOD_GetCPUNumber(void)
{
    return static_cast<int>(ReadProcessorRecords().size());
}

int DOD_GetCPUPerformance(void* buffer, int* length)
{
    if (buffer == nullptr || length == nullptr || *length < 0)
        return DodPrivate::Fail(EINVAL);
    const std::vector<DOD_CPU_PERFORMANCE> records = ReadProcessorRecords();
    if (records.empty())
        return DodPrivate::Fail(ENOENT);
    const std::size_t fit = static_cast<std::size_t>(*length) / sizeof(DOD_CPU_PERFORMANCE);
    const std::size_t count = std::min(fit, records.size());
    std::memcpy(buffer, records.data(), count * sizeof(DOD_CPU_PERFORMANCE));
    *length = static_cast<int>(count * sizeof(DOD_CPU_PERFORMANCE));
    return 0;
}

int DOD_GetAdapterInfo(DOD_ADAPTER_INFO** list)
{
    if (list == nullptr)
        return DodPrivate::Fail(EINVAL);
    *list = nullptr;
    DOD_ADAPTER_INFO** tail = list;
    for (const AdapterCounters& adapter : ReadAdapterCounters())
    {
        const unsigned int index = ::if_nametoindex(adapter.name.c_str());
        if (index == 0)
            continue; // gone since /proc/net/dev was read
        auto* entry = new DOD_ADAPTER_INFO();
        entry->adapterId = index;
        std::snprintf(entry->name, sizeof(entry->name), "%s", adapter.name.c_str());
        *tail = entry;
        tail = &entry->next;
    }
    return 0;
}

void DOD_FreeAdapterInfo(DOD_ADAPTER_INFO* list)
{
    while (list != nullptr)
    {
        DOD_ADAPTER_INFO* next = list->next;
        delete list;
        list = next;
    }
}

int DOD_GetNetWorkFlowData(DOD_NETWORK_FLOW* flow)
{
    if (flow == nullptr)
        return DodPrivate::Fail(EINVAL);
    char name[IF_NAMESIZE] = {};
    if (::if_indextoname(flow->adapterId, name) == nullptr)
        return DodPrivate::Fail(ENODEV);
    for (const AdapterCounters& adapter : ReadAdapterCounters())
    {
        if (adapter.name != name)
            continue;
        std::snprintf(flow->name, sizeof(flow->name), "%s", name);
        flow->linkSpeed = ReadLinkSpeed(adapter.name);
        flow->receivedBytes = static_cast<uint32_t>(adapter.receivedBytes);
        flow->receivedPackets = static_cast<uint32_t>(adapter.receivedPackets);
        flow->sentBytes = static_cast<uint32_t>(adapter.sentBytes);
        flow->sentPackets = static_cast<uint32_t>(adapter.sentPackets);
        return 0;
    }
    return DodPrivate::Fail(ENODEV);
}

int DOD_GetProcessMemoryUsage(uint64_t* bytes)
{
    if (bytes == nullptr)
        return DodPrivate::Fail(EINVAL);
    std::ifstream statm("/proc/self/statm");
    uint64_t sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        return DodPrivate::Fail(EIO);
    *bytes = residentPages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    return 0;
}
