// A consumer of playback (or live) data for tests: takes the stream header and data
// as the device SDK's data callback delivers them and records what arrived: whether
// the header came first, packet and byte counts, and the wall-clock time (anchor SEI)
// of every frame that carries one, with its key mark.  Header-only; link
// dizid_platform_streamformat.
//
// Data are MPEG-TS, one frame per delivery (as the SDK hands them out): the video PID's
// payload of a delivery is one access unit.
//
// Thread-safe: the callback runs on SDK threads, the accessors on any thread.
#pragma once

#include "platform/StreamFormat/TimeAnchor.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Dizid::Test
{
struct tagAnchoredFrame
{
    int64_t wallUs = 0;
    bool key = false;
};

class CPlaybackRecorder
{
public:
    static constexpr uint16_t kVideoPid = 0x100;

    // keepData: also keep the header and every byte of data (Header(), Data()).
    explicit CPlaybackRecorder(bool keepData = false) : m_keepData(keepData) {}

    // The SDK's data callback (user: the recorder).
    static void OnData(int, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
    {
        static_cast<CPlaybackRecorder*>(user)->Input(type == 1, buffer, size);
    }

    void Input(bool header, const uint8_t* data, size_t size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_packets == 0)
            m_headerFirst = header;
        ++m_packets;
        if (header)
        {
            ++m_headers;
            if (m_keepData)
                m_header.assign(data, data + size);
            return;
        }
        m_bytes += size;
        if (m_keepData)
            m_data.insert(m_data.end(), data, data + size);
        const std::vector<uint8_t> unit = VideoPayload(data, size);
        const StreamFormat::tagAccessUnitInfo info =
            StreamFormat::InspectAccessUnit(unit.data(), unit.size(), 0);
        if (info.hasAnchor)
            m_anchors.push_back({info.wallUs, info.idr});
    }

    bool HeaderFirst() const { return Locked(m_headerFirst); }
    size_t Headers() const { return Locked(m_headers); }
    size_t Packets() const { return Locked(m_packets); }
    uint64_t Bytes() const { return Locked(m_bytes); }
    std::vector<tagAnchoredFrame> Anchors() const { return Locked(m_anchors); }
    std::vector<uint8_t> Header() const { return Locked(m_header); }
    std::vector<uint8_t> Data() const { return Locked(m_data); }

    // The video payload (PES header removed) of the transport packets of one delivery.
    static std::vector<uint8_t> VideoPayload(const uint8_t* data, size_t size)
    {
        std::vector<uint8_t> payload;
        for (size_t at = 0; at + 188 <= size; at += 188)
        {
            const uint8_t* packet = data + at;
            const uint16_t pid = static_cast<uint16_t>(((packet[1] & 0x1F) << 8) | packet[2]);
            if (packet[0] != 0x47 || pid != kVideoPid || (packet[3] & 0x10) == 0)
                continue;
            size_t offset = 4;
            if (packet[3] & 0x20)
                offset += 1 + packet[4];
            if ((packet[1] & 0x40) != 0 && offset + 9 <= 188)
                offset += 9 + packet[offset + 8]; // the PES header
            if (offset < 188)
                payload.insert(payload.end(), packet + offset, packet + 188);
        }
        return payload;
    }

private:
    template <typename T>
    T Locked(const T& value) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return value;
    }

    const bool m_keepData;
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_header;
    std::vector<uint8_t> m_data;
    bool m_headerFirst = false;
    size_t m_headers = 0;
    size_t m_packets = 0;
    uint64_t m_bytes = 0;
    std::vector<tagAnchoredFrame> m_anchors;
};
} // namespace Dizid::Test
