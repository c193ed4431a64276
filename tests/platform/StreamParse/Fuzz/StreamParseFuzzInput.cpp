#include "StreamParseFuzzInput.h"

#include "platform/StreamParse/StreamParse.h"

#include <algorithm>

namespace DizidTest
{
namespace
{
// Closes the handle on every way out.
struct tagHandle
{
    int number = StreamParseGetSafeHandle();
    ~tagHandle() { StreamParseClose(number); }
};

std::string TakePackets(int handle, std::int64_t given, std::int64_t& next)
{
    tagStreamParsePacket packet;
    int result;
    while ((result = StreamParseGetPacketEx(handle, &packet)) == 0)
    {
        if (packet.llOffset != next)
            return "packet at " + std::to_string(packet.llOffset) + ", expected " + std::to_string(next);
        next += packet.nSize;
        if (next > given)
            return "packet runs past the input";
        if (packet.nType != STREAMPARSE_PACKET_NONE && packet.nType != STREAMPARSE_PACKET_KEY &&
            packet.nType != STREAMPARSE_PACKET_VIDEO && packet.nType != STREAMPARSE_PACKET_OTHER)
            return "unknown packet type";
    }
    if (result != 1)
        return "packet call failed";
    const unsigned char* tail = nullptr;
    unsigned int length = 0;
    if (StreamParseGetTail(handle, &tail, &length) != 0 && next - static_cast<std::int64_t>(length) > given)
        return "tail outside the input";
    return std::string();
}
} // namespace

std::string RunStreamParseFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return std::string();
    static const std::size_t kChunks[] = {1, 7, 188, 189, 1000, 4096, 65536};
    const std::size_t chunk = kChunks[data[0] % (sizeof(kChunks) / sizeof(kChunks[0]))];
    ++data;
    --size;
    tagHandle handle;
    if (handle.number < 0)
        return "no handle";
    std::int64_t given = 0;
    std::int64_t next = 0;
    for (std::size_t at = 0; at < size; at += chunk)
    {
        const auto length = static_cast<unsigned int>(std::min(chunk, size - at));
        if (StreamParseInputData(handle.number, data + at, length) == 0)
            return "input refused";
        given += length;
        std::string broken = TakePackets(handle.number, given, next);
        if (!broken.empty())
            return broken;
    }
    return std::string();
}

} // namespace DizidTest
