#include "ui/encoderconfig/channels/ZeroOrderLogic.h"

#include <algorithm>

namespace Dizid
{
namespace
{
constexpr uint8_t s_nNoCamera = 255;

QString Numbered(const QString& prefix, int number)
{
    return prefix + QString::asprintf("%02d", number);
}
} // namespace

std::vector<tagZeroItem> CZeroOrderLogic::Items(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels)
{
    std::vector<tagZeroItem> items{{QStringLiteral("X"), 0}};
    for (int channel = 1; channel <= analogCount; ++channel)
        if (ipChannels == nullptr ||
            (channel <= DEZ_MAX_CHANNELS && ipChannels->analogEnabled[channel - 1] != 0))
            items.push_back({Numbered(tr("Camera "), channel), channel});
    if (ipChannels == nullptr)
        return items;
    const uint32_t first = ipChannels->ipChanStart; // a packed field: read by value
    for (int k = 0; k < DEZ_MAX_CHANNELS; ++k)
        if (ipChannels->ipChanSources[k].direct.srcDevIndex != 0)
            items.push_back({Numbered(tr("IP Camera "), k + 1), static_cast<int>(first) + k});
    return items;
}

std::vector<int> CZeroOrderLogic::Order(const DEZ_PREVIEWCFG_V30& record,
                                        const std::vector<tagZeroItem>& items)
{
    std::vector<int> order(s_nWindows, 0);
    for (int window = 0; window < s_nWindows; ++window)
    {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const tagZeroItem& item)
                                        { return item.channel == record.windowChannel[window]; });
        order = Choose(order, window, found == items.end() ? 0 : int(found - items.begin()));
    }
    return order;
}

std::vector<int> CZeroOrderLogic::Choose(std::vector<int> order, int window, int index)
{
    for (int other = 0; other < int(order.size()); ++other)
        if (other != window && index != 0 && order[other] == index)
            order[other] = 0;
    order[window] = index;
    return order;
}

std::vector<int> CZeroOrderLogic::Defaults(const std::vector<tagZeroItem>& items)
{
    std::vector<int> order(s_nWindows, 0);
    const int cameras = static_cast<int>(items.size()) - 1;
    for (int window = 0; window < std::min(cameras, s_nWindows); ++window)
        order[window] = window + 1;
    return order;
}

tagZeroSplit CZeroOrderLogic::Split(int mode)
{
    switch (mode)
    {
    case 0:
        return {1, 1, 31};
    case 1:
        return {4, 2, 7};
    case 2:
        return {9, 3, 3};
    case 3:
        return {16, 4, 1};
    }
    return {};
}

void CZeroOrderLogic::Store(DEZ_PREVIEWCFG_V30& record, const std::vector<int>& order,
                            const std::vector<tagZeroItem>& items)
{
    for (int window = 0; window < s_nWindows && window < int(order.size()); ++window)
    {
        const int index = order[window];
        const int channel = index > 0 && index < int(items.size()) ? items[index].channel : 0;
        record.windowChannel[window] = channel == 0 ? s_nNoCamera : static_cast<uint8_t>(channel);
    }
}

} // namespace Dizid
