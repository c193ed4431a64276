// The registry of open searches.
#include "SearchHandles.h"

#include <climits>

namespace Dudizavu
{
namespace
{
// Handles count up and wrap before they could turn negative (a negative handle means failure).
int NextHandle(int& counter)
{
    const int handle = counter;
    counter = counter == INT_MAX ? 0 : counter + 1;
    return handle;
}
} // namespace

CSearchHandles& CSearchHandles::Instance()
{
    static CSearchHandles handles;
    return handles;
}

int CSearchHandles::AddSearch(std::shared_ptr<tagOpenSearch> search)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int handle = NextHandle(m_nextSearch);
    while (m_searches.count(handle) != 0)
    {
        handle = NextHandle(m_nextSearch);
    }
    m_searches[handle] = std::move(search);
    return handle;
}

std::shared_ptr<tagOpenSearch> CSearchHandles::FindSearch(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_searches.find(handle);
    return found == m_searches.end() ? nullptr : found->second;
}

std::shared_ptr<tagOpenSearch> CSearchHandles::TakeSearch(int handle, uint32_t kinds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_searches.find(handle);
    if (found == m_searches.end() || (KindBit(found->second->kind) & kinds) == 0)
    {
        return nullptr;
    }
    auto search = found->second;
    m_searches.erase(found);
    return search;
}
} // namespace Dudizavu
