#include "ui/BusinessRelated/Notices.h"

#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <utility>

namespace qDizid
{
namespace
{
QString& LastConfigResult()
{
    static QString text;
    return text;
}
} // namespace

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

void NoticeConfigResult(const QString& text, bool withEvent, QWidget* parent)
{
    if (text.isEmpty())
        return;
    LastConfigResult() = text;
    if (withEvent)
        NoticeWithEvent(text, parent);
    else
        NoticeToast(text, parent);
}

void WithdrawConfigResult()
{
    const QString text = std::exchange(LastConfigResult(), QString());
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->WithdrawInformation(text);
}

std::function<void(const QString& text, bool withEvent)> ConfigResultPoster(QWidget* parent)
{
    return [parent](const QString& text, bool withEvent) { NoticeConfigResult(text, withEvent, parent); };
}

void NoticeError(unsigned int module, unsigned int number, const QString& text1, const QString& text2,
                 QWidget* parent)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowLastErrorInfo(module, number, text1, text2, parent);
}

} // namespace qDizid
