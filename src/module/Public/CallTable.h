// A table of functions that a test may replace with fakes: the table in use, and the own one.
#pragma once

#include <atomic>

namespace Dizid
{
// Threads: Get() may be called from any thread.  Install is for tests and must not run while a
// call through the table is in progress.  The own table and an installed one must outlive
// their use.
template <class Table>
class CCallTable
{
public:
    explicit constexpr CCallTable(const Table& own) : m_own(own), m_installed(&own) {}

    const Table& Get() const { return *m_installed.load(); }
    // Puts calls in place of the own table (null: the own one again); returns the one it replaces.
    const Table* Install(const Table* calls)
    {
        return m_installed.exchange(calls != nullptr ? calls : &m_own);
    }

private:
    const Table& m_own;
    std::atomic<const Table*> m_installed;
};
} // namespace Dizid
