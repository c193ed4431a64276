// The date-and-time pop-up of CDateTimeEdit: a calendar, a "Quick select" list of seven
// half-hour times around the opening time, a time box with hour and minute grids, and Confirm,
// which reports the new value only when it differs from the opening one.  UI thread only.
#pragma once

#include <QDateTime>
#include <QItemSelection>
#include <QWidget>

#include <memory>

class QStandardItemModel;
class CTimeEditPopup;

namespace DizidUiForMac
{
class Ui_CComplexCalendarTimePopupClass;
} // namespace DizidUiForMac

class CComplexCalendarTimePopup : public QWidget
{
    Q_OBJECT
public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);
    ~CComplexCalendarTimePopup() override;

    void SetDateTime(const QDateTime& dateTime);
    void SetDateRange(const QDate& min, const QDate& max);
    // The form, for the owner's placement and for tests.
    DizidUiForMac::Ui_CComplexCalendarTimePopupClass* Form() const { return m_pUi.get(); }
    QStandardItemModel* QuickModel() const { return m_pQuickModel; }
    CTimeEditPopup* HourGrid() const { return m_pHourGrid; }
    CTimeEditPopup* MinuteGrid() const { return m_pMinuteGrid; }

signals:
    void SignalNewDateSelected(QDateTime dtTime);

public slots:
    void OnClickedTimeEdit();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CTimeEditPopup* ShowGrid(CTimeEditPopup*& grid, int section);

    std::unique_ptr<DizidUiForMac::Ui_CComplexCalendarTimePopupClass> m_pUi;
    QStandardItemModel* m_pQuickModel = nullptr;
    QDateTime m_openingValue;
    CTimeEditPopup* m_pHourGrid = nullptr;
    CTimeEditPopup* m_pMinuteGrid = nullptr;
};
