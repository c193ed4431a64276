#include "ui/MainView/LiveViewInstall.h"

#include "module/Public/Singleton.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/shell/startup/SerialKB.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace
{
CMainViewContainer* s_container = nullptr;
}

namespace qDizid
{
CMainViewContainer* InstallLiveView()
{
    if (s_container == nullptr)
    {
        // Kept to the end of the process: the pages and windows must outlive every window frame.
        s_container = new CMainViewContainer;
        Dizid::CSingleton<CViewStoregeManager>::Instance()->SetMainViewAccess(s_container);
        Dizid::CSingleton<CSerialKB>::Instance()->SetLiveView(s_container);
    }
    return s_container;
}

CMainViewContainer* LiveViewContainer()
{
    return s_container;
}
} // namespace qDizid
