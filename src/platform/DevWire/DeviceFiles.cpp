#include "platform/DevWire/DeviceFiles.h"

#include "platform/DevWire/DevWire.h"

#include <utility>

namespace DevWire
{
namespace
{
constexpr uint32_t kFirmwareMagic = 0x57465A44; // "DZFW" as it lies in memory
constexpr uint32_t kConfigMagic = 0x46435A44;   // "DZCF"
constexpr uint32_t kFileFormat = 1;
constexpr size_t kCrcSize = 4;

std::vector<uint8_t> Sealed(CWriter& writer)
{
    const std::vector<uint8_t>& data = writer.Data();
    writer.U32(Crc32(data.data(), data.size()));
    return writer.Data();
}

// The bytes before the CRC when it matches them, else nothing.
bool Unsealed(const uint8_t* data, size_t size, size_t& contentSize)
{
    if (data == nullptr || size < kCrcSize)
        return false;
    contentSize = size - kCrcSize;
    CReader tail(data + contentSize, kCrcSize);
    uint32_t crc = 0;
    return tail.U32(crc) && crc == Crc32(data, contentSize);
}

bool Opens(CReader& reader, uint32_t magic)
{
    uint32_t found = 0;
    uint32_t format = 0;
    return reader.U32(found) && found == magic && reader.U32(format) && format == kFileFormat;
}
} // namespace

uint32_t Crc32(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<uint8_t> MakeFirmwareFile(const tagFirmwareFile& firmware, size_t bodySize)
{
    CWriter writer;
    writer.U32(kFirmwareMagic).U32(kFileFormat).U32(firmware.version).U32(firmware.language);
    std::vector<uint8_t> body(bodySize);
    for (size_t i = 0; i < bodySize; ++i)
        body[i] = static_cast<uint8_t>(i * 7 + 3);
    writer.Blob(body.data(), body.size());
    return Sealed(writer);
}

bool ReadFirmwareFile(const uint8_t* data, size_t size, tagFirmwareFile& firmware)
{
    size_t content = 0;
    if (!Unsealed(data, size, content))
        return false;
    CReader reader(data, content);
    const uint8_t* body = nullptr;
    size_t bodySize = 0;
    tagFirmwareFile read;
    if (!Opens(reader, kFirmwareMagic) || !reader.U32(read.version) || !reader.U32(read.language) ||
        !reader.Blob(body, bodySize, content) || !reader.AtEnd())
        return false;
    firmware = read;
    return true;
}

std::vector<uint8_t> MakeConfigFile(uint32_t deviceType, const std::vector<tagConfigFileRecord>& records)
{
    CWriter writer;
    writer.U32(kConfigMagic).U32(kFileFormat).U32(deviceType).U32(static_cast<uint32_t>(records.size()));
    for (const tagConfigFileRecord& record : records)
        writer.U32(record.command).I32(record.channel).Blob(record.bytes.data(), record.bytes.size());
    return Sealed(writer);
}

bool ReadConfigFile(const uint8_t* data, size_t size, size_t maxRecordSize, uint32_t& deviceType,
                    std::vector<tagConfigFileRecord>& records)
{
    size_t content = 0;
    if (!Unsealed(data, size, content))
        return false;
    CReader reader(data, content);
    uint32_t type = 0;
    uint32_t count = 0;
    if (!Opens(reader, kConfigMagic) || !reader.U32(type) || !reader.U32(count))
        return false;
    std::vector<tagConfigFileRecord> read;
    for (uint32_t i = 0; i < count; ++i)
    {
        tagConfigFileRecord record;
        const uint8_t* bytes = nullptr;
        size_t length = 0;
        if (!reader.U32(record.command) || !reader.I32(record.channel) ||
            !reader.Blob(bytes, length, maxRecordSize))
            return false;
        record.bytes.assign(bytes, bytes + length);
        read.push_back(std::move(record));
    }
    if (!reader.AtEnd())
        return false;
    deviceType = type;
    records = std::move(read);
    return true;
}
} // namespace DevWire
