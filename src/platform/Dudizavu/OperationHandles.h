// The handles of long operations a device runs: a handle stands for the device's id of one
// operation, reached through the log-in that started it.  One registry per kind of handle, so
// a handle of one kind never reaches an operation of another.  Any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

namespace Dudizavu
{
struct tagOperationHandle
{
    int userID = -1;
    int32_t operation = 0; // the device's id of the operation
};

class COperationHandles
{
public:
    int Add(int userID, int32_t operation)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int handle = m_next++;
        m_handles.emplace(handle, tagOperationHandle{userID, operation});
        return handle;
    }

    bool Find(int handle, tagOperationHandle& found) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto at = m_handles.find(handle);
        if (at == m_handles.end())
        {
            return false;
        }
        found = at->second;
        return true;
    }

    bool Remove(int handle, tagOperationHandle& removed)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto at = m_handles.find(handle);
        if (at == m_handles.end())
        {
            return false;
        }
        removed = at->second;
        m_handles.erase(at);
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, tagOperationHandle> m_handles;
    int m_next = 0;
};
} // namespace Dudizavu
