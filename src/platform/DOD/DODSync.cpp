// Threads, mutexes and semaphores of the runtime, on POSIX threads.
#include "platform/DOD/DOD.h"
#include "platform/DOD/DODPrivate.h"
#include "platform/DOD/LockRecord.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace
{
struct ThreadStart
{
    DOD_THREAD_ROUTINE routine;
    void* param;
};

void* RunThread(void* arg)
{
    ThreadStart start = *static_cast<ThreadStart*>(arg);
    delete static_cast<ThreadStart*>(arg);
    return start.routine(start.param);
}

std::atomic<int> g_nextThreadId{1};
thread_local int t_threadId = 0;

struct Semaphore
{
    std::mutex mutex;
    std::condition_variable posted;
    unsigned int count = 0;
};
} // namespace

DOD_HANDLE DOD_Thread_Create(DOD_THREAD_ROUTINE routine, void* param, unsigned int stackSize)
{
    if (routine == nullptr)
    {
        DodPrivate::SetLastError(EINVAL);
        return nullptr;
    }
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stackSize != 0)
        pthread_attr_setstacksize(&attr, stackSize < PTHREAD_STACK_MIN ? PTHREAD_STACK_MIN : stackSize);
    auto* thread = new pthread_t;
    auto* start = new ThreadStart{routine, param};
    int rc = pthread_create(thread, &attr, RunThread, start);
    pthread_attr_destroy(&attr);
    if (rc != 0)
    {
        delete start;
        delete thread;
        DodPrivate::SetLastError(rc);
        return nullptr;
    }
    return thread;
}

int DOD_Thread_Wait(DOD_HANDLE handle)
{
    auto* thread = static_cast<pthread_t*>(handle);
    if (thread == nullptr || pthread_equal(*thread, pthread_self()))
        return DodPrivate::Fail(EINVAL);
    int rc = pthread_join(*thread, nullptr);
    if (rc != 0)
        return DodPrivate::Fail(rc);
    delete thread;
    return 0;
}

void DOD_Thread_Exit(void)
{
    pthread_exit(nullptr);
}

int DOD_Thread_GetSelfId(void)
{
    if (t_threadId == 0)
        t_threadId = g_nextThreadId.fetch_add(1);
    return t_threadId;
}

int DOD_SemCreate(DOD_SEM* sem, unsigned int initialCount)
{
    if (sem == nullptr)
        return DodPrivate::Fail(EINVAL);
    auto* s = new Semaphore;
    s->count = initialCount;
    *sem = s;
    return 0;
}

int DOD_SemDestroy(DOD_SEM* sem)
{
    if (sem == nullptr || *sem == nullptr)
        return DodPrivate::Fail(EINVAL);
    delete static_cast<Semaphore*>(*sem);
    *sem = nullptr;
    return 0;
}

int DOD_SemPost(DOD_SEM* sem)
{
    if (sem == nullptr || *sem == nullptr)
        return DodPrivate::Fail(EINVAL);
    auto* s = static_cast<Semaphore*>(*sem);
    // Notify while still holding the lock: a waiter that returns may destroy the semaphore at
    // once, so nothing of it may be touched after the lock is released.
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->count;
    s->posted.notify_one();
    return 0;
}

int DOD_SemWait(DOD_SEM* sem)
{
    if (sem == nullptr || *sem == nullptr)
        return DodPrivate::Fail(EINVAL);
    auto* s = static_cast<Semaphore*>(*sem);
    std::unique_lock<std::mutex> lock(s->mutex);
    s->posted.wait(lock, [s] { return s->count > 0; });
    --s->count;
    return 0;
}

int DOD_SemTimedWait(DOD_SEM* sem, unsigned int milliseconds)
{
    if (sem == nullptr || *sem == nullptr)
        return DodPrivate::Fail(EINVAL);
    auto* s = static_cast<Semaphore*>(*sem);
    std::unique_lock<std::mutex> lock(s->mutex);
    if (!s->posted.wait_for(lock, std::chrono::milliseconds(milliseconds), [s] { return s->count > 0; }))
        return DodPrivate::Fail(ETIMEDOUT);
    --s->count;
    return 0;
}

DOD_HANDLE DOD_MutexCreate(void)
{
    return new std::recursive_mutex;
}

int DOD_MutexDestroy(DOD_HANDLE mutex)
{
    if (mutex == nullptr)
        return DodPrivate::Fail(EINVAL);
    delete static_cast<std::recursive_mutex*>(mutex);
    return 0;
}

int DOD_MutexLock(DOD_HANDLE mutex)
{
    if (mutex == nullptr)
        return DodPrivate::Fail(EINVAL);
    static_cast<std::recursive_mutex*>(mutex)->lock();
    return 0;
}

int DOD_MutexUnlock(DOD_HANDLE mutex)
{
    if (mutex == nullptr)
        return DodPrivate::Fail(EINVAL);
    static_cast<std::recursive_mutex*>(mutex)->unlock();
    return 0;
}

struct DOD_Mutex::Impl
{
    explicit Impl(Type t) : type(t) {}
    Type type;
    std::recursive_mutex recursive;
    std::mutex plain;
#ifndef NDEBUG
    DodLockRecord::tagLockState record{"DOD_Mutex"};
#endif
};

DOD_Mutex::DOD_Mutex() : m_pImpl(new Impl(Recursive)) {}

DOD_Mutex::DOD_Mutex(Type type) : m_pImpl(new Impl(type)) {}

DOD_Mutex::~DOD_Mutex()
{
    delete m_pImpl;
}

namespace
{
void Take(DOD_Mutex::Type type, std::recursive_mutex& recursive, std::mutex& plain)
{
    if (type == DOD_Mutex::Recursive)
        recursive.lock();
    else
        plain.lock();
}

void Release(DOD_Mutex::Type type, std::recursive_mutex& recursive, std::mutex& plain)
{
    if (type == DOD_Mutex::Recursive)
        recursive.unlock();
    else
        plain.unlock();
}

bool Try(DOD_Mutex::Type type, std::recursive_mutex& recursive, std::mutex& plain)
{
    return type == DOD_Mutex::Recursive ? recursive.try_lock() : plain.try_lock();
}

#ifndef NDEBUG
// The lock record around taking, trying and releasing a lock; one flag test while it is off.
template <typename Lock>
void RecordedTake(DodLockRecord::tagLockState& record, bool exclusive, Lock lock)
{
    const bool recording = DodLockRecord::On();
    if (recording)
        DodLockRecord::Taking(record, exclusive);
    lock();
    if (recording)
        DodLockRecord::Took(record, exclusive);
}

bool RecordedTry(DodLockRecord::tagLockState& record, bool exclusive, bool got)
{
    if (got && DodLockRecord::On())
        DodLockRecord::Took(record, exclusive);
    return got;
}

void RecordedRelease(DodLockRecord::tagLockState& record, bool exclusive)
{
    if (DodLockRecord::On())
        DodLockRecord::Releasing(record, exclusive);
}
#endif
} // namespace

#ifndef NDEBUG
int DOD_Mutex::Lock()
{
    RecordedTake(m_pImpl->record, true, [this] { Take(m_pImpl->type, m_pImpl->recursive, m_pImpl->plain); });
    return 0;
}

int DOD_Mutex::Unlock()
{
    RecordedRelease(m_pImpl->record, true);
    Release(m_pImpl->type, m_pImpl->recursive, m_pImpl->plain);
    return 0;
}

bool DOD_Mutex::TryLock()
{
    return RecordedTry(m_pImpl->record, true, Try(m_pImpl->type, m_pImpl->recursive, m_pImpl->plain));
}

void DOD_SharedMutex::lock()
{
    RecordedTake(m_record, true, [this] { m_mutex.lock(); });
}

void DOD_SharedMutex::unlock()
{
    RecordedRelease(m_record, true);
    m_mutex.unlock();
}

bool DOD_SharedMutex::try_lock()
{
    return RecordedTry(m_record, true, m_mutex.try_lock());
}

void DOD_SharedMutex::lock_shared()
{
    RecordedTake(m_record, false, [this] { m_mutex.lock_shared(); });
}

void DOD_SharedMutex::unlock_shared()
{
    RecordedRelease(m_record, false);
    m_mutex.unlock_shared();
}

bool DOD_SharedMutex::try_lock_shared()
{
    return RecordedTry(m_record, false, m_mutex.try_lock_shared());
}
#else
int DOD_Mutex::Lock()
{
    Take(m_pImpl->type, m_pImpl->recursive, m_pImpl->plain);
    return 0;
}

int DOD_Mutex::Unlock()
{
    Release(m_pImpl->type, m_pImpl->recursive, m_pImpl->plain);
    return 0;
}

bool DOD_Mutex::TryLock()
{
    return Try(m_pImpl->type, m_pImpl->recursive, m_pImpl->plain);
}

void DOD_SharedMutex::lock()
{
    m_mutex.lock();
}

void DOD_SharedMutex::unlock()
{
    m_mutex.unlock();
}

bool DOD_SharedMutex::try_lock()
{
    return m_mutex.try_lock();
}

void DOD_SharedMutex::lock_shared()
{
    m_mutex.lock_shared();
}

void DOD_SharedMutex::unlock_shared()
{
    m_mutex.unlock_shared();
}

bool DOD_SharedMutex::try_lock_shared()
{
    return m_mutex.try_lock_shared();
}
#endif
