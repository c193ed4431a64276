#include "ui/widgets/views/edit/FancyLineEditPrivate.h"

#include <QEvent>
#include <QMenu>

#include "ui/widgets/dialogs/buttons/IconButton.h"
#include "ui/widgets/views/edit/FancyLineEdit.h"

CFancyLineEditPrivate::CFancyLineEditPrivate(CFancyLineEdit* edit) : QObject(edit), m_pEdit(edit)
{
    for (int side = 0; side < 2; ++side)
    {
        m_pButtons[side] = new CIconButton(edit);
        m_pButtons[side]->installEventFilter(this);
        m_pButtons[side]->hide();
        m_pButtons[side]->SetAutoHide(false);
    }
}

bool CFancyLineEditPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    for (int side = 0; side < 2; ++side)
    {
        if (watched != m_pButtons[side] || !m_pMenus[side] || !m_bMenuTabFocusTrigger[side])
            continue;
        m_pEdit->setFocus(Qt::OtherFocusReason);
        m_pMenus[side]->exec(m_pButtons[side]->mapToGlobal(m_pButtons[side]->rect().center()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
