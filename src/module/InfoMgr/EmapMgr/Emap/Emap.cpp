#include "module/InfoMgr/EmapMgr/Emap/Emap.h"

#include "module/InfoMgr/RecordChange.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"
#include "module/Public/HandleList.h"

#include <cmath>

namespace Dizid
{

namespace
{

template <typename T>
void Destroy(CRelinkableHandle<T>& handle)
{
    T* object = handle.CurrentLink();
    handle.Unlink();
    delete object;
}

template <typename T>
CHandle<T> At(const std::vector<CRelinkableHandle<T>>& list, unsigned long position)
{
    return position < list.size() ? CHandle<T>(list[position]) : CHandle<T>();
}

// Takes a marker out of its list and deletes its row (the map's lock held); false when it is not
// in the list.
template <typename T, typename DeleteRow>
bool TakeOut(std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& wanted, CRelinkableHandle<T>& taken,
             DeleteRow deleteRow)
{
    const int position = IndexOf(list, wanted);
    if (position < 0)
        return false;
    taken = list[position];
    deleteRow(taken->GetLSH());
    list.erase(list.begin() + position);
    return true;
}

} // namespace

template <typename T>
CHandle<T> CEmap::LockedAt(const std::vector<CRelinkableHandle<T>>& list, unsigned long position) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return At(list, position);
}

template <typename T>
int CEmap::LockedIndexOf(const std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& marker) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return IndexOf(list, marker);
}

template <typename T, typename DeleteRow, typename BeforeDestroy>
void CEmap::RemoveMarker(std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& marker,
                         DeleteRow deleteRow, StateType removed, const BeforeDestroy& beforeDestroy)
{
    CRelinkableHandle<T> taken;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!TakeOut(list, marker, taken, deleteRow))
            return;
    }
    beforeDestroy(taken);
    Destroy(taken);
    NotifyObservers(removed);
}

void CObservableEmap::NotifyHotSpotAdded(const CHandle<CHotSpot>& hotSpot)
{
    NotifyState(
        EmapHotSpotAdded, [&] { m_changedHotSpot = &hotSpot; }, [&] { m_changedHotSpot = nullptr; });
}

void CObservableEmap::NotifyHotZoneAdded(const CHandle<CHotZone>& hotZone)
{
    NotifyState(
        EmapHotZoneAdded, [&] { m_changedHotZone = &hotZone; }, [&] { m_changedHotZone = nullptr; });
}

CEmap::CEmap(const tagEmapData& data, const CHandle<CGroup>& group) : m_data(data), m_group(group)
{
    try
    {
        LoadMarkers();
    }
    catch (...)
    {
        UnregisterWithAll();
        std::vector<HotSpotHandle> hotSpots;
        std::vector<HotZoneHandle> hotZones;
        hotSpots.swap(m_hotSpots);
        hotZones.swap(m_hotZones);
        for (auto& handle : hotSpots)
            Destroy(handle);
        for (auto& handle : hotZones)
            Destroy(handle);
        throw;
    }
}

CEmap::~CEmap()
{
    // First, so that no camera's notification reaches a map being taken apart.
    UnregisterWithAll();
    std::vector<HotSpotHandle> hotSpots;
    std::vector<HotZoneHandle> hotZones;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        hotSpots.swap(m_hotSpots);
        hotZones.swap(m_hotZones);
    }
    for (auto& handle : hotSpots)
        Destroy(handle);
    for (auto& handle : hotZones)
        Destroy(handle);
}

// Rows that no longer fit the map (a camera of another group, or a camera's second marker) are
// skipped: they must never stop a start.
void CEmap::LoadMarkers()
{
    std::vector<tagHotSpotData> spots;
    CHotSpotDataProcess::SelectByEMapLSH(spots, m_data.LSH);
    for (const tagHotSpotData& row : spots)
    {
        CHandle<CStream> stream;
        try
        {
            stream = m_group->FindStream(row.StreamLSH);
        }
        catch (const CHandleException&)
        {
        }
        if (stream.Empty() || !FindHotSpot(stream).Empty())
        {
            DIZID_LOG_ERR(
                "[qa][CEmap::LoadMarkers]Hot spot LSH %u of map LSH %u stands for camera LSH %u, which "
                "is not a camera of the map's group or has a hot spot already; skipped",
                row.LSH, row.EmapLSH, row.StreamLSH);
            continue;
        }
        RegisterWith(stream.GetLink());
        std::lock_guard<std::mutex> guard(m_mutex);
        m_hotSpots.emplace_back(new CHotSpot(row, stream), true);
    }
    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, m_data.LSH);
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const tagHotZoneData& row : zones)
        m_hotZones.emplace_back(new CHotZone(row), true);
}

tagEmapData CEmap::GetData() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_data;
}

uint32_t CEmap::GetLSH() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_data.LSH;
}

// ---- record --------------------------------------------------------------------------------------

bool CEmap::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    if (ChangeRecord(
            m_mutex, m_data, [&](tagEmapData& data) { return ReplaceText(data.Name, name); }, WriteRow))
        NotifyObservers(EmapRenamed);
    return true;
}

bool CEmap::SetFilePath(const std::string& path)
{
    if (path.empty())
        return false;
    ChangeRecord(
        m_mutex, m_data, [&](tagEmapData& data) { return ReplaceText(data.MapFilePath, path); }, WriteRow);
    return true;
}

void CEmap::SetViewPos(int x, int y)
{
    ChangeRecord(
        m_mutex, m_data,
        [&](tagEmapData& data) { return ReplaceValue(data.ViewXPos, x) | ReplaceValue(data.ViewYPos, y); },
        WriteRow);
}

void CEmap::SetIsLockScale(bool isLockScale)
{
    ChangeRecord(
        m_mutex, m_data, [&](tagEmapData& data) { return ReplaceValue(data.IsLockScale, isLockScale); },
        WriteRow);
}

void CEmap::SetScale(double scale)
{
    ChangeRecord(
        m_mutex, m_data,
        [&](tagEmapData& data)
        {
            if (std::fabs(data.Scale - scale) <= 1e-10)
                return false;
            data.Scale = scale;
            return true;
        },
        WriteRow);
}

// ---- hot spots -----------------------------------------------------------------------------------

bool CEmap::IsCameraOfGroup(const CHandle<CStream>& stream) const
{
    try
    {
        return !stream.Empty() && m_group->FindStream(stream->GetLSH()) == stream;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

std::size_t CEmap::FindByStream(const CHandle<CStream>& stream) const
{
    std::size_t i = 0;
    while (i < m_hotSpots.size() && m_hotSpots[i]->GetStream() != stream)
        ++i;
    return i;
}

CHandle<CHotSpot> CEmap::CreateHotSpot(const CHandle<CStream>& stream)
{
    // A hot spot of another group's camera could never load again.
    if (!IsCameraOfGroup(stream))
        return CHandle<CHotSpot>();
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const std::size_t position = FindByStream(stream);
        if (position < m_hotSpots.size())
            return m_hotSpots[position];
    }
    // Registered before it is listed, so that the camera's deletion cannot be missed; outside
    // m_mutex, as a notification in progress on the camera calls Update(), which takes it.
    RegisterWith(stream.GetLink());
    CHandle<CHotSpot> result;
    bool created = false;
    try
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const std::size_t position = FindByStream(stream);
        if (position < m_hotSpots.size())
        {
            result = m_hotSpots[position];
        }
        else
        {
            tagHotSpotData record;
            SetText(record.Name, stream->GetName());
            record.EmapLSH = m_data.LSH;
            record.StreamLSH = stream->GetLSH();
            if (CHotSpotDataProcess::InsertInto(record))
            {
                m_hotSpots.emplace_back(new CHotSpot(record, stream), true);
                result = m_hotSpots.back();
                created = true;
            }
        }
    }
    catch (const CHandleException&)
    {
        // The camera was deleted meanwhile.
    }
    if (!created)
    {
        UnregisterWith(stream.GetLink());
        return result;
    }
    NotifyHotSpotAdded(result);
    return result;
}

CHandle<CHotSpot> CEmap::FindHotSpot(const CHandle<CStream>& stream) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const std::size_t position = FindByStream(stream);
    return position < m_hotSpots.size() ? CHandle<CHotSpot>(m_hotSpots[position]) : CHandle<CHotSpot>();
}

CHandle<CHotSpot> CEmap::FindHotSpot(uint32_t hotSpotLSH) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& hotSpot : m_hotSpots)
    {
        if (hotSpot->GetLSH() == hotSpotLSH)
            return hotSpot;
    }
    return CHandle<CHotSpot>();
}

void CEmap::GetAllHotSpots(std::vector<CHandle<CHotSpot>>& hotSpots) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    hotSpots.assign(m_hotSpots.begin(), m_hotSpots.end());
}

// A listed hot spot is alive: hot spots leave the list under m_mutex before they are destroyed.
void CEmap::GetAllHotSpotData(std::vector<tagHotSpotData>& records) const
{
    records.clear();
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& hotSpot : m_hotSpots)
        records.push_back(hotSpot->GetData());
}

void CEmap::GetAllHotZones(std::vector<CHandle<CHotZone>>& hotZones) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    hotZones.assign(m_hotZones.begin(), m_hotZones.end());
}

void CEmap::Delete(unsigned long position)
{
    RemoveHotSpot(LockedAt(m_hotSpots, position));
}

void CEmap::Delete(const CHandle<CHotSpot>& hotSpot)
{
    RemoveHotSpot(hotSpot);
}

void CEmap::RemoveHotSpot(const CHandle<CHotSpot>& hotSpot)
{
    RemoveMarker(m_hotSpots, hotSpot, CHotSpotDataProcess::Delete, EmapHotSpotRemoved,
                 [this](HotSpotHandle& taken) { UnregisterWith(taken->GetStream().GetLink()); });
}

int CEmap::FindHotSpotIndex(const CHandle<CHotSpot>& hotSpot) const
{
    return LockedIndexOf(m_hotSpots, hotSpot);
}

// ---- hot zones -----------------------------------------------------------------------------------

CHandle<CHotZone> CEmap::CreateHotZone(const std::string& name, int x, int y, unsigned int color,
                                       int picIndex, unsigned int associatedEmapLSH)
{
    CHandle<CHotZone> created;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        tagHotZoneData record;
        SetText(record.Name, name);
        record.XPos = x;
        record.YPos = y;
        record.Color = color;
        record.PicIndex = picIndex;
        record.LocationEMapLSH = m_data.LSH;
        record.AssociatedEMapLSH = associatedEmapLSH;
        if (!CHotZoneDataProcess::InsertInto(record))
            return CHandle<CHotZone>();
        m_hotZones.emplace_back(new CHotZone(record), true);
        created = m_hotZones.back();
    }
    NotifyHotZoneAdded(created);
    return created;
}

void CEmap::DelHotZone(unsigned long position)
{
    RemoveHotZone(LockedAt(m_hotZones, position));
}

void CEmap::DelHotZone(const CHandle<CHotZone>& hotZone)
{
    RemoveHotZone(hotZone);
}

void CEmap::RemoveHotZone(const CHandle<CHotZone>& hotZone)
{
    RemoveMarker(m_hotZones, hotZone, CHotZoneDataProcess::Delete, EmapHotZoneRemoved, [](HotZoneHandle&) {});
}

int CEmap::FindHotZoneIndex(const CHandle<CHotZone>& hotZone) const
{
    return LockedIndexOf(m_hotZones, hotZone);
}

// ---- following cameras ---------------------------------------------------------------------------

// Every hot spot whose camera is gone leaves; its row went with the camera's.  The registration
// with the camera's link ends with the link (it is notifying now and cannot be left).
void CEmap::Update()
{
    std::vector<HotSpotHandle> gone;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto it = m_hotSpots.begin(); it != m_hotSpots.end();)
        {
            if ((*it)->GetStream().Empty())
            {
                gone.push_back(*it);
                it = m_hotSpots.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    for (auto& handle : gone)
    {
        Destroy(handle);
        NotifyObservers(EmapHotSpotRemoved);
    }
}

} // namespace Dizid
