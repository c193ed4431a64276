// RTP packets of one media track, framed for RTSP interleaving over TCP ('$',
// channel, 16-bit length, packet): H.264 access units as single NAL unit and
// FU-A packets (RFC 6184, packetization mode 1), G.711 mu-law as PCMU.  The
// marker bit closes each access unit.  Time stamps run on the track's clock from
// a random start, continuous with the media time given.
//
// Thread contract: one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DevSim
{
class CRtpPacketizer
{
public:
    static constexpr size_t kMaxPayload = 1400;

    CRtpPacketizer(uint8_t payloadType, uint32_t clockRate, uint8_t channel);

    uint8_t Channel() const { return m_channel; }
    uint32_t Ssrc() const { return m_ssrc; }
    uint16_t NextSequence() const { return m_sequence; }
    uint32_t TimestampAt(int64_t mediaUs) const;

    // Appends the interleaved packets of an Annex B access unit.
    void AddAccessUnit(const uint8_t* data, size_t size, int64_t mediaUs, std::vector<uint8_t>& out);
    // Appends one packet of audio samples (one byte each).
    void AddSamples(const uint8_t* data, size_t size, int64_t mediaUs, std::vector<uint8_t>& out);

private:
    // Appends a packet whose payload is prefix (may be empty) then data.
    void AddPacket(const uint8_t* prefix, size_t prefixSize, const uint8_t* data, size_t size,
                   uint32_t timestamp, bool marker, std::vector<uint8_t>& out);

    const uint8_t m_payloadType;
    const uint32_t m_clockRate;
    const uint8_t m_channel;
    uint32_t m_ssrc = 0;
    uint16_t m_sequence = 0;
    uint32_t m_timestampBase = 0;
};
} // namespace DevSim
