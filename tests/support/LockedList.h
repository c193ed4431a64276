// A list that one thread appends to while another reads copies of it: what
// test observers collect from notifications on engine threads.
#pragma once

#include <mutex>
#include <vector>

namespace DizidTest
{

template <typename T>
class CLockedList
{
public:
    void Add(const T& item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
    }
    std::vector<T> Items() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<T> m_items;
};

} // namespace DizidTest
