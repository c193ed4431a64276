// The date box of table editors and the holiday form; its arrow opens the calendar pop-up below
// its bottom-left corner, which is always on.  UI thread only.
#pragma once

#include <QDateEdit>

class CCalendarTimePopup;

class CDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);
    CDateEdit(const QDate& date, QWidget* parent = nullptr);

    void Init();
    void setCalendarPopup(bool);
    CCalendarTimePopup* Popup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CCalendarTimePopup* m_pPopup = nullptr;
};
