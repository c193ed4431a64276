// Per-type memory pools for alarm records and the raw messages of the intake.
#pragma once

#include "platform/DOD/DOD.h"

#include <boost/pool/pool.hpp>

#include <cstddef>
#include <new>

namespace Dizid
{

namespace AlarmPoolFaults
{
// After skip more successful pool allocations (of any type), makes the next n fail
// with std::bad_alloc, as when the system has no memory left; n = 0 lifts it.  For
// tests of the paths that must survive exhaustion (single-threaded set-up).
void FailNextAllocations(int n, int skip = 0);
// True (and counts one down) when the next allocation is to fail.
bool TakeFailure();
} // namespace AlarmPoolFaults

// The pool of one type T: storage for one T at a time, taken from blocks of 32, then
// 64, 128, ... objects (no upper bound) and given back to the head of the pool's free
// list, so taking and giving back cost the same however many records live (a free list
// kept in address order would cost a walk of the list per record); all blocks go back
// to the system as soon as no T lives (the next block is then 32 again), so a burst of
// alarms does not keep its memory for the rest of the session.
//
// Threads: every allocation and return of one type is serialised by that type's own
// mutex; different types do not contend.  The pool of a type is built on its first
// use; the alarm records build theirs before main (AlarmInfoKinds.cpp) so that they
// outlive every holder of a record.
template <typename T>
class CAlarmInfoMemPoolBase
{
public:
    // Uninitialised storage for one T.  Throws std::bad_alloc when no memory is left.
    static T* SafeMalloc()
    {
        tagPool& pool = Pool();
        DOD_MutexGuard guard(pool.m_mutextPool);
        void* storage = AlarmPoolFaults::TakeFailure() ? nullptr : pool.m_AlarmInfoPool.malloc();
        if (storage == nullptr)
        {
            throw std::bad_alloc();
        }
        ++pool.m_live;
        return static_cast<T*>(storage);
    }

    // Runs T's destructor and returns the storage; false for null.
    static bool Destruct(T* object)
    {
        if (object == nullptr)
        {
            return false;
        }
        object->~T();
        Free(object);
        return true;
    }

    // Returns storage whose object is already destroyed (or was never built).
    static void Free(void* storage)
    {
        tagPool& pool = Pool();
        DOD_MutexGuard guard(pool.m_mutextPool);
        pool.m_AlarmInfoPool.free(storage);
        if (--pool.m_live == 0)
        {
            pool.m_AlarmInfoPool.purge_memory();
        }
    }

    // Builds the pool now.
    static void Prepare() { Pool(); }

    // Objects the next block will hold (32 before the first block, then doubling).
    static std::size_t NextBlockSize()
    {
        tagPool& pool = Pool();
        DOD_MutexGuard guard(pool.m_mutextPool);
        return pool.m_AlarmInfoPool.get_next_size();
    }

protected:
    CAlarmInfoMemPoolBase() = default;
    ~CAlarmInfoMemPoolBase() = default;

private:
    struct tagPool
    {
        DOD_Mutex m_mutextPool;
        boost::pool<> m_AlarmInfoPool{sizeof(T), 32};
        std::size_t m_live = 0;
    };

    static tagPool& Pool()
    {
        static tagPool pool;
        return pool;
    }
};

} // namespace Dizid
