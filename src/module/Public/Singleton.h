// The one process-wide object of a class, created on first use.
#pragma once

#include "module/Public/Noncopyable.h"
#include "platform/DOD/DOD.h"

#include <atomic>

namespace Dizid
{

// CSingleton<T>::Instance() returns the one T of the process, default-constructed on the first
// call.  A managed class may also derive publicly from CSingleton<itself>.
//
// Threads: Instance() may be called from any thread.  Concurrent first calls build exactly one T;
// once it exists a call is one acquire load and takes no lock.  The creation lock is never held
// when Instance() returns, and T guards its own state.
//
// Errors: an exception from T's constructor (or from allocation) reaches the caller unchanged and
// leaves no object behind, so the next call tries again.  Instance() never returns null.
//
// Lifetime: never replaced or reset.  The holder of a T is set up on entry to the first call of
// Instance() for that T, before T is built, and the process's exit actions destroy holders in the
// reverse order of that setup.  So a singleton whose constructor first asks for another one
// outlives that other one: a destructor may only reach singletons first asked for before its own.
template <typename T>
class CSingleton : private CNoncopyable
{
public:
    static T* Instance()
    {
        // Both statics are function-local so that their exit actions are registered on the first
        // entry, in this order: the mutex dies first, then the holder deletes the object.
        static Holder s_instance;
        static DOD_Mutex m_mutex;

        T* existing = s_instance.m_pObject.load(std::memory_order_acquire);
        if (existing != nullptr)
            return existing;

        DOD_MutexGuard guard(m_mutex);
        existing = s_instance.m_pObject.load(std::memory_order_relaxed);
        if (existing == nullptr)
        {
            existing = new T();
            s_instance.m_pObject.store(existing, std::memory_order_release);
        }
        return existing;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    // Owns the object and deletes it at exit; offers no reset.
    struct Holder
    {
        // Not constexpr on purpose: the holder must be set up, and its exit action registered, by
        // the first call of Instance() rather than at program load.
        Holder() noexcept { m_pObject.store(nullptr, std::memory_order_relaxed); }
        ~Holder() { delete m_pObject.load(std::memory_order_acquire); }
        std::atomic<T*> m_pObject;
    };
};

} // namespace Dizid
