#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"

#include "module/InfoMgr/CapabilitySet/Documents/FieldReaders.h"

namespace Dizid
{
namespace
{
// The channel list of an audio or talk part; without "ChannelList" the text itself is one entry,
// for channel 1.  Only supported entries are kept.
template <typename Entry>
void ParseAudioChannels(const std::string& xml, std::vector<Entry>& channels, bool& supported)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    if (ReadEntryList(reader, "ChannelList", "ChannelEntry", channels, KeepEntries::Supported))
    {
        if (!channels.empty())
            supported = true;
        return;
    }
    Entry single(xml);
    single.ChannelNumber = 1;
    if (!single.supported)
        return;
    channels.push_back(single);
    supported = true;
}
} // namespace

ChannelEntryOfAudio::ChannelEntryOfAudio(const std::string& xml)
{
    Parse(xml);
}

void ChannelEntryOfAudio::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadUnsigned(reader, "ChannelNumber", ChannelNumber);
    supported |= ReadChild(reader, "MainAudioEncodeType", MainAudioEncodeType);
    supported |= ReadChild(reader, "SubAudioEncodeType", SubAudioEncodeType);
    supported |= ReadChild(reader, "EventAudioEncodeType", EventAudioEncodeType);
    supported |= ReadChild(reader, "Stream3AudioEncodeType", Stream3AudioEncodeType);
    supported |= ReadChild(reader, "AudioInType", AudioInType);
    supported |= ReadChild(reader, "AudioInVolume", AudioInVolume);

    reader.ResetPosition();
    supported |= ReadChild(reader, "AudioEncodeType", AudioEncodeType);
    supported |= ReadChild(reader, "AudioInType", AudioInType);
}

ChannelEntryOfVoiceTalk::ChannelEntryOfVoiceTalk(const std::string& xml)
{
    Parse(xml);
}

void ChannelEntryOfVoiceTalk::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadUnsigned(reader, "ChannelNumber", ChannelNumber);
    supported |= ReadChild(reader, "VoiceTalkEncodeType", VoiceTalkEncodeType);
    supported |= ReadChild(reader, "VoiceTalkInType", VoiceTalkInType);
}

Audio::Audio(const std::string& xml)
{
    Parse(xml);
}

void Audio::Parse(const std::string& xml)
{
    ParseAudioChannels(xml, ChannelList, supported);
}

VoiceTalk::VoiceTalk(const std::string& xml)
{
    Parse(xml);
}

void VoiceTalk::Parse(const std::string& xml)
{
    ParseAudioChannels(xml, ChannelList, supported);
}

AudioCompressInfo::AudioCompressInfo(const std::string& xml)
{
    Parse(xml);
}

void AudioCompressInfo::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    Audio.Parse(reader.FindElement("Audio") ? reader.GetInnerMarkup() : xml);
    supported |= Audio.supported;
    VoiceTalk.Parse(reader.FindElement("VoiceTalk") ? reader.GetInnerMarkup() : xml);
    supported |= VoiceTalk.supported;
}

VideoResolutionEntryOfAVCI::VideoResolutionEntryOfAVCI(const std::string& xml)
{
    Parse(xml);
}

void VideoResolutionEntryOfAVCI::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadInt(reader, "Index", Index);
    ReadText(reader, "Name", Name);
    ReadText(reader, "Resolution", Resolution);
    supported |= ReadMarkupIntList(reader, "VideoFrameRate", VideoFrameRate);
    supported |= ReadChild(reader, "VideoBitrate", VideoBitrate);
}

MainChannel::MainChannel(const std::string& xml)
{
    Parse(xml);
}

void MainChannel::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadChild(reader, "VideoEncodeType", VideoEncodeType);
    supported |= ReadChild(reader, "VideoEncodeEfficiency", VideoEncodeEfficiency);
    ReadOneAsTrue(reader, "VideoCabac", VideoCabac);
    ReadEntryList(reader, "VideoResolutionList", "VideoResolutionEntry", VideoResolutionList,
                  KeepEntries::WithContent);
    supported |= !VideoResolutionList.empty();
    supported |= ReadChild(reader, "VideoFrameRate", VideoFrameRate);
    supported |= ReadChild(reader, "VideoBitrate", VideoBitrate);
    supported |= ReadChild(reader, "IntervalBPFrame", IntervalBPFrame);
    supported |= ReadUnsigned(reader, "EFrame", EFrame);
}

SubChannelEntry::SubChannelEntry(const std::string& xml) : MainChannel(xml)
{
    Parse(xml);
}

void SubChannelEntry::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    supported |= ReadUnsigned(reader, "index", index);
}

ChannelEntryOfVCI::ChannelEntryOfVCI(const std::string& xml)
{
    Parse(xml);
}

void ChannelEntryOfVCI::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadUnsigned(reader, "ChannelNumber", ChannelNumber);
    supported |= ReadChild(reader, "MainChannel", MainChannel);
    ReadEntryList(reader, "SubChannelList", "SubChannelEntry", SubChannelList, KeepEntries::Supported);
    supported |= !SubChannelList.empty();
    supported |= ReadChild(reader, "EventChannel", EventChannel);
    supported |= ReadChild(reader, "Stream3", Stream3);
}

VideoCompressInfo::VideoCompressInfo(const std::string& xml)
{
    Parse(xml);
}

void VideoCompressInfo::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    ReadEntryList(reader, "ChannelList", "ChannelEntry", ChannelList, KeepEntries::WithContent);
    supported |= !ChannelList.empty();
}

AudioVideoCompressInfo::AudioVideoCompressInfo(const std::string& xml)
{
    Parse(xml);
}

void AudioVideoCompressInfo::Parse(const std::string& xml)
{
    if (xml.empty())
        return;
    CXmlFragmentReader reader(xml);
    EnterOptionalRoot(reader, "AudioVideoCompressInfo");
    supported |= ReadChild(reader, "AudioCompressInfo", AudioCompressInfo);
    supported |= ReadChild(reader, "VideoCompressInfo", VideoCompressInfo);
}

} // namespace Dizid
