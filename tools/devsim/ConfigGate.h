// What the control port makes a device's configuration requests do: refusals it set
// ("deny") and the log of set commands received ("cfgwrites").
//
// A refusal names a target: a command number (a get, a set, a query or a remote action,
// each by its own number), an action word (reboot, reset, findfile, cfgexport, cfgimport, raid for every RAID
// change, or a long operation: format, upgrade, backup, mailtest, certificate, raidrescan,
// raidfastconfig) or "all" (every request of these kinds), with one channel or any.
//
// Thread-safe: connection threads and the control port share one instance.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DevSim
{
class CConfigGate
{
public:
    static constexpr int32_t kAnyChannel = INT32_MIN;

    // error 0 lifts the refusal of that target and channel; "all" with any channel lifts
    // every refusal.
    void Deny(const std::string& target, int32_t channel, int error);
    // The error a request of this command number (or action word) on this channel gets,
    // 0 when it is not refused.
    int Refusal(uint32_t command, int32_t channel) const;
    int Refusal(const std::string& action, int32_t channel = kAnyChannel) const;

    // Every set command received, refused or not, in order.
    void NoteWrite(uint32_t command, int32_t channel);
    std::vector<std::pair<uint32_t, int32_t>> TakeWrites();
    void ResetWrites();

    // A failure armed for the next request of an action ("accessfail"): TakeOnce is true once
    // per arming.
    void ArmOnce(const std::string& action);
    bool TakeOnce(const std::string& action);

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, int32_t>, int> m_refusals;
    std::vector<std::pair<uint32_t, int32_t>> m_writes;
    std::map<std::string, int> m_armedOnce;
};
} // namespace DevSim
