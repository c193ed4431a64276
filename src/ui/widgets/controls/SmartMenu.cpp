#include "ui/widgets/controls/SmartMenu.h"

#include <QActionGroup>

CSmartMenu::CSmartMenu(QWidget* parent) : QMenu(parent), m_pSensitivity(new QActionGroup(this))
{
    setTitle(tr("Smart Search"));
    setIcon(QIcon(":/images/Playback/SwitchDynamicAnalysis.png"));
    addAction(QIcon(":/images/Playback/DynamicPainter.png"), tr("Draw Area"), this,
              &CSmartMenu::SignalDrawArea);
    addAction(QIcon(":/images/Playback/DynamicFullScreen.png"), tr("All Area"), this,
              &CSmartMenu::SignalDrawAllArea);
    addAction(QIcon(":/images/Playback/DynamicClearScreen.png"), tr("Clear Area"), this,
              &CSmartMenu::SignalClearArea);
    addSeparator();
    AddSensitivityEntries();
    addSeparator();
    addAction(QIcon(":/images/Playback/DynamicAnalysis.png"), tr("Start"), this,
              &CSmartMenu::SignalStartSearch);
    m_pPreviousEvent = addAction(QIcon(":/images/Playback/DynamicPre.png"), tr("Previous Event"), this,
                                 &CSmartMenu::SignalPreEvent);
    m_pNextEvent = addAction(QIcon(":/images/Playback/DynamicNext.png"), tr("Next Event"), this,
                             &CSmartMenu::SignalNextEvent);
}

void CSmartMenu::SetEventEntries(bool previous, bool next)
{
    m_pPreviousEvent->setEnabled(previous);
    m_pNextEvent->setEnabled(next);
}

void CSmartMenu::AddSensitivityEntries()
{
    m_pSensitivity->setExclusive(true);
    for (int level = 0; level < 3; ++level)
    {
        QAction* entry = addAction(QString::number(level + 1)); // numbers, not translated
        entry->setCheckable(true);
        entry->setData(level);
        entry->setChecked(level == 0);
        m_pSensitivity->addAction(entry);
    }
    connect(m_pSensitivity, &QActionGroup::triggered, this, qOverload<QAction*>(&CSmartMenu::OnSensitivity));
}

int CSmartMenu::Sensitivity() const
{
    QAction* checked = m_pSensitivity->checkedAction();
    return checked ? checked->data().toInt() : -1;
}

void CSmartMenu::OnSensitivity(QAction* pAct)
{
    pAct->setChecked(true);
    emit SignalSensitivityChanged(pAct->data().toInt());
}

void CSmartMenu::OnSensitivity(int iLevel)
{
    for (QAction* entry : m_pSensitivity->actions())
        if (entry->data().toInt() == iLevel)
            entry->setChecked(true);
}
