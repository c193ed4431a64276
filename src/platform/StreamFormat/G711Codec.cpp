#include "platform/StreamFormat/G711Codec.h"

#include <cstring>

namespace StreamFormat
{
namespace
{
CodecContextPtr OpenVoiceCodec(const AVCodec* codec)
{
    CodecContextPtr context(codec != nullptr ? avcodec_alloc_context3(codec) : nullptr);
    if (!context)
        return nullptr;
    context->sample_fmt = AV_SAMPLE_FMT_S16;
    context->sample_rate = kVoiceSampleRate;
    av_channel_layout_default(&context->ch_layout, 1);
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    return context;
}
} // namespace

CG711Encoder::CG711Encoder()
    : m_context(OpenVoiceCodec(avcodec_find_encoder(AV_CODEC_ID_PCM_MULAW))), m_frame(av_frame_alloc()),
      m_packet(av_packet_alloc())
{
    if (!m_frame || !m_packet)
        m_context.reset();
}

bool CG711Encoder::Encode(const std::int16_t* samples, std::size_t count, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (!IsOpen() || (samples == nullptr && count != 0))
        return false;
    if (count == 0)
        return true;
    av_frame_unref(m_frame.get());
    m_frame->format = AV_SAMPLE_FMT_S16;
    m_frame->sample_rate = kVoiceSampleRate;
    m_frame->nb_samples = static_cast<int>(count);
    av_channel_layout_default(&m_frame->ch_layout, 1);
    if (av_frame_get_buffer(m_frame.get(), 0) < 0)
        return false;
    std::memcpy(m_frame->data[0], samples, count * sizeof(std::int16_t));
    if (avcodec_send_frame(m_context.get(), m_frame.get()) < 0)
        return false;
    // The coder is sample-by-sample: each frame comes out whole as one packet.
    while (avcodec_receive_packet(m_context.get(), m_packet.get()) >= 0)
    {
        out.insert(out.end(), m_packet->data, m_packet->data + m_packet->size);
        av_packet_unref(m_packet.get());
    }
    return out.size() == count;
}

CG711Decoder::CG711Decoder()
    : m_context(OpenVoiceCodec(avcodec_find_decoder(AV_CODEC_ID_PCM_MULAW))), m_frame(av_frame_alloc()),
      m_packet(av_packet_alloc())
{
    if (!m_frame || !m_packet)
        m_context.reset();
}

bool CG711Decoder::Decode(const std::uint8_t* bytes, std::size_t count, std::vector<std::int16_t>& out)
{
    out.clear();
    if (!IsOpen() || (bytes == nullptr && count != 0))
        return false;
    if (count == 0)
        return true;
    av_packet_unref(m_packet.get());
    if (av_new_packet(m_packet.get(), static_cast<int>(count)) < 0)
        return false;
    std::memcpy(m_packet->data, bytes, count);
    if (avcodec_send_packet(m_context.get(), m_packet.get()) < 0)
        return false;
    while (avcodec_receive_frame(m_context.get(), m_frame.get()) >= 0)
    {
        const auto* samples = reinterpret_cast<const std::int16_t*>(m_frame->data[0]);
        out.insert(out.end(), samples, samples + m_frame->nb_samples);
        av_frame_unref(m_frame.get());
    }
    return out.size() == count;
}

} // namespace StreamFormat
