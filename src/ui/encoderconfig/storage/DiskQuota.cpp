#include "ui/encoderconfig/storage/DiskQuota.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int64_t kMegabytesPerGigabyte = 1024;

} // namespace

int64_t CDiskQuota::TotalGigabytes(const DEZ_HDCFG& disks)
{
    const uint32_t count = std::min<uint32_t>(uint32_t{disks.diskCount}, std::size(disks.disks));
    int64_t megabytes = 0;
    for (uint32_t i = 0; i < count; ++i)
        megabytes += disks.disks[i].capacity;
    return megabytes / kMegabytesPerGigabyte;
}

int64_t CDiskQuota::Gigabytes(const uint32_t (&megabytes)[2])
{
    const int64_t value = static_cast<int64_t>((uint64_t(megabytes[0]) << 32) | megabytes[1]);
    return value < 0 ? 0 : value / kMegabytesPerGigabyte;
}

void CDiskQuota::SetGigabytes(uint32_t (&megabytes)[2], int gigabytes)
{
    const int64_t value = int64_t(gigabytes) * kMegabytesPerGigabyte;
    megabytes[0] = static_cast<uint32_t>(uint64_t(value) >> 32);
    megabytes[1] = static_cast<uint32_t>(value);
}

void CDiskQuota::StoreTypedGigabytes(uint32_t (&megabytes)[2], int gigabytes)
{
    if (Gigabytes(megabytes) != gigabytes)
        SetGigabytes(megabytes, gigabytes);
}

bool CDiskQuota::Fits(const tagDEZ_DISK_QUOTA_CFG (&records)[s_nChannels],
                      const std::vector<tagStorageChannel>& channels, int64_t totalGigabytes)
{
    int64_t sum = 0;
    for (const tagStorageChannel& channel : channels)
    {
        if (channel.index >= 0 && channel.index < s_nChannels)
            sum += Gigabytes(records[channel.index].pictureQuota) +
                   Gigabytes(records[channel.index].recordQuota);
    }
    return sum <= totalGigabytes;
}
