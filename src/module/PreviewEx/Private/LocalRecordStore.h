// The one recording store of the process, shared by every recorder: created
// and set up on first use with the recording folder of the client settings as
// they are then (a later change reaches the store at the next start of the
// program), deleted at exit.
//
// Threads: Get() may be called from any thread; the creation runs once.  The
// store itself accepts calls for different keys from several threads.
#pragma once

#include <functional>

class CRecStore;
struct tagStoreInfo;

namespace Dizid
{

class CLocalRecordStore
{
public:
    // The store, or null when it could not be created (not retried).
    static CRecStore* Get();
    // Applied to the set-up right before InitStore; only before the first Get().
    static void SetTuning(std::function<void(tagStoreInfo&)> tuning);
};

} // namespace Dizid
