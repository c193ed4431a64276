// The thread sanitizer build runs our code several times slower (each memory access is checked
// against the other threads'): a wait for the program's own work, and a test's time limit, stretch
// tenfold there and nowhere else.
#pragma once

namespace Dizid
{
#if defined(__SANITIZE_THREAD__)
constexpr unsigned kSlowBuildStretch = 10;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr unsigned kSlowBuildStretch = 10;
#else
constexpr unsigned kSlowBuildStretch = 1;
#endif
#else
constexpr unsigned kSlowBuildStretch = 1;
#endif
} // namespace Dizid
