#include "ui/encoderconfig/channels/CompressionLogic.h"

#include <map>

namespace Dizid
{
namespace
{
constexpr uint32_t s_nCustomFlag = 0x80000000u;
constexpr int s_nLowestKbps = 32;
constexpr int s_nHighestKbps = 16384;

const std::map<int, int>& FramesPerSecond()
{
    static const std::map<int, int> rates = {{0, 25},  {5, 1},   {6, 2},   {7, 4},   {8, 6},
                                             {9, 8},   {10, 10}, {11, 12}, {12, 16}, {13, 20},
                                             {14, 15}, {15, 18}, {16, 22}, {17, 30}, {18, 60}};
    return rates;
}

// Bit-rate code and its rate in kbps (0: the custom entry), in ascending code order.
const std::map<int, int>& BitrateTable()
{
    static const std::map<int, int> table = {{-1, 0}, {23, 2048}, {25, 4096}, {26, 8192}};
    return table;
}
} // namespace

std::vector<tagCompressionItem> CCompressionLogic::Resolutions(const _tagIPCEncodeParameters& ability)
{
    std::vector<tagCompressionItem> items;
    for (int32_t code : ability.mainResolutions)
    {
        if (code == 3)
            items.push_back({tr("Low"), code});
        else if (code == 19)
            items.push_back({tr("Middle"), code});
        else if (code == 27)
            items.push_back({tr("High"), code});
    }
    return items;
}

std::vector<tagCompressionItem> CCompressionLogic::FrameRates(const _tagIPCEncodeParameters& ability)
{
    std::vector<tagCompressionItem> items;
    for (int32_t code : ability.mainFrameRates)
    {
        const auto rate = FramesPerSecond().find(code);
        if (code != -1 && rate != FramesPerSecond().end() && rate->second != 0)
            items.push_back({QString::number(rate->second), code});
    }
    return items;
}

std::vector<tagCompressionItem> CCompressionLogic::Bitrates(const _tagIPCEncodeParameters& ability)
{
    std::vector<tagCompressionItem> items;
    for (const auto& [code, kbps] : BitrateTable())
    {
        if (kbps == 0)
            items.push_back({tr("Customize") + "(32-16384)", s_nCustomBitrate});
        else if (uint32_t(kbps) >= ability.mainBitrateMin && uint32_t(kbps) <= ability.mainBitrateMax)
            items.push_back({QString::number(kbps), code});
    }
    return items;
}

std::optional<int> CCompressionLogic::CustomKbps(uint32_t bitrate)
{
    if ((bitrate & s_nCustomFlag) == 0)
        return std::nullopt;
    return static_cast<int>((bitrate >> 10) & 0x1FFFFF);
}

std::optional<QString> CCompressionLogic::Store(DEZ_COMPRESSIONCFG_V30& record,
                                                const tagCompressionChoice& choice)
{
    std::optional<uint32_t> bitrate;
    if (choice.bitrate && *choice.bitrate == s_nCustomBitrate)
    {
        bool number = false;
        const int kbps = choice.customKbps.trimmed().toInt(&number);
        if (!number || kbps < s_nLowestKbps || kbps > s_nHighestKbps)
            return tr("Max bit rate ranges from 32 to 16384.");
        bitrate = (uint32_t(kbps) << 10) | s_nCustomFlag;
    }
    else if (choice.bitrate)
        bitrate = uint32_t(*choice.bitrate);
    if (choice.resolution)
        record.main.resolution = static_cast<uint8_t>(*choice.resolution);
    if (bitrate)
        record.main.videoBitrate = *bitrate;
    if (choice.frameRate)
        record.main.frameRate = uint32_t(*choice.frameRate);
    return std::nullopt;
}

} // namespace Dizid
