#include "ui/devicetools/DeviceToolHooks.h"

#include "ui/devicetools/BroadCastWidget.h"
#include "ui/devicetools/DeviceSetalarm.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/shell/title/TitleHooks.h"

namespace qDizid
{
void InstallDeviceToolHooks()
{
    CTitleHooks::ShowBroadcast = [](QWidget* parent)
    {
        auto* window = new CBroadCastWidget(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    CTitleHooks::RunDeviceSetalarm = [](QWidget* parent)
    {
        CDeviceSetalarm dialog(parent);
        dialog.exec();
    };
    // The other viewers belong to other subsystems: keep what they installed.
    const auto others = CTitleHooks::CreateViewer;
    CTitleHooks::CreateViewer = [others](CTitleHooks::ViewerKind kind, QWidget* parent) -> QWidget*
    {
        if (kind == CTitleHooks::SnapshotBrowser)
            return new SnapShotDialog(parent);
        return others ? others(kind, parent) : nullptr;
    };
    CTitleHooks::SetSnapshotFolder = [](QWidget* browser, const QString& folder)
    {
        if (auto* viewer = qobject_cast<SnapShotDialog*>(browser))
            viewer->SetSnapFile(folder);
    };
}
} // namespace qDizid
