// A camera placed on an e-map.
#pragma once

#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"
#include "module/InfoMgr/EmapMgr/Emap/MapMarker.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"

namespace Dizid
{

// Made, owned and destroyed by its map (CEmap); others hold CHandle<CHotSpot>.  Mirrors one
// TInfo_HotSpot row.  Its camera never changes.  Threads: any thread.
class CHotSpot : public CMapMarker<tagHotSpotData, &CHotSpotDataProcess::Update>
{
public:
    CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& stream);
    ~CHotSpot() override;

    const CHandle<CStream>& GetStream() const { return m_stream; }

private:
    const CHandle<CStream> m_stream;
};

} // namespace Dizid
