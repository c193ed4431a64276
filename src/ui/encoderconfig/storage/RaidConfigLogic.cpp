#include "ui/encoderconfig/storage/RaidConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidRecords.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace
{
QString RaidLogicText(const char* text)
{
    return QCoreApplication::translate("CRaidConfigDlg", text);
}

QString RaidGigabyteText(uint32_t high, uint32_t low)
{
    return qDizid::GigabyteText(qDizid::RaidGigabytes(qDizid::RaidCapacityKB(high, low)));
}

QString RaidYesNo(bool yes)
{
    return yes ? RaidLogicText("Yes") : RaidLogicText("No");
}

bool RaidLogicCapabilityPresent(const Dizid::RAID* capability)
{
    return capability != nullptr && capability->supported;
}
} // namespace

QStringList CRaidConfigLogic::DiskRow(const PhysicalDiskEntry& disk)
{
    char serial[sizeof disk.serialNumber + 1] = {};
    std::memcpy(serial, disk.serialNumber, sizeof disk.serialNumber);
    return {QString::number(disk.diskNumber + 1),
            RaidGigabyteText(disk.capacityHigh, disk.capacityLow),
            qDizid::RaidName(disk.arrayName),
            CRaidConfig::GetPhysicalDiskTypeStr(disk.diskType),
            CRaidConfig::GetPhysicalDiskStatus(disk.diskStatus),
            QString::fromLatin1(serial)};
}

QString CRaidConfigLogic::NumberList(const uint16_t (&numbers)[16], int count)
{
    QStringList parts;
    for (int i = 0; i < std::min(count, 16); ++i)
        parts << QString::number(numbers[i] + 1);
    return parts.join(',');
}

QStringList CRaidConfigLogic::ArrayRow(const tagDEZ_ARRAY_INFO& array)
{
    return {QString::number(array.arrayNumber + 1),
            qDizid::RaidName(array.arrayName),
            QStringLiteral("%1 / %2").arg(RaidGigabyteText(array.freeSpaceHigh, array.freeSpaceLow),
                                          RaidGigabyteText(array.capacityHigh, array.capacityLow)),
            NumberList(array.diskNumbers, array.diskCount),
            NumberList(array.spareNumbers, array.spareCount),
            CRaidConfig::GetArrayStatusStr(array.arrayStatus),
            CRaidConfig::GetArrayTypeStr(array.raidType),
            CRaidConfig::GetProcessBgaInfoStr(array.backgroundTask)};
}

QStringList CRaidConfigLogic::VirtualDiskRow(const VirtualDiskEntry& disk, const tagDEZ_ARRAY_LIST& arrays)
{
    QString arrayName;
    for (int i = 0; i < ArrayRows(arrays); ++i)
    {
        if (arrays.entries[i].arrayNumber == disk.arrayNumber)
        {
            arrayName = qDizid::RaidName(arrays.entries[i].arrayName);
            break;
        }
    }
    return {QString::number(disk.vdNumber + 1),
            qDizid::RaidName(disk.vdName),
            RaidGigabyteText(disk.capacityHigh, disk.capacityLow),
            arrayName,
            CRaidConfig::GetVirtualDiskStatusStr(disk.vdStatus),
            CRaidConfig::GetArrayTypeStr(disk.raidType),
            CRaidConfig::GetProcessBgaInfoStr(disk.backgroundTask)};
}

int CRaidConfigLogic::DiskRows(const tagDEZ_PHY_DISK_LIST& list)
{
    return static_cast<int>(std::min<uint32_t>(uint32_t{list.count}, kMaxDisks));
}

int CRaidConfigLogic::ArrayRows(const tagDEZ_ARRAY_LIST& list)
{
    return static_cast<int>(std::min<uint32_t>(uint32_t{list.count}, kMaxArrays));
}

int CRaidConfigLogic::VirtualDiskRows(const tagDEZ_VD_LIST& list)
{
    return static_cast<int>(std::min<uint32_t>(uint32_t{list.count}, kMaxVirtualDisks));
}

CRaidConfigLogic::tagSpareButton CRaidConfigLogic::SpareButton(int role)
{
    constexpr int kFreeDisk = 0;
    tagSpareButton button;
    // Spares and the adapter's RAID disks are both handed back as ordinary disks.
    button.undoes = role > kFreeDisk;
    button.enabled = button.undoes || role == kFreeDisk;
    return button;
}

CRaidConfigLogic::tagCallbackOutcome CRaidConfigLogic::CallbackOutcome(Operation operation, long state)
{
    tagCallbackOutcome outcome;
    const bool rescan = operation == Operation::Rescan;
    switch (state)
    {
    case 1:
        outcome.status =
            rescan ? RaidLogicText("Rescan raid succeed.") : RaidLogicText("Unplug disk succeed.");
        outcome.reload = true;
        break;
    case 2:
        outcome.status = rescan ? RaidLogicText("Rescan raid failed.") : RaidLogicText("Unplug disk failed.");
        break;
    case 3:
        outcome.status = rescan ? RaidLogicText("Rescan raid, please don't close the window...")
                                : RaidLogicText("Unplug disk, please don't close the window...");
        outcome.busy = true;
        break;
    case 4:
        outcome.status =
            rescan ? RaidLogicText("The device is not support.") : RaidLogicText("The array is not exist.");
        break;
    case 5:
        if (!rescan)
            outcome.status = RaidLogicText("The device is not support.");
        break;
    default:
        break;
    }
    return outcome;
}

CRaidConfigLogic::tagUpgradeOutcome CRaidConfigLogic::UpgradeOutcome(int state)
{
    tagUpgradeOutcome outcome;
    switch (state)
    {
    case 1:
        outcome.text = RaidLogicText("Upgrade is successful, please reboot remote device.");
        outcome.progress = 100;
        outcome.succeeded = true;
        break;
    case 2:
        outcome.text = RaidLogicText("Upgrading now...");
        outcome.running = true;
        break;
    case 3:
    case -1:
        outcome.text = RaidLogicText("Upgrade failed!");
        break;
    case 4:
        outcome.text = RaidLogicText("Network is broken, unknown status.");
        break;
    case 5:
        outcome.text = RaidLogicText("Document language upgrade version does not match.");
        break;
    default:
        return outcome;
    }
    if (!outcome.running && !outcome.succeeded)
    {
        outcome.progress = 0;
        outcome.notice = true;
    }
    return outcome;
}

QString CRaidConfigLogic::VersionText(const tagDEZ_RAID_ADAPTER_INFO& adapter)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(adapter.version[0])
        .arg(adapter.version[1])
        .arg(adapter.version[2])
        .arg(adapter.version[3], 4, 10, QLatin1Char('0'));
}

CRaidConfigLogic::tagAdapterTexts CRaidConfigLogic::AdapterTexts(const tagDEZ_RAID_ADAPTER_INFO& adapter,
                                                                 const Dizid::RAID* capability)
{
    const bool present = RaidLogicCapabilityPresent(capability);
    tagAdapterTexts texts;
    texts.version = VersionText(adapter);
    texts.interfaceCount = QString::number(present ? capability->MaxPdCount : adapter.interfaceCount);
    texts.interfaceTypes = CRaidConfig::GetInterfaceTypeStr(adapter.interfaceTypes);
    texts.raidTypes = present ? CRaidConfig::GetRaidTypeStrByAbility(capability->RaidMode.range)
                              : CRaidConfig::GetRaidTypeStr(adapter.raidTypes);
    texts.migrate = RaidYesNo(present ? capability->MigrateArray.supported : adapter.migrateSupported == 1);
    texts.expand = RaidYesNo(adapter.expandSupported == 1);
    return texts;
}

std::vector<int> CRaidConfigLogic::MigrateTargets(const Dizid::RAID* capability, int raidType)
{
    if (capability == nullptr || !capability->MigrateArrayType.supported)
        return {};
    const Dizid::MigrateArrayType& types = capability->MigrateArrayType;
    const Dizid::RangeElement* byLevel[] = {&types.RAID0,  &types.RAID1, &types.RAID10,
                                            &types.RAID1E, &types.RAID5, &types.RAID6,
                                            &types.RAID50, &types.JBOD,  &types.RAID60};
    if (raidType < 1 || raidType > 9)
        return {};
    return byLevel[raidType - 1]->range;
}

std::optional<std::string> CRaidConfigLogic::UpgradePath(const QString& text)
{
    std::string bytes = qDizid::ConvertFromUnicodeQString(text.trimmed(), false);
    if (bytes.size() >= kUpgradePathBytes || bytes.find('\0') != std::string::npos)
        return std::nullopt;
    return bytes;
}
