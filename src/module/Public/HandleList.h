// Searches over a list of relinkable handles, as the managers keep their objects.  The caller
// holds whatever lock guards the list.
#pragma once

#include "module/Public/Handle.h"
#include "module/Public/RelinkableHandle.h"

#include <cstddef>
#include <vector>

namespace Dizid
{

// Position of wanted in list; -1 when it is not there.
template <typename T>
int IndexOf(const std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& wanted)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (list[i] == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

// The first object whose record satisfies condition; empty when none does.
template <typename T, typename Condition>
CHandle<T> FirstWhere(const std::vector<CRelinkableHandle<T>>& list, const Condition& condition)
{
    for (const auto& handle : list)
    {
        if (condition(handle->GetData()))
            return handle;
    }
    return CHandle<T>();
}

// A test for the list searches: the object logged in with that SDK id.
inline auto HasUserID(int userID)
{
    return [userID](const auto& handle) { return handle->GetUserID() == userID; };
}

} // namespace Dizid
