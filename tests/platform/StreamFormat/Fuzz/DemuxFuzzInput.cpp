#include "DemuxFuzzInput.h"

#include "platform/StreamFormat/NalUnits.h"
#include "platform/StreamFormat/StreamBuffer.h"
#include "platform/StreamFormat/StreamDemuxer.h"
#include "platform/StreamFormat/TimeAnchor.h"
#include "support/GeneratedStream.h"

extern "C"
{
#include <libavcodec/packet.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace DizidTest
{
namespace
{
using namespace StreamFormat;

void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "demux fuzz: %s\n", what);
        std::abort();
    }
}

tagStreamHeader FixedHeader()
{
    tagStreamDescription description;
    description.width = 160;
    description.height = 120;
    description.audioCodec = EAudioCodec::G711MuLaw;
    description.live = true;
    return MakeStreamHeader(description);
}

// False when the device's header is refused (as the player refuses it).
bool TakeHeader(const std::uint8_t* data, std::size_t size, tagStreamHeader& header)
{
    if (!DecodeStreamHeader(data, size, header))
        return false;
    std::uint8_t encoded[kStreamHeaderSize];
    EncodeStreamHeader(header, encoded);
    tagStreamHeader again;
    Check(DecodeStreamHeader(encoded, sizeof encoded, again), "an accepted header encodes to a refused one");
    Check(std::memcmp(&again, &header, sizeof header) == 0, "a header changes in its round trip");
    return true;
}

void CheckVideoFrame(const AVPacket& packet)
{
    const std::uint8_t* begin = packet.data;
    const std::size_t size = static_cast<std::size_t>(packet.size);
    for (const tagNalUnit& unit : SplitAnnexB(begin, size))
        Check(unit.size > 0 && unit.data >= begin && unit.data + unit.size <= begin + size,
              "a NAL unit outside its packet");
    const tagAccessUnitInfo info = InspectAccessUnit(begin, size, 0);
    std::int64_t wallUs = -1;
    const bool anchored = FindAnchorSei(begin, size, 0, wallUs);
    Check(anchored == info.hasAnchor && (!anchored || wallUs == info.wallUs), "the anchor lookups disagree");
}
} // namespace

void RunDemuxFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    const std::uint8_t selector = data[0];
    ++data;
    --size;
    static const int kLengthSizes[] = {1, 2, 4, 0};
    std::int64_t wallUs = 0;
    FindAnchorSei(data, size, kLengthSizes[(selector >> 1) & 3], wallUs);

    tagStreamHeader header = FixedHeader();
    if ((selector & 1) == 0)
    {
        if (!TakeHeader(data, size, header))
            return;
        data += kStreamHeaderSize;
        size -= kStreamHeaderSize;
    }
    // As the player does: the data into its source buffer, the demuxer reading from there.
    CStreamBuffer buffer(size + 1);
    Check(size == 0 || buffer.Write(data, size), "the source buffer refused data that fit");
    buffer.MarkEnd();
    CStreamDemuxer demuxer;
    if (!demuxer.OpenStream(header, buffer))
        return;
    tagDemuxedFrame frame;
    while (demuxer.Read(frame) == 1)
    {
        Check(frame.packet != nullptr && frame.packet->data != nullptr && frame.packet->size > 0,
              "a frame without packet data");
        Check(frame.parameters != nullptr, "a frame without stream parameters");
        if (frame.kind == EMediaKind::Video)
            CheckVideoFrame(*frame.packet);
    }
}

std::vector<std::string> DemuxFuzzSeeds()
{
    const auto made = MakeGeneratedStream(3, 6, 1700000000000000LL);
    const std::string stream(made.stream.begin(), made.stream.end());
    std::vector<std::string> seeds;
    for (char selector : {'\0', '\2', '\4'})
        seeds.push_back(selector + stream);
    seeds.push_back('\1' + stream.substr(kStreamHeaderSize));
    return seeds;
}
} // namespace DizidTest
