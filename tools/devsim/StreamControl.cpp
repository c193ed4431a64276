// The live-stream commands of the control port.
#include "StreamControl.h"

#include <cstdio>

namespace DevSim
{
namespace
{
bool ParseChannel(const std::string& text, int32_t& channel)
{
    unsigned value = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%u%c", &value, &tail) != 1 || text[0] == '-' || value > 255)
    {
        return false;
    }
    channel = static_cast<int32_t>(value);
    return true;
}

bool ParseKinds(const std::string& text, StreamSelector& selector)
{
    static const std::pair<const char*, StreamSelector> kNames[] = {{"main", StreamSelector::Main},
                                                                    {"sub", StreamSelector::Sub},
                                                                    {"zero", StreamSelector::Zero},
                                                                    {"all", StreamSelector::MainAndSub}};
    for (const auto& [name, value] : kNames)
    {
        if (text == name)
        {
            selector = value;
            return true;
        }
    }
    return false;
}

const char* const kTargetUsage = "error takes a channel (0-255) and main, sub, zero or all";

std::string Streams(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Streams().Count());
}

std::string Refuse(CSimDevice& device, const std::vector<std::string>& args)
{
    int32_t channel = 0;
    StreamSelector selector = StreamSelector::Main;
    unsigned error = 0;
    char tail = 0;
    if (!ParseChannel(args[0], channel) || !ParseKinds(args[1], selector))
    {
        return kTargetUsage;
    }
    if (args[2] != "off" &&
        (std::sscanf(args[2].c_str(), "%u%c", &error, &tail) != 1 || error < 1 || error > 1000))
    {
        return "error stream-refuse takes an error number (1-1000) or off";
    }
    device.Streams().SetRefusal(channel, selector, static_cast<int>(error));
    return "ok";
}

// The open streams of the target get action; "ok <how many>".
std::string OnOpenStreams(CSimDevice& device, const std::vector<std::string>& args,
                          void (*action)(CLiveSource& source))
{
    int32_t channel = 0;
    StreamSelector selector = StreamSelector::Main;
    if (!ParseChannel(args[0], channel) || !ParseKinds(args[1], selector))
    {
        return kTargetUsage;
    }
    return "ok " + std::to_string(device.Streams().ForEach(channel, selector, action));
}

std::string Silence(CSimDevice& device, const std::vector<std::string>& args)
{
    return OnOpenStreams(device, args, [](CLiveSource& source) { source.Silence(); });
}

std::string Damage(CSimDevice& device, const std::vector<std::string>& args)
{
    return OnOpenStreams(device, args, [](CLiveSource& source) { source.Damage(); });
}

std::string Pace(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned ms = 0;
    char tail = 0;
    if (args[2] != "off" && (std::sscanf(args[2].c_str(), "%u%c", &ms, &tail) != 1 || ms < 1 || ms > 60000))
    {
        return "error stream-pace takes milliseconds (1-60000) or off";
    }
    int32_t channel = 0;
    StreamSelector selector = StreamSelector::Main;
    if (!ParseChannel(args[0], channel) || !ParseKinds(args[1], selector))
    {
        return kTargetUsage;
    }
    const int64_t paceUs = int64_t(ms) * 1000;
    return "ok " + std::to_string(device.Streams().ForEach(
                       channel, selector, [paceUs](CLiveSource& source) { source.SetPace(paceUs); }));
}

std::string Frames(CSimDevice& device, const std::vector<std::string>& args)
{
    int32_t channel = 0;
    StreamSelector selector = StreamSelector::Main;
    if (!ParseChannel(args[0], channel) || !ParseKinds(args[1], selector))
    {
        return kTargetUsage;
    }
    uint64_t handedOut = 0;
    uint64_t delivered = 0;
    device.Streams().ForEach(channel, selector,
                             [&](CLiveSource& source)
                             {
                                 handedOut += source.HandedOut();
                                 delivered += source.DeliveredCount();
                             });
    return "ok " + std::to_string(handedOut) + " " + std::to_string(delivered);
}
} // namespace

const std::vector<tagControlCommand>& StreamControlCommands()
{
    static const std::vector<tagControlCommand> commands = {
        {"streams", 0, 0, Streams},      {"stream-refuse", 3, 3, Refuse}, {"stream-silent", 2, 2, Silence},
        {"stream-damage", 2, 2, Damage}, {"stream-frames", 2, 2, Frames}, {"stream-pace", 3, 3, Pace},
    };
    return commands;
}
} // namespace DevSim
