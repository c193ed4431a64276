// The hour grid (24 cells) or the minute grid (12 cells, steps of 5) above the time box of the
// date-and-time pop-up; a press on a cell hides the grid and reports the cell's number.
// A child widget, not a window.  UI thread only.
#pragma once

#include <QDateTimeEdit>
#include <QFrame>

#include <memory>

class QTableWidget;
class QTableWidgetItem;

namespace DizidUiForMac
{
class Ui_HourTimeEditPopupClass;
class Ui_MinuteTimeEditPopupClass;
} // namespace DizidUiForMac

class CTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    // section: QDateTimeEdit::HourSection or QDateTimeEdit::MinuteSection.
    CTimeEditPopup(QDateTimeEdit::Section section, QWidget* parent = nullptr);
    ~CTimeEditPopup() override;

    QTableWidget* Grid() const { return m_pGrid; }

signals:
    void SignalTimeChanged(int value);

public slots:
    void OnItemPressed(QTableWidgetItem* item);

private:
    std::unique_ptr<DizidUiForMac::Ui_HourTimeEditPopupClass> m_pHourUi;
    std::unique_ptr<DizidUiForMac::Ui_MinuteTimeEditPopupClass> m_pMinuteUi;
    QTableWidget* m_pGrid = nullptr;
};
