#include "ui/alarms/AlarmPages.h"

#include "module/Public/Singleton.h"
#include "ui/alarms/panel/AlarmEvent.h"
#include "ui/alarms/search/EventSearch.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
void RegisterAlarmPages()
{
    auto* registry = Dizid::CSingleton<CViewStoregeManager>::Instance();
    registry->RegisterView(qDizid::struFrameTypeData::AlarmEvent, [] { return new CAlarmEvent(nullptr); });
    registry->RegisterView(qDizid::struFrameTypeData::EventSearch, [] { return new CEventSearch(nullptr); });
}
} // namespace qDizid
