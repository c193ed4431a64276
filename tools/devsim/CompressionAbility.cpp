// The compression ability lists of a channel.
#include "CompressionAbility.h"

#include "CommandTable.h"
#include "DeviceTypes.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace DevSim
{
namespace
{
struct tagItem
{
    int32_t value;
    const char* description;
};

const tagItem kResolutions[] = {
    {0, "DCIF"},   {1, "CIF"},      {2, "QCIF"},       {3, "4CIF"},       {4, "2CIF"},  {6, "QVGA"},
    {16, "VGA"},   {17, "UXGA"},    {18, "SVGA"},      {19, "HD720p"},    {20, "XVGA"}, {21, "HD900p"},
    {22, "SXGAp"}, {27, "HD1080i"}, {28, "2560*1920"}, {30, "2048*1536"}, {34, "XGA"},
};

// Frame-rate codes (0 the full rate) and bitrate codes, with the names a device gives them.
const tagItem kFrameRates[] = {{0, "Full Frame"}, {5, "1"},   {6, "2"},   {7, "4"},   {8, "6"},
                               {9, "8"},          {10, "10"}, {11, "12"}, {12, "16"}, {13, "20"}};
// Bitrate codes as the encoding dialogs map them (1 16 kbit/s ... 27 16384 kbit/s).
const tagItem kBitrates[] = {{15, "512Kbps"},  {19, "1024Kbps"}, {21, "1536Kbps"}, {23, "2048Kbps"},
                             {24, "3072Kbps"}, {25, "4096Kbps"}, {26, "8192Kbps"}};

const char* ResolutionName(int32_t code)
{
    for (const auto& item : kResolutions)
    {
        if (item.value == code)
        {
            return item.description;
        }
    }
    return "";
}

void AddItem(DEZ_ABILITY_LIST& list, int32_t value, const char* description)
{
    DEZ_ABILITY_ITEM& item = list.items[list.itemCount++];
    item.value = value;
    std::snprintf(item.description, sizeof item.description, "%s", description);
}

DEZ_ABILITY_LIST& AddList(tagDEZ_COMPRESSIONCFG_ABILITY& record, uint32_t type)
{
    DEZ_ABILITY_LIST& list = record.lists[record.listCount++];
    list.type = type;
    return list;
}

void AddResolutions(DEZ_ABILITY_LIST& list, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes)
    {
        AddItem(list, code, ResolutionName(code));
    }
}

// The profile's main resolution first, then the standard definitions every encoder offers.
void AddMainResolutions(DEZ_ABILITY_LIST& list, int32_t main)
{
    AddItem(list, main, ResolutionName(main));
    for (int32_t code : {3, 1})
    {
        if (code != main)
        {
            AddItem(list, code, ResolutionName(code));
        }
    }
}

void AddItems(DEZ_ABILITY_LIST& list, const tagItem* first, const tagItem* last)
{
    for (const tagItem* item = first; item != last; ++item)
    {
        AddItem(list, item->value, item->description);
    }
}
} // namespace

int AnswerCompressionAbility(const CSimDevice& device, const std::vector<uint8_t>& input,
                             std::vector<uint8_t>& answer)
{
    if ((DeviceKindOf(device.Profile()) & kKindOther) != 0)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    int32_t channel = 0;
    if (input.size() != sizeof channel)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::memcpy(&channel, input.data(), sizeof channel);
    if (!device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    auto record = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(record.get(), 0, sizeof *record);
    record->size = sizeof *record;
    const int32_t main = device.Profile().resolution;
    AddMainResolutions(AddList(*record, DEZ_ABILITY_LIST_MAIN_RESOLUTIONS), main);
    AddResolutions(AddList(*record, DEZ_ABILITY_LIST_SUB_RESOLUTIONS), {1, 2});
    AddMainResolutions(AddList(*record, DEZ_ABILITY_LIST_EVENT_RESOLUTIONS), main);
    AddItems(AddList(*record, DEZ_ABILITY_LIST_FRAME_RATES), std::begin(kFrameRates), std::end(kFrameRates));
    AddItems(AddList(*record, DEZ_ABILITY_LIST_BITRATES), std::begin(kBitrates), std::end(kBitrates));
    const auto* bytes = reinterpret_cast<const uint8_t*>(record.get());
    answer.assign(bytes, bytes + sizeof *record);
    return DEZ_ERR_NONE;
}

int AnswerStreamCompressionAbility(const CSimDevice& device, const std::vector<uint8_t>& input,
                                   std::vector<uint8_t>& answer)
{
    constexpr size_t kQuerySize = 140;
    constexpr size_t kRecordAt = 24;
    if ((DeviceKindOf(device.Profile()) & kKindOther) != 0)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    uint32_t size = 0;
    int32_t channel = 0;
    DEZ_COMPRESSIONCFG_V30 compression;
    if (input.size() != kQuerySize)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::memcpy(&size, input.data(), sizeof size);
    std::memcpy(&channel, input.data() + sizeof size, sizeof channel);
    std::memcpy(&compression, input.data() + kRecordAt, sizeof compression);
    const uint8_t stream = input[8];
    if (size != kQuerySize || stream < 1 || stream > 3)
    {
        return DEZ_ERR_PARAMETER;
    }
    if (!device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    const CompressionStreamBlock& block =
        stream == 1 ? compression.main : (stream == 2 ? compression.sub : compression.event);
    const bool small = stream == 2 || block.resolution == 1 || block.resolution == 2;
    constexpr int32_t kSmallFrameRate = 12; // 16 frames
    constexpr int32_t kSmallBitrate = 19;   // 1024 kbit/s
    auto record = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(record.get(), 0, sizeof *record);
    record->size = sizeof *record;
    DEZ_ABILITY_LIST& rates = AddList(*record, DEZ_ABILITY_LIST_FRAME_RATES);
    for (const tagItem& rate : kFrameRates)
    {
        if (!small || (rate.value != 0 && rate.value <= kSmallFrameRate))
        {
            AddItem(rates, rate.value, rate.description);
        }
    }
    DEZ_ABILITY_LIST& bitrates = AddList(*record, DEZ_ABILITY_LIST_BITRATES);
    for (const tagItem& bitrate : kBitrates)
    {
        if (!small || bitrate.value <= kSmallBitrate)
        {
            AddItem(bitrates, bitrate.value, bitrate.description);
        }
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(record.get());
    answer.assign(bytes, bytes + sizeof *record);
    return DEZ_ERR_NONE;
}
} // namespace DevSim
