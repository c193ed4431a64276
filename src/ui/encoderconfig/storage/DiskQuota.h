// The rules of the disk quota dialog, without widgets: the total disk capacity, quotas in whole GB (1 GB =
// 1024 MB, negatives as 0) and the check that the quotas of the listed channels fit the disks.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/encoderconfig/storage/StorageChannels.h"

#include <QString>

#include <cstdint>
#include <vector>

class CDiskQuota
{
public:
    static constexpr int s_nChannels = DEZ_MAX_CHANNELS;
    static constexpr int s_nMaxGigabytes = 65535;

    // The capacity of the disks the record lists (at most the entries it holds), in whole GB.
    static int64_t TotalGigabytes(const DEZ_HDCFG& disks);
    // A quota of MB in two halves, high first, as whole GB; 0 when negative.
    static int64_t Gigabytes(const uint32_t (&megabytes)[2]);
    static void SetGigabytes(uint32_t (&megabytes)[2], int gigabytes);
    // Stores a typed quota; one that still reads as the GB shown keeps its stored MB, so a quota
    // of no whole number of GB (or a negative one) is not changed by being looked at.
    static void StoreTypedGigabytes(uint32_t (&megabytes)[2], int gigabytes);
    // Whether the record and picture quotas of the listed channels add up to at most total.
    static bool Fits(const tagDEZ_DISK_QUOTA_CFG (&records)[s_nChannels],
                     const std::vector<tagStorageChannel>& channels, int64_t totalGigabytes);
};
