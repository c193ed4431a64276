// TInfo_Preset: the named PTZ presets of each channel.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagPresetData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    uint32_t ChannelLSH = INVALID_LSH;
    uint32_t PresetNo = INVALID_LSH;
};

class CPresetDataProcess
{
public:
    // The channel's presets in ascending PresetNo.
    static bool SeletByChannelLSH(std::vector<tagPresetData>& presets, uint32_t channel);
    static bool InsertInto(tagPresetData& preset);
    static bool Update(const tagPresetData& preset);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
