// Reading the RAID records as the dialogs show them: 64-bit capacities in KB from their two
// halves (high first), whole gigabytes, and the 16-byte names in the device codec.  Pure
// functions; UI thread only because the codec is the client's.
#pragma once

#include <QString>

#include <cstdint>

namespace qDizid
{
constexpr int64_t kKilobytesPerGigabyte = 1048576;

inline int64_t RaidCapacityKB(uint32_t high, uint32_t low)
{
    return static_cast<int64_t>((uint64_t(high) << 32) | low);
}

// A slot's size is signed: a negative one gives negative gigabytes, rounded toward zero.
inline int64_t RaidSlotCapacityKB(int32_t high, uint32_t low)
{
    return static_cast<int64_t>(high) * 4294967296LL + low;
}

// Whole gigabytes of a size in KB, rounded toward zero.
inline int64_t RaidGigabytes(int64_t kilobytes)
{
    return kilobytes / kKilobytesPerGigabyte;
}

// Whole gigabytes with their unit, as every capacity of the RAID dialogs is shown.
QString GigabyteText(int64_t gigabytes);

// A name field of 16 bytes, unterminated when full, in the device codec.
QString RaidName(const char (&name)[16]);
// Why the name cannot go into a name field (too long, or not in the device codec); empty when it can.
QString RaidNameRefusal(const QString& name);
// The name's device bytes into a 16-byte field, NUL-padded; a refused name leaves the field.
void SetRaidName(char (&field)[16], const QString& name);
} // namespace qDizid
