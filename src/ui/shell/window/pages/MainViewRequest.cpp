#include "ui/shell/window/pages/MainViewRequest.h"

#include "module/Public/Singleton.h"
#include "ui/shell/window/pages/MainViewAccess.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

namespace qDizid
{

bool MayOpenMainView(int type, QWidget* parent, const QString& title, const QString& question)
{
    CMainViewAccess* mainViews = Dizid::CSingleton<CViewStoregeManager>::Instance()->GetMainViewAccess();
    if (mainViews == nullptr)
        return false;
    bool cycling = false;
    if (mainViews->CanOpenMainView(type, cycling))
        return true;
    if (CWarningDlg::CheckMessageInfo(title, question, parent) != 1)
        return false;
    mainViews->StopAllCycle();
    return true;
}

} // namespace qDizid
