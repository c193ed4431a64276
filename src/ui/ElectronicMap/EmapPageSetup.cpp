#include "ui/ElectronicMap/EmapPageSetup.h"

#include "module/Public/Singleton.h"
#include "ui/ElectronicMap/ElectronicMap.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
void RegisterEmapPage()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(qDizid::struFrameTypeData::EmapView, []
                                                                     { return new CElectronicMap(nullptr); });
}
} // namespace qDizid
