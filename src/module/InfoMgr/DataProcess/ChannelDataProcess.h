// TInfo_Channel: the video channels of each device.  Deleting a channel removes
// its presets and the cameras (streams) that show it.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagChannelData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    uint32_t DeviceLSH = INVALID_LSH;
    int32_t ChannelType = 0; // 0 analog, 1 IP camera, 2 zero channel
    uint32_t ChannelNo = INVALID_LSH;
    char PicturePath[257] = {};
    uint32_t NVRLSH = INVALID_LSH;
};

class CChannelDataProcess
{
public:
    static bool SelectByDeviceLSH(std::vector<tagChannelData>& channels, uint32_t device);
    // Without such a row: false and every byte of the record zero.
    static bool SelectByLSH(tagChannelData& channel, uint32_t lsh);
    // The numbers of the device's channels of type 0, 1 and 2.
    static bool SelectChannelCount(uint32_t& analog, uint32_t& ip, uint32_t& zero, uint32_t device);
    static bool InsertInto(tagChannelData& channel);
    // Stores all channels in one transaction; the keys are written back only when
    // every row was stored, otherwise nothing is stored.
    static bool InsertAll(std::vector<tagChannelData>& channels);
    static bool Update(const tagChannelData& channel);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteByDeviceLSH(uint32_t device);
    static bool DeleteAll();
};

} // namespace Dizid
