#include "ui/encoderconfig/storage/SpareChoice.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/RaidRecords.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
constexpr uint16_t kGlobalArray = 0xFFFF;
constexpr uint8_t kGlobalSpare = 1;
constexpr uint8_t kArraySpare = 2;
} // namespace

CSpareChoice::CSpareChoice(const tagDEZ_ARRAY_LIST* list, const Dizid::RAID* capability)
    : m_pList(list), m_pCapability(capability)
{
}

bool CSpareChoice::HasCapability() const
{
    return m_pCapability != nullptr && m_pCapability->supported;
}

bool CSpareChoice::Allows(int spareType) const
{
    const std::vector<int>& types = m_pCapability->SpareType.range;
    return std::find(types.begin(), types.end(), spareType) != types.end();
}

bool CSpareChoice::OffersGlobal() const
{
    return !HasCapability() || Allows(kGlobalSpare);
}

bool CSpareChoice::GlobalTickedAtFirst() const
{
    return HasCapability() && Allows(kGlobalSpare);
}

QStringList CSpareChoice::Arrays() const
{
    QStringList names;
    if (m_pList == nullptr || (HasCapability() && !Allows(kArraySpare)))
        return names;
    const uint32_t count = std::min<uint32_t>(uint32_t{m_pList->count}, std::size(m_pList->entries));
    for (uint32_t i = 0; i < count; ++i)
        names << qDizid::RaidName(m_pList->entries[i].arrayName);
    return names;
}

std::optional<SpareDiskRequest> CSpareChoice::Request(int diskNumber, bool global, int arrayIndex) const
{
    SpareDiskRequest request;
    std::memset(&request, 0, sizeof request);
    request.diskNumber = static_cast<uint16_t>(diskNumber);
    if (global)
    {
        request.spareType = kGlobalSpare;
        request.arrayNumber = kGlobalArray;
        return request;
    }
    if (arrayIndex < 0 || arrayIndex >= Arrays().size())
        return std::nullopt;
    request.spareType = kArraySpare;
    request.arrayNumber = m_pList->entries[arrayIndex].arrayNumber;
    return request;
}
