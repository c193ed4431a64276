// The layout version of a database file: four parts, compared most significant
// first.  All parts 0 stands for "no valid version" and compares below every
// valid version.
#pragma once

#include <cstdint>
#include <string>

namespace Dizid
{

class CZozAzoVersion
{
public:
    CZozAzoVersion() = default;
    // The stored form: decimal digits first.second(2).third(3).fourth(3), or with a
    // second part 0: first.00.third(2).fourth(4).  Negative: all zero.
    explicit CZozAzoVersion(int packed);
    // The dotted form "a.b.c.d" (more pieces ignored); anything the stored form
    // cannot hold gives all zero.
    explicit CZozAzoVersion(const std::string& text);

    uint16_t GetFirst() const { return m_wFirst; }
    uint16_t GetSecond() const { return m_wSecond; }
    uint16_t GetThird() const { return m_wThird; }
    uint16_t GetFourth() const { return m_wFourth; }
    bool IsValid() const { return m_wFirst != 0 || m_wSecond != 0 || m_wThird != 0 || m_wFourth != 0; }
    std::string ToString() const;

    friend bool operator<(const CZozAzoVersion& a, const CZozAzoVersion& b);
    friend bool operator==(const CZozAzoVersion& a, const CZozAzoVersion& b);
    friend bool operator!=(const CZozAzoVersion& a, const CZozAzoVersion& b) { return !(a == b); }
    friend bool operator>(const CZozAzoVersion& a, const CZozAzoVersion& b) { return b < a; }
    friend bool operator<=(const CZozAzoVersion& a, const CZozAzoVersion& b) { return !(b < a); }
    friend bool operator>=(const CZozAzoVersion& a, const CZozAzoVersion& b) { return !(a < b); }

private:
    uint16_t m_wFirst = 0;
    uint16_t m_wSecond = 0;
    uint16_t m_wThird = 0;
    uint16_t m_wFourth = 0;
};

} // namespace Dizid
