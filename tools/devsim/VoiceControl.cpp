#include "VoiceControl.h"

namespace DevSim
{
std::string ControlTalk(CSimDevice& device, const std::vector<std::string>&)
{
    const tagVoiceCounters& voice = device.Voice();
    return "ok " + std::to_string(device.IsTalking() ? 1 : 0) + " " +
           std::to_string(voice.talksOpened.load()) + " " + std::to_string(voice.talkBytes.load()) + " " +
           std::to_string(voice.echoedBytes.load());
}

std::string ControlDropTalk(CSimDevice& device, const std::vector<std::string>&)
{
    return device.DropTalk() ? "ok" : "error no talk";
}

std::string ControlBroadcast(CSimDevice& device, const std::vector<std::string>&)
{
    const tagVoiceCounters& voice = device.Voice();
    return "ok " + std::to_string(voice.broadcastLinks.load()) + " " +
           std::to_string(voice.broadcastBytes.load());
}
} // namespace DevSim
