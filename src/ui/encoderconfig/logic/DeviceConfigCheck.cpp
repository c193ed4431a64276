#include "ui/encoderconfig/logic/DeviceConfigCheck.h"

#include "ui/encoderconfig/EncoderGates.h"

#include <algorithm>
#include <vector>

using namespace qDizid::EncoderConfig;

namespace qDizid
{

const std::vector<int>& DeviceConfigCheckOrder()
{
    static const std::vector<int> order = []
    {
        std::vector<int> pages = {PageGeneral, PageNetwork, PageATM, PageOther};
        for (int page = 0; page < PageCount; ++page)
            if (std::find(pages.begin(), pages.end(), page) == pages.end())
                pages.push_back(page);
        return pages;
    }();
    return order;
}

} // namespace qDizid
