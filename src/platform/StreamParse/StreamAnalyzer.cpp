#include "platform/StreamParse/StreamAnalyzer.h"

#include "platform/StreamFormat/TimeAnchor.h"
#include "platform/StreamParse/TsPacket.h"

#include <algorithm>
#include <cstring>

namespace StreamParse
{
namespace
{
constexpr std::size_t kDefaultMaxPending = 64u * 1024u * 1024u;
// Dropping consumed bytes costs a move of what is left: done once this much is consumed.
constexpr std::size_t kCompactAbove = 1u << 20;
constexpr std::int64_t kTimestampWrap = std::int64_t(1) << 33;

bool MatchesMagicPrefix(const std::uint8_t* data, std::size_t size)
{
    static const char kMagic[4] = {'D', 'Z', 'S', 'F'};
    return std::memcmp(data, kMagic, std::min<std::size_t>(size, sizeof(kMagic))) == 0;
}

std::int64_t TicksToUs(std::int64_t ticks)
{
    return ticks * 100 / 9;
}
} // namespace

// The unit being put together from TS packets.
struct tagBuildingUnit
{
    bool open = false;
    std::int64_t offset = 0;
    std::int64_t end = 0;
    EUnitKind kind = EUnitKind::Junk;
    bool hasPes = false;
    std::uint16_t pid = 0;
    std::size_t pesLength = 0; // whole PES packet, header included; 0 when not written
    std::vector<std::uint8_t> pes;
};

struct CStreamAnalyzer::Impl
{
    std::vector<std::uint8_t> buffer; // input from bufferOffset on
    std::int64_t bufferOffset = 0;
    std::int64_t parseOffset = 0;
    std::size_t maxPending = kDefaultMaxPending;

    tagBuildingUnit current;
    std::deque<tagAnalyzedUnit> ready;
    std::int64_t tailOffset = -1;
    std::vector<std::uint16_t> tablePids; // program map tables named by the PAT

    bool hasHeader = false;
    StreamFormat::tagStreamHeader header{};
    std::int64_t lastRawTimestamp = -1;
    std::int64_t lastUnwrapped = 0;
    bool hasAnchor = false;
    std::int64_t anchorWallUs = 0;
    std::int64_t anchorMediaUs = 0;
    std::uint32_t frameNumber = 0;

    std::int64_t EndOffset() const { return bufferOffset + static_cast<std::int64_t>(buffer.size()); }
    const std::uint8_t* At(std::int64_t offset) const { return buffer.data() + (offset - bufferOffset); }

    void ResetTime()
    {
        lastRawTimestamp = -1;
        lastUnwrapped = 0;
        hasAnchor = false;
        tablePids.clear();
    }

    void Reset()
    {
        buffer.clear();
        bufferOffset = parseOffset = 0;
        current = tagBuildingUnit();
        ready.clear();
        tailOffset = -1;
        hasHeader = false;
        header = {};
        frameNumber = 0;
        ResetTime();
    }

    void Compact()
    {
        std::int64_t keep = parseOffset;
        if (current.open)
            keep = std::min(keep, current.offset);
        if (!ready.empty())
            keep = std::min(keep, ready.front().offset);
        if (tailOffset >= 0)
            keep = std::min(keep, tailOffset);
        const auto drop = static_cast<std::size_t>(keep - bufferOffset);
        if (drop == 0 || (drop < kCompactAbove && drop * 2 < buffer.size()))
            return;
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(drop));
        bufferOffset = keep;
    }

    // ---- units -------------------------------------------------------------

    void OpenUnit(std::int64_t offset, EUnitKind kind)
    {
        current.open = true;
        current.offset = current.end = offset;
        current.kind = kind;
        current.hasPes = false;
        current.pesLength = 0;
        current.pes.clear();
    }

    std::int64_t Unwrapped(std::int64_t raw) const
    {
        if (lastRawTimestamp < 0)
            return raw;
        std::int64_t delta = (raw - lastRawTimestamp) & (kTimestampWrap - 1);
        if (delta >= kTimestampWrap / 2)
            delta -= kTimestampWrap;
        return lastUnwrapped + delta;
    }

    // Key mark, time stamps and wall-clock time of a frame.
    void DescribeFrame(const tagPesHeader& pes, tagAnalyzedUnit& unit)
    {
        StreamFormat::tagAccessUnitInfo info;
        if (unit.kind == EUnitKind::Video)
        {
            unit.frameNumber = ++frameNumber;
            info = StreamFormat::InspectAccessUnit(unit.payload.data(), unit.payload.size(), 0);
            unit.key = info.idr;
        }
        if (pes.pts < 0)
            return;
        const std::int64_t dtsRaw = pes.dts >= 0 ? pes.dts : pes.pts;
        unit.mediaUs = TicksToUs(Unwrapped(pes.pts));
        unit.decodeUs = TicksToUs(Unwrapped(dtsRaw));
        lastUnwrapped = Unwrapped(dtsRaw);
        lastRawTimestamp = dtsRaw;
        if (info.hasAnchor)
        {
            hasAnchor = true;
            anchorWallUs = info.wallUs;
            anchorMediaUs = unit.mediaUs;
        }
        if (hasAnchor)
            unit.wallUs = anchorWallUs + (unit.mediaUs - anchorMediaUs);
        else if (hasHeader && header.baseTimeUs > 0)
            unit.wallUs = header.baseTimeUs + unit.mediaUs;
        if (unit.wallUs >= 0)
            unit.decodeWallUs = unit.wallUs - (unit.mediaUs - unit.decodeUs);
    }

    void CloseUnit()
    {
        if (!current.open)
            return;
        current.open = false;
        tagAnalyzedUnit unit;
        unit.offset = current.offset;
        unit.size = static_cast<std::uint32_t>(current.end - current.offset);
        unit.kind = current.kind;
        if (current.hasPes)
        {
            tagPesHeader pes;
            const std::size_t pesSize =
                current.pesLength != 0 ? std::min(current.pesLength, current.pes.size()) : current.pes.size();
            if (ParsePesHeader(current.pes.data(), pesSize, pes))
            {
                unit.payload.assign(current.pes.begin() + static_cast<std::ptrdiff_t>(pes.headerSize),
                                    current.pes.begin() + static_cast<std::ptrdiff_t>(pesSize));
                DescribeFrame(pes, unit);
            }
            else
                unit.kind = EUnitKind::Junk;
        }
        ready.push_back(std::move(unit));
    }

    void CloseUnitIfWhole()
    {
        if (current.open && current.hasPes && current.pesLength != 0 &&
            current.pes.size() >= current.pesLength)
            CloseUnit();
    }

    // ---- parsing -----------------------------------------------------------

    void TakeJunk(std::size_t count)
    {
        if (!current.open)
            OpenUnit(parseOffset, EUnitKind::Junk);
        parseOffset += static_cast<std::int64_t>(count);
        current.end = parseOffset;
    }

    void TakeHeader(const StreamFormat::tagStreamHeader& found)
    {
        CloseUnit();
        OpenUnit(parseOffset, EUnitKind::Header);
        parseOffset += static_cast<std::int64_t>(StreamFormat::kStreamHeaderSize);
        current.end = parseOffset;
        CloseUnit();
        header = found;
        hasHeader = true;
        ResetTime();
    }

    bool IsTablePacket(const tagTsPacket& ts) const
    {
        if (ts.pid == kPatPid || ts.pid == kCatPid || ts.pid == kSdtPid)
            return true;
        if (std::find(tablePids.begin(), tablePids.end(), ts.pid) != tablePids.end())
            return true;
        // A section starts with a pointer field, never with a PES start code.
        return ts.unitStart && !IsPesStart(ts);
    }

    void TakeTablePacket(std::int64_t offset, const tagTsPacket& ts)
    {
        if (ts.pid == kPatPid && ts.unitStart)
            ReadPatPids(ts, tablePids);
        const bool pesUnfinished =
            current.hasPes && current.pesLength != 0 && current.pes.size() < current.pesLength;
        if (current.open && current.kind != EUnitKind::Tables && !pesUnfinished)
            CloseUnit();
        if (!current.open)
            OpenUnit(offset, EUnitKind::Tables);
    }

    void TakePesStart(std::int64_t offset, const tagTsPacket& ts)
    {
        if (!current.open || current.kind != EUnitKind::Tables)
        {
            CloseUnit();
            OpenUnit(offset, EUnitKind::Junk);
        }
        current.hasPes = true;
        current.pid = ts.pid;
        current.kind = IsVideoStreamId(ts.payload[3]) ? EUnitKind::Video : EUnitKind::Audio;
        current.pesLength = ts.payloadSize >= 6 ? PesPacketLength(ts.payload) : 0;
        current.pes.assign(ts.payload, ts.payload + ts.payloadSize);
    }

    void TakeTsPacket()
    {
        const std::int64_t offset = parseOffset;
        tagTsPacket ts;
        ReadTsPacket(At(offset), ts);
        if (ts.pid == kNullPid)
        {
            if (!current.open)
                OpenUnit(offset, EUnitKind::Junk);
        }
        else if (IsTablePacket(ts))
            TakeTablePacket(offset, ts);
        else if (IsPesStart(ts))
            TakePesStart(offset, ts);
        else
        {
            if (!current.open)
                OpenUnit(offset, EUnitKind::Junk);
            else if (current.hasPes && ts.pid == current.pid && ts.payloadSize > 0)
                current.pes.insert(current.pes.end(), ts.payload, ts.payload + ts.payloadSize);
        }
        parseOffset += static_cast<std::int64_t>(kTsPacketSize);
        current.end = parseOffset;
        CloseUnitIfWhole();
    }

    // Skips to the next place where a TS packet or a header seems to begin.
    void Resync()
    {
        const std::int64_t end = EndOffset();
        std::int64_t next = parseOffset + 1;
        for (; next < end; ++next)
        {
            const std::uint8_t byte = *At(next);
            if (byte == kSyncByte)
            {
                const std::int64_t following = next + static_cast<std::int64_t>(kTsPacketSize);
                // A sync byte whose successor has not arrived yet is taken on trust.
                if (following >= end || *At(following) == kSyncByte)
                    break;
            }
            else if (byte == 'D' && MatchesMagicPrefix(At(next), static_cast<std::size_t>(end - next)))
                break;
        }
        TakeJunk(static_cast<std::size_t>(next - parseOffset));
    }

    // One step; false when nothing more can be done with the data at hand.
    bool Step()
    {
        const auto available = static_cast<std::size_t>(EndOffset() - parseOffset);
        if (available == 0)
            return false;
        const std::uint8_t* data = At(parseOffset);
        if (MatchesMagicPrefix(data, available))
        {
            StreamFormat::tagStreamHeader found{};
            if (available < StreamFormat::kStreamHeaderSize)
                return false;
            if (StreamFormat::DecodeStreamHeader(data, StreamFormat::kStreamHeaderSize, found))
                TakeHeader(found);
            else
                Resync();
            return true;
        }
        if (data[0] == kSyncByte)
        {
            if (available < kTsPacketSize)
                return false;
            TakeTsPacket();
            return true;
        }
        Resync();
        return true;
    }
};

CStreamAnalyzer::CStreamAnalyzer() : m_pImpl(std::make_unique<Impl>()) {}

CStreamAnalyzer::~CStreamAnalyzer() = default;

bool CStreamAnalyzer::Open(const std::uint8_t* header)
{
    Impl& impl = *m_pImpl;
    impl.Reset();
    if (!header)
        return true;
    impl.hasHeader = StreamFormat::DecodeStreamHeader(header, StreamFormat::kStreamHeaderSize, impl.header);
    return impl.hasHeader;
}

bool CStreamAnalyzer::Input(const std::uint8_t* data, std::size_t size)
{
    Impl& impl = *m_pImpl;
    if (size == 0)
        return true;
    if (!data)
        return false;
    impl.Compact();
    if (impl.buffer.size() + size > impl.maxPending)
        return false;
    impl.buffer.insert(impl.buffer.end(), data, data + size);
    return true;
}

bool CStreamAnalyzer::Next(tagAnalyzedUnit& unit)
{
    Impl& impl = *m_pImpl;
    while (impl.ready.empty() && impl.Step())
    {
    }
    if (impl.ready.empty())
        return false;
    unit = std::move(impl.ready.front());
    impl.ready.pop_front();
    impl.tailOffset = unit.offset;
    impl.Compact();
    return true;
}

bool CStreamAnalyzer::Tail(const std::uint8_t*& data, std::size_t& size) const
{
    const Impl& impl = *m_pImpl;
    if (impl.tailOffset < 0)
        return false;
    data = impl.At(impl.tailOffset);
    size = static_cast<std::size_t>(impl.EndOffset() - impl.tailOffset);
    return true;
}

const StreamFormat::tagStreamHeader* CStreamAnalyzer::Header() const
{
    return m_pImpl->hasHeader ? &m_pImpl->header : nullptr;
}

void CStreamAnalyzer::SetMaxPending(std::size_t bytes)
{
    m_pImpl->maxPending = bytes;
}

} // namespace StreamParse
