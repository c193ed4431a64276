#include "ui/encoderconfig/storage/ArrayChange.h"

#include <algorithm>
#include <cstring>

std::vector<int> CArrayChange::MigrateLevels(const std::vector<int>& allowed, int ownLevel)
{
    std::vector<int> levels;
    for (const int level : allowed)
    {
        if (level >= 1 && level <= 9 && std::find(levels.begin(), levels.end(), level) == levels.end())
            levels.push_back(level);
    }
    if (levels.empty())
        levels.push_back(ownLevel);
    return levels;
}

tagDEZ_OPER_ARRAY_INFO CArrayChange::Request(const tagDEZ_ARRAY_INFO& array, int level,
                                             const std::vector<uint16_t>& disks)
{
    tagDEZ_OPER_ARRAY_INFO request;
    std::memset(&request, 0, sizeof request);
    request.level = static_cast<uint8_t>(level);
    const size_t count = std::min(disks.size(), std::size(request.diskNumbers));
    request.diskCount = static_cast<uint8_t>(count);
    std::copy_n(disks.begin(), count, request.diskNumbers);
    request.arrayId = array.arrayNumber;
    std::memcpy(request.arrayName, array.arrayName, sizeof request.arrayName);
    return request;
}
