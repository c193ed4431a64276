#include "platform/Vudove/AllocatorArenas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Vudove
{

void LimitAllocatorArenas()
{
#if defined(__GLIBC__)
    constexpr int kArenas = 2;
    ::mallopt(M_ARENA_MAX, kArenas);
#endif
}

} // namespace Vudove
