// Control commands: one table entry per command.
#include "ControlServer.h"

#include "CommandTable.h"
#include "ConfigControl.h"
#include "KeyboardMessages.h"
#include "PtzControl.h"
#include "StreamControl.h"
#include "VoiceControl.h"

#include "platform/DevWire/WireSocket.h"

#include <cstdlib>
#include <iterator>
#include <sstream>

namespace DevSim
{
bool ParseControlNumber(const std::string& text, unsigned long max, unsigned long& value)
{
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, 10);
    return !text.empty() && text[0] != '-' && *end == '\0' && value <= max;
}

namespace
{
constexpr size_t kMaxLine = 256;
constexpr unsigned kAnswerTimeoutMs = 2000;

std::string Drop(CSimDevice& device, const std::vector<std::string>&)
{
    device.DropLinks();
    return "ok";
}

std::string Refuse(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned long error = 0;
    if (args[0] != "off" && (!ParseControlNumber(args[0], 1000, error) || error == 0))
    {
        return "error refuse takes an error number (1-1000) or off";
    }
    device.Faults().refuseError = static_cast<int>(error);
    return "ok";
}

std::string Logins(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Faults().loginRequests.load());
}

// The fingerprint of the certificate the device shows now (the impostor's while it stands in).
std::string Fingerprint(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + device.Fingerprint();
}

std::string Stall(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned long ms = 0;
    if (!ParseControlNumber(args[0], 600000, ms))
    {
        return "error stall takes milliseconds (0-600000)";
    }
    device.Faults().stallMs = static_cast<unsigned>(ms);
    return "ok";
}

std::string Held(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Faults().heldRequests.load());
}

std::string Forged(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Faults().forgedFrames.load());
}

std::string Garbage(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args[0] != "on" && args[0] != "off")
    {
        return "error garbage takes on or off";
    }
    device.Faults().garbage = args[0] == "on";
    return "ok";
}

std::string Impostor(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args[0] != "on" && args[0] != "off")
    {
        return "error impostor takes on or off";
    }
    device.Faults().impostor = args[0] == "on";
    return "ok";
}

std::string CapabilityMarkup(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args[0] != "on" && args[0] != "off")
    {
        return "error capmarkup takes on or off";
    }
    device.Faults().markupNames = args[0] == "on";
    return "ok";
}

std::string AlarmSplit(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args.empty())
    {
        return "ok " + std::to_string(device.Faults().alarmHalvesSent.load());
    }
    unsigned long ms = 0;
    if (!ParseControlNumber(args[0], 60000, ms))
    {
        return "error alarm-split takes milliseconds (0-60000)";
    }
    device.Faults().alarmSplitMs = static_cast<unsigned>(ms);
    return "ok";
}

std::string Channels(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned long analog = 0;
    unsigned long ip = 0;
    unsigned long zero = 0;
    // The log-in record carries the analog count in one byte: up to 255 can be claimed.
    if (!ParseControlNumber(args[0], 255, analog) || !ParseControlNumber(args[1], 64, ip) ||
        !ParseControlNumber(args[2], 16, zero))
    {
        return "error channels takes analog (0-255), ip (0-64) and zero (0-16) counts";
    }
    device.SetChannels(static_cast<uint32_t>(analog), static_cast<uint32_t>(ip), static_cast<uint32_t>(zero));
    return "ok";
}

std::string Serial(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args[0].size() > 48)
    {
        return "error a serial has at most 48 characters";
    }
    device.SetSerial(args[0]);
    return "ok";
}

std::string Restart(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned long ms = 300;
    if (!args.empty() && !ParseControlNumber(args[0], 60000, ms))
    {
        return "error restart takes milliseconds (0-60000)";
    }
    device.Restart(static_cast<unsigned>(ms));
    return "ok";
}

std::string Ability(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args.size() == 1 && args[0] == "profile")
    {
        device.ResetAbilitySizes();
        return "ok";
    }
    std::vector<uint16_t> sizes;
    if (!(args.size() == 1 && args[0] == "none"))
    {
        for (const std::string& word : args)
        {
            unsigned long code = 0;
            if (!ParseControlNumber(word, 19, code))
            {
                return "error ability takes size codes (0-19), none or profile";
            }
            sizes.push_back(static_cast<uint16_t>(code));
        }
    }
    device.SetAbilitySizes(sizes);
    return "ok";
}

// chanstate <device> <channel index> <bit rate> <links> <IP links>: the channel's work state.
std::string ChannelState(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned long values[4] = {};
    const unsigned long limits[4] = {DEZ_MAX_CHANNELS - 1, 0xFFFFFFFFul, 0xFFFFFFFFul, 0xFFFFFFFFul};
    for (size_t i = 0; i < 4; ++i)
        if (!ParseControlNumber(args[i], limits[i], values[i]))
            return "error chanstate takes a channel index, a bit rate and two link counts";
    device.SetChannelState(static_cast<int>(values[0]), static_cast<uint32_t>(values[1]),
                           static_cast<uint32_t>(values[2]), static_cast<uint32_t>(values[3]));
    return "ok";
}

std::string Links(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.LinkCount());
}

std::string Clock(CSimDevice& device, const std::vector<std::string>& args)
{
    if (args.empty())
    {
        return "ok " + std::to_string(ClockOffset(device));
    }
    char* end = nullptr;
    const long long seconds = std::strtoll(args[0].c_str(), &end, 10);
    constexpr long long kTenYears = 10LL * 366 * 24 * 3600;
    if (args[0].empty() || *end != '\0' || seconds < -kTenYears || seconds > kTenYears)
    {
        return "error clock takes seconds ahead of this computer (at most ten years either way)";
    }
    return SetClockOffset(device, seconds) ? "ok" : "error the clock could not be stored";
}

std::string Search(CSimDevice& device, const std::vector<std::string>& args)
{
    static const std::pair<const char*, SearchMode> kModes[] = {{"normal", SearchMode::Normal},
                                                                {"busy", SearchMode::Busy},
                                                                {"fail", SearchMode::Failed},
                                                                {"endless", SearchMode::Endless}};
    for (const auto& mode : kModes)
    {
        if (args[0] == mode.first)
        {
            device.Recordings().SetMode(mode.second);
            return "ok";
        }
    }
    return "error search takes normal, busy, fail or endless";
}

std::string Playback(CSimDevice& device, const std::vector<std::string>& args)
{
    static const std::pair<const char*, PlaybackFault> kFaults[] = {{"normal", PlaybackFault::Normal},
                                                                    {"noheader", PlaybackFault::NoHeader},
                                                                    {"break", PlaybackFault::Break}};
    for (const auto& fault : kFaults)
    {
        if (args[0] == fault.first)
        {
            device.Faults().playback = fault.second;
            return "ok";
        }
    }
    return "error playback takes normal, noheader or break";
}

std::string Playbacks(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Recordings().Playbacks());
}

std::string PlaybackTally(CSimDevice& device, const std::vector<std::string>&)
{
    const CDeviceRecordings& recordings = device.Recordings();
    return "ok " + std::to_string(recordings.FramesSent()) + " " + std::to_string(recordings.PausedChecks());
}

constexpr tagControlCommand kCommands[] = {
    {"drop", 0, 0, Drop},
    {"refuse", 1, 1, Refuse},
    {"logins", 0, 0, Logins},
    {"fingerprint", 0, 0, Fingerprint},
    {"stall", 1, 1, Stall},
    {"held", 0, 0, Held},
    {"forged", 0, 0, Forged},
    {"garbage", 1, 1, Garbage},
    {"impostor", 1, 1, Impostor},
    {"capmarkup", 1, 1, CapabilityMarkup},
    {"alarm-split", 0, 1, AlarmSplit},
    {"channels", 3, 3, Channels},
    {"serial", 1, 1, Serial},
    {"restart", 0, 1, Restart},
    {"links", 0, 0, Links},
    {"chanstate", 4, 4, ChannelState},
    {"ability", 1, 20, Ability},
    {"search", 1, 1, Search},
    {"playback", 1, 1, Playback},
    {"playbacks", 0, 0, Playbacks},
    {"playsent", 0, 0, PlaybackTally},
    {"clock", 0, 1, Clock},
    {"talk", 0, 0, ControlTalk},
    {"droptalk", 0, 0, ControlDropTalk},
    {"broadcast", 0, 0, ControlBroadcast},
    {"ptz", 1, 1, ControlPtz},
    {"alarm", 1, 9, AlarmCommand},
    {"armed", 0, 0, ArmedCommand},
    {"keyboard", 2, 5, KeyboardCommand},
};
} // namespace

CSimDevice* CControlServer::Find(const std::string& name) const
{
    for (const auto& device : m_devices)
    {
        if (device->Profile().name == name)
        {
            return device.get();
        }
    }
    return nullptr;
}

std::string CControlServer::Execute(const std::string& line) const
{
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string word; words >> word;)
    {
        args.push_back(word);
    }
    if (args.empty())
    {
        return "error empty command";
    }
    if (args[0] == "ping")
    {
        return "ok";
    }
    if (args[0] == "quit")
    {
        m_requestStop();
        return "ok";
    }
    std::vector<tagControlCommand> commands(std::begin(kCommands), std::end(kCommands));
    for (const auto* more : {&StreamControlCommands(), &ConfigControlCommands()})
    {
        commands.insert(commands.end(), more->begin(), more->end());
    }
    for (const auto& command : commands)
    {
        if (args[0] != command.name)
        {
            continue;
        }
        if (args.size() < 2 + command.minArgs || args.size() > 2 + command.maxArgs)
        {
            return std::string("error wrong number of arguments for ") + command.name;
        }
        CSimDevice* device = Find(args[1]);
        if (device == nullptr)
        {
            return "error no device " + args[1];
        }
        return command.run(*device, std::vector<std::string>(args.begin() + 2, args.end()));
    }
    return "error unknown command " + args[0];
}

void CControlServer::Serve(int fd, const std::atomic<bool>& stopping) const
{
    std::string line;
    char byte = 0;
    while (!stopping.load() && DevWire::RecvAll(fd, &byte, 1, DevWire::kNoDeadline) == DevWire::IoStatus::Ok)
    {
        if (byte == '\r')
        {
            continue;
        }
        if (byte != '\n')
        {
            line += byte;
            if (line.size() > kMaxLine)
            {
                const std::string answer = "error line too long\n";
                DevWire::SendAll(fd, answer.data(), answer.size(), DevWire::DeadlineIn(kAnswerTimeoutMs));
                return;
            }
            continue;
        }
        const std::string answer = Execute(line) + "\n";
        line.clear();
        if (DevWire::SendAll(fd, answer.data(), answer.size(), DevWire::DeadlineIn(kAnswerTimeoutMs)) !=
            DevWire::IoStatus::Ok)
        {
            return;
        }
    }
}
} // namespace DevSim
