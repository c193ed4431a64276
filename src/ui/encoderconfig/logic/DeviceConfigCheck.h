// The order in which the encoder configuration dialog checks its pages before a save, and the
// refusal a page shows outside its field table (the daylight-saving months, as a notice).  Every
// page's fields are checked by its field table; only the pages that were shown (loaded) are
// checked, and the first refused field ends the check.
#pragma once

#include <QString>

#include <vector>

namespace qDizid
{

struct tagDeviceConfigRefusal
{
    int row = 0;     /* the check that refused, in check order; 0 passed */
    QString field;   /* empty for the months */
    QString message; /* translated in the dialog's context */
    int page = -1;
};

// The pages in the order their fields are checked before a save; the pages not named here follow
// in list order.
const std::vector<int>& DeviceConfigCheckOrder();

} // namespace qDizid
