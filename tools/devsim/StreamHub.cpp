// The open streams and refusals of a device, and what a new stream shows.
#include "StreamHub.h"

#include "CommandTable.h"
#include "SimDevice.h"

#include <cstdio>
#include <cstring>

namespace DevSim
{
bool Selects(StreamSelector selector, StreamKind kind)
{
    switch (selector)
    {
    case StreamSelector::Main:
        return kind == StreamKind::Main;
    case StreamSelector::Sub:
        return kind == StreamKind::Sub;
    case StreamSelector::Zero:
        return kind == StreamKind::Zero;
    case StreamSelector::MainAndSub:
        return kind != StreamKind::Zero;
    }
    return false;
}

void CStreamHub::Add(CLiveSource& source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sources.insert(&source);
}

void CStreamHub::Remove(CLiveSource& source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sources.erase(&source);
}

size_t CStreamHub::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sources.size();
}

size_t CStreamHub::ForEach(int32_t channel, StreamSelector selector,
                           const std::function<void(CLiveSource&)>& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t count = 0;
    for (CLiveSource* source : m_sources)
    {
        if (source->Channel() == channel && Selects(selector, source->Kind()))
        {
            action(*source);
            ++count;
        }
    }
    return count;
}

void CStreamHub::SetRefusal(int32_t channel, StreamSelector selector, int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (StreamKind kind : {StreamKind::Main, StreamKind::Sub, StreamKind::Zero})
    {
        if (!Selects(selector, kind))
        {
            continue;
        }
        if (error == 0)
        {
            m_refusals.erase({channel, kind});
        }
        else
        {
            m_refusals[{channel, kind}] = error;
        }
    }
}

int CStreamHub::Refusal(int32_t channel, StreamKind kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_refusals.find({channel, kind});
    return found == m_refusals.end() ? 0 : found->second;
}

int ResolveStream(const CSimDevice& device, int32_t channel, StreamKind kind, tagLoopKey& key)
{
    const tagDeviceProfile& profile = device.Profile();
    char name[DEZ_NAME_LEN + 1] = {};
    if (kind == StreamKind::Zero)
    {
        if (!device.IsZeroChannel(channel))
        {
            return DEZ_ERR_CHANNEL;
        }
        std::snprintf(name, sizeof name, "Zero %02d", channel);
    }
    else
    {
        std::vector<uint8_t> record;
        if (!device.IsVideoChannel(channel) ||
            ReadConfig(device, DEZ_GET_PICCFG_V30, channel, record) != DEZ_ERR_NONE ||
            record.size() != sizeof(DEZ_PICCFG_V30))
        {
            return DEZ_ERR_CHANNEL;
        }
        std::memcpy(name, record.data() + offsetof(DEZ_PICCFG_V30, channelName), DEZ_NAME_LEN);
    }
    if (const int refused = device.Streams().Refusal(channel, kind))
    {
        return refused;
    }
    const tagVideoProfile& video = kind == StreamKind::Main  ? profile.mainStream
                                   : kind == StreamKind::Sub ? profile.subStream
                                                             : profile.zeroStream;
    key = LoopKeyOf(profile, video, name, kind == StreamKind::Main);
    return DEZ_ERR_NONE;
}

tagLoopKey LoopKeyOf(const tagDeviceProfile& profile, const tagVideoProfile& video, std::string label,
                     bool audio)
{
    tagLoopKey key;
    key.width = video.width;
    key.height = video.height;
    key.frameRate = video.frameRate;
    key.gopFrames = video.frameRate * profile.keyFrameSeconds;
    key.label = std::move(label);
    key.audio = audio;
    return key;
}

tagLoopKey PlaybackLoopKey(const CSimDevice& device, uint32_t channel)
{
    tagLoopKey key;
    if (device.IsVideoChannel(static_cast<int32_t>(channel)) &&
        ResolveStream(device, static_cast<int32_t>(channel), StreamKind::Main, key) == DEZ_ERR_NONE)
    {
        return key;
    }
    char label[32];
    std::snprintf(label, sizeof label, "Recorded %02u", channel);
    return LoopKeyOf(device.Profile(), device.Profile().mainStream, label, true);
}
} // namespace DevSim
