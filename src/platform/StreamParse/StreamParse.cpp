// The C functions of StreamParse: a table of analysers by handle number.
#include "platform/StreamParse/StreamParse.h"

#include "platform/StreamParse/StreamAnalyzer.h"

#include <array>
#include <ctime>
#include <memory>
#include <mutex>

namespace
{
using StreamParse::CStreamAnalyzer;
using StreamParse::EUnitKind;
using StreamParse::tagAnalyzedUnit;

// Slots live as long as the process: a handle's analyser is made on first use
// and kept for the next holder of the number.
struct tagHandleSlot
{
    bool inUse = false;
    std::unique_ptr<CStreamAnalyzer> analyzer;
    tagAnalyzedUnit unit; // reused for every packet of the handle
};

class CHandleTable
{
public:
    int Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = 0; i < m_slots.size(); ++i)
        {
            if (m_slots[i].inUse)
                continue;
            if (!m_slots[i].analyzer)
                m_slots[i].analyzer = std::make_unique<CStreamAnalyzer>();
            m_slots[i].analyzer->Open(nullptr);
            m_slots[i].inUse = true;
            return static_cast<int>(i);
        }
        return -1;
    }

    bool Give(int handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tagHandleSlot* slot = SlotLocked(handle);
        if (!slot)
            return false;
        slot->inUse = false;
        slot->analyzer->Open(nullptr); // frees what it held
        slot->unit = tagAnalyzedUnit();
        return true;
    }

    // The slot of a handle in use; one thread uses a handle at a time.
    tagHandleSlot* Find(int handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return SlotLocked(handle);
    }

private:
    tagHandleSlot* SlotLocked(int handle)
    {
        if (handle < 0 || handle >= static_cast<int>(m_slots.size()) || !m_slots[handle].inUse)
            return nullptr;
        return &m_slots[handle];
    }

    std::mutex m_mutex;
    std::array<tagHandleSlot, STREAMPARSE_MAX_HANDLES> m_slots;
};

CHandleTable& Handles()
{
    static CHandleTable table;
    return table;
}

std::uint32_t PacketType(const tagAnalyzedUnit& unit)
{
    switch (unit.kind)
    {
    case EUnitKind::Video:
        return unit.key ? STREAMPARSE_PACKET_KEY : STREAMPARSE_PACKET_VIDEO;
    case EUnitKind::Audio:
    case EUnitKind::Tables:
        return STREAMPARSE_PACKET_OTHER;
    default:
        return STREAMPARSE_PACKET_NONE;
    }
}

std::uint32_t StreamKind(const tagAnalyzedUnit& unit)
{
    if (unit.kind == EUnitKind::Video)
        return STREAMPARSE_KIND_VIDEO;
    return unit.kind == EUnitKind::Audio ? STREAMPARSE_KIND_AUDIO : STREAMPARSE_KIND_NONE;
}

void FillDate(std::int64_t wallUs, tagStreamParsePacket& packet)
{
    if (wallUs < 0)
        return;
    const auto seconds = static_cast<time_t>(wallUs / 1000000);
    struct tm local = {};
    if (!localtime_r(&seconds, &local))
        return;
    packet.nYear = static_cast<std::uint32_t>(local.tm_year + 1900);
    packet.nMonth = static_cast<std::uint32_t>(local.tm_mon + 1);
    packet.nDay = static_cast<std::uint32_t>(local.tm_mday);
    packet.nHour = static_cast<std::uint32_t>(local.tm_hour);
    packet.nMinute = static_cast<std::uint32_t>(local.tm_min);
    packet.nSecond = static_cast<std::uint32_t>(local.tm_sec);
    packet.nMillisecond = static_cast<std::uint32_t>(wallUs % 1000000 / 1000);
}

void FillPacket(const tagAnalyzedUnit& unit, tagStreamParsePacket& packet)
{
    packet = tagStreamParsePacket();
    packet.nSize = unit.size;
    packet.nStreamKind = StreamKind(unit);
    packet.nType = PacketType(unit);
    packet.llOffset = unit.offset;
    packet.nFrameNumber = unit.frameNumber;
    packet.llWallTimeUs = unit.wallUs;
    packet.llMediaTimeUs = unit.mediaUs;
    FillDate(unit.wallUs, packet);
    if (unit.decodeWallUs >= 0)
        packet.nOrder = static_cast<std::uint32_t>(static_cast<std::uint64_t>(unit.decodeWallUs / 1000));
}
} // namespace

static_assert(offsetof(tagStreamParsePacket, nYear) == 12, "date fields start at byte 12");
static_assert(offsetof(tagStreamParsePacket, nOrder) == 36, "ordering value at byte 36");
static_assert(offsetof(tagStreamParsePacket, nType) == 52, "packet type at byte 52");

extern "C"
{

    int StreamParseGetSafeHandle(void)
    {
        return Handles().Take();
    }

    int StreamParseOpenStreamEx(int handle, const unsigned char* header)
    {
        tagHandleSlot* slot = Handles().Find(handle);
        if (!slot)
            return 0;
        return header && slot->analyzer->Open(header) ? 1 : 0;
    }

    int StreamParseInputData(int handle, const unsigned char* data, unsigned int length)
    {
        tagHandleSlot* slot = Handles().Find(handle);
        return slot && slot->analyzer->Input(data, length) ? 1 : 0;
    }

    int StreamParseGetPacketEx(int handle, tagStreamParsePacket* packet)
    {
        tagHandleSlot* slot = Handles().Find(handle);
        if (!slot || !packet)
            return -1;
        if (!slot->analyzer->Next(slot->unit))
            return 1;
        FillPacket(slot->unit, *packet);
        return 0;
    }

    int StreamParseGetTail(int handle, const unsigned char** data, unsigned int* length)
    {
        tagHandleSlot* slot = Handles().Find(handle);
        const std::uint8_t* tail = nullptr;
        std::size_t size = 0;
        if (!slot || !data || !length || !slot->analyzer->Tail(tail, size))
            return 0;
        *data = tail;
        *length = static_cast<unsigned int>(size);
        return 1;
    }

    int StreamParseClose(int handle)
    {
        return Handles().Give(handle) ? 1 : 0;
    }

    int StreamParseOrderBefore(uint32_t a, uint32_t b)
    {
        return static_cast<std::int32_t>(a - b) < 0 ? 1 : 0;
    }

} // extern "C"
