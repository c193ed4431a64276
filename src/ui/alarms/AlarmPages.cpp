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
    registry->RegisterView(15, [] { return new CAlarmEvent(nullptr); });
    registry->RegisterView(CEventSearch::kViewType, [] { return new CEventSearch(nullptr); });
}
} // namespace qDizid
