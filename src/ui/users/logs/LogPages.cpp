#include "ui/users/logs/LogPages.h"

#include "module/Public/Singleton.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/logs/LoadLogFile.h"
#include "ui/users/logs/LocalLogWidget.h"

namespace qDizid
{
void RegisterLogPages()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(
        qDizid::struFrameTypeData::LocalLogSearch, [] { return new CLocalLogWidget(nullptr); });
    // The other viewers of the title bar belong to other subsystems: kept as they were.
    auto others = CTitleHooks::CreateViewer;
    CTitleHooks::CreateViewer = [others](CTitleHooks::ViewerKind kind, QWidget* parent) -> QWidget*
    {
        if (kind == CTitleHooks::LogFileViewer)
            return new LoadLogFile(parent);
        return others ? others(kind, parent) : nullptr;
    };
}
} // namespace qDizid
