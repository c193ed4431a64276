// The logged-in user's key for log rows: -1 (all bits set) when nobody is logged in.
#pragma once

#include <cstdint>

namespace qDizid
{
uint32_t CurrentUserLSH();
} // namespace qDizid
