// What the RAID management dialog shows and decides, without widgets: the rows of its disk,
// array and virtual-disk tables, the spare button of a disk's role, what a rescan, unplug or
// adapter-upgrade state means, the adapter's texts, the migration targets of a level and the
// upgrade path as the device SDK takes it.  Pure functions; UI thread only (the codec is the
// client's).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace Dizid
{
class RAID;
}

class CRaidConfigLogic
{
public:
    static constexpr int kMaxDisks = 16;
    static constexpr int kMaxArrays = 8;
    static constexpr int kMaxVirtualDisks = 128;
    static constexpr size_t kUpgradePathBytes = 512;

    // The six columns of a physical disk, the eight of an array, the seven of a virtual disk.
    static QStringList DiskRow(const PhysicalDiskEntry& disk);
    static QStringList ArrayRow(const tagDEZ_ARRAY_INFO& array);
    static QStringList VirtualDiskRow(const VirtualDiskEntry& disk, const tagDEZ_ARRAY_LIST& arrays);
    // The first count numbers (at most 16), each plus one, joined by commas.
    static QString NumberList(const uint16_t (&numbers)[16], int count);
    // Rows of a list: its count, capped at the list's size.
    static int DiskRows(const tagDEZ_PHY_DISK_LIST& list);
    static int ArrayRows(const tagDEZ_ARRAY_LIST& list);
    static int VirtualDiskRows(const tagDEZ_VD_LIST& list);

    // The spare button for a disk role (CRaidConfig::GetPhysicalDiskType): a spare can be
    // undone, a free disk made a spare; disks in an array, RAID disks included, offer nothing.
    struct tagSpareButton
    {
        bool enabled = false;
        bool undoes = false; // reads "Non-Spare" and sends the ordinary type
    };
    static tagSpareButton SpareButton(int role);

    // A state a rescan or unplug callback reports.
    enum class Operation
    {
        Rescan,
        Unplug
    };
    struct tagCallbackOutcome
    {
        QString status;      // null: the status line stays
        bool busy = false;   // the operation still runs
        bool reload = false; // the tab's list is fetched again
    };
    static tagCallbackOutcome CallbackOutcome(Operation operation, long state);

    // A state of the adapter upgrade poll.
    struct tagUpgradeOutcome
    {
        QString text;         // empty for states without a text
        int progress = -1;    // the bar's new value; -1 leaves it
        bool running = false; // state 2: keep polling
        bool notice = false;  // the text goes out as a notice with an event row
        bool succeeded = false;
    };
    static tagUpgradeOutcome UpgradeOutcome(int state);

    // "a.b.c.dddd" of the adapter's four version parts.
    static QString VersionText(const tagDEZ_RAID_ADAPTER_INFO& adapter);
    struct tagAdapterTexts
    {
        QString version;
        QString interfaceCount;
        QString interfaceTypes;
        QString raidTypes;
        QString migrate;
        QString expand;
    };
    // capability null or unsupported: the record's own values.
    static tagAdapterTexts AdapterTexts(const tagDEZ_RAID_ADAPTER_INFO& adapter,
                                        const Dizid::RAID* capability);

    // The levels an array of a level may migrate to; empty without such a list.
    static std::vector<int> MigrateTargets(const Dizid::RAID* capability, int raidType);

    // The trimmed path in the locale's encoding, to go NUL-terminated into kUpgradePathBytes;
    // nothing when it does not fit (it is refused, never cut) or holds a NUL.
    static std::optional<std::string> UpgradePath(const QString& text);
};
