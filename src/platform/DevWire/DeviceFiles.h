// The files a simulated device hands out or takes whole: firmware upgrade files and its
// configuration file.  The SDK passes both through unread; the device checks them, and tests
// make them with the functions here.  All integers are little-endian; each file ends in a
// CRC-32 of everything before it, so a damaged or cut file is told from a sound one.
//
// Firmware file: "DZFW", u32 format 1, u32 version (major << 24 | minor << 16 | patch),
// u32 language (kFirmwareLanguage...), u32 body length, the body, u32 CRC-32.
// Configuration file: "DZCF", u32 format 1, u32 device type, u32 record count, per record
// u32 set command, i32 channel, u32 length and the record's bytes, then u32 CRC-32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DevWire
{
// The firmware languages a device may run.
constexpr uint32_t kFirmwareLanguageEnglish = 1;
constexpr uint32_t kFirmwareLanguageChinese = 2;

struct tagFirmwareFile
{
    uint32_t version = 0;
    uint32_t language = kFirmwareLanguageEnglish;
};

struct tagConfigFileRecord
{
    uint32_t command = 0; // the record's set command
    int32_t channel = 0;
    std::vector<uint8_t> bytes;
};

uint32_t Crc32(const uint8_t* data, size_t size);

// A firmware file with a body of bodySize filler bytes.
std::vector<uint8_t> MakeFirmwareFile(const tagFirmwareFile& firmware, size_t bodySize);
// False for anything but a whole, unchanged firmware file.
bool ReadFirmwareFile(const uint8_t* data, size_t size, tagFirmwareFile& firmware);

std::vector<uint8_t> MakeConfigFile(uint32_t deviceType, const std::vector<tagConfigFileRecord>& records);
// False for anything but a whole, unchanged configuration file; records of at most
// maxRecordSize bytes each.
bool ReadConfigFile(const uint8_t* data, size_t size, size_t maxRecordSize, uint32_t& deviceType,
                    std::vector<tagConfigFileRecord>& records);
} // namespace DevWire
