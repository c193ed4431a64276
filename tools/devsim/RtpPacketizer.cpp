// RTP packetization of H.264 and G.711.
#include "RtpPacketizer.h"

#include "platform/DevWire/DevWire.h"
#include "platform/StreamFormat/NalUnits.h"

#include <algorithm>

namespace DevSim
{
namespace
{
constexpr size_t kRtpHeaderSize = 12;
constexpr uint8_t kFuA = 28;

uint32_t RandomWord()
{
    uint32_t value = 0;
    DevWire::RandomBytes(reinterpret_cast<uint8_t*>(&value), sizeof value);
    return value;
}

void PutU16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    PutU16(out, static_cast<uint16_t>(value >> 16));
    PutU16(out, static_cast<uint16_t>(value));
}
} // namespace

CRtpPacketizer::CRtpPacketizer(uint8_t payloadType, uint32_t clockRate, uint8_t channel)
    : m_payloadType(payloadType), m_clockRate(clockRate), m_channel(channel), m_ssrc(RandomWord()),
      m_sequence(static_cast<uint16_t>(RandomWord())), m_timestampBase(RandomWord())
{
}

uint32_t CRtpPacketizer::TimestampAt(int64_t mediaUs) const
{
    return m_timestampBase + static_cast<uint32_t>(mediaUs * m_clockRate / 1000000);
}

void CRtpPacketizer::AddPacket(const uint8_t* prefix, size_t prefixSize, const uint8_t* data, size_t size,
                               uint32_t timestamp, bool marker, std::vector<uint8_t>& out)
{
    out.push_back('$');
    out.push_back(m_channel);
    PutU16(out, static_cast<uint16_t>(kRtpHeaderSize + prefixSize + size));
    out.push_back(0x80); // version 2, no padding, extension or contributors
    out.push_back(static_cast<uint8_t>((marker ? 0x80 : 0) | m_payloadType));
    PutU16(out, m_sequence++);
    PutU32(out, timestamp);
    PutU32(out, m_ssrc);
    out.insert(out.end(), prefix, prefix + prefixSize);
    out.insert(out.end(), data, data + size);
}

void CRtpPacketizer::AddAccessUnit(const uint8_t* data, size_t size, int64_t mediaUs,
                                   std::vector<uint8_t>& out)
{
    const uint32_t timestamp = TimestampAt(mediaUs);
    const auto units = StreamFormat::SplitAnnexB(data, size);
    for (size_t u = 0; u < units.size(); ++u)
    {
        const StreamFormat::tagNalUnit& nal = units[u];
        const bool last = u + 1 == units.size();
        if (nal.size <= kMaxPayload)
        {
            AddPacket(nullptr, 0, nal.data, nal.size, timestamp, last, out);
            continue;
        }
        // FU-A: the NAL header's bits go into the indicator and the fragment header.
        const uint8_t indicator = static_cast<uint8_t>((nal.data[0] & 0xE0) | kFuA);
        const size_t chunk = kMaxPayload - 2;
        for (size_t offset = 1; offset < nal.size; offset += chunk)
        {
            const size_t length = std::min(chunk, nal.size - offset);
            const bool start = offset == 1;
            const bool end = offset + length == nal.size;
            const uint8_t prefix[2] = {indicator, static_cast<uint8_t>((start ? 0x80 : 0) | (end ? 0x40 : 0) |
                                                                       (nal.data[0] & 0x1F))};
            AddPacket(prefix, sizeof prefix, nal.data + offset, length, timestamp, last && end, out);
        }
    }
}

void CRtpPacketizer::AddSamples(const uint8_t* data, size_t size, int64_t mediaUs, std::vector<uint8_t>& out)
{
    AddPacket(nullptr, 0, data, size, TimestampAt(mediaUs), false, out);
}
} // namespace DevSim
