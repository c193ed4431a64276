// Typed times for one period of a schedule day: the start and the end in hours and minutes,
// which a pointer on a 576-pixel day cannot place to the minute.  Confirm hands them to the
// apply step, which answers a refusal (shown in the dialog, which stays open) or nothing.  An
// end of 23:59 stands for the end of the day.  UI thread only.
#pragma once

#include <QDialog>
#include <QTime>

#include <functional>

class QLabel;
class QTimeEdit;

class CScheduleSpanEditor : public QDialog
{
    Q_OBJECT
public:
    using Apply = std::function<QString(QTime start, QTime stop)>;

    CScheduleSpanEditor(QTime start, QTime stop, Apply apply, QWidget* parent = nullptr);

    QTimeEdit* StartEdit() const { return m_pStart; }
    QTimeEdit* StopEdit() const { return m_pStop; }
    QLabel* RefusalLabel() const { return m_pRefusal; }

public slots:
    void OnConfirm();

private:
    Apply m_apply;
    QTimeEdit* m_pStart;
    QTimeEdit* m_pStop;
    QLabel* m_pRefusal;
};
