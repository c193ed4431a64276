// The time box of the date-and-time pop-up ("hh:mm:ss"): a release in its text reports a click
// (the pop-up then opens the hour or minute grid), and a grid pick sets the section under the
// text cursor.  UI thread only.
#pragma once

#include <QTimeEdit>

class CTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CTimeEdit(QWidget* parent = nullptr);
    CTimeEdit(const QTime& time, QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalClicked();

public slots:
    void OnChangeTime(int value);

private:
    void Init();
};
