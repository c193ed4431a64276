#include "ui/encoderconfig/storage/VirtualDiskSlots.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/RaidRecords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace
{
QString SlotText(const char* text)
{
    return QCoreApplication::translate("CCreateVirtualDiskDlg", text);
}

QString VirtualDiskName(const tagDEZ_VD_LIST& disks, int vdNumber)
{
    QString name;
    const uint32_t count = std::min<uint32_t>(uint32_t{disks.count}, std::size(disks.entries));
    for (uint32_t i = 0; i < count; ++i)
    {
        if (disks.entries[i].vdNumber == vdNumber)
            name = qDizid::RaidName(disks.entries[i].vdName); // the last match wins
    }
    return name;
}
} // namespace

QStringList CVirtualDiskSlots::tagRow::Texts() const
{
    return {QString::number(slot + 1), allocated ? name : QString(), qDizid::GigabyteText(gigabytes),
            allocated ? SlotText("Allocated") : SlotText("Unallocated")};
}

std::vector<CVirtualDiskSlots::tagRow>
CVirtualDiskSlots::Rows(const tagDEZ_ARRAY_SPACE_ALLOC_INFO& allocation, const tagDEZ_VD_LIST& disks)
{
    std::vector<tagRow> rows;
    const int count = std::min<int>(allocation.slotCount, static_cast<int>(std::size(allocation.spaceSlots)));
    for (int i = 0; i < count; ++i)
    {
        const AllocationSlot& slot = allocation.spaceSlots[i];
        const int64_t sizeKB = qDizid::RaidSlotCapacityKB(slot.capacityHigh, slot.capacityLow);
        if (sizeKB < qDizid::kKilobytesPerGigabyte)
            continue;
        tagRow row;
        row.slot = i;
        row.slotNumber = slot.slotNumber;
        row.allocated = slot.allocated == 1;
        row.name = VirtualDiskName(disks, slot.slotNumber);
        row.gigabytes = qDizid::RaidGigabytes(sizeKB);
        rows.push_back(row);
    }
    return rows;
}

bool CVirtualDiskSlots::HidesInitType(const Dizid::RAID* capability)
{
    if (capability == nullptr || !capability->supported)
        return false;
    const std::vector<int>& types = capability->VdInitType.range;
    return std::find(types.begin(), types.end(), 3) != types.end();
}

std::vector<int> CVirtualDiskSlots::InitTypes(const Dizid::RAID* capability)
{
    if (capability == nullptr)
        return {};
    if (!capability->supported)
        return {0, 1, 2};
    if (HidesInitType(capability))
        return {};
    std::vector<int> offered;
    const std::vector<int>& types = capability->VdInitType.range;
    for (const int code : {0, 1, 2})
    {
        if (std::find(types.begin(), types.end(), code) != types.end())
            offered.push_back(code);
    }
    return offered;
}

QString CVirtualDiskSlots::InitTypeText(int code)
{
    switch (code)
    {
    case 0:
        return SlotText("Quickly Initialize");
    case 1:
        return SlotText("Foreground Initialize");
    default:
        return SlotText("Background Initialize");
    }
}

tagDEZ_VD_CREATE_REQUEST CVirtualDiskSlots::Request(uint16_t arrayNumber, const tagChoice& choice)
{
    tagDEZ_VD_CREATE_REQUEST request;
    std::memset(&request, 0, sizeof request);
    request.arrayNumber = arrayNumber;
    request.slotNumber = static_cast<uint8_t>(choice.slotNumber);
    request.initType = static_cast<uint8_t>(choice.initType);
    StoreCapacity(request, choice.capacity);
    qDizid::SetRaidName(request.vdName, choice.name.trimmed());
    return request;
}

void CVirtualDiskSlots::StoreCapacity(tagDEZ_VD_CREATE_REQUEST& request, const QString& gigabytes)
{
    bool number = false;
    const int64_t typed = gigabytes.trimmed().toLongLong(&number);
    const uint64_t kilobytes = number ? static_cast<uint64_t>(typed * qDizid::kKilobytesPerGigabyte) : 0;
    request.capacityHigh = static_cast<uint32_t>(kilobytes >> 32);
    request.capacityLow = static_cast<uint32_t>(kilobytes);
}

std::optional<CVirtualDiskSlots::tagRefusal> CVirtualDiskSlots::Check(const QString& name,
                                                                      const QString& capacity)
{
    if (name.trimmed().isEmpty())
        return tagRefusal{tagRefusal::Name, SlotText("Name cannot be empty.")};
    if (capacity.trimmed().isEmpty())
        return tagRefusal{tagRefusal::Capacity, SlotText("Capacity cannot be empty.")};
    const QString refusal = qDizid::RaidNameRefusal(name.trimmed());
    if (!refusal.isEmpty())
        return tagRefusal{tagRefusal::Name, refusal};
    return std::nullopt;
}
