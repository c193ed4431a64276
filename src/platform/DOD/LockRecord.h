// Debug builds: a record of the UI thread waiting on a device through a lock or a join, where the
// UI-thread report of device calls cannot see it.  The UI thread takes a lock whose holder is in a
// device exchange, or has been in one during this hold; or joins a thread that is in one while the
// join lasts.  Each such wait is written once per UI-side call site to the report file, with both
// sides' call stacks as module+offset lines (scripts/lockrecord turns them into names).
//
// Off unless DIZID_LOCK_RECORD names the report file ("%p" in it becomes the process id); when off
// each lock and join costs one flag test.  Release builds have none of it.
//
// Threads: any thread.  The record's own state sits under one mutex of its own, taken only when on.
#pragma once

#include <cstddef>

namespace DodLockRecord
{
// Tells whether the calling thread is the joined one (for thread kinds without a native id).
typedef bool (*IsJoinedThread)(const void* thread);

#ifndef NDEBUG
// What the record keeps of one lock: set by the lock types the record sees.
struct tagLockState
{
    const char* kind = "";
    unsigned long owner = 0;      // the exclusive holder's thread, 0 when none
    int depth = 0;                // the exclusive holder's nested holds
    int readers = 0;              // shared holds
    const char* across = nullptr; // the exchange its holders entered during this hold
    bool inExchange = false;      // a holder is in an exchange right now
    void* holderFrames[24] = {};
    int holderFrameCount = 0;
};

bool On();
// Starts the record into path ("%p": the process id); a test's own switch, the variable's too.
void Start(const char* path);
// Which thread is the UI thread (the check the device SDK's report uses).
void SetUiThreadCheck(int (*isUiThread)());

void Taking(tagLockState& lock, bool exclusive);
void Took(tagLockState& lock, bool exclusive);
void Releasing(tagLockState& lock, bool exclusive);

// The calling thread begins or ends a device exchange made for entry.
void ExchangeBegins(const char* entry);
void ExchangeEnds();

// The UI thread waits for thread to end: a native thread by its id, another kind by isJoined.
void JoinBegins(unsigned long nativeThread, const void* thread, IsJoinedThread isJoined);
void JoinEnds();
// The calling thread's work for owner, for work that has no thread of its own (a future's task):
// a join given owner and DoesWorkFor sees the exchanges of that work.
void BeginWorkFor(const void* owner);
void EndWorkFor();
bool DoesWorkFor(const void* owner);
// Whether the UI thread waits for a held lock or for a thread to end right now (tests order
// their steps by it).
bool UiWaits();
#else
inline bool On()
{
    return false;
}
inline bool DoesWorkFor(const void*)
{
    return false;
}
#endif

// While it lives the calling thread is in a device exchange.
class CExchange
{
public:
    explicit CExchange(const char* entry)
    {
#ifndef NDEBUG
        if (On())
            ExchangeBegins(entry);
#else
        (void)entry;
#endif
    }
    ~CExchange()
    {
#ifndef NDEBUG
        if (On())
            ExchangeEnds();
#endif
    }
    CExchange(const CExchange&) = delete;
    CExchange& operator=(const CExchange&) = delete;
};

// While it lives the calling thread does work for owner (see DoesWorkFor).
class CWorkFor
{
public:
    explicit CWorkFor(const void* owner)
    {
#ifndef NDEBUG
        if (On())
            BeginWorkFor(owner);
#else
        (void)owner;
#endif
    }
    ~CWorkFor()
    {
#ifndef NDEBUG
        if (On())
            EndWorkFor();
#endif
    }
    CWorkFor(const CWorkFor&) = delete;
    CWorkFor& operator=(const CWorkFor&) = delete;
};

// While it lives the calling thread waits for another thread to end.
class CJoin
{
public:
    CJoin(unsigned long nativeThread, const void* thread, IsJoinedThread isJoined)
    {
#ifndef NDEBUG
        if (On())
            JoinBegins(nativeThread, thread, isJoined);
#else
        (void)nativeThread, (void)thread, (void)isJoined;
#endif
    }
    ~CJoin()
    {
#ifndef NDEBUG
        if (On())
            JoinEnds();
#endif
    }
    CJoin(const CJoin&) = delete;
    CJoin& operator=(const CJoin&) = delete;
};
} // namespace DodLockRecord
