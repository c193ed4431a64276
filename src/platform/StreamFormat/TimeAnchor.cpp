#include "platform/StreamFormat/TimeAnchor.h"

#include <cstring>

namespace StreamFormat
{
namespace
{
constexpr std::uint8_t kAnchorId[16] = {'D', 'i', 'z', 'i', 'd', 'W', 'a', 'l',
                                        'l', 'C', 'l', 'o', 'c', 'k', '0', '1'};
constexpr std::uint8_t kSeiPayloadUserDataUnregistered = 5;
constexpr std::size_t kAnchorPayloadSize = sizeof(kAnchorId) + 8;
constexpr int kNalSei = 6;
constexpr int kNalAud = 9;

// One NAL unit of an access unit: its bytes after the start code or length.
struct tagNal
{
    const std::uint8_t* data;
    std::size_t size;
};

// Iterates NAL units in Annex B or length-prefixed form.
class CNalReader
{
public:
    CNalReader(const std::uint8_t* data, std::size_t size, int lengthSize)
        : m_data(data), m_size(size), m_lengthSize(lengthSize)
    {
        if (m_lengthSize == 0)
            m_pos = NextStartCode(0);
    }

    bool Next(tagNal& nal) { return m_lengthSize == 0 ? NextAnnexB(nal) : NextLengthPrefixed(nal); }

private:
    // Position just after the next 00 00 01 at or after from; m_size when none.
    std::size_t NextStartCode(std::size_t from) const
    {
        for (std::size_t i = from; i + 2 < m_size; ++i)
            if (m_data[i] == 0 && m_data[i + 1] == 0 && m_data[i + 2] == 1)
                return i + 3;
        return m_size;
    }

    bool NextAnnexB(tagNal& nal)
    {
        if (m_pos >= m_size)
            return false;
        const int type = m_data[m_pos] & 0x1f;
        if (type >= 1 && type <= 5)
        {
            // A slice ends the search for headers: skip scanning its bytes.
            nal = {m_data + m_pos, m_size - m_pos};
            m_pos = m_size;
            return true;
        }
        std::size_t next = NextStartCode(m_pos);
        std::size_t end = next == m_size ? m_size : next - 3;
        while (end > m_pos && m_data[end - 1] == 0) // zero_byte of a 4-byte start code
            --end;
        nal = {m_data + m_pos, end - m_pos};
        m_pos = next;
        return true;
    }

    bool NextLengthPrefixed(tagNal& nal)
    {
        const auto width = static_cast<std::size_t>(m_lengthSize);
        if (m_pos + width > m_size)
            return false;
        std::size_t length = 0;
        for (std::size_t i = 0; i < width; ++i)
            length = (length << 8) | m_data[m_pos + i];
        m_pos += width;
        if (length > m_size - m_pos)
            return false;
        nal = {m_data + m_pos, length};
        m_pos += length;
        return true;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    int m_lengthSize;
    std::size_t m_pos = 0;
};

// Appends bytes with emulation prevention (00 00 0x with x <= 3 gets a 03 inserted).
void AppendEscaped(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size)
{
    int zeros = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (zeros >= 2 && data[i] <= 3)
        {
            out.push_back(3);
            zeros = 0;
        }
        out.push_back(data[i]);
        zeros = data[i] == 0 ? zeros + 1 : 0;
    }
}

std::vector<std::uint8_t> Unescape(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(size);
    int zeros = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (zeros >= 2 && data[i] == 3)
        {
            zeros = 0;
            continue;
        }
        raw.push_back(data[i]);
        zeros = data[i] == 0 ? zeros + 1 : 0;
    }
    return raw;
}

void AppendAnchorNal(std::vector<std::uint8_t>& out, std::int64_t wallUs)
{
    std::uint8_t message[2 + kAnchorPayloadSize];
    message[0] = kSeiPayloadUserDataUnregistered;
    message[1] = static_cast<std::uint8_t>(kAnchorPayloadSize);
    std::memcpy(message + 2, kAnchorId, sizeof(kAnchorId));
    const auto bits = static_cast<std::uint64_t>(wallUs);
    for (int i = 0; i < 8; ++i)
        message[2 + sizeof(kAnchorId) + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    const std::uint8_t start[] = {0, 0, 0, 1, kNalSei};
    out.insert(out.end(), start, start + sizeof(start));
    AppendEscaped(out, message, sizeof(message));
    out.push_back(0x80); // rbsp trailing bits
}

// Reads SEI messages of one unescaped SEI payload; true when an anchor was found.
bool ParseSeiMessages(const std::vector<std::uint8_t>& raw, std::int64_t& wallUs)
{
    std::size_t pos = 1; // after the NAL header
    while (pos + 2 <= raw.size() && raw[pos] != 0x80)
    {
        std::size_t type = 0;
        while (pos < raw.size() && raw[pos] == 0xff)
            type += raw[pos++];
        if (pos >= raw.size())
            return false;
        type += raw[pos++];
        std::size_t size = 0;
        while (pos < raw.size() && raw[pos] == 0xff)
            size += raw[pos++];
        if (pos >= raw.size())
            return false;
        size += raw[pos++];
        if (size > raw.size() - pos)
            return false;
        if (type == kSeiPayloadUserDataUnregistered && size >= kAnchorPayloadSize &&
            std::memcmp(&raw[pos], kAnchorId, sizeof(kAnchorId)) == 0)
        {
            std::uint64_t bits = 0;
            for (std::size_t i = 0; i < 8; ++i)
                bits = (bits << 8) | raw[pos + sizeof(kAnchorId) + i];
            wallUs = static_cast<std::int64_t>(bits);
            return true;
        }
        pos += size;
    }
    return false;
}
} // namespace

void InsertAnchorSei(const std::uint8_t* accessUnit, std::size_t size, std::int64_t wallUs,
                     std::vector<std::uint8_t>& out)
{
    out.clear();
    out.reserve(size + 64);
    std::size_t split = 0;
    CNalReader reader(accessUnit, size, 0);
    tagNal first{};
    if (reader.Next(first) && first.size > 0 && (first.data[0] & 0x1f) == kNalAud)
        split = static_cast<std::size_t>(first.data + first.size - accessUnit);
    out.insert(out.end(), accessUnit, accessUnit + split);
    AppendAnchorNal(out, wallUs);
    out.insert(out.end(), accessUnit + split, accessUnit + size);
}

tagAccessUnitInfo InspectAccessUnit(const std::uint8_t* accessUnit, std::size_t size, int nalLengthSize)
{
    tagAccessUnitInfo info;
    if (!accessUnit || (nalLengthSize != 0 && nalLengthSize != 1 && nalLengthSize != 2 && nalLengthSize != 4))
        return info;
    CNalReader reader(accessUnit, size, nalLengthSize);
    tagNal nal{};
    while (reader.Next(nal))
    {
        if (nal.size == 0)
            continue;
        const int type = nal.data[0] & 0x1f;
        if (type >= 1 && type <= 5) // slices: SEI comes before them
        {
            info.idr = type == 5;
            return info;
        }
        if (type == kNalSei && !info.hasAnchor)
            info.hasAnchor = ParseSeiMessages(Unescape(nal.data, nal.size), info.wallUs);
    }
    return info;
}

bool FindAnchorSei(const std::uint8_t* accessUnit, std::size_t size, int nalLengthSize, std::int64_t& wallUs)
{
    const tagAccessUnitInfo info = InspectAccessUnit(accessUnit, size, nalLengthSize);
    if (info.hasAnchor)
        wallUs = info.wallUs;
    return info.hasAnchor;
}

} // namespace StreamFormat
