#include "ui/shell/window/pages/CameraConfigLink.h"

#include "module/Public/Singleton.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
void ShowCameraConfiguration(int cameraKey)
{
    CViewStoregeManager& registry = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    registry.ShowView(struFrameTypeData::CameraConfiguration);
    if (CBaseFrame* page = registry.GetViewByType(struFrameTypeData::CameraConfiguration))
        QMetaObject::invokeMethod(page, "ChangeToStreamKey", Q_ARG(int, cameraKey));
}
} // namespace qDizid
