// The device type table.
#include "DeviceTypes.h"

#include "CommandTable.h"

#include <cstdlib>

namespace DevSim
{
namespace
{
struct tagTypeName
{
    const char* name;
    uint16_t code;
};

// Codes chosen so that each kind falls into the class the client's ability checks
// expect: encoding devices (DVR, IP camera, encoder), NVRs (202, 203), a decoder,
// an alarm host and a matrix.
constexpr tagTypeName kTypes[] = {
    {"DVR", 194},    {"NVR", 202},     {"PCNVR", 203},     {"IPC", 31},
    {"ENCODER", 11}, {"DECODER", 201}, {"ALARMHOST", 121}, {"MATRIX", 100},
};

struct tagTypeKind
{
    uint16_t code;
    uint32_t kind;
};

constexpr tagTypeKind kKinds[] = {
    {194, kKindDvr}, {2301, kKindDvr}, {202, kKindNvr},    {203, kKindNvr},
    {200, kKindNvr}, {31, kKindIpc},   {11, kKindEncoder},
};

struct tagKindName
{
    const char* name;
    uint32_t kind;
};

constexpr tagKindName kKindNames[] = {
    {"DVR", kKindDvr}, {"NVR", kKindNvr}, {"IPC", kKindIpc}, {"ENCODER", kKindEncoder}, {"OTHER", kKindOther},
};
} // namespace

bool ParseDeviceType(const std::string& text, uint16_t& code)
{
    for (const auto& type : kTypes)
    {
        if (text == type.name)
        {
            code = type.code;
            return true;
        }
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 65535)
    {
        return false;
    }
    code = static_cast<uint16_t>(value);
    return true;
}

uint32_t DeviceKindOf(uint16_t code)
{
    for (const auto& type : kKinds)
    {
        if (type.code == code)
        {
            return type.kind;
        }
    }
    return kKindOther;
}

uint32_t DeviceKindOf(const tagDeviceProfile& profile)
{
    return profile.kind != 0 ? profile.kind : DeviceKindOf(profile.typeCode);
}

std::string DeviceModelName(const tagDeviceProfile& profile)
{
    const std::string code = std::to_string(profile.typeCode);
    for (const auto& type : kTypes)
    {
        if (type.code == profile.typeCode)
        {
            return std::string(type.name) + "-" + code;
        }
    }
    const uint32_t kind = DeviceKindOf(profile);
    for (const auto& known : kKindNames)
    {
        if (known.kind == kind)
        {
            return std::string(known.name) + "-" + code;
        }
    }
    return "DEVICE-" + code;
}

bool ParseDeviceKind(const std::string& text, uint32_t& kind)
{
    for (const auto& known : kKindNames)
    {
        if (text == known.name)
        {
            kind = known.kind;
            return true;
        }
    }
    return false;
}
} // namespace DevSim
