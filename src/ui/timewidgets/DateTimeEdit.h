// The date-and-time box of the forms ("yyyy-MM-dd hh:mm:ss", starting on today's date); its
// arrow opens the calendar-and-time pop-up, which is always on.  A whole date and time typed
// over it is taken as typed.  UI thread only.
#pragma once

#include <QDateTimeEdit>

class CComplexCalendarTimePopup;

class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    CDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    CDateTimeEdit(const QDate& date, QWidget* parent = nullptr);
    CDateTimeEdit(const QTime& time, QWidget* parent = nullptr);

    // Forms that ask for no pop-up still get it.
    void setCalendarPopup(bool);
    CComplexCalendarTimePopup* Popup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Init();
    void SelectSectionToTypeOver();

    CComplexCalendarTimePopup* m_pPopup = nullptr;
    bool m_bMovedOnByItself = false; // the last digit filled its section and selected the next
};
