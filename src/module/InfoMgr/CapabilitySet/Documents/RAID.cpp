#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{
namespace
{
// A count given as <Name><Value>8</Value></Name>; without "Value" the count keeps its value.
void ReadCount(CXmlFragmentReader& reader, const char* name, int& count)
{
    if (!reader.FindElement(name))
        return;
    CXmlFragmentReader content(reader.GetInnerMarkup());
    ReadInt(content, "Value", count);
}
} // namespace

MigrateArrayType::MigrateArrayType(const std::string& xml)
{
    Parse(xml);
}

void MigrateArrayType::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "RAID0", RAID0);
    supported |= ReadChild(reader, "RAID1", RAID1);
    supported |= ReadChild(reader, "RAID10", RAID10);
    supported |= ReadChild(reader, "RAID1E", RAID1E);
    supported |= ReadChild(reader, "RAID5", RAID5);
    supported |= ReadChild(reader, "RAID6", RAID6);
    supported |= ReadChild(reader, "RAID50", RAID50);
    supported |= ReadChild(reader, "JBOD", JBOD);
    supported |= ReadChild(reader, "RAID60", RAID60);
}

RAID::RAID(const std::string& xml)
{
    Parse(xml);
}

void RAID::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "RAID");
    supported |= ReadChild(reader, "RaidType", RaidType);
    supported |= ReadChild(reader, "RaidAutoRebuild", RaidAutoRebuild);
    supported |= ReadChild(reader, "AdapterUpgrade", AdapterUpgrade);
    ReadCount(reader, "MaxPdCount", MaxPdCount);
    ReadCount(reader, "MaxArrayCount", MaxArrayCount);
    ReadCount(reader, "MaxVdCount", MaxVdCount);
    ReadCount(reader, "MaxCreateVdCount", MaxCreateVdCount);
    supported |= ReadChild(reader, "SpareType", SpareType);
    supported |= ReadChild(reader, "RaidMode", RaidMode);
    supported |= ReadChild(reader, "RebuildArray", RebuildArray);
    supported |= ReadChild(reader, "MigrateArray", MigrateArray);
    supported |= ReadChild(reader, "MigrateArrayType", MigrateArrayType);
    supported |= ReadChild(reader, "ScanArray", ScanArray);
    supported |= ReadChild(reader, "StopArray", StopArray);
    supported |= ReadChild(reader, "ArrayInitType", ArrayInitType);
    supported |= ReadChild(reader, "VdInitType", VdInitType);
    ReadCount(reader, "MinVdSize", MinVdSize);
}

} // namespace Dizid
