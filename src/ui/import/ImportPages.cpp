#include "ui/import/ImportPages.h"

#include "module/Public/Singleton.h"
#include "ui/import/ImportStream.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace qDizid
{
CImportHooks::DeviceDialogFn CImportHooks::DeviceDialog;

void RegisterImportPage()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(
        qDizid::struFrameTypeData::CameraImport, [] { return new CImportStream(nullptr); });
}

CBaseFrame* CreateImportPage(QWidget* parent)
{
    return new CImportStream(parent);
}
} // namespace qDizid
