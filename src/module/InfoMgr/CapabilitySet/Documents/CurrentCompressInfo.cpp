#include "module/InfoMgr/CapabilitySet/Documents/CurrentCompressInfo.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{
VideoResolutionEntry::VideoResolutionEntry(const std::string& xml)
{
    Parse(xml);
}

void VideoResolutionEntry::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadUnsigned(reader, "Index", Index);
    supported |= ReadChild(reader, "VideoFrameRate", VideoFrameRate);
    supported |= ReadChild(reader, "VideoBitrate", VideoBitrate);
}

SubChannelEntryOfCCI::SubChannelEntryOfCCI(const std::string& xml)
{
    Parse(xml);
}

void SubChannelEntryOfCCI::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadUnsigned(reader, "index", index);
    ReadEntryList(reader, "VideoResolutionList", "VideoResolutionEntry", VideoResolutionList,
                  KeepEntries::Supported);
    supported |= !VideoResolutionList.empty();
}

CurrentCompressInfo::CurrentCompressInfo(const std::string& xml)
{
    Parse(xml);
}

void CurrentCompressInfo::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "CurrentCompressInfo");
    ReadUnsigned(reader, "ChannelNumber", ChannelNumber);
    supported |= ReadTextIntList(reader, "VideoEncodeType", VideoEncodeType);
    supported |= ReadTextIntList(reader, "VideoResolution", VideoResolution);
    supported |= ReadChild(reader, "VideoFrameRate", VideoFrameRate);
    supported |= ReadChild(reader, "VideoBitrate", VideoBitrate);
    ReadEntryList(reader, "SubChannelList", "SubChannelEntry", SubChannelList, KeepEntries::Supported);
    supported |= !SubChannelList.empty();
}

} // namespace Dizid
