#include "KeyboardMessages.h"

#include "SimDevice.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>
#include <cstring>

namespace DevSim
{
namespace
{
bool ParseNumber(const std::string& word, uint32_t& value)
{
    if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), ::isdigit))
        return false;
    const unsigned long long number = std::stoull(word);
    value = static_cast<uint32_t>(number);
    return number <= 0xFFFFFFFFull;
}
} // namespace

std::vector<uint8_t> BuildKeyboardPush(const tagKeyboardMessage& message, const std::string& serial)
{
    DEZ_KEYBOARD_MESSAGE record;
    std::memset(&record, 0, sizeof record);
    record.action = message.action;
    record.number = message.number;
    record.extra = message.extra;
    std::memcpy(record.code, message.code.data(), std::min(message.code.size(), sizeof record.code - 1));
    std::memcpy(record.param, message.param.data(), std::min(message.param.size(), sizeof record.param - 1));
    char sender[DEZ_SERIALNO_LEN] = {};
    std::memcpy(sender, serial.data(), std::min(serial.size(), sizeof sender));
    DevWire::CWriter push;
    push.U32(DEZ_MSG_KEYBOARD)
        .Raw(sender, sizeof sender)
        .Blob(reinterpret_cast<const uint8_t*>(&record), sizeof record);
    return push.Data();
}

std::string KeyboardCommand(CSimDevice& device, const std::vector<std::string>& args)
{
    tagKeyboardMessage message;
    if (!ParseNumber(args[0], message.action) || !ParseNumber(args[1], message.number) ||
        (args.size() > 2 && !ParseNumber(args[2], message.extra)))
        return "error keyboard takes <action> <number> [extra] [code] [param] (numbers 0-4294967295)";
    message.code = args.size() > 3 ? args[3] : std::string();
    message.param = args.size() > 4 ? args[4] : std::string();
    if (message.code.size() > 31 || message.param.size() > 95)
        return "error keyboard code text is 31 bytes at most, parameter 95";
    device.Alarms().Send(BuildKeyboardPush(message, device.Live().serial));
    return "ok " + std::to_string(device.Alarms().ArmedLinkCount());
}
} // namespace DevSim
