#include "ui/models/lists/EmapModel.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/models/GroupItem.h"
#include "ui/models/StreamItem.h"
#include "ui/models/TreeIcons.h"
#include "ui/models/lists/EmapItem.h"
#include "ui/widgets/base/Helper.h"

#include <QIcon>

#include <algorithm>
#include <vector>

using Dizid::CHandleException;
using Dizid::CSingleton;

namespace
{
Dizid::CEmapMgr& Maps()
{
    return *CSingleton<Dizid::CEmapMgr>::Instance();
}

bool Log(Dizid::OpLog::Code code, Dizid::CHandle<Dizid::CGroup> group)
{
    return g_WriteUserLog_Emap(code, group);
}

bool Log(Dizid::OpLog::Code code, Dizid::CHandle<Dizid::CStream> camera)
{
    return g_WriteUserLog_Emap(code, camera);
}

std::string CoreText(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

QIcon MapIcon()
{
    static const QIcon icon(QStringLiteral(":/images/eMap/map.png"));
    return icon;
}

// The map's zones; none when the map went meanwhile.
std::vector<Dizid::CHandle<Dizid::CHotZone>> ZonesOf(const Dizid::CHandle<Dizid::CEmap>& map)
{
    std::vector<Dizid::CHandle<Dizid::CHotZone>> zones;
    try
    {
        if (!map.Empty())
            map->GetAllHotZones(zones);
    }
    catch (const CHandleException&)
    {
    }
    return zones;
}

// The map's first zone whose record satisfies condition; empty when none does.
template <typename Condition>
Dizid::CHandle<Dizid::CHotZone> FindZone(const Dizid::CHandle<Dizid::CEmap>& map, const Condition& condition)
{
    for (const auto& zone : ZonesOf(map))
    {
        try
        {
            if (!zone.Empty() && condition(zone->GetData()))
                return zone;
        }
        catch (const CHandleException&)
        {
        }
    }
    return Dizid::CHandle<Dizid::CHotZone>();
}

template <typename Record>
void CopyMarker(const Record& data, char (&name)[65], int& x, int& y, unsigned int& color, int& picIndex)
{
    Dizid::SetText(name, data.Name);
    x = data.XPos;
    y = data.YPos;
    color = data.Color;
    picIndex = data.PicIndex;
}
} // namespace

EmapModel::EmapModel(QTreeView* parent) : CGroupModel(parent)
{
    // Connected before the rows are built, so that a failure while building leaves it working.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
    connect(this, &EmapModel::SignalEmapEvent, this, &EmapModel::OnEmapEvent, Qt::AutoConnection);
    AddMapRows();
}

EmapModel::~EmapModel()
{
    // The map rows stop observing before this class's part is gone.
    for (int row = 0; row < rowCount(); ++row)
    {
        if (QStandardItem* group = item(row, 0);
            group != nullptr && dynamic_cast<CEmapItem*>(group->child(0)))
            group->removeRow(0);
    }
}

void EmapModel::AddMapRows()
{
    for (int row = 0; row < GroupCount(); ++row)
    {
        // One group's failure (deleted meanwhile) leaves the others their map rows.
        try
        {
            const GroupHandle group = GetGroup(row);
            const EmapHandle map = MapOf(group);
            if (map.Empty())
                continue;
            InsertMapItem(map, index(row, 0));
            MarkPlacedCameras(group, map, row);
        }
        catch (const CHandleException&)
        {
        }
    }
}

void EmapModel::MarkPlacedCameras(const GroupHandle& group, const EmapHandle& map, int groupRow)
{
    const QModelIndex groupIndex = index(groupRow, 0);
    for (int child = 0; child < rowCount(groupIndex); ++child)
    {
        CStreamItem* camera = CameraItem(index(child, 0, groupIndex));
        if (camera == nullptr)
            continue;
        const HotSpotHandle hotSpot = map->FindHotSpot(camera->GetStream());
        if (!hotSpot.Empty())
            ShowPin(camera, hotSpot);
    }
    Q_UNUSED(group);
}

// ---- rows -------------------------------------------------------------------------------------

CEmapItem* EmapModel::InsertMapItem(const EmapHandle& map, const QModelIndex& groupIndex)
{
    auto* group = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (group == nullptr || map.Empty())
        return nullptr;
    const Dizid::tagEmapData data = map->GetData();
    auto* item = new CEmapItem(map, this);
    group->insertRow(0, item);
    group->SetRowsAboveStreams(group->RowsAboveStreams() + 1);
    const QModelIndex row = item->index();
    const QString name = qDizid::ConvertToUnicode(data.Name, false);
    setData(row, name, Qt::DisplayRole);
    setData(row, MapIcon(), Qt::DecorationRole);
    setData(row, name, Qt::ToolTipRole);
    setData(row, data.LSH, qDizid::RoleLSH);
    setData(row, qDizid::ItemEmap, qDizid::RoleItemType);
    return item;
}

void EmapModel::RemoveMapItem(const QModelIndex& groupIndex)
{
    auto* group = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (group == nullptr || dynamic_cast<CEmapItem*>(group->child(0)) == nullptr)
        return;
    group->removeRow(0);
    group->SetRowsAboveStreams(group->RowsAboveStreams() - 1);
}

void EmapModel::UpdateMap(const EmapHandle& map)
{
    if (!map.Empty())
        emit SignalEmapEvent(qDizid::CEmapEvent(map));
}

void EmapModel::OnEmapEvent(const qDizid::CEmapEvent& event)
{
    const EmapHandle map = event.GetEmap();
    const int groupRow = MapGroupRow(map);
    if (groupRow < 0 || map.Empty())
        return;
    const QModelIndex groupIndex = index(groupRow, 0);
    try
    {
        switch (event.GetState())
        {
        case Dizid::CEmap::EmapRenamed:
            setData(index(0, 0, groupIndex), qDizid::ConvertToUnicode(map->GetData().Name, false),
                    Qt::DisplayRole);
            break;
        case Dizid::CEmap::EmapHotSpotAdded:
            for (int child = 0; child < rowCount(groupIndex); ++child)
            {
                CStreamItem* camera = CameraItem(index(child, 0, groupIndex));
                const HotSpotHandle hotSpot = event.GetHotSpot();
                if (camera != nullptr && !hotSpot.Empty() && camera->GetStream() == hotSpot->GetStream())
                    ShowPin(camera, hotSpot);
            }
            break;
        case Dizid::CEmap::EmapHotSpotRemoved:
            for (int child = 0; child < rowCount(groupIndex); ++child)
            {
                CStreamItem* camera = CameraItem(index(child, 0, groupIndex));
                if (camera != nullptr && camera->GetHotSpot().Empty() && !camera->GetStream().Empty())
                    ShowCamera(camera);
            }
            break;
        default:
            break;
        }
    }
    catch (const CHandleException&)
    {
    }
}

void EmapModel::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(first);
    Q_UNUSED(last);
    if (!parent.isValid())
        DeleteDanglingRegions();
}

// Regions that lead to a map no listed group has any more (its group's row went).
void EmapModel::DeleteDanglingRegions()
{
    std::vector<unsigned int> listedMaps;
    std::vector<EmapHandle> maps;
    for (int row = 0; row < GroupCount(); ++row)
    {
        const EmapHandle map = MapOf(GetGroup(row));
        try
        {
            if (!map.Empty())
                listedMaps.push_back(map->GetLSH());
            maps.push_back(map);
        }
        catch (const CHandleException&)
        {
        }
    }
    for (const EmapHandle& map : maps)
    {
        for (const HotZoneHandle& zone : ZonesOf(map))
        {
            try
            {
                const unsigned int target = zone->GetData().AssociatedEMapLSH;
                if (std::find(listedMaps.begin(), listedMaps.end(), target) == listedMaps.end())
                    map->DelHotZone(zone);
            }
            catch (const CHandleException&)
            {
            }
        }
    }
}

bool EmapModel::DelAssociatedHotRegion(unsigned int mapLSH)
{
    for (int row = 0; row < GroupCount(); ++row)
    {
        // A group deleted meanwhile is passed over: the region may lie on a later group's map.
        const EmapHandle map = MapOf(GetGroup(row));
        const HotZoneHandle zone = FindZone(map, [mapLSH](const Dizid::tagHotZoneData& data)
                                            { return data.AssociatedEMapLSH == mapLSH; });
        if (zone.Empty())
            continue;
        try
        {
            map->DelHotZone(zone);
            return true;
        }
        catch (const CHandleException&)
        {
        }
    }
    return false;
}

// ---- maps -------------------------------------------------------------------------------------

bool EmapModel::addMap(const QModelIndex& groupIndex, const QString& path, const QString& name)
{
    if (!groupIndex.isValid() || dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex)) == nullptr)
        return false;
    const GroupHandle group = GroupAt(groupIndex);
    if (group.Empty() || !MapOf(group).Empty() || path.isEmpty() || name.isEmpty())
        return false;
    try
    {
        const EmapHandle map = Maps().CreateEmap(group, CoreText(path));
        if (map.Empty())
            return false;
        map->SetIsLockScale(false);
        map->SetName(CoreText(name));
        InsertMapItem(map, groupIndex);
        Log(Dizid::OpLog::AddMap, group);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::ModifyMap(const QModelIndex& groupIndex, const QString& path, const QString& name)
{
    const GroupHandle group = GroupAt(groupIndex);
    const EmapHandle map = MapOf(group);
    if (map.Empty() || path.isEmpty() || name.isEmpty())
        return false;
    try
    {
        if (!map->SetFilePath(CoreText(path)) || !map->SetName(CoreText(name)))
            return false;
        const QModelIndex mapRow = index(0, 0, index(groupIndex.row(), 0));
        if (mapRow.data(qDizid::RoleItemType).toInt() == qDizid::ItemEmap)
            setData(mapRow, name, Qt::ToolTipRole);
        Log(Dizid::OpLog::ModifyMap, group);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

void EmapModel::delMap(const QModelIndex& groupIndex)
{
    const GroupHandle group = GroupAt(groupIndex);
    const EmapHandle map = MapOf(group);
    if (map.Empty())
        return;
    unsigned int lsh = 0;
    try
    {
        lsh = map->GetLSH();
    }
    catch (const CHandleException&)
    {
        return;
    }
    Maps().Delete(map);
    Log(Dizid::OpLog::RemoveMap, group);
    const QModelIndex groupRow = index(groupIndex.row(), 0);
    RemoveMapItem(groupRow);
    for (int child = 0; child < rowCount(groupRow); ++child)
    {
        if (CStreamItem* camera = CameraItem(index(child, 0, groupRow)))
        {
            camera->SetHotSpot(HotSpotHandle());
            ShowCamera(camera);
        }
    }
    DelAssociatedHotRegion(lsh);
}

bool EmapModel::GetMapByGroup(const QModelIndex& groupIndex, tagEmapInfo* info) const
{
    const EmapHandle map = groupIndex.isValid() ? MapAt(groupIndex) : EmapHandle();
    if (map.Empty() || info == nullptr)
        return false;
    try
    {
        const Dizid::tagEmapData data = map->GetData();
        Dizid::SetText(info->name, data.Name);
        Dizid::SetText(info->path, data.MapFilePath);
        info->viewX = data.ViewXPos;
        info->viewY = data.ViewYPos;
        info->lockScale = data.IsLockScale;
        info->scale = data.Scale;
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::GetMapByGroup(const QModelIndex& groupIndex, tagEmapInfo* info,
                              QList<tagHotSpotInfo>& hotSpots) const
{
    if (!GetMapByGroup(groupIndex, info))
        return false;
    const QModelIndex groupRow = index(groupIndex.row(), 0);
    for (int child = 0; child < rowCount(groupRow); ++child)
    {
        StreamHandle camera;
        EmapHandle map;
        if (!CameraAndMap(index(child, 0, groupRow), camera, map))
            continue;
        try
        {
            const HotSpotHandle hotSpot = map->FindHotSpot(camera);
            if (hotSpot.Empty())
                continue;
            tagHotSpotInfo record;
            CopyMarker(hotSpot->GetData(), record.name, record.x, record.y, record.color, record.picIndex);
            record.row = child;
            record.stream = camera;
            record.hotSpot = hotSpot;
            hotSpots.append(record);
        }
        catch (const CHandleException&)
        {
        }
    }
    return true;
}

bool EmapModel::GetHotRegionByGroup(const QModelIndex& groupIndex, QList<tagHotRegionInfo>& regions) const
{
    const EmapHandle map = MapAt(groupIndex);
    if (map.Empty())
        return false;
    for (const HotZoneHandle& zone : ZonesOf(map))
    {
        try
        {
            tagHotRegionInfo record;
            CopyMarker(zone->GetData(), record.name, record.x, record.y, record.color, record.picIndex);
            record.hotZone = zone;
            regions.append(record);
        }
        catch (const CHandleException&)
        {
        }
    }
    return true;
}

template <typename Change>
bool EmapModel::ChangeMap(const QModelIndex& groupIndex, const Change& change)
{
    const EmapHandle map = MapAt(groupIndex);
    if (map.Empty())
        return false;
    try
    {
        change(*map.CurrentLink());
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::SetEMapPos(const QModelIndex& groupIndex, int x, int y)
{
    return ChangeMap(groupIndex, [x, y](Dizid::CEmap& map) { map.SetViewPos(x, y); });
}

bool EmapModel::SetZoomRatio(const QModelIndex& groupIndex, double scale)
{
    return ChangeMap(groupIndex, [scale](Dizid::CEmap& map) { map.SetScale(scale); });
}

bool EmapModel::SetIsLockScale(const QModelIndex& groupIndex, bool lock)
{
    return ChangeMap(groupIndex, [lock](Dizid::CEmap& map) { map.SetIsLockScale(lock); });
}

bool EmapModel::HasMap(const QModelIndex& groupIndex) const
{
    for (int row = 0; row < GroupCount(); ++row)
    {
        if (row != groupIndex.row() && !MapOf(GetGroup(row)).Empty())
            return true;
    }
    return false;
}

bool EmapModel::HasChannel(const QModelIndex& groupIndex) const
{
    const int children = rowCount(groupIndex);
    if (children != 1)
        return children > 1;
    return index(0, 0, groupIndex).data(qDizid::RoleItemType).toInt() == qDizid::ItemCamera;
}

int EmapModel::GetGroupCount() const
{
    return GroupCount();
}

EmapModel::GroupHandle EmapModel::GetGroupByMapLSH(unsigned int mapLSH) const
{
    for (int row = 0; row < GroupCount(); ++row)
    {
        const GroupHandle group = GetGroup(row);
        const EmapHandle map = MapOf(group);
        try
        {
            if (!map.Empty() && map->GetLSH() == mapLSH)
                return group;
        }
        catch (const CHandleException&)
        {
        }
    }
    return GroupHandle();
}

QModelIndex EmapModel::GetMapModelIndex(unsigned int mapLSH) const
{
    if (Maps().FindEmap(mapLSH).Empty())
        return QModelIndex();
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex mapRow = index(0, 0, index(row, 0));
        if (mapRow.data(qDizid::RoleItemType).toInt() == qDizid::ItemEmap &&
            mapRow.data(qDizid::RoleLSH).toUInt() == mapLSH)
            return mapRow;
    }
    return QModelIndex();
}

unsigned int EmapModel::GetMapLSHByIndex(const QModelIndex& mapIndex) const
{
    if (!mapIndex.isValid() || mapIndex.data(qDizid::RoleItemType).toInt() != qDizid::ItemEmap)
        return 0;
    const EmapHandle map = MapOf(GroupAt(mapIndex.parent()));
    try
    {
        return map.Empty() ? 0 : map->GetLSH();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}

// ---- hot spots --------------------------------------------------------------------------------

bool EmapModel::CreateHotspot(const QModelIndex& cameraIndex, const QString& name, int x, int y,
                              const QColor& color, int picIndex)
{
    StreamHandle camera;
    EmapHandle map;
    if (!CameraAndMap(cameraIndex, camera, map))
        return false;
    try
    {
        const HotSpotHandle hotSpot = map->CreateHotSpot(camera);
        emit dataChanged(cameraIndex, cameraIndex);
        if (hotSpot.Empty())
            return false;
        hotSpot->SetName(CoreText(name));
        hotSpot->SetPosition(x, y);
        hotSpot->SetColor(color.rgb());
        hotSpot->SetPicIndex(picIndex);
        Log(Dizid::OpLog::AddHotspot, camera);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::DeleteHotspot(const QModelIndex& cameraIndex)
{
    StreamHandle camera;
    EmapHandle map;
    if (!CameraAndMap(cameraIndex, camera, map))
        return false;
    try
    {
        const HotSpotHandle hotSpot = map->FindHotSpot(camera);
        if (hotSpot.Empty())
            return false;
        map->Delete(hotSpot);
        emit dataChanged(cameraIndex, cameraIndex);
        Log(Dizid::OpLog::RemoveHotspot, camera);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::SetHotspotPos(const QModelIndex& cameraIndex, int x, int y)
{
    StreamHandle camera;
    EmapHandle map;
    if (!CameraAndMap(cameraIndex, camera, map))
        return false;
    try
    {
        const HotSpotHandle hotSpot = map->FindHotSpot(camera);
        return !hotSpot.Empty() && (hotSpot->SetPosition(x, y), true);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::GetStreamByIndex(const QModelIndex& cameraIndex, StreamHandle& stream) const
{
    if (CameraItem(cameraIndex) == nullptr || GroupAt(cameraIndex.parent()).Empty())
        return false;
    stream = GetHStreamByIndex(cameraIndex);
    return !stream.Empty();
}

unsigned int EmapModel::GetCameraLSHByIndex(const QModelIndex& cameraIndex) const
{
    if (CameraItem(cameraIndex) == nullptr)
        return 0;
    const StreamHandle camera = GetHStreamByIndex(cameraIndex);
    try
    {
        return camera.Empty() ? 0 : camera->GetLSH();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}

bool EmapModel::HasHotspotByStreamIndex(const QModelIndex& cameraIndex) const
{
    const CStreamItem* camera = CameraItem(cameraIndex);
    return camera != nullptr && !camera->GetHotSpot().Empty();
}

QString EmapModel::GetHotspotNameByIndex(const QModelIndex& cameraIndex) const
{
    const CStreamItem* camera = CameraItem(cameraIndex);
    if (camera == nullptr)
        return QString();
    try
    {
        const HotSpotHandle hotSpot = camera->GetHotSpot();
        return hotSpot.Empty() ? QString() : qDizid::ConvertToUnicode(hotSpot->GetData().Name, false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

// ---- hot regions ------------------------------------------------------------------------------

bool EmapModel::CreateHotRegion(const QModelIndex& groupIndex, const QModelIndex& targetMapIndex,
                                const QString& name, int x, int y, const QColor& color, int picIndex)
{
    if (!groupIndex.isValid() || !targetMapIndex.isValid())
        return false;
    const EmapHandle target = MapOf(GroupAt(targetMapIndex.parent()));
    const GroupHandle group = GroupAt(groupIndex);
    const EmapHandle map = MapOf(group);
    if (target.Empty() || map.Empty())
        return false;
    try
    {
        const HotZoneHandle zone =
            map->CreateHotZone(CoreText(name), x, y, color.rgb(), picIndex, target->GetLSH());
        if (zone.Empty())
            return false;
        Log(Dizid::OpLog::AddHotZone, group);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::DeleteHotRegion(const QModelIndex& groupIndex, const HotZoneHandle& zone)
{
    const GroupHandle group = GroupAt(groupIndex);
    const EmapHandle map = MapOf(group);
    if (map.Empty() || zone.Empty())
        return false;
    try
    {
        // A zone of another map would be ignored by the map: no log row for it.
        if (map->FindHotZoneIndex(zone) < 0)
            return false;
        map->DelHotZone(zone);
        Log(Dizid::OpLog::RemoveHotZone, group);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::SetHotRegionPos(const QModelIndex& groupIndex, unsigned int zoneLSH, int x, int y)
{
    const HotZoneHandle zone = FindZone(MapAt(groupIndex), [zoneLSH](const Dizid::tagHotZoneData& data)
                                        { return data.LSH == zoneLSH; });
    try
    {
        return !zone.Empty() && (zone->SetPosition(x, y), true);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

unsigned int EmapModel::FindHotRegionFromGroup(const QModelIndex& groupIndex, unsigned int mapLSH) const
{
    const HotZoneHandle zone = FindZone(MapAt(groupIndex), [mapLSH](const Dizid::tagHotZoneData& data)
                                        { return data.AssociatedEMapLSH == mapLSH; });
    try
    {
        return zone.Empty() ? 0 : zone->GetData().LocationEMapLSH;
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}

bool EmapModel::HasHotRegion(const QModelIndex& groupIndex, const QModelIndex& targetMapIndex,
                             unsigned int& out) const
{
    out = 0;
    if (targetMapIndex.model() == nullptr || !targetMapIndex.parent().isValid())
        return false;
    const EmapHandle target = MapOf(GroupAt(targetMapIndex.parent()));
    unsigned int targetLSH = 0;
    try
    {
        if (target.Empty())
            return false;
        targetLSH = target->GetLSH();
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (groupIndex.isValid())
    {
        out = FindHotRegionFromGroup(groupIndex, targetLSH);
        if (out != 0)
            return true;
    }
    if (groupIndex.model() == nullptr)
        return false;
    for (int row = 0; row < rowCount(); ++row)
    {
        out = FindHotRegionFromGroup(index(row, 0), targetLSH);
        if (out != 0)
            return true;
    }
    return false;
}

// ---- helpers ----------------------------------------------------------------------------------

EmapModel::GroupHandle EmapModel::GroupAt(const QModelIndex& groupIndex) const
{
    return groupIndex.isValid() ? GetGroup(groupIndex.row()) : GroupHandle();
}

EmapModel::EmapHandle EmapModel::MapOf(const GroupHandle& group)
{
    return group.Empty() ? EmapHandle() : Maps().FindEmap(group);
}

EmapModel::EmapHandle EmapModel::MapAt(const QModelIndex& groupIndex) const
{
    return MapOf(GroupAt(groupIndex));
}

CStreamItem* EmapModel::CameraItem(const QModelIndex& cameraIndex) const
{
    if (!cameraIndex.isValid() || !cameraIndex.parent().isValid() ||
        cameraIndex.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
        return nullptr;
    return dynamic_cast<CStreamItem*>(itemFromIndex(cameraIndex));
}

bool EmapModel::CameraAndMap(const QModelIndex& cameraIndex, StreamHandle& camera, EmapHandle& map) const
{
    if (CameraItem(cameraIndex) == nullptr)
        return false;
    camera = GetHStreamByIndex(cameraIndex);
    map = MapAt(cameraIndex.parent());
    return !camera.Empty() && !map.Empty();
}

int EmapModel::MapGroupRow(const EmapHandle& map) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        const auto* mapItem = dynamic_cast<const CEmapItem*>(itemFromIndex(index(0, 0, index(row, 0))));
        if (mapItem != nullptr && mapItem->GetEMap() == map)
            return row;
    }
    return -1;
}

void EmapModel::ShowPin(CStreamItem* item, const HotSpotHandle& hotSpot)
{
    item->SetHotSpot(hotSpot);
    item->setIcon(qDizid::TreeIcon(qDizid::TreeIconHotSpot));
}

// A camera's own picture, by its channel (disabled cameras keep theirs).
void EmapModel::ShowCamera(CStreamItem* item)
{
    item->setIcon(qDizid::TreeIcon(IsChannelEnabled(item->GetStream()) ? qDizid::TreeIconCamera
                                                                       : qDizid::TreeIconCameraDisabled));
}
