#include "ui/encoderconfig/storage/ArrayCreation.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidRecords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
constexpr uint16_t kNoArray = 0xFFFF;
constexpr int kInitTypes = 4;

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace

CArrayCreation::CArrayCreation(int raidTypes, const Dizid::RAID* capability)
    : m_raidTypes(raidTypes), m_pCapability(capability)
{
}

bool CArrayCreation::HasCapability() const
{
    return m_pCapability != nullptr && m_pCapability->supported;
}

std::vector<int> CArrayCreation::Levels() const
{
    std::vector<int> levels;
    for (const int code : CRaidConfig::LevelOrder())
    {
        const bool offered = HasCapability() ? Contains(m_pCapability->RaidMode.range, code)
                                             : (m_raidTypes & (1 << (code - 1))) != 0;
        if (offered)
            levels.push_back(code);
    }
    return levels;
}

bool CArrayCreation::OffersInitType() const
{
    return HasCapability() && m_pCapability->ArrayInitType.supported;
}

std::vector<int> CArrayCreation::InitTypes() const
{
    std::vector<int> types;
    for (int code = 0; OffersInitType() && code < kInitTypes; ++code)
    {
        if (Contains(m_pCapability->ArrayInitType.range, code))
            types.push_back(code);
    }
    return types;
}

QString CArrayCreation::InitTypeText(int code)
{
    switch (code)
    {
    case 0:
        return QCoreApplication::translate("CCreateArrayDlg", "Quickly Initialize");
    case 1:
        return QCoreApplication::translate("CCreateArrayDlg", "Foreground Initialize");
    case 2:
        return QCoreApplication::translate("CCreateArrayDlg", "Background Initialize");
    default:
        return QCoreApplication::translate("CCreateArrayDlg", "Not Initialized");
    }
}

std::vector<int> CArrayCreation::FreeDisks(const tagDEZ_PHY_DISK_LIST& list)
{
    std::vector<int> free;
    const int count = static_cast<int>(std::min<uint32_t>(uint32_t{list.count}, std::size(list.entries)));
    for (int i = 0; i < count; ++i)
    {
        // A disk in exception is no disk to build on: the device refuses it.
        const PhysicalDiskEntry& disk = list.entries[i];
        if (disk.diskType == 0 && disk.arrayNumber == kNoArray && disk.diskStatus == 0)
            free.push_back(i);
    }
    return free;
}

std::optional<CArrayCreation::tagRefusal> CArrayCreation::Check(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return tagRefusal{tagRefusal::Name,
                          QCoreApplication::translate("CCreateArrayDlg", "Name cannot be empty.")};
    const QString nameRefusal = qDizid::RaidNameRefusal(trimmed);
    if (!nameRefusal.isEmpty())
        return tagRefusal{tagRefusal::Name, nameRefusal};
    return std::nullopt;
}

tagDEZ_OPER_ARRAY_INFO CArrayCreation::Request(const tagChoice& choice,
                                               const tagDEZ_PHY_DISK_LIST& list) const
{
    tagDEZ_OPER_ARRAY_INFO request;
    std::memset(&request, 0, sizeof request);
    qDizid::SetRaidName(request.arrayName, choice.name.trimmed());
    request.level = static_cast<uint8_t>(choice.level);
    if (OffersInitType())
        request.initType = static_cast<uint8_t>(choice.initType);
    for (const int entry : choice.tickedDisks)
    {
        if (entry >= 0 && entry < static_cast<int>(std::size(list.entries)) &&
            request.diskCount < std::size(request.diskNumbers))
            request.diskNumbers[request.diskCount++] = list.entries[entry].diskNumber;
    }
    return request;
}

QString CArrayCreation::CapacityText(bool computed, int64_t sizeKB)
{
    return QString::number(computed ? qDizid::RaidGigabytes(sizeKB) : 0);
}
