#include "ui/alarms/search/EventChannelMap.h"

#include <QCoreApplication>

namespace qDizid
{
QString EventSearchSpanError(const QDateTime& start, const QDateTime& end)
{
    if (end < start)
        return QCoreApplication::translate("CEventSearch",
                                           "The start time should be earlier than  end time.");
    if (start.addSecs(kEventSearchMaxSpan) < end)
        return QCoreApplication::translate(
            "CEventSearch", "Only support the Remote Recording Files query within one day period.");
    return {};
}

tagChannelMap MapEventChannels(const std::set<unsigned int>& foundChannels,
                               const std::vector<tagMapCamera>& cameras, uint32_t searchedDeviceLSH)
{
    tagChannelMap map;
    for (unsigned int channel : foundChannels)
    {
        for (int index = 0; index < int(cameras.size()); ++index)
        {
            const tagMapCamera& camera = cameras[index];
            if (camera.deviceLSH != searchedDeviceLSH || camera.zeroChannel || camera.channelNo != channel)
                continue;
            map.found = true;
            if (camera.permitted)
            {
                if (int(map.windowCameras.size()) < kEventPlayWindows)
                {
                    map.windowCameras.push_back(index);
                    map.playChannels.push_back(channel);
                }
                map.permittedChannels.push_back(channel);
            }
            break;
        }
    }
    return map;
}
} // namespace qDizid
