// A pool of records of one kind: memory in blocks (the first for 32 records, each further
// block twice as large) that is handed back in bulk when the pool goes.
#pragma once

#include "module/Public/Noncopyable.h"

#include <boost/pool/pool.hpp>

#include <new>
#include <utility>
#include <vector>

namespace Dizid
{

// Ownership: the pool's owner releases every record it made before the pool is destroyed
// (the pool frees its memory, it does not run destructors).
// Threads: none of its own; used by one thread at a time.
template <typename T>
class CRecordPool : private CNoncopyable
{
public:
    CRecordPool() : m_pool(sizeof(T), 32) {}

    // Throws std::bad_alloc when no memory is left, or what T's constructor throws.
    template <typename... Args>
    T* Make(Args&&... args)
    {
        void* memory = m_pool.malloc();
        if (memory == nullptr)
            throw std::bad_alloc();
        try
        {
            return new (memory) T(std::forward<Args>(args)...);
        }
        catch (...)
        {
            m_pool.free(memory);
            throw;
        }
    }

    // record must come from this pool's Make.
    void Release(T* record)
    {
        record->~T();
        m_pool.free(record);
    }

    // Releases every record of list (each from this pool's Make, held as T or a base of it) and
    // empties the list.
    template <typename Listed>
    void ReleaseAll(std::vector<Listed*>& list)
    {
        for (Listed* record : list)
            Release(static_cast<T*>(record));
        list.clear();
    }

private:
    boost::pool<> m_pool;
};

} // namespace Dizid
