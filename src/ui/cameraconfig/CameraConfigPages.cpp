#include "ui/cameraconfig/CameraConfigPages.h"

#include "module/Public/Singleton.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
void RegisterCameraConfigPage()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(
        qDizid::struFrameTypeData::CameraConfiguration, [] { return new CStreamConfig(nullptr); });
}
} // namespace qDizid
