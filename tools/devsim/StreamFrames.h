// What live streams and playbacks share on their links: wire frames built in
// place, the look for a client that closed its end, and the 40-byte header of a
// stream of a media loop.
//
// Not thread-safe: one sending thread per link.
#pragma once

#include "StreamMedia.h"

#include "platform/DevWire/LinkTls.h"
#include "platform/DevWire/WireSocket.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/StreamMuxer.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
// One wire frame built in place: header room first, the payload appended.
class CFrameBuffer
{
public:
    void Begin() { m_bytes.assign(DevWire::kHeaderSize, 0); }
    void Append(const uint8_t* data, size_t size) { m_bytes.insert(m_bytes.end(), data, data + size); }
    size_t PayloadSize() const { return m_bytes.size() - DevWire::kHeaderSize; }
    // Spoils the middle third of the payload, sync bytes of its transport
    // packets included, so the receiver has to find its way back in.
    void Damage();
    // Sends the frame (sequence 0, no answer expected) through the link's TLS session; false
    // when the link failed.
    bool Send(int fd, DevWire::CLinkTls& tls, uint16_t code);

private:
    std::vector<uint8_t> m_bytes;
};

// The client sends nothing on a live stream link: anything it sends is dropped,
// and true once its end of the link closed.
bool PeerClosed(int fd);

// The header of a stream of the loop's frames, whose media time counts from baseTimeUs.
StreamFormat::tagStreamHeader LoopStreamHeader(const tagLoopKey& key, bool live, int64_t baseTimeUs);
// Sends the header and opens the muxer, whose output goes into frame; false when
// the link failed or the muxer could not be set up.
bool BeginStream(int fd, DevWire::CLinkTls& tls, const StreamFormat::tagStreamHeader& header,
                 CFrameBuffer& frame, StreamFormat::CStreamMuxer& muxer);
} // namespace DevSim
