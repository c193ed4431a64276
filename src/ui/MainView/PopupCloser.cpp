#include "ui/MainView/PopupCloser.h"

#include "ui/MainView/MainViewMulit.h"

#include <QCursor>
#include <QWidget>

namespace qDizid
{
void HidePopupOnDeactivation(QWidget* popup)
{
    if (popup->isActiveWindow())
        return;
    QWidget* opener = popup->parentWidget();
    if (opener == nullptr)
        return;
    // The opener's own click toggles the pop-up; hiding it here would reopen it at once.
    if (opener->rect().contains(opener->mapFromGlobal(QCursor::pos())))
        return;
    for (QWidget* up = opener; up != nullptr; up = up->parentWidget())
    {
        if (auto* page = qobject_cast<CMainViewMulit*>(up))
        {
            page->PopWndHided();
            break;
        }
    }
    popup->hide();
}
} // namespace qDizid
