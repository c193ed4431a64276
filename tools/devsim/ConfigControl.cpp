// The configuration tests' control commands.
#include "ConfigControl.h"

#include "LongOperations.h"
#include "RaidArrays.h"
#include "UserPasswords.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

namespace DevSim
{
namespace
{
constexpr unsigned long kMaxError = 1000;

// A refusal's target as the gate keys it: a command number in plain decimals or a word the
// gate knows; false for anything else.
bool ReadDenyTarget(const std::string& word, std::string& target)
{
    static const char* const kActions[] = {"all",     "reboot",    "reset",     "findfile",
                                           "findlog", "cfgexport", "cfgimport", "raid"};
    LongOperation kind;
    unsigned long number = 0;
    target = word;
    if (std::find(std::begin(kActions), std::end(kActions), word) != std::end(kActions) ||
        CLongOperations::ParseKind(word, kind))
    {
        return true;
    }
    // An ability by its number, "ability7" for the RAID document.
    const std::string ability = "ability";
    if (word.compare(0, ability.size(), ability) == 0 &&
        ParseControlNumber(word.substr(ability.size()), 0xFFFFFFFFul, number))
    {
        target = ability + std::to_string(number);
        return true;
    }
    if (!ParseControlNumber(word, 0xFFFFFFFFul, number))
    {
        return false;
    }
    target = std::to_string(number);
    return true;
}

std::string ConfigWrites(CSimDevice& device, const std::vector<std::string>& args)
{
    if (!args.empty())
    {
        if (args[0] != "reset")
        {
            return "error cfgwrites takes nothing or reset";
        }
        device.Gate().ResetWrites();
        return "ok";
    }
    std::string answer;
    const auto writes = device.Gate().TakeWrites();
    for (const auto& write : writes)
    {
        answer += std::to_string(write.first) + " " + std::to_string(write.second) + "\n";
    }
    return answer + "ok " + std::to_string(writes.size());
}

std::string Deny(CSimDevice& device, const std::vector<std::string>& args)
{
    const char* const usage = "error deny takes a command number or action, a channel or none, and an "
                              "error (1-1000) or off";
    unsigned long error = 0;
    std::string target;
    const std::string& last = args.back();
    if (!ReadDenyTarget(args[0], target) ||
        (last != "off" && (!ParseControlNumber(last, kMaxError, error) || error == 0)))
    {
        return usage;
    }
    int32_t channel = CConfigGate::kAnyChannel;
    if (args.size() == 3)
    {
        char* end = nullptr;
        const long value = std::strtol(args[1].c_str(), &end, 10);
        if (args[1].empty() || *end != '\0' || value < -1 || value > 0xFFFF)
        {
            return usage;
        }
        channel = static_cast<int32_t>(value);
    }
    device.Gate().Deny(target, channel, static_cast<int>(error));
    return "ok";
}

std::string DeviceLog(CSimDevice& device, const std::vector<std::string>& args)
{
    CDeviceLog& log = device.Log();
    if (args.empty())
    {
        return "ok " + std::to_string(log.OrdinaryCount()) + " " + std::to_string(log.SmartCount());
    }
    unsigned long count = 0;
    if (!ParseControlNumber(args[0], 100000, count))
    {
        return "error devlog takes an entry count (0-100000) or nothing";
    }
    log.SetOwnEntries(static_cast<uint32_t>(count), static_cast<int64_t>(std::time(nullptr)));
    return "ok";
}

std::string Format(CSimDevice& device, const std::vector<std::string>& args)
{
    static const std::pair<const char*, OperationEnd> kEnds[] = {{"normal", OperationEnd::Done},
                                                                 {"fail", OperationEnd::Odd},
                                                                 {"abnormal", OperationEnd::Failed},
                                                                 {"silent", OperationEnd::NetworkError}};
    for (const auto& end : kEnds)
    {
        if (args[0] == end.first)
        {
            device.Operations().SetEnd(LongOperation::Format, end.second);
            return "ok";
        }
    }
    return "error format takes normal, fail, abnormal or silent";
}

bool ParseEnd(const std::string& word, OperationEnd& end)
{
    static const std::pair<const char*, OperationEnd> kEnds[] = {
        {"done", OperationEnd::Done},   {"failed", OperationEnd::Failed},
        {"odd", OperationEnd::Odd},     {"neterror", OperationEnd::NetworkError},
        {"never", OperationEnd::Never}, {"unsupported", OperationEnd::Unsupported}};
    for (const auto& known : kEnds)
    {
        if (word == known.first)
        {
            end = known.second;
            return true;
        }
    }
    return false;
}

std::string LongOperationCommand(CSimDevice& device, const std::vector<std::string>& args)
{
    CLongOperations& operations = device.Operations();
    if (args.size() == 1 && args[0] == "open")
    {
        return "ok " + std::to_string(operations.OpenCount()) + " " +
               std::to_string(operations.StartedCount(LongOperation::Format));
    }
    LongOperation counted = LongOperation::Format;
    if (args.size() == 2 && args[0] == "open" && CLongOperations::ParseKind(args[1], counted))
    {
        return "ok " + std::to_string(operations.OpenCount(counted)) + " " +
               std::to_string(operations.StartedCount(counted));
    }
    unsigned long ms = 0;
    if (args.size() == 2 && args[0] == "time")
    {
        if (!ParseControlNumber(args[1], 600000, ms) || ms == 0)
        {
            return "error longop time takes milliseconds (1-600000)";
        }
        operations.SetDuration(std::chrono::milliseconds(ms));
        return "ok";
    }
    LongOperation kind = LongOperation::Format;
    OperationEnd end = OperationEnd::Done;
    if (args.size() != 2 || (args[0] != "all" && !CLongOperations::ParseKind(args[0], kind)) ||
        !ParseEnd(args[1], end))
    {
        return "error longop takes an operation or all and done, failed, odd, neterror, never or "
               "unsupported; time "
               "<milliseconds>; or open [operation]";
    }
    for (size_t i = 0; i < static_cast<size_t>(LongOperation::Count); ++i)
    {
        if (args[0] == "all" || static_cast<LongOperation>(i) == kind)
        {
            operations.SetEnd(static_cast<LongOperation>(i), end);
        }
    }
    return "ok";
}
// Whether the password is the account's: the one a client last wrote, else the profile's.
std::string UserPassword(CSimDevice& device, const std::vector<std::string>& args)
{
    bool written = false;
    bool matches = UserPasswordsOf(device.Profile().name).Matches(args[0], args[1], written);
    if (!written)
    {
        const auto& users = device.Profile().users;
        const auto account = std::find_if(
            users.begin(), users.end(), [&args](const tagUserProfile& user) { return user.name == args[0]; });
        if (account == users.end())
        {
            return "error no account " + args[0];
        }
        matches = account->password == args[1];
    }
    return matches ? "ok match" : "ok differs";
}

// How many of the device's searches (files, logs, pictures) are open: a client closes each.
std::string OpenSearches(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Recordings().OpenSearches());
}

// The next access-camera write of the device ends as failed.
std::string AccessFail(CSimDevice& device, const std::vector<std::string>&)
{
    device.Gate().ArmOnce("accessfail");
    return "ok";
}
} // namespace

const std::vector<tagControlCommand>& ConfigControlCommands()
{
    static const std::vector<tagControlCommand> commands = {
        {"cfgwrites", 0, 1, ConfigWrites},
        {"deny", 2, 3, Deny},
        {"devlog", 0, 1, DeviceLog},
        {"format", 1, 1, Format},
        {"longop", 1, 2, LongOperationCommand},
        {"userpass", 2, 2, UserPassword},
        {"raid", 2, 2, RaidDiskCommand},
        {"searches", 0, 0, OpenSearches},
        {"accessfail", 0, 0, AccessFail},
    };
    return commands;
}
} // namespace DevSim
