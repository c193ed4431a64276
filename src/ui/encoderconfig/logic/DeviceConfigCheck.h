// The order in which the encoder configuration dialog checks its pages before a save.  Every
// page's fields are checked by its field table; only the pages that were shown (loaded) are
// checked, and the first refused field ends the check.
#pragma once

#include <vector>

namespace qDizid
{

// The pages in the order their fields are checked before a save; the pages not named here follow
// in list order.
const std::vector<int>& DeviceConfigCheckOrder();

} // namespace qDizid
