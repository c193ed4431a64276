// The audio and video compression capability document: the encoding choices of every audio,
// talk and video channel and of each of its streams.
#pragma once

#include "module/InfoMgr/CapabilitySet/Elements/ValueElements.h"

#include <string>
#include <vector>

namespace Dizid
{

// Plain values.  Each record reads its elements in declaration order, each after the one found
// last at its level, so an element sent out of order is not seen.  Parse appends to the lists,
// overwrites what it finds and never clears a flag: a holder resets the whole document by
// assigning AudioVideoCompressInfo("") before parsing a new answer into it.  No errors, no threads.

// One audio channel.  AudioEncodeType is found by a second pass over the entry, which also reads
// AudioInType again, so these two are read wherever they stand.
class ChannelEntryOfAudio
{
public:
    explicit ChannelEntryOfAudio(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // a value element came out supported
    unsigned int ChannelNumber = 0;
    RangeElement AudioEncodeType;
    RangeElement MainAudioEncodeType;
    RangeElement SubAudioEncodeType;
    RangeElement EventAudioEncodeType;
    RangeElement Stream3AudioEncodeType;
    RangeElement AudioInType;
    MinMaxElement AudioInVolume;
};

class ChannelEntryOfVoiceTalk
{
public:
    explicit ChannelEntryOfVoiceTalk(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int ChannelNumber = 0;
    RangeElement VoiceTalkEncodeType;
    RangeElement VoiceTalkInType;
};

// "ChannelList" / "ChannelEntry" per channel, or one entry's elements directly in the text,
// which then describe channel 1.  Only supported entries are kept.
class Audio
{
public:
    explicit Audio(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // at least one entry
    std::vector<ChannelEntryOfAudio> ChannelList;
};

class VoiceTalk
{
public:
    explicit VoiceTalk(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    std::vector<ChannelEntryOfVoiceTalk> ChannelList;
};

// Without an "Audio" (or "VoiceTalk") element, the whole content is offered to that part.
class AudioCompressInfo
{
public:
    explicit AudioCompressInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::Audio Audio;
    Dizid::VoiceTalk VoiceTalk;
};

// One resolution of a stream.  Index stays -1 when the element is missing.
class VideoResolutionEntryOfAVCI
{
public:
    explicit VideoResolutionEntryOfAVCI(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    int Index = -1;
    std::string Name;
    std::string Resolution;
    std::vector<int> VideoFrameRate; // plain comma-separated codes
    MinMaxOrRangeElement VideoBitrate;
};

// One stream: main, event or third stream, or the stream part of a sub stream.
class MainChannel
{
public:
    explicit MainChannel(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    RangeElement VideoEncodeType;
    RangeElement VideoEncodeEfficiency;
    bool VideoCabac = false; // 1 in the document; does not mark the stream supported
    std::vector<VideoResolutionEntryOfAVCI> VideoResolutionList; // every non-empty entry
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
    RangeElement IntervalBPFrame;
    unsigned int EFrame = 0; // marks the stream supported whenever present
};

// A sub stream: a stream description plus its "index", which is read wherever it stands and
// makes the entry supported on its own.
class SubChannelEntry : public MainChannel
{
public:
    explicit SubChannelEntry(const std::string& xml = std::string());
    // Reads only index; the constructor has already read the stream description.
    void Parse(const std::string& xml);

    unsigned int index = 0;
};

// One video channel.
class ChannelEntryOfVCI
{
public:
    explicit ChannelEntryOfVCI(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int ChannelNumber = 0;
    Dizid::MainChannel MainChannel;
    std::vector<SubChannelEntry> SubChannelList; // supported sub streams only
    Dizid::MainChannel EventChannel;
    Dizid::MainChannel Stream3;
};

// Every non-empty "ChannelEntry" of "ChannelList" is kept, supported or not.
class VideoCompressInfo
{
public:
    explicit VideoCompressInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false; // at least one entry
    std::vector<ChannelEntryOfVCI> ChannelList;
};

// The whole document, root "AudioVideoCompressInfo" (it may be missing).
class AudioVideoCompressInfo
{
public:
    explicit AudioVideoCompressInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    Dizid::AudioCompressInfo AudioCompressInfo;
    Dizid::VideoCompressInfo VideoCompressInfo;
};

} // namespace Dizid
