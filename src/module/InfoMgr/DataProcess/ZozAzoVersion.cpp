#include "module/InfoMgr/DataProcess/ZozAzoVersion.h"

#include <sstream>
#include <tuple>
#include <vector>

namespace Dizid
{

namespace
{

// Reads one unsigned 16-bit number as a string stream would; false when the
// piece does not start with a number.
bool ReadPart(const std::string& piece, unsigned& value)
{
    std::istringstream stream(piece);
    unsigned short number = 0;
    if (!(stream >> number))
    {
        return false;
    }
    value = number;
    return true;
}

std::vector<std::string> SplitAtDots(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    while (std::getline(stream, piece, '.'))
    {
        if (!piece.empty())
        {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace

CZozAzoVersion::CZozAzoVersion(int packed)
{
    if (packed < 0)
    {
        return;
    }
    m_wFirst = static_cast<uint16_t>(packed / 100000000);
    m_wSecond = static_cast<uint16_t>((packed % 100000000) / 1000000);
    if (m_wSecond != 0)
    {
        m_wThird = static_cast<uint16_t>((packed % 1000000) / 1000);
        m_wFourth = static_cast<uint16_t>(packed % 1000);
    }
    else
    {
        m_wThird = static_cast<uint16_t>((packed % 1000000) / 10000);
        m_wFourth = static_cast<uint16_t>(packed % 10000);
    }
}

CZozAzoVersion::CZozAzoVersion(const std::string& text)
{
    std::vector<std::string> pieces = SplitAtDots(text);
    unsigned parts[4] = {};
    if (pieces.size() < 4)
    {
        return;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (!ReadPart(pieces[i], parts[i]))
        {
            return;
        }
    }
    bool secondZero = parts[1] == 0;
    if (parts[0] > 20 || parts[1] >= 100 || (secondZero ? parts[2] >= 100 : parts[2] >= 1000) ||
        (secondZero ? parts[3] > 9999 : parts[3] >= 1000))
    {
        return;
    }
    m_wFirst = static_cast<uint16_t>(parts[0]);
    m_wSecond = static_cast<uint16_t>(parts[1]);
    m_wThird = static_cast<uint16_t>(parts[2]);
    m_wFourth = static_cast<uint16_t>(parts[3]);
}

std::string CZozAzoVersion::ToString() const
{
    return std::to_string(m_wFirst) + "." + std::to_string(m_wSecond) + "." + std::to_string(m_wThird) + "." +
           std::to_string(m_wFourth);
}

bool operator<(const CZozAzoVersion& a, const CZozAzoVersion& b)
{
    return std::make_tuple(a.m_wFirst, a.m_wSecond, a.m_wThird, a.m_wFourth) <
           std::make_tuple(b.m_wFirst, b.m_wSecond, b.m_wThird, b.m_wFourth);
}

bool operator==(const CZozAzoVersion& a, const CZozAzoVersion& b)
{
    return std::make_tuple(a.m_wFirst, a.m_wSecond, a.m_wThird, a.m_wFourth) ==
           std::make_tuple(b.m_wFirst, b.m_wSecond, b.m_wThird, b.m_wFourth);
}

} // namespace Dizid
