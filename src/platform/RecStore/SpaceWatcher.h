// The store's space thread: checks the free space of every folder's volume,
// frees space by deleting the oldest store files when allowed, and keeps a
// "full" mark per folder that the recordings read.
//
// A folder becomes full below the free-space limit and stops being full at
// the limit plus a margin, so that a volume near the limit does not flap.
// Threads: IsFull, PickFolder and ReportFull from any thread; deletion
// messages are delivered on the space thread with no store lock held.
#pragma once

#include "platform/RecStore/StoreConfig.h"
#include "platform/RecStore/StoreIndex.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace RecStore
{

class CSpaceWatcher
{
public:
    // Free space above the limit that ends a full mark.
    static constexpr unsigned long long kMargin = 16ull << 20;

    CSpaceWatcher(const tagStoreConfig& config, std::vector<std::unique_ptr<CStoreIndex>>& indexes);
    ~CSpaceWatcher();
    CSpaceWatcher(const CSpaceWatcher&) = delete;
    CSpaceWatcher& operator=(const CSpaceWatcher&) = delete;

    // Checks every folder once (deletion messages go to initial, for the
    // caller to deliver), then starts the thread; false when it cannot start.
    bool Start(MessageList& initial);
    void Stop();

    bool IsFull(std::size_t folder) const;
    // The first folder not full, -1 when every folder is full.
    int PickFolder() const;
    // A write failed for want of space: the folder is full until a check finds space.
    void ReportFull(std::size_t folder);

private:
    void Run();
    void CheckFolder(std::size_t folder, MessageList& messages);
    bool FreeBytes(std::size_t folder, unsigned long long& freeBytes) const;
    bool DeleteOldest(std::size_t folder, MessageList& messages);

    const tagStoreConfig& m_config;
    std::vector<std::unique_ptr<CStoreIndex>>& m_indexes;
    std::unique_ptr<std::atomic<bool>[]> m_full;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
};

} // namespace RecStore
