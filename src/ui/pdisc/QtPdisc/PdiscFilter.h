// Which device kinds the discovery dialog lists, by the device type code.  Pure functions.
#pragma once

#include <cstdint>

namespace qDizid
{
enum class EPdiscFilter
{
    None = 0,
    Encoder = 1,
    Nvr = 2,
    ExcludedKinds = 3,
};

bool IsFirstExcludedKind(uint32_t type);
bool IsSecondExcludedKind(uint32_t type);
// True when the filter hides a device of this type (any other filter value hides nothing).
bool PdiscNeedFilter(int filter, uint32_t type);
// Devices of these types are listed but their network settings cannot be changed here.
bool IsPdiscReadOnlyKind(uint32_t type);
} // namespace qDizid
