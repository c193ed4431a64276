// The date badge: a tear-off calendar page (month and weekday left, day and year right) that can
// pop up its own calendar over itself when the pointer enters, and shows the date that calendar
// reports.  The calendar is made when first needed (shown, asked for).  UI thread only.
#pragma once

#include <QDate>
#include <QFrame>
#include <QPixmap>

#include <functional>

class QTimer;
class CCalendarWidget;

class CCalendarLabel : public QFrame
{
    Q_OBJECT
public:
    explicit CCalendarLabel(QWidget* parent = nullptr);
    ~CCalendarLabel() override;

    QDate getDate() const { return m_date; }
    // Made now if it was not.
    CCalendarWidget* GetCalendarWidget();
    // What the owner sets up on the calendar (its mode, its signals): run when it is made, or now
    // if it is made already.
    void SetCalendarSetup(std::function<void(CCalendarWidget*)> setup);
    void SetDisplayCalenderWidget(bool show) { m_bShowCalendar = show; }
    // The four text areas (month, weekday, day, year) of the face.
    QRect MonthRect() const { return m_monthRect; }
    QRect WeekdayRect() const { return m_weekdayRect; }
    QRect DayRect() const { return m_dayRect; }
    QRect YearRect() const { return m_yearRect; }

signals:
    void mouseEnter();
    void clicked(QDate date);

public slots:
    void updateDate();
    void HideCalender();
    void setDate(QDate date);

protected:
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefreshPixmap();
    void Draw(QPainter* painter);

    QDate m_date;
    QPixmap m_pixmap;
    QPixmap m_background;
    QTimer* m_pMidnightTimer = nullptr;
    QRect m_monthRect;
    QRect m_weekdayRect;
    QRect m_dayRect;
    QRect m_yearRect;
    CCalendarWidget* m_pCalendar = nullptr;
    std::function<void(CCalendarWidget*)> m_calendarSetup;
    bool m_bShowCalendar = false;
};
