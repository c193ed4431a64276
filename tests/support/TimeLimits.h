// Time limits of tests that check the program stays quick.  The limits are set for the normal and
// the address sanitizer builds; the thread sanitizer build runs our code several times slower
// (each memory access is checked against the other threads'), so there a limit stretches tenfold:
// it still catches a call that waits on a device, not the checking's own cost.
#pragma once

namespace DizidTest
{
#if defined(__SANITIZE_THREAD__)
constexpr int kTimeLimitStretch = 10;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr int kTimeLimitStretch = 10;
#else
constexpr int kTimeLimitStretch = 1;
#endif
#else
constexpr int kTimeLimitStretch = 1;
#endif

template <typename Number>
constexpr Number Stretched(Number limit)
{
    return limit * kTimeLimitStretch;
}
} // namespace DizidTest
