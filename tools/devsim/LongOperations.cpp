// Progress of the long operations from the time they have run.
#include "LongOperations.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>

namespace DevSim
{
namespace
{
constexpr const char* kKindNames[] = {"format",      "upgrade",    "backup",         "mailtest",
                                      "certificate", "raidrescan", "raidfastconfig", "raidtask"};
static_assert(sizeof kKindNames / sizeof kKindNames[0] == static_cast<size_t>(LongOperation::Count),
              "a name for every long operation");

constexpr bool SameCode(LongOperation kind, DevWire::LongOperationKind code)
{
    return static_cast<uint32_t>(kind) == code;
}
static_assert(SameCode(LongOperation::Format, DevWire::kOperationFormat) &&
                  SameCode(LongOperation::Upgrade, DevWire::kOperationUpgrade) &&
                  SameCode(LongOperation::Backup, DevWire::kOperationBackup) &&
                  SameCode(LongOperation::MailTest, DevWire::kOperationMailTest) &&
                  SameCode(LongOperation::Certificate, DevWire::kOperationCertificate) &&
                  SameCode(LongOperation::RaidRescan, DevWire::kOperationRaidRescan) &&
                  SameCode(LongOperation::RaidFastConfig, DevWire::kOperationRaidFastConfig) &&
                  SameCode(LongOperation::RaidTask, DevWire::kOperationRaidTask),
              "the long operations carry the wire's codes");

constexpr uint32_t kRunning = 0;
constexpr uint32_t kDone = 1;
constexpr uint32_t kAbnormal = 2;
constexpr uint32_t kOddState = 3;
constexpr uint32_t kUnsupported = 4;
constexpr uint32_t kNoTarget = 5;

// The state an operation that stops half way ends in.
uint32_t HalfWayState(OperationEnd end)
{
    switch (end)
    {
    case OperationEnd::Failed:
        return kAbnormal;
    case OperationEnd::Unsupported:
        return kUnsupported;
    case OperationEnd::NoTarget:
        return kNoTarget;
    default:
        return kOddState;
    }
}
} // namespace

bool CLongOperations::ParseKind(const std::string& word, LongOperation& kind)
{
    for (size_t i = 0; i < kKinds; ++i)
    {
        if (word == kKindNames[i])
        {
            kind = static_cast<LongOperation>(i);
            return true;
        }
    }
    return false;
}

const char* CLongOperations::KindName(LongOperation kind)
{
    return kKindNames[static_cast<size_t>(kind)];
}

void CLongOperations::SetEnd(LongOperation kind, OperationEnd end)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ends[static_cast<size_t>(kind)] = end;
}

void CLongOperations::SetDuration(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duration = std::max(duration, std::chrono::milliseconds(1));
}

int32_t CLongOperations::Start(LongOperation kind, uint32_t target, Clock::time_point now)
{
    OperationEnd end;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        end = m_ends[static_cast<size_t>(kind)];
    }
    return StartEnding(kind, target, end, now);
}

int32_t CLongOperations::StartEnding(LongOperation kind, uint32_t target, OperationEnd end,
                                     Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_started[static_cast<size_t>(kind)];
    const int32_t id = m_nextId++;
    m_running.emplace(id, tagRunning{kind, end, target, now, m_duration});
    return id;
}

std::optional<CLongOperations::Clock::time_point> CLongOperations::DoneAt(int32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_running.find(id);
    if (found == m_running.end() || found->second.end != OperationEnd::Done)
    {
        return std::nullopt;
    }
    return found->second.started + found->second.duration;
}

int CLongOperations::Progress(int32_t id, tagOperationProgress& progress, Clock::time_point now) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_running.find(id);
    if (found == m_running.end())
    {
        return DEZ_ERR_USER_ID;
    }
    const tagRunning& running = found->second;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - running.started);
    const auto percentAt = [&](std::chrono::milliseconds at)
    { return static_cast<uint32_t>(std::min<int64_t>(100, at.count() * 100 / running.duration.count())); };
    const bool halfWay = elapsed * 2 >= running.duration;
    progress = tagOperationProgress{running.target, percentAt(elapsed), kRunning};
    switch (running.end)
    {
    case OperationEnd::Done:
        if (elapsed >= running.duration)
        {
            progress.state = kDone;
        }
        break;
    case OperationEnd::Failed:
    case OperationEnd::Odd:
    case OperationEnd::Unsupported:
    case OperationEnd::NoTarget:
        if (halfWay)
        {
            progress.percent = percentAt(running.duration / 2);
            progress.state = HalfWayState(running.end);
        }
        break;
    case OperationEnd::NetworkError:
        if (halfWay)
        {
            return DEZ_ERR_RECEIVE;
        }
        break;
    case OperationEnd::Never:
        progress.percent = std::min<uint32_t>(progress.percent, 99);
        break;
    }
    return DEZ_ERR_NONE;
}

bool CLongOperations::Close(int32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running.erase(id) == 1;
}

size_t CLongOperations::OpenCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running.size();
}

size_t CLongOperations::OpenCount(LongOperation kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_running.begin(), m_running.end(),
                                             [kind](const auto& running)
                                             { return running.second.kind == kind; }));
}

uint32_t CLongOperations::StartedCount(LongOperation kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started[static_cast<size_t>(kind)];
}
} // namespace DevSim
