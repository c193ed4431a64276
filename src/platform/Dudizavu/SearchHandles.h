// The searches the SDK has opened, by handle.
//
// Thread-safe: the maps are under the registry's mutex, which is never held during
// network work; callers take a shared pointer to an open search and work on it
// outside the lock (a search's own mutex keeps its find-next calls in turn).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Dudizavu
{
struct tagOpenSearch
{
    int userID = -1;
    uint32_t kind = 0;     // DevWire::SearchKind
    uint32_t searchId = 0; // the device's
    size_t recordSize = 0; // bytes of one answer record
    std::mutex mutex;
    // Records of the last batch not yet handed out, from offset on.
    std::vector<uint8_t> pending;
    size_t offset = 0;
    bool ended = false;
    size_t received = 0; // results the device sent so far
    // Whether a result lies in the span the search asked for (null: no span to check).
    std::function<bool(const uint8_t* record)> inSpan;
    std::chrono::steady_clock::time_point deadline; // the search fails after it
};

class CSearchHandles
{
public:
    static CSearchHandles& Instance();

    int AddSearch(std::shared_ptr<tagOpenSearch> search);
    std::shared_ptr<tagOpenSearch> FindSearch(int handle) const;
    // Removes and returns the search when its kind is one of kinds (a bit per kind);
    // null when it is not open or of another kind (it then stays open).
    std::shared_ptr<tagOpenSearch> TakeSearch(int handle, uint32_t kinds);

private:
    CSearchHandles() = default;

    mutable std::mutex m_mutex;
    std::map<int, std::shared_ptr<tagOpenSearch>> m_searches;
    int m_nextSearch = 0;
};

// The bit of a kind in the kinds argument of TakeSearch.
constexpr uint32_t KindBit(uint32_t kind)
{
    return 1u << kind;
}
} // namespace Dudizavu
