// A manager's list of the objects it owns, behind a readers-writer lock: loading, appending,
// deleting and destroying them, and the searches and all-object steps the managers share.
#pragma once

#include "module/Public/Handle.h"
#include "module/Public/HandleList.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/RelinkableHandle.h"

#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Dizid
{

// Ownership: the list owns its objects (T made with new from a record row); the owner calls
// DestroyAll before the list goes.
// Threads: any thread.  Reads and the all-object steps hold the lock shared, so the calls they
// make run under it (a change waits for them); loading, appending, removing and clearing hold it
// exclusively.  A removed object is destroyed after the lock is released, when no list operation
// can reach it any more.  Lock order: the list lock, then an object's own locks.  Callbacks must
// not change the list.
// Errors: failures show as empty handles and false; exceptions of callbacks and of T pass through.
template <typename T>
class CLockedHandleList : private CNoncopyable
{
public:
    using Items = std::vector<CRelinkableHandle<T>>;

    // Appends an object made from each row.
    template <typename Row>
    void Load(const std::vector<Row>& rows)
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        m_items.reserve(m_items.size() + rows.size());
        for (const Row& row : rows)
            m_items.emplace_back(new T(row), true);
    }

    // Takes every object out, then destroys them.
    void DestroyAll()
    {
        Items items;
        {
            std::unique_lock<std::shared_mutex> lock(m_mutex);
            items.swap(m_items);
        }
        for (auto& handle : items)
            Destroy(handle);
    }

    // ---- a check and an append under one exclusive hold ----
    std::unique_lock<std::shared_mutex> HoldExclusive()
    {
        return std::unique_lock<std::shared_mutex>(m_mutex);
    }
    // The list, for a caller holding the lock.
    const Items& Held() const { return m_items; }
    // Stores row with insertRow (which gives it its key), then appends an object made from it;
    // empty when insertRow fails.  The caller holds the lock exclusively.
    template <typename Row, typename InsertRow>
    CHandle<T> AppendHeld(Row& row, const InsertRow& insertRow)
    {
        if (!insertRow(row))
            return CHandle<T>();
        m_items.emplace_back(new T(row), true);
        return m_items.back();
    }

    // ---- removal: deleteRow(object) deletes the row under the exclusive hold ----
    // False when index is past the end.
    template <typename DeleteRow>
    bool RemoveAt(std::size_t index, const DeleteRow& deleteRow)
    {
        CRelinkableHandle<T> removed;
        {
            std::unique_lock<std::shared_mutex> lock(m_mutex);
            if (index >= m_items.size())
                return false;
            removed = TakeOut(index, deleteRow);
        }
        Destroy(removed);
        return true;
    }
    // False when wanted is not in the list.  Found and taken out under one exclusive hold, so no
    // other change comes between.
    template <typename DeleteRow>
    bool Remove(const CHandle<T>& wanted, const DeleteRow& deleteRow)
    {
        CRelinkableHandle<T> removed;
        {
            std::unique_lock<std::shared_mutex> lock(m_mutex);
            const int index = Dizid::IndexOf(m_items, wanted);
            if (index < 0)
                return false;
            removed = TakeOut(static_cast<std::size_t>(index), deleteRow);
        }
        Destroy(removed);
        return true;
    }

    // ---- reads ----
    // Empty when index is past the end.
    CHandle<T> At(std::size_t index) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        return index < m_items.size() ? CHandle<T>(m_items[index]) : CHandle<T>();
    }
    void GetAll(std::vector<CHandle<T>>& handles) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        handles.assign(m_items.begin(), m_items.end());
    }
    // -1 when wanted is not in the list.
    int IndexOf(const CHandle<T>& wanted) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        return Dizid::IndexOf(m_items, wanted);
    }
    // The first object whose record satisfies condition; empty when none does.
    template <typename Condition>
    CHandle<T> FirstWhere(const Condition& condition) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        return Dizid::FirstWhere(m_items, condition);
    }
    // The first object for which test(handle) holds; empty when none does.
    template <typename Test>
    CHandle<T> FirstThat(const Test& test) const
    {
        CHandle<T> found;
        UseFirst(test, [&found](const CHandle<T>& handle) { found = handle; });
        return found;
    }
    // Calls use(handle) with the first object for which test(handle) holds, the list held shared
    // so that the object cannot be deleted meanwhile; false, without a call, when none does.
    template <typename Test, typename Use>
    bool UseFirst(const Test& test, const Use& use) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        for (const auto& handle : m_items)
        {
            if (!test(handle))
                continue;
            use(handle);
            return true;
        }
        return false;
    }

    // ---- steps on every object, in list order, the list held shared ----
    template <typename Step>
    void ForEach(const Step& step) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        for (const auto& handle : m_items)
            step(handle);
    }
    // True when step(handle) succeeded for every object (each is asked, whatever the others gave).
    template <typename Step>
    bool AllSucceed(const Step& step) const
    {
        bool all = true;
        ForEach([&](const CHandle<T>& handle) { all = step(handle) && all; });
        return all;
    }

private:
    template <typename DeleteRow>
    CRelinkableHandle<T> TakeOut(std::size_t index, const DeleteRow& deleteRow)
    {
        CRelinkableHandle<T> handle = m_items[index];
        deleteRow(*handle.operator->());
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        return handle;
    }

    static void Destroy(CRelinkableHandle<T>& handle)
    {
        T* object = handle.CurrentLink();
        handle.Unlink();
        delete object;
    }

    Items m_items;
    mutable std::shared_mutex m_mutex;
};

} // namespace Dizid
