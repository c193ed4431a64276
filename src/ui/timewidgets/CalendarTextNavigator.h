// Typed date entry on the calendar: installed as event filter on the grid, a printable key opens
// a small box in the middle of the calendar showing the date being typed; Return accepts (with
// editingFinished), Escape cancels, and a pause of the accept delay (1500 ms) accepts too.
// UI thread only.
#pragma once

#include <QBasicTimer>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class CCalendarDateValidator;

class CCalendarTextNavigator : public QObject
{
    Q_OBJECT
public:
    explicit CCalendarTextNavigator(QObject* parent = nullptr);
    ~CCalendarTextNavigator() override;

    QWidget* widget() const { return m_pWidget; }
    void setWidget(QWidget* widget) { m_pWidget = widget; }
    QDate date() const { return m_date; }
    void setDate(const QDate& date) { m_date = date; }
    int dateEditAcceptDelay() const { return m_editDelay; }
    void setDateEditAcceptDelay(int delay) { m_editDelay = delay; }
    // The box while typing (null otherwise), for tests and screenshots.
    QLabel* DateLabel() const { return m_pDateText; }

    void createDateLabel();
    void updateDateLabel();
    void removeDateLabel();
    void applyDate();

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void dateChanged(QDate date);
    void editingFinished();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QLabel* m_pDateText = nullptr;
    QFrame* m_pDateFrame = nullptr;
    QBasicTimer m_acceptTimer;
    std::unique_ptr<CCalendarDateValidator> m_pValidator;
    QPointer<QWidget> m_pWidget;
    int m_editDelay = 1500;
    QDate m_date;
};
