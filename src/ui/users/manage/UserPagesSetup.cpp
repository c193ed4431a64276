#include "ui/users/manage/UserPagesSetup.h"

#include "module/Public/Singleton.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/manage/UserManagement.h"
#include "ui/users/options/SystemOptionWidget.h"

namespace qDizid
{

void RegisterUserManagePages()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(
        qDizid::struFrameTypeData::UserManagement, [] { return new CUserManagement(nullptr); });
    CTitleHooks::RunSystemOption = [](int page, QWidget* parent)
    {
        CSystemOptionWidget dialog(parent);
        dialog.OnShowSystemOption(page);
        dialog.exec();
    };
}

} // namespace qDizid
