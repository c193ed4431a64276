#include "module/InfoMgr/EmapMgr/Emap/HotZone.h"

namespace Dizid
{

CHotZone::CHotZone(const tagHotZoneData& data) : CMapMarker(data) {}

CHotZone::~CHotZone() = default;

} // namespace Dizid
