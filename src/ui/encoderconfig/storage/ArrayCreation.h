// What the array creation dialog offers and sends, without widgets: the levels (from the
// adapter's level bits, or the capability's "RaidMode" when the device has one), the
// initialisation types of "ArrayInitType", the free disks of a disk list, the request built
// from the choices and the capacity text of a computed size.  Pure; UI thread only (codec).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Dizid
{
class RAID;
}

class CArrayCreation
{
public:
    // capability may be null; it is not owned and must outlive this.
    CArrayCreation(int raidTypes, const Dizid::RAID* capability);

    // Level codes in the fixed order of every level list.
    std::vector<int> Levels() const;
    // Whether an initialisation type is chosen and sent.
    bool OffersInitType() const;
    // Initialisation type codes offered, 0 quick to 3 not initialised, each once.
    std::vector<int> InitTypes() const;
    static QString InitTypeText(int code);

    // Entry indices of the free general disks (below count, at most 16).
    static std::vector<int> FreeDisks(const tagDEZ_PHY_DISK_LIST& list);

    struct tagChoice
    {
        QString name;                 // as typed; sent trimmed
        int level = 0;                // 0: no level to choose from
        int initType = 0;             // sent only when OffersInitType()
        std::vector<int> tickedDisks; // entry indices, in table order
    };
    tagDEZ_OPER_ARRAY_INFO Request(const tagChoice& choice, const tagDEZ_PHY_DISK_LIST& list) const;

    // The dialog's check of the name as typed: empty, or one the device's name field cannot
    // hold.  The level, the disks and whether the name is free are the device's to judge.
    struct tagRefusal
    {
        enum Field
        {
            Name,
        } field;
        QString message;
    };
    static std::optional<tagRefusal> Check(const QString& name);

    // Whole gigabytes of a computed size in KB, "0" when it was not computed.
    static QString CapacityText(bool computed, int64_t sizeKB);

private:
    bool HasCapability() const;

    int m_raidTypes;
    const Dizid::RAID* m_pCapability;
};
