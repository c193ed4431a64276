#include "ui/widgets/base/LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace qDizid
{
bool PinLocalTimeZone()
{
    if (std::getenv("TZ") != nullptr)
        return false;
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
    return true;
}
} // namespace qDizid
