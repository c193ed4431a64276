#include "module/InfoMgr/EmapMgr/Emap/HotSpot.h"

namespace Dizid
{

CHotSpot::CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& stream)
    : CMapMarker(data), m_stream(stream)
{
}

CHotSpot::~CHotSpot() = default;

} // namespace Dizid
