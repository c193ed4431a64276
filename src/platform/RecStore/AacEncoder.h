// G.711 sound to AAC packets, for .mp4 files (which carry no G.711): decodes
// with libavcodec's G.711 decoder and encodes with its AAC encoder.
//
// Positions are in samples of the sound's rate from the file's start.  Small
// jitter between packets is ignored; a gap of more than 200 ms ends the
// current AAC frame and the next starts at the new position; sound that
// overlaps what was given already by more than 200 ms is dropped.
// Thread contract: one thread at a time.
#pragma once

#include "platform/StreamFormat/StreamHeader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

struct AVCodecContext;
struct AVPacket;

namespace RecStore
{

class CAacEncoder
{
public:
    // Receives each encoded packet, time stamps in 1/sample-rate units; false stops the encoding.
    using PacketSink = std::function<bool(AVPacket* packet)>;

    CAacEncoder();
    ~CAacEncoder();
    CAacEncoder(const CAacEncoder&) = delete;
    CAacEncoder& operator=(const CAacEncoder&) = delete;

    bool Open(StreamFormat::EAudioCodec law, int sampleRate, int channels);
    // The encoder, for the parameters of the file's sound track; null before Open.
    const AVCodecContext* Encoder() const;

    bool Encode(const std::uint8_t* data, std::size_t size, std::int64_t startSample, const PacketSink& sink);
    // Encodes what is held back and drains the encoder.
    bool Flush(const PacketSink& sink);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace RecStore
