// What the virtual disk dialog lists and sends, without widgets: the array's slots of at least
// one gigabyte with the virtual disk in each, the initialisation types the capability offers
// and the creation request.  Pure; UI thread only (codec).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Dizid
{
class RAID;
}

class CVirtualDiskSlots
{
public:
    struct tagRow
    {
        int slot = 0;       // position in the allocation record
        int slotNumber = 0; // the slot's number (the virtual disk's, when allocated)
        bool allocated = false;
        QString name; // the virtual disk's name; empty for free space
        int64_t gigabytes = 0;
        QStringList Texts() const;
    };
    // Slots under one gigabyte (or negative) are left out; at most 128 slots are read.
    static std::vector<tagRow> Rows(const tagDEZ_ARRAY_SPACE_ALLOC_INFO& allocation,
                                    const tagDEZ_VD_LIST& disks);

    // The initialisation types (0 quick, 1 foreground, 2 background); none when the
    // capability's types hold 3 (the row is hidden) or there is no capability at all.
    static std::vector<int> InitTypes(const Dizid::RAID* capability);
    static bool HidesInitType(const Dizid::RAID* capability);
    static QString InitTypeText(int code);

    struct tagChoice
    {
        QString name;
        QString capacity; // gigabytes as typed
        int slotNumber = 0;
        int initType = 0;
    };
    static tagDEZ_VD_CREATE_REQUEST Request(uint16_t arrayNumber, const tagChoice& choice);
    // The capacity typed in gigabytes into the request's two halves in KB; 0 for no number.
    static void StoreCapacity(tagDEZ_VD_CREATE_REQUEST& request, const QString& gigabytes);

    // The dialog's checks in their order: an empty name, an empty capacity, then a name the
    // device's name field cannot hold.
    struct tagRefusal
    {
        enum Field
        {
            Name,
            Capacity,
        } field;
        QString message;
    };
    static std::optional<tagRefusal> Check(const QString& name, const QString& capacity);
};
