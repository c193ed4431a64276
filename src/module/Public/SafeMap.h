// Ordered map guarded by a mutex of its own.
#pragma once

#include "platform/DOD/DOD.h"

#include <map>

namespace Dizid
{

// Finds a value from a number a library callback carries.  Usually one instance at file scope.
// Threads: every operation may be called from any thread and holds the map's lock for its one
// lookup, insertion or erasure only; Find copies the value out before the lock is released.
// Errors: none; an absent key is reported by Find and ignored by Remove.
template <typename K, typename V>
class CSafeMap
{
public:
    CSafeMap() = default;
    CSafeMap(const CSafeMap&) = delete;
    CSafeMap& operator=(const CSafeMap&) = delete;

    // An existing entry for key is kept as it is.
    void Insert(const K& key, const V& value)
    {
        DOD_MutexGuard guard(m_mutex);
        m_map.emplace(key, value);
    }

    // True and the value copied into value when key is present; value untouched otherwise.
    bool Find(const K& key, V& value) const
    {
        DOD_MutexGuard guard(m_mutex);
        auto entry = m_map.find(key);
        if (entry == m_map.end())
            return false;
        value = entry->second;
        return true;
    }

    void Remove(const K& key)
    {
        DOD_MutexGuard guard(m_mutex);
        m_map.erase(key);
    }

private:
    std::map<K, V> m_map;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
