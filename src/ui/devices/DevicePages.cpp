#include "ui/devices/DevicePages.h"

#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/devices/DeviceManage.h"
#include "ui/devices/GuideDialog.h"
#include "ui/devices/NVRManage.h"
#include "ui/devices/SMSManage.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
void RegisterDevicePages()
{
    auto& registry = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    registry.RegisterView(struFrameTypeData::DeviceManagement, [] { return new CDeviceManage(nullptr); });
    registry.RegisterView(struFrameTypeData::NVRManagement, [] { return new CNVRManage(nullptr); });
    registry.RegisterView(struFrameTypeData::StreamMediaServer, [] { return new CSMSManage(nullptr); });
    CTitleHooks::RunGuide = [](QWidget* parent)
    {
        CGuideDialog guide(parent);
        return guide.exec();
    };
}
} // namespace qDizid
