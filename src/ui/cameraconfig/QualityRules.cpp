#include "ui/cameraconfig/QualityRules.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"

#include <algorithm>
#include <cstring>

namespace qDizid
{
namespace CameraConfig
{

namespace
{

const size_t s_nQualityAbilityLists = 12;
const size_t s_nQualityAbilityItems = 256;

ResolutionList NamedResolutions(std::initializer_list<std::pair<const char*, int>> items)
{
    ResolutionList list;
    for (const auto& item : items)
        list.push_back({item.first, item.second});
    return list;
}

ResolutionList CapabilityList(const Dizid::MainChannel& stream)
{
    ResolutionList list;
    for (const Dizid::VideoResolutionEntryOfAVCI& entry : stream.VideoResolutionList)
    {
        if (entry.Index != -1)
            list.push_back({entry.Name, entry.Index});
    }
    return list;
}

tagResolutionLists FromCapability(const Dizid::ChannelEntryOfVCI& channel)
{
    tagResolutionLists lists;
    lists.source = tagResolutionLists::Source::Capability;
    lists.hasMain = lists.hasSub = true;
    lists.main = CapabilityList(channel.MainChannel);
    if (!channel.SubChannelList.empty())
        lists.sub = CapabilityList(channel.SubChannelList.front());
    lists.eventOffered = channel.EventChannel.supported;
    lists.hasEvent = lists.eventOffered;
    if (lists.hasEvent)
        lists.event = CapabilityList(channel.EventChannel);
    return lists;
}

tagResolutionLists FromAbility(const tagDEZ_COMPRESSIONCFG_ABILITY& ability)
{
    tagResolutionLists lists;
    lists.source = tagResolutionLists::Source::Ability;
    const size_t count = std::min<size_t>(ability.listCount, s_nQualityAbilityLists);
    for (size_t i = 0; i < count; ++i)
    {
        const DEZ_ABILITY_LIST& source = ability.lists[i];
        ResolutionList list;
        for (size_t item = 0; item < std::min<size_t>(source.itemCount, s_nQualityAbilityItems); ++item)
        {
            const DEZ_ABILITY_ITEM& entry = source.items[item];
            list.push_back(
                {std::string(entry.description, strnlen(entry.description, sizeof(entry.description))),
                 entry.value});
        }
        switch (source.type)
        {
        case DEZ_ABILITY_LIST_MAIN_RESOLUTIONS:
            lists.hasMain = true;
            lists.main = list;
            break;
        case DEZ_ABILITY_LIST_SUB_RESOLUTIONS:
            lists.hasSub = true;
            lists.sub = list;
            break;
        case DEZ_ABILITY_LIST_EVENT_RESOLUTIONS:
            lists.hasEvent = true;
            lists.event = list;
            break;
        default:
            break;
        }
    }
    return lists;
}

ResolutionList FixedMainList(bool ipChannel, int deviceType)
{
    if (ipChannel)
        return NamedResolutions({{"DCIF", 0},
                                 {"CIF", 1},
                                 {"QCIF", 2},
                                 {"4CIF", 3},
                                 {"2CIF", 4},
                                 {"VGA", 16},
                                 {"UXGA", 17},
                                 {"HD720P", 19}});
    if (deviceType == 31 || deviceType == 41)
        return NamedResolutions({{"DCIF", 0},
                                 {"CIF", 1},
                                 {"QCIF", 2},
                                 {"4CIF", 3},
                                 {"2CIF", 4},
                                 {"VGA", 16},
                                 {"UXGA", 17},
                                 {"SVGA", 18},
                                 {"HD720P", 19},
                                 {"HD900P", 21}});
    if (deviceType == 32 || deviceType == 42)
        return NamedResolutions({{"VGA", 16}, {"HD720P", 19}, {"XVGA", 20}});
    return NamedResolutions({{"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}});
}

} // namespace

int QualityLevel(int picQuality)
{
    switch (picQuality)
    {
    case 0:
    case 1:
        return 3;
    case 4:
    case 5:
        return 1;
    default:
        return 2;
    }
}

int QualityValue(int level)
{
    switch (level)
    {
    case 1:
        return 5;
    case 2:
        return 3;
    case 3:
        return 1;
    default:
        return 2;
    }
}

int QualityParam(int loaded, int level)
{
    return level == QualityLevel(loaded) ? loaded : QualityValue(level);
}

float RecordSizePerDay(int kbps)
{
    float size = float(kbps) * 3600.0f * 24.0f / 8192.0f / 1024.0f;
    if (kbps > 0 && size < 0.1f)
        size = 0.1f;
    return size;
}

QString SizePerDayText(int kbps)
{
    return QString::asprintf("%3.1fG", double(RecordSizePerDay(kbps)));
}

long long FirstOfferedBitrate(const tagDEZ_COMPRESSIONCFG_ABILITY& ability)
{
    long long code = -1;
    const size_t count = std::min<size_t>(ability.listCount, s_nQualityAbilityLists);
    for (size_t i = 0; i < count; ++i)
    {
        const DEZ_ABILITY_LIST& list = ability.lists[i];
        if (list.type == DEZ_ABILITY_LIST_BITRATES && list.itemCount > 0)
            code = static_cast<uint32_t>(list.items[0].value);
    }
    return code;
}

tagResolutionLists ResolutionLists(const tagResolutionInput& input)
{
    if (input.capability != nullptr && input.capability->VideoCompressInfo.supported &&
        !input.capability->VideoCompressInfo.ChannelList.empty())
        return FromCapability(input.capability->VideoCompressInfo.ChannelList.front());
    if (input.answersAbility && input.ability != nullptr)
        return FromAbility(*input.ability);
    tagResolutionLists lists;
    const bool ipChannel = input.channel > input.analogChannels;
    lists.source = ipChannel ? tagResolutionLists::Source::IpChannel : tagResolutionLists::Source::DeviceType;
    lists.hasMain = lists.hasSub = lists.hasEvent = true;
    lists.main = FixedMainList(ipChannel, input.deviceType);
    lists.sub = NamedResolutions({{"CIF", 1}, {"QCIF", 2}});
    lists.event = lists.main;
    return lists;
}

} // namespace CameraConfig
} // namespace qDizid
