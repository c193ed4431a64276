#include "ui/MainView/MainviewStartButton.h"

CMainviewStartButton::CMainviewStartButton(QWidget* parent) : QToolButton(parent)
{
    m_eState = StateStopAll; // so that the first SetState applies the look
    SetState(StateStart);
}

void CMainviewStartButton::SetState(int state)
{
    // Asked again after every window's stop: the icon is read from its file each time it is set.
    if (state == m_eState)
        return;
    if (state == StateStart)
    {
        setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StartViewing.png")));
        setToolTip(tr("Start Playing"));
    }
    else if (state == StateStopAll)
    {
        setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StopViewing.png")));
        setToolTip(tr("Stop Playing"));
    }
    else
    {
        return;
    }
    m_eState = static_cast<StateType>(state);
}
