// Reading MPEG-TS packets, PES headers and the PAT: the small pieces of the
// transport stream the analyser needs.  Every reader checks its bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace StreamParse
{

constexpr std::size_t kTsPacketSize = 188;
constexpr std::uint8_t kSyncByte = 0x47;
constexpr std::uint16_t kPatPid = 0x0000;
constexpr std::uint16_t kCatPid = 0x0001;
constexpr std::uint16_t kSdtPid = 0x0011;
constexpr std::uint16_t kNullPid = 0x1FFF;

struct tagTsPacket
{
    std::uint16_t pid = 0;
    bool unitStart = false; // payload_unit_start_indicator
    const std::uint8_t* payload = nullptr;
    std::size_t payloadSize = 0;
};

// packet points at 188 bytes beginning with the sync byte.
void ReadTsPacket(const std::uint8_t* packet, tagTsPacket& ts);

// The packet starts a PES packet (unit start and a start code in its payload).
bool IsPesStart(const tagTsPacket& ts);

bool IsVideoStreamId(std::uint8_t streamId);

// PES_packet_length + 6 (the whole PES packet), or 0 when not written; needs 6 bytes.
std::size_t PesPacketLength(const std::uint8_t* pes);

struct tagPesHeader
{
    std::uint8_t streamId = 0;
    std::size_t headerSize = 0; // where the payload begins
    std::int64_t pts = -1;      // 90 kHz, 33 bits; -1 when absent
    std::int64_t dts = -1;
};

// False when the bytes do not hold a whole PES header.
bool ParsePesHeader(const std::uint8_t* pes, std::size_t size, tagPesHeader& header);

// Adds the program map PIDs that a PAT section in the packet names.
void ReadPatPids(const tagTsPacket& ts, std::vector<std::uint16_t>& pids);

} // namespace StreamParse
