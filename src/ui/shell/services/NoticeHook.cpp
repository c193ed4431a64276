#include "ui/shell/services/NoticeHook.h"

#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"

namespace qDizid
{
void InstallNoticeHook()
{
    CTitleHooks::ShowNotice = [](const QString& text, QWidget* at, bool addEvent)
    {
        CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
        if (notices == nullptr)
            CInformationDlg::ShowInformationAtScreenRightBottom(text, at, false);
        else if (addEvent)
            notices->ShowInfoAtRightBottomANDAddEvent(text, at);
        else
            notices->ShowInformationAtScreenRightBottom(text, at, false);
    };
}
} // namespace qDizid
