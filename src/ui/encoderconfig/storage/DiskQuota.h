// The rules of the disk quota dialog, without widgets: the channels listed (analog channels,
// then the IP channels an IP device feeds; only those with one of the 64 quota records), the
// total disk capacity, quotas in whole GB (1 GB = 1024 MB, negatives as 0) and the check that
// the quotas of the listed channels fit the disks.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <cstdint>
#include <vector>

struct tagQuotaChannel
{
    QString name;
    int index = 0; // the channel's record among the 64
};

class CDiskQuota
{
public:
    static constexpr int s_nChannels = DEZ_MAX_CHANNELS;
    static constexpr int s_nMaxGigabytes = 65535;

    // ipChannels may be null: no IP channel is listed.
    static std::vector<tagQuotaChannel> Channels(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels);
    // The capacity of the disks the record lists (at most the entries it holds), in whole GB.
    static int64_t TotalGigabytes(const DEZ_HDCFG& disks);
    // A quota of MB in two halves, high first, as whole GB; 0 when negative.
    static int64_t Gigabytes(const uint32_t (&megabytes)[2]);
    static void SetGigabytes(uint32_t (&megabytes)[2], int gigabytes);
    // Whether the record and picture quotas of the listed channels add up to at most total.
    static bool Fits(const tagDEZ_DISK_QUOTA_CFG (&records)[s_nChannels],
                     const std::vector<tagQuotaChannel>& channels, int64_t totalGigabytes);
};
