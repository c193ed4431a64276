// Guarded map from a number to an object it does not own.
#pragma once

#include "module/Public/SafeMap.h"

#include <cstdint>

namespace Dizid
{

// Lets a library callback find its object (a stream, a playback) from the number it carries.
// The map owns nothing: neither Remove nor the destructor deletes an object.  An object removes
// its own entry before it is destroyed; a callback that arrives afterwards finds null.  A found
// pointer is used without the map's lock, so the object's own removal is what ends that use.
// Threads: as CSafeMap.
template <typename T>
class CSafeMapPointer
{
public:
    // An existing entry for key is kept as it is.
    void Insert(int32_t key, T* object) { m_map.Insert(key, object); }

    // The object, or null when key is absent.
    T* Find(int32_t key) const
    {
        T* object = nullptr;
        return m_map.Find(key, object) ? object : nullptr;
    }

    void Remove(int32_t key) { m_map.Remove(key); }

private:
    CSafeMap<int32_t, T*> m_map;
};

} // namespace Dizid
