// Thread pools: a queue of jobs served by at most a fixed number of threads.
#include "DOD.h"
#include "DODPrivate.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
struct tagJob
{
    DOD_POOL_ROUTINE routine;
    void* param;
};

struct tagPool
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<tagJob> queue;
    std::vector<DOD_HANDLE> threads;
    int maxThreads = 1;
    int idleThreads = 0;
    unsigned int stackSize = 0;
    bool closing = false;
};

void* ServePool(void* param)
{
    auto* pool = static_cast<tagPool*>(param);
    std::unique_lock<std::mutex> lock(pool->mutex);
    for (;;)
    {
        ++pool->idleThreads;
        pool->wake.wait(lock, [pool] { return pool->closing || !pool->queue.empty(); });
        --pool->idleThreads;
        if (pool->queue.empty())
            return nullptr; // closing and nothing left
        const tagJob job = pool->queue.front();
        pool->queue.pop_front();
        lock.unlock();
        job.routine(job.param);
        lock.lock();
    }
}
} // namespace

DOD_HANDLE DOD_ThreadPool_CreateEx(int minThreads, int maxThreads, unsigned int stackSize)
{
    if (maxThreads < 1 || minThreads < 0 || minThreads > maxThreads)
    {
        DodPrivate::SetLastError(EINVAL);
        return nullptr;
    }
    auto* pool = new tagPool;
    pool->maxThreads = maxThreads;
    pool->stackSize = stackSize;
    return pool;
}

int DOD_ThreadPool_WorkEx(DOD_HANDLE handle, DOD_POOL_ROUTINE routine, void* param, int /*flags*/)
{
    auto* pool = static_cast<tagPool*>(handle);
    if (pool == nullptr || routine == nullptr)
        return DodPrivate::Fail(EINVAL);
    std::lock_guard<std::mutex> lock(pool->mutex);
    if (pool->closing)
        return DodPrivate::Fail(EINVAL);
    pool->queue.push_back({routine, param});
    const bool needThread = pool->idleThreads < static_cast<int>(pool->queue.size()) &&
                            static_cast<int>(pool->threads.size()) < pool->maxThreads;
    if (needThread)
    {
        DOD_HANDLE thread = DOD_Thread_Create(ServePool, pool, pool->stackSize);
        if (thread != nullptr)
            pool->threads.push_back(thread);
        else if (pool->threads.empty())
        {
            pool->queue.pop_back();
            return -1; // no thread would ever run it
        }
    }
    pool->wake.notify_one();
    return 0;
}

int DOD_ThreadPool_Destroy(DOD_HANDLE handle)
{
    auto* pool = static_cast<tagPool*>(handle);
    if (pool == nullptr)
        return DodPrivate::Fail(EINVAL);
    std::vector<DOD_HANDLE> threads;
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->closing = true;
        threads.swap(pool->threads);
    }
    pool->wake.notify_all();
    for (DOD_HANDLE thread : threads)
        DOD_Thread_Wait(thread);
    delete pool;
    return 0;
}
