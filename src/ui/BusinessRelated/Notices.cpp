#include "ui/BusinessRelated/Notices.h"

#include "ui/shell/services/BusinessInterfaceMgr.h"

namespace qDizid
{

void NoticeWithEvent(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInfoAtRightBottomANDAddEvent(text, parent);
}

void NoticeToast(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
}

void NoticeError(unsigned int module, unsigned int number, const QString& text1, const QString& text2,
                 QWidget* parent)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(module, number, text1, text2, parent);
}

} // namespace qDizid
