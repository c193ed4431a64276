// The picture values (brightness, contrast, saturation, hue) that the client applies
// to its live views, kept per live-view handle.  Nothing here reaches a device.
//
// Thread-safe: every operation takes the object's own mutex.
#pragma once

#include <array>
#include <map>
#include <mutex>

namespace Dudizavu
{
class CClientEffects
{
public:
    using Values = std::array<unsigned int, 4>;

    static CClientEffects& Instance();

    void Set(int handle, const Values& values);
    // The values set last for the handle, or the middle of the range when none were.
    Values Get(int handle) const;
    // Drops the handle's values (its live view has stopped).
    void Forget(int handle);

private:
    CClientEffects() = default;

    mutable std::mutex m_mutex;
    std::map<int, Values> m_values;
};
} // namespace Dudizavu
