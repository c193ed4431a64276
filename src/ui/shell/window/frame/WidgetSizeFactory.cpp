#include "ui/shell/window/frame/WidgetSizeFactory.h"

#include <QScreen>
#include <QWidget>

namespace
{

QRect AvailableArea(QWidget* w)
{
    QScreen* screen = w->screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

QRect CWidgetSizeFactory::GlobalRect(QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

bool CWidgetSizeFactory::IsMaximized(QWidget* w) const
{
    return GlobalRect(w) == AvailableArea(w);
}

void CWidgetSizeFactory::ShowMaximized(QWidget* w)
{
    const QRect area = AvailableArea(w);
    if (IsMaximized(w) || !area.isValid())
        return;
    m_rcNormal = GlobalRect(w);
    w->setGeometry(area);
    w->show();
}

void CWidgetSizeFactory::ShowNormal(QWidget* w)
{
    if (m_rcNormal.isNull())
    {
        w->showNormal();
        return;
    }
    if (!IsMaximized(w) && !IsFullScreen(w))
        return;
    if (IsFullScreen(w))
        w->showNormal();
    w->setGeometry(m_rcNormal);
    w->show();
}

bool CWidgetSizeFactory::IsFullScreen(QWidget* w) const
{
    return w->isFullScreen();
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* w)
{
    if (IsFullScreen(w))
        return;
    m_rcNormal = GlobalRect(w);
    w->showFullScreen();
}
