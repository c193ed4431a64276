#include "platform/StreamParse/TsPacket.h"

#include <algorithm>

namespace StreamParse
{
namespace
{
std::int64_t ReadTimestamp(const std::uint8_t* bytes)
{
    return (static_cast<std::int64_t>(bytes[0] & 0x0E) << 29) | (static_cast<std::int64_t>(bytes[1]) << 22) |
           (static_cast<std::int64_t>(bytes[2] >> 1) << 15) | (static_cast<std::int64_t>(bytes[3]) << 7) |
           (bytes[4] >> 1);
}

// Stream ids whose PES packets carry no optional header (ISO/IEC 13818-1, 2.4.3.7).
bool HasOptionalHeader(std::uint8_t streamId)
{
    switch (streamId)
    {
    case 0xBC: // program stream map
    case 0xBE: // padding
    case 0xBF: // private stream 2
    case 0xF0: // ECM
    case 0xF1: // EMM
    case 0xF2: // DSM-CC
    case 0xF8: // H.222.1 type E
    case 0xFF: // program stream directory
        return false;
    default:
        return true;
    }
}
} // namespace

void ReadTsPacket(const std::uint8_t* packet, tagTsPacket& ts)
{
    ts.pid = static_cast<std::uint16_t>(((packet[1] & 0x1F) << 8) | packet[2]);
    ts.unitStart = (packet[1] & 0x40) != 0;
    const int adaptationControl = (packet[3] >> 4) & 3;
    std::size_t start = 4;
    if (adaptationControl & 2)
        start += 1 + static_cast<std::size_t>(packet[4]);
    if (!(adaptationControl & 1) || start >= kTsPacketSize)
    {
        ts.payload = nullptr;
        ts.payloadSize = 0;
        return;
    }
    ts.payload = packet + start;
    ts.payloadSize = kTsPacketSize - start;
}

bool IsPesStart(const tagTsPacket& ts)
{
    return ts.unitStart && ts.payloadSize >= 4 && ts.payload[0] == 0 && ts.payload[1] == 0 &&
           ts.payload[2] == 1;
}

bool IsVideoStreamId(std::uint8_t streamId)
{
    return streamId >= 0xE0 && streamId <= 0xEF;
}

std::size_t PesPacketLength(const std::uint8_t* pes)
{
    const std::size_t length = (static_cast<std::size_t>(pes[4]) << 8) | pes[5];
    return length == 0 ? 0 : length + 6;
}

bool ParsePesHeader(const std::uint8_t* pes, std::size_t size, tagPesHeader& header)
{
    if (size < 6 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
        return false;
    header = tagPesHeader();
    header.streamId = pes[3];
    if (!HasOptionalHeader(header.streamId))
    {
        header.headerSize = 6;
        return true;
    }
    if (size < 9)
        return false;
    header.headerSize = 9 + static_cast<std::size_t>(pes[8]);
    if (size < header.headerSize)
        return false;
    const int timeFlags = pes[7] >> 6;
    if ((timeFlags & 2) && pes[8] >= 5)
        header.pts = ReadTimestamp(pes + 9);
    if (timeFlags == 3 && pes[8] >= 10)
        header.dts = ReadTimestamp(pes + 14);
    return true;
}

void ReadPatPids(const tagTsPacket& ts, std::vector<std::uint16_t>& pids)
{
    if (ts.payloadSize < 1)
        return;
    const std::size_t sectionStart = 1 + static_cast<std::size_t>(ts.payload[0]);
    if (sectionStart + 8 > ts.payloadSize || ts.payload[sectionStart] != 0x00)
        return;
    const std::uint8_t* section = ts.payload + sectionStart;
    const std::size_t sectionLength = (static_cast<std::size_t>(section[1] & 0x0F) << 8) | section[2];
    if (sectionLength < 9)
        return;
    // Program entries run from byte 8 to the CRC (4 bytes) at the section's end.
    const std::size_t entriesEnd = std::min(3 + sectionLength - 4, ts.payloadSize - sectionStart);
    for (std::size_t at = 8; at + 4 <= entriesEnd; at += 4)
    {
        const unsigned program = (static_cast<unsigned>(section[at]) << 8) | section[at + 1];
        const auto pid = static_cast<std::uint16_t>(((section[at + 2] & 0x1F) << 8) | section[at + 3]);
        if (program != 0 && std::find(pids.begin(), pids.end(), pid) == pids.end())
            pids.push_back(pid);
    }
}

} // namespace StreamParse
