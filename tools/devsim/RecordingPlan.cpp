// The recording plan: every draw is a hash of the device's seed, a purpose, the
// channel and the slot, so any slot can be worked out on its own.
#include "RecordingPlan.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace DevSim
{
namespace
{
constexpr int64_t kDaySeconds = 86400;

// What a draw decides; each purpose draws independently of the others.
enum Salt : uint64_t
{
    kSaltKind = 1,
    kSaltAlarm,
    kSaltInput,
    kSaltTrigger,
    kSaltAlarmSpan,
    kSaltMotionSpan,
    kSaltLock,
    kSaltHitCount,
    kSaltHit, // one more per hit
};

uint64_t Mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t TextHash(const std::string& text)
{
    uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : text)
    {
        hash = (hash ^ c) * 0x100000001B3ull;
    }
    return hash;
}

int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int64_t CeilDiv(int64_t value, int64_t divisor)
{
    return -FloorDiv(-value, divisor);
}

char KindLetter(RecordKind kind)
{
    return kind == RecordKind::Continuous ? 'C' : kind == RecordKind::Motion ? 'M' : 'A';
}

// A span in a slot of length: its start in the first quarter, its end in the second half.
void SpanInSlot(uint64_t draw, int64_t slotStart, uint32_t length, int64_t& begin, int64_t& end)
{
    begin = slotStart + static_cast<int64_t>((draw & 0xFFFFFFFFu) % (length / 4));
    end = slotStart + length / 2 + static_cast<int64_t>((draw >> 32) % (length / 2));
}
} // namespace

CRecordingPlan::CRecordingPlan(std::string seed, std::vector<uint32_t> channels, uint32_t alarmInputs,
                               const tagRecordingProfile& settings)
    : m_seedText(std::move(seed)), m_seed(TextHash(m_seedText)), m_channels(std::move(channels)),
      m_alarmInputs(alarmInputs), m_settings(settings)
{
    // A slot holds a span of at least a quarter of it: the loader keeps slots at 60 s or more.
    m_settings.slotSeconds = std::max<uint32_t>(m_settings.slotSeconds, 60);
    m_settings.pictureSeconds = std::max<uint32_t>(m_settings.pictureSeconds, 1);
    std::sort(m_channels.begin(), m_channels.end());
}

CRecordingPlan CRecordingPlan::ForDevice(const tagDeviceProfile& device)
{
    std::vector<uint32_t> channels;
    for (uint32_t i = 0; i < device.analogChannels; ++i)
    {
        channels.push_back(device.firstChannel + i);
    }
    for (uint32_t i = 0; i < device.ipChannels; ++i)
    {
        channels.push_back(device.FirstIpChannel() + i);
    }
    return CRecordingPlan(device.serial, std::move(channels), device.alarmIns, device.recording);
}

CRecordingPlan CRecordingPlan::ForRecordedDevice(const std::string& identifier) const
{
    return CRecordingPlan(m_seedText + "/" + identifier, {}, 0, m_settings);
}

uint64_t CRecordingPlan::Hash(uint64_t salt, uint64_t a, uint64_t b) const
{
    return Mix(m_seed ^ Mix(salt ^ Mix(a ^ Mix(b))));
}

CRecordingPlan::tagSlotRange CRecordingPlan::Slots(int64_t from, int64_t to, int64_t now) const
{
    const int64_t slot = m_settings.slotSeconds;
    tagSlotRange range;
    // A recording ends at the latest where the next slot begins: the slot before from can
    // still touch it.
    range.first = std::max(CeilDiv(now - static_cast<int64_t>(m_settings.days) * kDaySeconds, slot),
                           FloorDiv(from, slot) - 1);
    range.last = FloorDiv(std::min(to, now), slot);
    return range;
}

int32_t CRecordingPlan::AlarmInputOf(int64_t slot) const
{
    if (m_alarmInputs == 0 || Hash(kSaltAlarm, slot) % 100 >= m_settings.alarmPercent)
    {
        return -1;
    }
    return static_cast<int32_t>(Hash(kSaltInput, slot) % m_alarmInputs);
}

bool CRecordingPlan::Triggers(uint32_t channel, int64_t slot) const
{
    if (m_channels.empty())
    {
        return false;
    }
    // Every alarm records on at least one channel.
    const uint32_t always = m_channels[static_cast<size_t>(slot % static_cast<int64_t>(m_channels.size()))];
    return channel == always ||
           (std::find(m_channels.begin(), m_channels.end(), channel) != m_channels.end() &&
            Hash(kSaltTrigger, channel, slot) % 2 == 0);
}

std::optional<tagPlanSegment> CRecordingPlan::SlotSegment(uint32_t channel, int64_t slot) const
{
    const uint32_t length = m_settings.slotSeconds;
    const int64_t start = SlotStart(slot);
    tagPlanSegment segment;
    segment.channel = channel;
    const int32_t input = AlarmInputOf(slot);
    if (input >= 0 && Triggers(channel, slot))
    {
        segment.kind = RecordKind::Alarm;
        segment.alarmInput = input;
        SpanInSlot(Hash(kSaltAlarmSpan, slot), start, length, segment.begin, segment.end);
    }
    else
    {
        const uint64_t draw = Hash(kSaltKind, channel, slot) % 100;
        if (draw < m_settings.continuousPercent)
        {
            segment.kind = RecordKind::Continuous;
            segment.begin = start;
            segment.end = start + length;
        }
        else if (draw < m_settings.continuousPercent + m_settings.motionPercent)
        {
            segment.kind = RecordKind::Motion;
            SpanInSlot(Hash(kSaltMotionSpan, channel, slot), start, length, segment.begin, segment.end);
        }
        else
        {
            return std::nullopt;
        }
    }
    segment.locked = Hash(kSaltLock, channel, slot) % 16 == 0;
    segment.name = FileName(channel, segment.begin, segment.kind);
    return segment;
}

bool CRecordingPlan::CutAtNow(tagPlanSegment& segment, int64_t now) const
{
    if (segment.begin >= now)
    {
        return false;
    }
    segment.end = std::min(segment.end, now);
    return true;
}

std::vector<tagPlanSegment> CRecordingPlan::Segments(uint32_t channel, int64_t from, int64_t to,
                                                     int64_t now) const
{
    std::vector<tagPlanSegment> segments;
    const tagSlotRange range = Slots(from, to, now);
    for (int64_t slot = range.first; slot <= range.last; ++slot)
    {
        auto segment = SlotSegment(channel, slot);
        if (segment && CutAtNow(*segment, now) && segment->begin <= to && segment->end >= from)
        {
            segments.push_back(std::move(*segment));
        }
    }
    return segments;
}

std::optional<tagPlanSegment> CRecordingPlan::SegmentAt(uint32_t channel, int64_t t, int64_t now) const
{
    const tagSlotRange range = Slots(t, t, now);
    const int64_t slot = FloorDiv(t, m_settings.slotSeconds);
    if (slot < range.first || slot > range.last)
    {
        return std::nullopt;
    }
    auto segment = SlotSegment(channel, slot);
    if (!segment || !CutAtNow(*segment, now) || t < segment->begin || t >= segment->end)
    {
        return std::nullopt;
    }
    return segment;
}

std::vector<tagMotionHit> CRecordingPlan::MotionHits(const tagPlanSegment& segment) const
{
    std::vector<tagMotionHit> hits;
    const int64_t slot = FloorDiv(segment.begin, m_settings.slotSeconds);
    // The hits belong to the whole recording; one still being written shows those so far.
    const auto whole = SlotSegment(segment.channel, slot);
    if (segment.kind != RecordKind::Motion || !whole || whole->kind != RecordKind::Motion)
    {
        return hits;
    }
    const uint64_t count = 1 + Hash(kSaltHitCount, segment.channel, slot) % 3;
    const int64_t part = (whole->end - whole->begin) / static_cast<int64_t>(count);
    for (uint64_t i = 0; i < count; ++i)
    {
        const uint64_t draw = Hash(kSaltHit + i, segment.channel, slot);
        tagMotionHit hit;
        const int64_t partStart = whole->begin + static_cast<int64_t>(i) * part;
        hit.begin =
            partStart + static_cast<int64_t>(draw % static_cast<uint64_t>(std::max<int64_t>(1, part / 2)));
        hit.end = std::min(hit.begin + 5 + static_cast<int64_t>((draw >> 8) % 56), partStart + part);
        hit.end = std::max(hit.end, hit.begin + 1);
        hit.strength = 1 + static_cast<uint32_t>((draw >> 16) % 3);
        hit.cells.top = static_cast<uint32_t>((draw >> 24) % kMotionGridRows);
        hit.cells.left = static_cast<uint32_t>((draw >> 32) % kMotionGridColumns);
        hit.cells.rows =
            std::min<uint32_t>(1 + static_cast<uint32_t>((draw >> 40) % 6), kMotionGridRows - hit.cells.top);
        hit.cells.columns = std::min<uint32_t>(1 + static_cast<uint32_t>((draw >> 48) % 8),
                                               kMotionGridColumns - hit.cells.left);
        if (hit.begin >= segment.end)
        {
            break;
        }
        hit.end = std::min(hit.end, segment.end);
        hits.push_back(hit);
    }
    return hits;
}

std::vector<tagAlarmEvent> CRecordingPlan::AlarmEvents(uint32_t input, int64_t from, int64_t to,
                                                       int64_t now) const
{
    std::vector<tagAlarmEvent> events;
    const tagSlotRange range = Slots(from, to, now);
    for (int64_t slot = range.first; slot <= range.last; ++slot)
    {
        if (AlarmInputOf(slot) != static_cast<int32_t>(input))
        {
            continue;
        }
        tagAlarmEvent event;
        event.input = input;
        for (uint32_t channel : m_channels)
        {
            if (Triggers(channel, slot))
            {
                event.channels.push_back(channel);
            }
        }
        tagPlanSegment span;
        SpanInSlot(Hash(kSaltAlarmSpan, slot), SlotStart(slot), m_settings.slotSeconds, span.begin, span.end);
        if (event.channels.empty() || !CutAtNow(span, now) || span.begin > to || span.end < from)
        {
            continue;
        }
        event.begin = span.begin;
        event.end = span.end;
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<tagPlanPicture> CRecordingPlan::Pictures(uint32_t channel, int64_t from, int64_t to,
                                                     int64_t now) const
{
    std::vector<tagPlanPicture> pictures;
    for (const tagPlanSegment& segment : Segments(channel, from, to, now))
    {
        for (int64_t t = segment.begin; t < segment.end && t <= to; t += m_settings.pictureSeconds)
        {
            if (t >= from)
            {
                pictures.push_back(
                    tagPlanPicture{channel, t, segment.kind, PictureName(channel, t, segment.kind)});
            }
        }
    }
    return pictures;
}

std::optional<tagPlanPicture> CRecordingPlan::FindPicture(const std::string& name, int64_t now) const
{
    unsigned channel = 0;
    long long time = 0;
    char letter = 0;
    if (std::sscanf(name.c_str(), "P%3u_%lld_%c", &channel, &time, &letter) != 3)
    {
        return std::nullopt;
    }
    const auto segment = SegmentAt(channel, time, now);
    if (!segment || PictureName(channel, time, segment->kind) != name ||
        (time - segment->begin) % m_settings.pictureSeconds != 0)
    {
        return std::nullopt;
    }
    return tagPlanPicture{channel, time, segment->kind, name};
}

std::optional<tagPlanSegment> CRecordingPlan::FindSegment(const std::string& name, int64_t now) const
{
    unsigned channel = 0;
    long long begin = 0;
    char letter = 0;
    if (std::sscanf(name.c_str(), "ch%3u-%lld-%c", &channel, &begin, &letter) != 3)
    {
        return std::nullopt;
    }
    auto segment = SegmentAt(channel, begin, now);
    if (!segment || segment->begin != begin || segment->name != name)
    {
        return std::nullopt;
    }
    return segment;
}

std::string CRecordingPlan::FileName(uint32_t channel, int64_t begin, RecordKind kind)
{
    char name[64];
    std::snprintf(name, sizeof name, "ch%03u-%" PRId64 "-%c", channel, begin, KindLetter(kind));
    return name;
}

std::string CRecordingPlan::PictureName(uint32_t channel, int64_t time, RecordKind kind)
{
    char name[64];
    std::snprintf(name, sizeof name, "P%03u_%" PRId64 "_%c", channel, time, KindLetter(kind));
    return name;
}
} // namespace DevSim
