// Control-keyboard messages a simulated device relays to its armed links, as a
// keyboard wired to it would: "keyboard <device> <action> <number> [extra] [code] [param]".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace DevSim
{
class CSimDevice;

struct tagKeyboardMessage
{
    uint32_t action = 0;
    uint32_t number = 0;
    uint32_t extra = 0;
    std::string code;  // at most 31 bytes
    std::string param; // at most 95 bytes
};

// The payload of the alarm push frame (message 1324) that carries the message.
std::vector<uint8_t> BuildKeyboardPush(const tagKeyboardMessage& message, const std::string& serial);
// The control command; "ok <armed links>" (the links it went to) or "error <reason>".
std::string KeyboardCommand(CSimDevice& device, const std::vector<std::string>& args);
} // namespace DevSim
