#include "ui/users/manage/UserPagesSetup.h"

#include "module/Public/Singleton.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/manage/UserManagement.h"
#include "ui/users/options/SystemOptionWidget.h"
#include "ui/widgets/views/model/UserModel.h"

namespace qDizid
{

void RegisterUserManagePages()
{
    Dizid::CSingleton<CViewStoregeManager>::Instance()->RegisterView(
        qDizid::struFrameTypeData::UserManagement,
        []
        {
            // The page shows the registry's user list, which the user dialog keeps current.
            return new CUserManagement(nullptr,
                                       Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<UserModel>(
                                           CModelManager::UserModelId));
        });
    CTitleHooks::RunSystemOption = [](int page, QWidget* parent)
    {
        CSystemOptionWidget dialog(parent);
        dialog.OnShowSystemOption(page);
        dialog.exec();
    };
}

} // namespace qDizid
