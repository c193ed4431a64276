// The "Copy to" pop-up of the schedule editor: a box per day (and the holiday when the week has
// one), "All", OK and Cancel.  OK reports every checked day (1 Monday ... 7 Sunday, 8 holiday).
// UI thread only.
#pragma once

#include <QFrame>

#include <memory>

namespace DizidUiForMac
{
class Ui_ScheduleDaySelect;
} // namespace DizidUiForMac

class ScheduleDaySelect : public QFrame
{
    Q_OBJECT
public:
    ScheduleDaySelect(QWidget* parent, bool bHoliday);
    ~ScheduleDaySelect() override;

    DizidUiForMac::Ui_ScheduleDaySelect* Form() const { return m_pUi.get(); }

signals:
    void CheckedDay(int iDay);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_ScheduleDaySelect> m_pUi;
};
