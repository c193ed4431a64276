// An electronic map of one camera group, with its hot spots (cameras) and hot zones (links to
// other maps).
#pragma once

#include "module/InfoMgr/DataProcess/EmapDataProcess.h"
#include "module/InfoMgr/EmapMgr/Emap/HotSpot.h"
#include "module/InfoMgr/EmapMgr/Emap/HotZone.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/RelinkableHandle.h"
#include "module/Public/StateObservable.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Dizid
{

struct EmapNotice
{
    enum StateType
    {
        EmapNoState = 0,
        EmapRenamed = 1,
        EmapHotSpotAdded = 2,   // GetChangedHotSpot() holds the new hot spot
        EmapHotSpotRemoved = 3, // by Delete, or its camera was deleted
        EmapHotZoneAdded = 4,   // GetChangedHotZone() holds the new hot zone
        EmapHotZoneRemoved = 5,
    };
};

class CObservableEmap : public EmapNotice,
                        public CStateObservable<EmapNotice::StateType>,
                        public CBaseErrorCode
{
public:
    using StateType = EmapNotice::StateType;

    // The marker just added, during EmapHotSpotAdded or EmapHotZoneAdded; null at any other time.
    const CHandle<CHotSpot>* GetChangedHotSpot() const { return m_changedHotSpot.load(); }
    const CHandle<CHotZone>* GetChangedHotZone() const { return m_changedHotZone.load(); }

protected:
    void NotifyHotSpotAdded(const CHandle<CHotSpot>& hotSpot);
    void NotifyHotZoneAdded(const CHandle<CHotZone>& hotZone);

    std::atomic<const CHandle<CHotSpot>*> m_changedHotSpot{nullptr};
    std::atomic<const CHandle<CHotZone>*> m_changedHotZone{nullptr};
};

// Made, owned and destroyed by the e-map manager (CEmapMgr); others hold CHandle<CEmap>.
// Mirrors one TInfo_Emap row and owns its hot spots (at most one per camera, each a camera of the
// map's group) and its hot zones, in load or creation order.  Follows its cameras: a deleted
// camera's hot spot leaves the map (its row went with the camera's) with EmapHotSpotRemoved.
//
// Threads: any thread.  m_mutex guards the record and both marker lists, so the lists may be read
// while another thread (one that deletes a camera) changes them.  Notifications, handle unlinks
// and registrations run with it released: an observer may read the map from Update().
// Errors: the setters report empty names and paths by false; creating a marker that cannot be
// stored gives an empty handle.  Table-layer exceptions pass through.
class CEmap : public CObservableEmap, public CObserver
{
public:
    // Loads the map's markers; a hot spot whose camera is not one of the group's, or a second one
    // of a camera, is skipped with a log line.
    CEmap(const tagEmapData& data, const CHandle<CGroup>& group);
    // Drops the markers (rows stay), notifying nothing.
    ~CEmap() override;
    CEmap(const CEmap&) = delete;
    CEmap& operator=(const CEmap&) = delete;

    tagEmapData GetData() const;
    uint32_t GetLSH() const;
    const CHandle<CGroup>& GetGroup() const { return m_group; }

    bool SetName(const std::string& name);
    // False for an empty path (256 characters kept).
    bool SetFilePath(const std::string& path);
    void SetViewPos(int x, int y);
    void SetIsLockScale(bool isLockScale);
    // Changes below 1e-10 are not written.
    void SetScale(double scale);

    // The camera's hot spot, created (named after the camera, at 0, 0, opaque white, picture 0)
    // when the map has none; empty for a camera that is not one of the map's group.
    CHandle<CHotSpot> CreateHotSpot(const CHandle<CStream>& stream);
    CHandle<CHotSpot> FindHotSpot(const CHandle<CStream>& stream) const;
    CHandle<CHotSpot> FindHotSpot(uint32_t hotSpotLSH) const;
    void GetAllHotSpots(std::vector<CHandle<CHotSpot>>& hotSpots) const;
    // Copies of the hot spots' records, in list order: the safe read for a thread other than the
    // one that deletes cameras (a handle of GetAllHotSpots may go empty, and its hot spot away,
    // while such a thread uses it).
    void GetAllHotSpotData(std::vector<tagHotSpotData>& records) const;
    void GetAllHotZones(std::vector<CHandle<CHotZone>>& hotZones) const;
    // Deletes a hot spot and its row; a position past the end or a foreign hot spot does nothing.
    void Delete(unsigned long position);
    void Delete(const CHandle<CHotSpot>& hotSpot);

    // A new hot zone on this map, leading to the map associatedEmapLSH (not checked).
    CHandle<CHotZone> CreateHotZone(const std::string& name, int x, int y, unsigned int color, int picIndex,
                                    unsigned int associatedEmapLSH);
    void DelHotZone(unsigned long position);
    void DelHotZone(const CHandle<CHotZone>& hotZone);

    int FindHotSpotIndex(const CHandle<CHotSpot>& hotSpot) const;
    int FindHotZoneIndex(const CHandle<CHotZone>& hotZone) const;

    // Hears its cameras' notifications and unlinks.
    void Update() override;

private:
    using HotSpotHandle = CRelinkableHandle<CHotSpot>;
    using HotZoneHandle = CRelinkableHandle<CHotZone>;

    void LoadMarkers();
    bool IsCameraOfGroup(const CHandle<CStream>& stream) const;
    // Position of the camera's hot spot, or the list size (m_mutex held).
    std::size_t FindByStream(const CHandle<CStream>& stream) const;
    void RemoveHotSpot(const CHandle<CHotSpot>& hotSpot);
    void RemoveHotZone(const CHandle<CHotZone>& hotZone);
    // The marker at position, empty past the end; its position, -1 when absent (both take m_mutex).
    template <typename T>
    CHandle<T> LockedAt(const std::vector<CRelinkableHandle<T>>& list, unsigned long position) const;
    template <typename T>
    int LockedIndexOf(const std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& marker) const;
    // Takes the marker and its row out under m_mutex, then, unlocked, hands it to beforeDestroy,
    // destroys it and notifies removed; nothing for a marker not in the list.
    template <typename T, typename DeleteRow, typename BeforeDestroy>
    void RemoveMarker(std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& marker, DeleteRow deleteRow,
                      StateType removed, const BeforeDestroy& beforeDestroy);
    static void WriteRow(const tagEmapData& data) { CEmapDataProcess::Update(data); }

    tagEmapData m_data;
    const CHandle<CGroup> m_group;
    std::vector<HotSpotHandle> m_hotSpots;
    std::vector<HotZoneHandle> m_hotZones;
    mutable std::mutex m_mutex;
};

} // namespace Dizid
