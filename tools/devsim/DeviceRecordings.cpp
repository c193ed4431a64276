// Open searches and their answers.
#include "DeviceRecordings.h"

#include "CommandTable.h"
#include "DeviceTypes.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>

namespace DevSim
{
namespace
{
bool KeepsRecordings(const tagDeviceProfile& profile)
{
    return DeviceKindOf(profile) != kKindOther;
}

bool IsPcNvrType(uint16_t typeCode)
{
    uint16_t pcNvr = 0;
    return ParseDeviceType("PCNVR", pcNvr) && typeCode == pcNvr;
}
} // namespace

CDeviceRecordings::CDeviceRecordings(const tagDeviceProfile& profile, const std::string& deviceFolder)
    : m_pcNvr(IsPcNvrType(profile.typeCode)), m_labels(deviceFolder)
{
    if (KeepsRecordings(profile))
    {
        m_plan.emplace(CRecordingPlan::ForDevice(profile));
    }
}

uint32_t CDeviceRecordings::Open(std::vector<uint8_t> results, size_t recordSize)
{
    tagSearch search;
    search.results = std::move(results);
    search.recordSize = recordSize;
    return Insert(std::move(search));
}

uint32_t CDeviceRecordings::OpenPending(Producer produce)
{
    tagSearch search;
    search.pending = std::move(produce);
    return Insert(std::move(search));
}

uint32_t CDeviceRecordings::OpenEncoded(size_t count, size_t recordSize, Encoder encode)
{
    tagSearch search;
    search.recordSize = recordSize;
    search.encodedCount = count;
    search.encode = std::move(encode);
    return Insert(std::move(search));
}

uint32_t CDeviceRecordings::Insert(tagSearch search)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_searches.size() >= kMaxOpenSearches)
    {
        m_searches.erase(m_searches.begin());
    }
    const uint32_t id = m_nextId++;
    m_searches[id] = std::move(search);
    return id;
}

size_t CDeviceRecordings::ResultBytes(const tagSearch& search)
{
    return search.encode ? search.encodedCount * search.recordSize : search.results.size();
}

bool CDeviceRecordings::TakeResults(tagSearch& search)
{
    if (!search.pending)
    {
        return true;
    }
    if (!search.pending(search.results, search.recordSize))
    {
        return false;
    }
    search.pending = nullptr;
    return true;
}

int CDeviceRecordings::Next(uint32_t id, uint32_t most, uint32_t& status, uint32_t& error,
                            std::vector<uint8_t>& records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_searches.find(id);
    if (found == m_searches.end())
    {
        return DEZ_ERR_USER_ID;
    }
    tagSearch& search = found->second;
    records.clear();
    error = 0;
    const SearchMode mode = m_mode.load();
    if (mode == SearchMode::Failed)
    {
        status = DEZ_FIND_FAILED;
        error = DEZ_ERR_OPERATION;
    }
    else if (!TakeResults(search))
    {
        status = DEZ_FIND_BUSY;
    }
    else if (mode == SearchMode::Busy || !search.asked)
    {
        search.asked = true;
        status = DEZ_FIND_BUSY;
    }
    else if (search.offset >= ResultBytes(search) &&
             (mode != SearchMode::Endless || ResultBytes(search) == 0))
    {
        status = DEZ_FIND_END;
    }
    else
    {
        if (search.offset >= ResultBytes(search))
        {
            search.offset = 0; // endless: from the start again
        }
        const size_t take = std::min<size_t>(std::max<uint32_t>(most, 1) * search.recordSize,
                                             ResultBytes(search) - search.offset);
        if (search.encode)
        {
            search.encode(search.offset / search.recordSize, take / search.recordSize, records);
        }
        else
        {
            records.assign(search.results.begin() + static_cast<ptrdiff_t>(search.offset),
                           search.results.begin() + static_cast<ptrdiff_t>(search.offset + take));
        }
        search.offset += take;
        status = DEZ_FIND_FOUND;
    }
    return DEZ_ERR_NONE;
}

void CDeviceRecordings::Close(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searches.erase(id);
}

size_t CDeviceRecordings::OpenSearches()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.size();
}
} // namespace DevSim
