// The long operations of a device (disk format, firmware upgrade, backup, mail test,
// certificate upload, RAID rescan, one-key RAID set-up, an array's migration or rebuild): each started one
// runs for a while (3 s unless the control port sets another time), its progress rising with the time, and
// ends the way the control port chose for its kind (done unless told otherwise).
//
// Thread-safe: connection threads and the control port share one instance.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevSim
{
// The codes are the wire's (DevWire::LongOperationKind).
enum class LongOperation : uint32_t
{
    Format = 0,
    Upgrade = 1,
    Backup = 2,
    MailTest = 3,
    Certificate = 4,
    RaidRescan = 5,
    RaidFastConfig = 6,
    RaidTask = 7, // an array's migration or rebuild; the device starts it, never a client
    Count = 8,
};

// How an operation of a kind ends once its time is up.
enum class OperationEnd
{
    Done,         // state 1, 100 %
    Failed,       // state 2 (ended abnormally) at the progress reached half way
    Odd,          // state 3, a state no client knows, at the progress reached half way
    NetworkError, // from half way on, every progress query fails with DEZ_ERR_RECEIVE
    Never,        // runs on for ever at 99 % at most
    Unsupported,  // state 4 (the device cannot do it) at the progress reached half way
    NoTarget,     // state 5 (what it was to act on is not there) half way; never a kind's setting
};

// The progress answer: the operation's target (a disk number for a format), its percent
// and its state (0 running, 1 done, 2 ended abnormally, 3 an odd end, 4 not supported, 5 no
// such target).
struct tagOperationProgress
{
    uint32_t target = 0;
    uint32_t percent = 0;
    uint32_t state = 0;
};

class CLongOperations
{
public:
    using Clock = std::chrono::steady_clock;

    // Names as the control port takes them: format, upgrade, backup, mailtest, certificate,
    // raidrescan, raidfastconfig, raidtask; false for another word.
    static bool ParseKind(const std::string& word, LongOperation& kind);
    static const char* KindName(LongOperation kind);

    void SetEnd(LongOperation kind, OperationEnd end);
    void SetDuration(std::chrono::milliseconds duration);
    // A new operation's id (1 and up).
    int32_t Start(LongOperation kind, uint32_t target, Clock::time_point now = Clock::now());
    // The same, ending as given whatever the kind's setting.
    int32_t StartEnding(LongOperation kind, uint32_t target, OperationEnd end,
                        Clock::time_point now = Clock::now());
    // 0 or a DEZ_ERR_ number: DEZ_ERR_USER_ID for an id never started or closed, DEZ_ERR_RECEIVE
    // for an operation ending in a network error.
    int Progress(int32_t id, tagOperationProgress& progress, Clock::time_point now = Clock::now()) const;
    // The time a running operation ends done; nothing when it ends another way or is unknown.
    std::optional<Clock::time_point> DoneAt(int32_t id) const;
    bool Close(int32_t id);
    // Operations started and not closed yet, and operations of a kind ever started.
    size_t OpenCount() const;
    size_t OpenCount(LongOperation kind) const;
    uint32_t StartedCount(LongOperation kind) const;

private:
    struct tagRunning
    {
        LongOperation kind;
        OperationEnd end;
        uint32_t target;
        Clock::time_point started;
        std::chrono::milliseconds duration;
    };

    static constexpr size_t kKinds = static_cast<size_t>(LongOperation::Count);

    mutable std::mutex m_mutex;
    std::array<OperationEnd, kKinds> m_ends{};
    std::array<uint32_t, kKinds> m_started{};
    std::chrono::milliseconds m_duration{3000};
    std::map<int32_t, tagRunning> m_running;
    int32_t m_nextId = 1;
};
} // namespace DevSim
