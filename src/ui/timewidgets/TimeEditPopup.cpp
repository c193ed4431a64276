#include "ui/timewidgets/TimeEditPopup.h"

#include "ui_HourTimeEditPopup.h"
#include "ui_MinuteTimeEditPopup.h"

CTimeEditPopup::CTimeEditPopup(QDateTimeEdit::Section section, QWidget* parent) : QFrame(parent)
{
    if (section == QDateTimeEdit::MinuteSection)
    {
        m_pMinuteUi = std::make_unique<DizidUiForMac::Ui_MinuteTimeEditPopupClass>();
        m_pMinuteUi->setupUi(this);
        m_pGrid = m_pMinuteUi->tableWidget;
    }
    else
    {
        m_pHourUi = std::make_unique<DizidUiForMac::Ui_HourTimeEditPopupClass>();
        m_pHourUi->setupUi(this);
        m_pGrid = m_pHourUi->tableWidget;
    }
    connect(m_pGrid, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(m_pGrid, &QTableWidget::itemPressed, this, &CTimeEditPopup::OnItemPressed);
}

CTimeEditPopup::~CTimeEditPopup() = default;

void CTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    emit SignalTimeChanged(item->text().toInt(nullptr, 10));
}
