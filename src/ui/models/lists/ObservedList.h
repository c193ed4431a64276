// The ordered list of core handles behind a list model, shared between the UI thread (which
// alone changes it) and the notifying threads (which walk it from the model's Update()).
#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Handle.h"

#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace qDizid
{

// Threads: Append and Erase (UI thread) take the lock exclusively; every read takes it shared.
// No registration with a core object is ever made under the lock: unregistering waits for a
// notification in progress, whose Update() may be waiting for this lock.
template <typename T>
class CObservedList
{
public:
    using Handle = Dizid::CHandle<T>;

    void Append(const Handle& handle)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_handles.push_back(handle);
    }
    void Erase(int row)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (IsRowLocked(row))
            m_handles.erase(m_handles.begin() + row);
    }
    void Clear()
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_handles.clear();
    }

    // Rows are compared as unsigned numbers: a negative row is outside.
    bool IsRow(int row) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        return IsRowLocked(row);
    }
    int Size() const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        return static_cast<int>(m_handles.size());
    }
    // Empty outside the list.
    Handle At(int row) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        return IsRowLocked(row) ? m_handles[static_cast<std::size_t>(row)] : Handle();
    }
    // The first row whose handle shares the link of wanted; -1 when none.
    int IndexOf(const Handle& wanted) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (std::size_t i = 0; i < m_handles.size(); ++i)
        {
            if (m_handles[i] == wanted)
                return static_cast<int>(i);
        }
        return -1;
    }

    // The objects notifying one of the wanted states at this moment, in row order, each with
    // the state it is notifying.  An object already gone from the core is passed over and the
    // walk goes on, so that one deleted object never hides the notifications of later ones.
    template <typename Wanted, typename Make>
    auto Notifying(const Wanted& wanted, const Make& make) const
    {
        std::vector<decltype(make(std::declval<Handle>()))> found;
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const Handle& handle : m_handles)
        {
            try
            {
                if (!handle.Empty() && wanted(static_cast<int>(handle->GetState())))
                    found.push_back(make(handle));
            }
            catch (const Dizid::CGeneralHandleException<T>&)
            {
                // Deleted between the test and the read: nothing to report for it.
            }
        }
        return found;
    }

private:
    bool IsRowLocked(int row) const { return static_cast<unsigned>(row) < m_handles.size(); }

    std::vector<Handle> m_handles;
    mutable std::shared_mutex m_lock;
};

} // namespace qDizid
