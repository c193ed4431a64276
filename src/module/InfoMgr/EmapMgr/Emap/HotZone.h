// An area of an e-map that leads to another map.
#pragma once

#include "module/InfoMgr/DataProcess/HotZoneDataProcess.h"
#include "module/InfoMgr/EmapMgr/Emap/MapMarker.h"

namespace Dizid
{

// Made, owned and destroyed by its map (CEmap); others hold CHandle<CHotZone>.  Mirrors one
// TInfo_HotZone row.  The map it leads to is not checked here (a deleted map's zones go with its
// row).  Threads: any thread.
class CHotZone : public CMapMarker<tagHotZoneData, &CHotZoneDataProcess::Update>
{
public:
    explicit CHotZone(const tagHotZoneData& data);
    ~CHotZone() override;
};

} // namespace Dizid
