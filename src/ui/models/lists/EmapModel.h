// The tree of the e-map page (registry model 3): the group and camera tree with, under every group
// that has a map, the map as child row 0; cameras placed on their group's map carry their hot spot
// and show the map pin.  It is also the page's one way of editing maps, hot spots and hot regions:
// each edit goes through the core and writes one operation-log row, only when the core took it.
//
// Group operations take the index of a group row; camera operations the index of a camera row.
// Every operation answers false, an invalid index, an empty handle, 0 or an empty text when
// something it needs is missing (or was deleted meanwhile); no handle exception escapes.
//
// Threads: UI thread.  The maps notify on whatever thread changed them; their rows (CEmapItem)
// hand snapshots to UpdateMap, whose signal is applied on the UI thread.
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/Emap.h"
#include "ui/models/GroupModel.h"
#include "ui/models/lists/EmapEvent.h"
#include "ui/models/lists/EmapRecords.h"

#include <QColor>
#include <QList>
#include <QString>

class CEmapItem;
class CStreamItem;

class EmapModel : public CGroupModel
{
    Q_OBJECT
public:
    using EmapHandle = Dizid::CHandle<Dizid::CEmap>;
    using HotSpotHandle = Dizid::CHandle<Dizid::CHotSpot>;
    using HotZoneHandle = Dizid::CHandle<Dizid::CHotZone>;

    // Builds the group tree, then a map row and the camera pins for every group with a map.
    explicit EmapModel(QTreeView* parent = nullptr);
    ~EmapModel() override;

    // ---- rows ----
    CEmapItem* InsertMapItem(const EmapHandle& map, const QModelIndex& groupIndex);
    void RemoveMapItem(const QModelIndex& groupIndex);
    // Deletes the hot region, on any listed map, that leads to the map with that key; false when
    // none does.
    bool DelAssociatedHotRegion(unsigned int mapLSH);
    // From a map row, any thread: hands the map's notification to the UI thread.
    void UpdateMap(const EmapHandle& map);

    // ---- maps ----
    // False for a row that is not a group, a group that has a map, an empty path or name, or a
    // map the core could not store.  Logs "Add Map".
    bool addMap(const QModelIndex& groupIndex, const QString& path, const QString& name);
    // False when the group has no map or the path or name is empty (nothing changed then).
    // Logs "Modify Map".
    bool ModifyMap(const QModelIndex& groupIndex, const QString& path, const QString& name);
    // Deletes the map (the core takes its hot spots and hot regions along), the region on another
    // map leading to it, and its row; the group's cameras lose their pins.  Logs "Remove Map".
    void delMap(const QModelIndex& groupIndex);
    bool GetMapByGroup(const QModelIndex& groupIndex, tagEmapInfo* info) const;
    // Also appends one record per camera of the group that is placed on the map.
    bool GetMapByGroup(const QModelIndex& groupIndex, tagEmapInfo* info,
                       QList<tagHotSpotInfo>& hotSpots) const;
    bool GetHotRegionByGroup(const QModelIndex& groupIndex, QList<tagHotRegionInfo>& regions) const;
    bool SetEMapPos(const QModelIndex& groupIndex, int x, int y);
    bool SetZoomRatio(const QModelIndex& groupIndex, double scale);
    bool SetIsLockScale(const QModelIndex& groupIndex, bool lock);
    // Some group other than this one has a map.
    bool HasMap(const QModelIndex& groupIndex) const;
    // The group row shows at least one camera.
    bool HasChannel(const QModelIndex& groupIndex) const;
    int GetGroupCount() const;
    GroupHandle GetGroupByMapLSH(unsigned int mapLSH) const;
    // The map row of the map with that key; invalid when the core has no such map.
    QModelIndex GetMapModelIndex(unsigned int mapLSH) const;
    unsigned int GetMapLSHByIndex(const QModelIndex& mapIndex) const;

    // ---- hot spots ----
    // Places the camera on its group's map (or changes its existing hot spot).  Logs "Add hotspot".
    bool CreateHotspot(const QModelIndex& cameraIndex, const QString& name, int x, int y, const QColor& color,
                       int picIndex);
    // Logs "Remove hotspot".
    bool DeleteHotspot(const QModelIndex& cameraIndex);
    bool SetHotspotPos(const QModelIndex& cameraIndex, int x, int y);
    bool GetStreamByIndex(const QModelIndex& cameraIndex, StreamHandle& stream) const;
    unsigned int GetCameraLSHByIndex(const QModelIndex& cameraIndex) const;
    bool HasHotspotByStreamIndex(const QModelIndex& cameraIndex) const;
    QString GetHotspotNameByIndex(const QModelIndex& cameraIndex) const;

    // ---- hot regions ----
    // A region on the group's map leading to the map of the target map row.  Logs "Add HotZone".
    bool CreateHotRegion(const QModelIndex& groupIndex, const QModelIndex& targetMapIndex,
                         const QString& name, int x, int y, const QColor& color, int picIndex);
    // Logs "Remove HotZone".
    bool DeleteHotRegion(const QModelIndex& groupIndex, const HotZoneHandle& zone);
    bool SetHotRegionPos(const QModelIndex& groupIndex, unsigned int zoneLSH, int x, int y);
    // On the group's map, the region leading to the map with that key: the key of the map it lies
    // on; 0 when none.
    unsigned int FindHotRegionFromGroup(const QModelIndex& groupIndex, unsigned int mapLSH) const;
    // Some map has a region leading to the target row's map; out gets the key of the map it lies on.
    bool HasHotRegion(const QModelIndex& groupIndex, const QModelIndex& targetMapIndex,
                      unsigned int& out) const;

signals:
    // Bridge from UpdateMap to OnEmapEvent; nothing else connects to it.
    void SignalEmapEvent(const qDizid::CEmapEvent& event);

public slots:
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnEmapEvent(const qDizid::CEmapEvent& event);

private:
    void AddMapRows();
    void MarkPlacedCameras(const GroupHandle& group, const EmapHandle& map, int groupRow);
    GroupHandle GroupAt(const QModelIndex& groupIndex) const;
    static EmapHandle MapOf(const GroupHandle& group);
    EmapHandle MapAt(const QModelIndex& groupIndex) const;
    CStreamItem* CameraItem(const QModelIndex& cameraIndex) const;
    // The camera of a camera row and its group's map; false when either is missing.
    bool CameraAndMap(const QModelIndex& cameraIndex, StreamHandle& camera, EmapHandle& map) const;
    int MapGroupRow(const EmapHandle& map) const;
    void ShowPin(CStreamItem* item, const HotSpotHandle& hotSpot);
    void ShowCamera(CStreamItem* item);
    void DeleteDanglingRegions();
};
