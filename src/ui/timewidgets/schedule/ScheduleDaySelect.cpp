#include "ui/timewidgets/schedule/ScheduleDaySelect.h"

#include "ui_ScheduleDaySelect.h"

#include <QMouseEvent>

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool bHoliday)
    : QFrame(parent, Qt::Popup), m_pUi(std::make_unique<DizidUiForMac::Ui_ScheduleDaySelect>())
{
    m_pUi->setupUi(this);
    QButtonGroup* group = m_pUi->buttonGroup;
    group->setId(m_pUi->pMonChkBox, 1);
    group->setId(m_pUi->pTueChkBox, 2);
    group->setId(m_pUi->pWedChkBox, 3);
    group->setId(m_pUi->pThuChkBox, 4);
    group->setId(m_pUi->pFriChkBox, 5);
    group->setId(m_pUi->pSatChkBox, 6);
    group->setId(m_pUi->pSunChkBox, 7);
    if (bHoliday)
    {
        group->setId(m_pUi->pHolidayChkBox, 8);
    }
    else
    {
        group->removeButton(m_pUi->pHolidayChkBox);
        m_pUi->pHolidayChkBox->hide();
    }
    setStyleSheet(
        "QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); border-radius: "
        "1px; background-color: rgb(33, 33, 33); padding: 0px;}QCheckBox{color:rgb(255, 255, 255);}");
    connect(m_pUi->pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_pUi->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
}

ScheduleDaySelect::~ScheduleDaySelect() = default;

void ScheduleDaySelect::OnStateChanged(int state)
{
    for (QAbstractButton* box : m_pUi->buttonGroup->buttons())
        box->setChecked(state != 0);
}

void ScheduleDaySelect::OnClickOkBtn()
{
    for (QAbstractButton* box : m_pUi->buttonGroup->buttons())
        if (box->isChecked())
            emit CheckedDay(m_pUi->buttonGroup->id(box));
    hide();
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    if (!geometry().contains(event->globalPosition().toPoint()))
    {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}
