#include "PlayToolBarMgr.h"

#include <QWidget>

CPlayToolBarMgr CPlayToolBarMgr::s_instance;

void CPlayToolBarMgr::AddPlayToolBar(QWidget* bar)
{
    if (!m_bars.contains(bar))
        m_bars.append(bar);
}

void CPlayToolBarMgr::RemovePlayToolBar(QWidget* bar)
{
    m_bars.removeOne(bar);
}

void CPlayToolBarMgr::ShowToolBar(QWidget* bar)
{
    for (QWidget* other : m_bars)
    {
        if (other == bar)
        {
            if (other->isHidden())
                other->setVisible(true);
        }
        else if (other->isVisible())
        {
            other->hide();
        }
    }
}
