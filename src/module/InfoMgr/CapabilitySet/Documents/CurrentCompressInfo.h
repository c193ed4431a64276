// The current compression capability document: the frame rates and bitrates one video channel
// allows at a given encoding type and resolution, and the resolutions of each sub stream.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last at its level, so an element sent out of order is not seen.  Parse appends to the lists,
// overwrites what it finds and never clears a flag.  No errors, no threads.

// One resolution of a sub stream; Index alone does not make it supported.
class VideoResolutionEntry
{
public:
    explicit VideoResolutionEntry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int Index = 0;
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
};

// One sub stream: supported when it keeps at least one (supported) resolution.
class SubChannelEntryOfCCI
{
public:
    explicit SubChannelEntryOfCCI(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int index = 0;
    std::vector<VideoResolutionEntry> VideoResolutionList;
};

// The whole document, root "CurrentCompressInfo" (it may be missing).  ChannelNumber does not
// mark it supported.  A holder resets the record by assigning CurrentCompressInfo("") before
// parsing a new answer into it.
class CurrentCompressInfo
{
public:
    explicit CurrentCompressInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int ChannelNumber = 0;
    std::vector<int> VideoEncodeType; // plain comma-separated text
    std::vector<int> VideoResolution; // plain comma-separated text
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
    std::vector<SubChannelEntryOfCCI> SubChannelList; // supported sub streams only
};

} // namespace Dizid
