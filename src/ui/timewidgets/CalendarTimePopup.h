// The date editor's drop-down: a pop-up window holding a calendar.  Reports the date browsed
// (newDateSelected), the date chosen (activated) and, when it closes after Escape or without a
// change, the date to restore (hidingCalendar).  UI thread only.
#pragma once

#include <QDate>
#include <QWidget>

class CCalendarWidget;

class CCalendarTimePopup : public QWidget
{
    Q_OBJECT
public:
    explicit CCalendarTimePopup(QWidget* parent = nullptr, CCalendarWidget* calendar = nullptr);

    void SetCalendarWidget(CCalendarWidget* calendar);
    CCalendarWidget* CalendarWidget() const { return m_pCalendar; }
    QDate SelectedDate() const;
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& min, const QDate& max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

signals:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    void resetButton();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    CCalendarWidget* m_pCalendar = nullptr;
    QDate m_oldDate;
    bool m_bDateChanged = false;
};
