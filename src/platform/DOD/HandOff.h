// Work handed to another thread through Qt (a queued call, a pool, a thread's end) is ordered by
// locks inside the Qt libraries, which are not built with ThreadSanitizer: the sanitizer sees the
// sender's writes and the receiver's reads with nothing between them and reports a race that
// cannot happen.  Our hand-off points say what Qt guarantees: Give before handing over, Take on
// the other side.  Outside a sanitizer build every function here does nothing.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define DIZID_HANDOFF_SEEN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DIZID_HANDOFF_SEEN 1
#endif
#endif

#ifdef DIZID_HANDOFF_SEEN
#include <sanitizer/tsan_interface.h>
#endif

namespace Dizid::HandOff
{
// Everything the calling thread did so far is seen by a thread that later calls Take(mark).
inline void Give([[maybe_unused]] const void* mark)
{
#ifdef DIZID_HANDOFF_SEEN
    __tsan_release(const_cast<void*>(mark));
#endif
}

inline void Take([[maybe_unused]] const void* mark)
{
#ifdef DIZID_HANDOFF_SEEN
    __tsan_acquire(const_cast<void*>(mark));
#endif
}
} // namespace Dizid::HandOff
