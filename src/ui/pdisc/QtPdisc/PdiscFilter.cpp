#include "ui/pdisc/QtPdisc/PdiscFilter.h"

namespace qDizid
{
namespace
{
bool Within(uint32_t type, uint32_t low, uint32_t high)
{
    return type >= low && type <= high;
}
} // namespace

bool IsFirstExcludedKind(uint32_t type)
{
    return type == 45 || type == 182 || type == 438 || Within(type, 0x4900, 0x49FF) ||
           Within(type, 0x5900, 0x59FF) || Within(type, 0x6000, 0x600F) || Within(type, 0x9E00, 0x9EFF);
}

bool IsSecondExcludedKind(uint32_t type)
{
    return type == 0x9F00 || Within(type, 0x6200, 0x62A0) || Within(type, 0x10400, 0x109FF);
}

bool PdiscNeedFilter(int filter, uint32_t type)
{
    switch (static_cast<EPdiscFilter>(filter))
    {
    case EPdiscFilter::Encoder:
        return IsFirstExcludedKind(type) || IsSecondExcludedKind(type);
    case EPdiscFilter::Nvr:
        return type != 0x9F00;
    case EPdiscFilter::ExcludedKinds:
        return !IsFirstExcludedKind(type);
    default:
        return false;
    }
}

bool IsPdiscReadOnlyKind(uint32_t type)
{
    return Within(type, 0x9D00, 0x9FFF);
}
} // namespace qDizid
