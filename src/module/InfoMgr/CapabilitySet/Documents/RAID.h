// The RAID capability document: the array levels, operations, spare and initialisation types and
// limits of a recorder's RAID controller.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>

namespace Dizid
{

// Plain values read in declaration order, each element after the one found last, so an element
// sent out of order is not seen.  The lists are device codes, stored as sent.  Parse overwrites
// what it finds and never clears a flag.  No errors, no threads.

// The target levels a migration may reach from each source level.
class MigrateArrayType
{
public:
    explicit MigrateArrayType(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // one list is non-empty
    RangeElement RAID0;
    RangeElement RAID1;
    RangeElement RAID10;
    RangeElement RAID1E;
    RangeElement RAID5;
    RangeElement RAID6;
    RangeElement RAID50;
    RangeElement JBOD;
    RangeElement RAID60;
};

// The whole document, root "RAID" (it may be missing).  Supported when a list or MigrateArrayType
// is; the counts, each read from a child "Value", never mark it.  A holder resets the record by
// assigning RAID("") before parsing a new answer into it.
class RAID
{
public:
    explicit RAID(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement RaidType;
    RangeElement RaidAutoRebuild;
    RangeElement AdapterUpgrade;
    int MaxPdCount = 0;
    int MaxArrayCount = 0;
    int MaxVdCount = 0;
    int MaxCreateVdCount = 0;
    RangeElement SpareType;
    RangeElement RaidMode;
    RangeElement RebuildArray;
    RangeElement MigrateArray;
    Dizid::MigrateArrayType MigrateArrayType;
    RangeElement ScanArray;
    RangeElement StopArray;
    RangeElement ArrayInitType;
    RangeElement VdInitType;
    int MinVdSize = 0;
};

} // namespace Dizid
