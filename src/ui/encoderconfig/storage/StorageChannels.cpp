#include "ui/encoderconfig/storage/StorageChannels.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace
{
QString Numbered(const char* text, int number)
{
    return QCoreApplication::translate("StorageChannels", text) +
           QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

namespace qDizid
{
std::vector<tagStorageChannel> StorageChannels(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels)
{
    std::vector<tagStorageChannel> channels;
    for (int n = 1; n <= analogCount && n <= DEZ_MAX_CHANNELS; ++n)
        channels.push_back({Numbered("Camera ", n), n - 1});
    if (ipChannels == nullptr)
        return channels;
    for (int j = 1; j <= static_cast<int>(std::size(ipChannels->ipChanSources)); ++j)
    {
        // The device's first channel number may be anything: the index is kept within an int.
        const int64_t index = int64_t(ipChannels->ipChanStart) + j - 2;
        if (ipChannels->ipChanSources[j - 1].direct.srcDevIndex != 0)
            channels.push_back(
                {Numbered("IP Camera ", j), static_cast<int>(std::clamp<int64_t>(index, -1, 1 << 16))});
    }
    return channels;
}
} // namespace qDizid
