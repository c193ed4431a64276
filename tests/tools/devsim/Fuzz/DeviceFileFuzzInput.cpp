#include "DeviceFileFuzzInput.h"

#include "platform/DevWire/DeviceFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace DizidTest
{
namespace
{
constexpr std::size_t kFirmwareHeader = 20; // magic, format, version, language, body length
constexpr std::size_t kCrc = 4;

void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "device file fuzz: %s\n", what);
        std::abort();
    }
}

std::uint32_t U32At(const std::uint8_t* data)
{
    return std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
           std::uint32_t(data[3]) << 24;
}

void ReadFirmware(const std::uint8_t* data, std::size_t size)
{
    DevWire::tagFirmwareFile firmware;
    if (!DevWire::ReadFirmwareFile(data, size, firmware))
        return;
    Check(size >= kFirmwareHeader + kCrc, "a firmware file shorter than its header was read");
    const std::vector<std::uint8_t> made = DevWire::MakeFirmwareFile(firmware, 0);
    Check(std::memcmp(made.data(), data, kFirmwareHeader - 4) == 0, "a firmware header read wrongly");
    Check(U32At(data + kFirmwareHeader - 4) == size - kFirmwareHeader - kCrc,
          "a firmware body of another length than its header says");
}

void ReadConfig(const std::uint8_t* data, std::size_t size, std::size_t cap)
{
    std::uint32_t type = 0;
    std::vector<DevWire::tagConfigFileRecord> records;
    if (!DevWire::ReadConfigFile(data, size, cap, type, records))
        return;
    for (const DevWire::tagConfigFileRecord& record : records)
        Check(record.bytes.size() <= cap, "a record longer than the cap");
    const std::vector<std::uint8_t> made = DevWire::MakeConfigFile(type, records);
    Check(made.size() == size && std::memcmp(made.data(), data, size) == 0,
          "a configuration file read as other records than it holds");
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

void RunDeviceFileFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::uint8_t mode = data[0];
    if (mode % 2 == 0)
        ReadFirmware(data + 1, size - 1);
    else
        ReadConfig(data + 1, size - 1, std::size_t(mode / 2) * 16);
}

std::vector<std::string> DeviceFileFuzzSeeds()
{
    DevWire::tagFirmwareFile firmware;
    firmware.version = 4u << 24 | 2u << 16 | 7u;
    const std::vector<DevWire::tagConfigFileRecord> records = {
        {1011, 0, {1, 2, 3, 4}}, {1021, 3, std::vector<std::uint8_t>(40, 7)}, {225, -1, {}}};
    return {
        std::string(1, '\0') + Text(DevWire::MakeFirmwareFile(firmware, 64)),
        std::string(1, '\x02') + Text(DevWire::MakeFirmwareFile(firmware, 0)),
        std::string(1, '\x07') + Text(DevWire::MakeConfigFile(2301, records)),
        std::string(1, '\xff') + Text(DevWire::MakeConfigFile(194, {})),
    };
}
} // namespace DizidTest
