#include "ui/widgets/controls/SliderLevels.h"

#include <cstdint>

namespace qDizid
{

int SliderLevelValue(int minimum, int maximum, int count, int index)
{
    if (index < 0 || count < 2)
        return minimum;
    if (index >= count)
        return maximum;
    // 64-bit product: a wide range times an index would overflow an int.
    const std::int64_t span = static_cast<std::int64_t>(maximum) - minimum;
    return static_cast<int>(minimum + index * span / (count - 1));
}

int NearestSliderLevel(int minimum, int maximum, int count, int value)
{
    if (count < 2)
        return -1;
    int upper = count - 1;
    for (int i = 0; i < count; ++i)
    {
        if (SliderLevelValue(minimum, maximum, count, i) > value)
        {
            upper = i;
            break;
        }
    }
    if (upper == 0)
        return 0;
    const std::int64_t below =
        static_cast<std::int64_t>(value) - SliderLevelValue(minimum, maximum, count, upper - 1);
    const std::int64_t above =
        static_cast<std::int64_t>(SliderLevelValue(minimum, maximum, count, upper)) - value;
    return above <= below ? upper : upper - 1;
}

} // namespace qDizid
