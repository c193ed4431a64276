#include "platform/StreamFormat/NalUnits.h"

namespace StreamFormat
{
namespace
{
// Position just after the next 00 00 01 at or after from; size when none.
std::size_t AfterStartCode(const std::uint8_t* data, std::size_t size, std::size_t from)
{
    for (std::size_t i = from; i + 2 < size; ++i)
    {
        if (data[i + 2] > 1)
            i += 2; // no start code can end in the next two bytes
        else if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
            return i + 3;
    }
    return size;
}
} // namespace

std::vector<tagNalUnit> SplitAnnexB(const std::uint8_t* data, std::size_t size)
{
    std::vector<tagNalUnit> units;
    std::size_t begin = AfterStartCode(data, size, 0);
    while (begin < size)
    {
        const std::size_t next = AfterStartCode(data, size, begin);
        std::size_t end = next == size ? size : next - 3;
        while (end > begin && data[end - 1] == 0) // zero_byte of a 4-byte start code
            --end;
        if (end > begin)
            units.push_back({data + begin, end - begin});
        begin = next;
    }
    return units;
}

} // namespace StreamFormat
